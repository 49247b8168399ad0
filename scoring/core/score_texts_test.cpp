/*
 * Table tests for two score texts. The percentile text is checked at both ends, inside the table
 * and outside 1 to 19. The composite classification is checked at the lower and upper bound of
 * every band.
 */
#include <gtest/gtest.h>

#include "classification.h"
#include "missing.h"
#include "percentile_text.h"

namespace {

TEST(ScaledScorePercentile, Table) {
  const struct {
    int32_t scaled;
    const char* text;
  } cases[] = {{0, ""},    {1, " <1"}, {2, " <1"}, {3, "1"},    {4, "2"},    {9, "37"}, {10, "50"},
               {16, "98"}, {17, "99"}, {18, ">99"}, {19, ">99"}, {20, ""}, {MISSING, ""}};
  for (const auto& c : cases) EXPECT_EQ(GetScaledScorePercentileText(c.scaled), c.text) << c.scaled;
}

// Each band is probed at both edges, so a bound shifted by one fails a case.
TEST(Classification, BandBounds) {
  const struct {
    int32_t score;
    const char* text;
  } cases[] = {{MISSING, ""},           {40, "Extremely Low"},  {69, "Extremely Low"}, {70, "Borderline"},
               {79, "Borderline"},      {80, "Low Average"},    {89, "Low Average"},   {90, "Average"},
               {109, "Average"},        {110, "High Average"},  {119, "High Average"}, {120, "Superior"},
               {129, "Superior"},       {130, "Very Superior"}, {155, "Very Superior"}};
  for (const auto& c : cases) EXPECT_EQ(ClassifyCompositeScore(c.score), c.text) << c.score;
}

}  // namespace
