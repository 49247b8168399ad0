/*
 * Looks up the percentile rank of a scaled score in a fixed 19-entry table and writes it as text,
 * showing ranks below 1 as " <1" and above 99 as ">99".
 */
#include "percentile_text.h"

#include <array>

#include "number_format.h"

namespace {

// Percentile rank of scaled scores 1 to 19 (mean 10, SD 3).
constexpr std::array<int32_t, 19> kRankOfScaledScore = {0,  0,  1,  2,  5,  9,  16, 25, 37, 50,
                                                        63, 75, 84, 91, 95, 98, 99, 100, 100};

}  // namespace

std::string GetScaledScorePercentileText(int32_t scaledScore) {
  if (scaledScore < 1 || scaledScore > 19) return {};
  // Score 1 sits at index 0; for example, score 10 reads entry 9, rank 50.
  const int32_t rank = kRankOfScaledScore[scaledScore - 1];
  if (rank < 1) return " <1";
  if (rank > 99) return ">99";
  return FormatInt(rank);
}
