#pragma once

// ZANT-III clients of the scoring library built from the scaled scores wanted:
// each raw score (for Digit Span, the pair of spans) is the one whose scaled
// score comes nearest its target. Included by the end-to-end tests only.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "library_client.h"

// Scaled-score targets in the order VO SI AR DS IN CO LN, PC CD BD MR PA SS OA; 0 leaves a subtest out.
using Scaled = std::array<int, 14>;
inline constexpr int kSlots[14] = {1, 6, 8, 20, 12, 14, 16, 0, 2, 7, 9, 13, 15, 17};
inline constexpr int kForward = 10;
inline constexpr int kBackward = 11;
inline constexpr int kLongestForward = 18;
inline constexpr int kLongestBackward = 19;

inline int ScaledOf(int slot) { return K32_TEXT(GetZantScaledScore, slot).toInt(); }

inline void SetRaw(int slot, int raw) { K32(SetZantRawScore)(slot, raw < 0 ? "" : std::to_string(raw).c_str()); }

// The raw score (or, for Digit Span, the pair of spans) whose scaled score
// comes nearest the target.
inline void SetScaled(int slot, int target) {
  const bool digitSpan = slot == 20;
  if (target == 0) {
    // Digit Span is left out by clearing both spans.
    if (digitSpan) {
      SetRaw(kForward, -1);
      SetRaw(kBackward, -1);
    } else {
      SetRaw(slot, -1);
    }
    return;
  }
  int best[2] = {0, 0};
  int gap = 99;
  for (int first = 0; first <= 140; ++first) {
    for (int second = 0; second <= (digitSpan ? 14 : 0); ++second) {
      if (digitSpan) {
        if (first > 16) break;
        SetRaw(kForward, first);
        SetRaw(kBackward, second);
      } else if (K32(SetZantRawScore)(slot, std::to_string(first).c_str()) != 1) {
        break;
      }
      if (std::abs(ScaledOf(slot) - target) < gap) {
        gap = std::abs(ScaledOf(slot) - target);
        best[0] = first;
        best[1] = second;
      }
    }
  }
  SetRaw(digitSpan ? kForward : slot, best[0]);
  if (digitSpan) SetRaw(kBackward, best[1]);
}

struct Client {
  Scaled scaled;
  const char* birthYear = "1960";  // tested in 2000
  int longestBackward = 0;         // 0: not entered
};

inline void EnterClient(const Client& client) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  K32(SetCaseDateOfBirthYear)(client.birthYear);
  for (int i = 0; i < 14; ++i) SetScaled(kSlots[i], client.scaled[std::size_t(i)]);
  if (client.longestBackward > 0) {
    SetRaw(kLongestForward, 6);
    SetRaw(kLongestBackward, client.longestBackward);
  }
}

// Every verbal subtest at one target and every performance subtest at another.
constexpr Scaled Even(int verbal, int performance) {
  return {verbal, verbal, verbal, verbal, verbal, verbal, verbal,
          performance, performance, performance, performance, performance, performance, performance};
}
