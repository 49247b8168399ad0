#pragma once

// MOX-III clients of the scoring library built from shares of each detail
// score's largest value. Included by the end-to-end tests only.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library_client.h"

// Every MOX-III detail score at a share of its largest value: the details of
// the auditory subtests (Logical Memory, Verbal Paired Associates) at one, of
// the visual ones (Faces, Family Pictures) at another, the rest at a third.
inline void SetMemoryShares(double auditory, double visual, double other) {
  const std::vector<int> auditoryDetails = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 25, 26, 27, 28, 29, 31, 32};
  const std::vector<int> visualDetails = {7, 12, 30, 33};
  const auto among = [](const std::vector<int>& details, int detail) {
    return std::find(details.begin(), details.end(), detail) != details.end();
  };
  for (int detail = 0; detail < 53; ++detail) {
    int maximum = 64;
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    const double share = among(auditoryDetails, detail) ? auditory : among(visualDetails, detail) ? visual : other;
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, std::to_string(int(maximum * share + 0.5)).c_str()), 1) << detail;
  }
}

// Every detail score at the same share.
inline void SetMemoryShare(double share) { SetMemoryShares(share, share, share); }
