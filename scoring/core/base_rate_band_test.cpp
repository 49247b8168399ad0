/*
 * Checks base-rate bands at, between and past each cut point, for both rare ends and with missing
 * cut points.
 */
#include "base_rate_band.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "missing.h"

namespace {

// The five percentages are shared by every case, from rarest to most common.
constexpr std::array<std::string_view, 5> kPercents = {"1", "2", "5", "10", "25"};

// For the high end the cuts descend. Each cut is tested above, at and between its neighbours.
TEST(BaseRateBand, RareHighEndAtEveryBound) {
  const std::array<double, 5> cuts = {6.0, 5.0, 4.0, 3.0, 2.0};
  const struct {
    double value;
    const char* text;
  } cases[] = {{9.0, "1%"},    {6.0, "1%"},   {5.5, "1-2%"},   {5.0, "2%"},  {4.5, "2-5%"},  {4.0, "5%"},
               {3.5, "5-10%"}, {3.0, "10%"},  {2.5, "10-25%"}, {2.0, "25%"}, {1.99, ">25%"}, {0.0, ">25%"}};
  for (const auto& c : cases) EXPECT_EQ(BaseRateBandText(c.value, cuts, kPercents, RareEnd::kHigh), c.text) << c.value;
  EXPECT_EQ(BaseRateBandText(MISSING_DOUBLE, cuts, kPercents, RareEnd::kHigh), "");
}

// For the low end the cuts ascend. A value of 2.5 lies below cut 1 (3.0) and is not at or below
// cut 0 (2.0), so it gives "1-2%".
TEST(BaseRateBand, RareLowEndMirrorsIt) {
  const std::array<double, 5> cuts = {2.0, 3.0, 4.0, 5.0, 6.0};
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0, "1%"}, {2.0, "1%"}, {2.5, "1-2%"}, {3.0, "2%"}, {5.5, "10-25%"}, {6.0, "25%"}, {7.0, ">25%"}};
  for (const auto& c : cases) EXPECT_EQ(BaseRateBandText(c.value, cuts, kPercents, RareEnd::kLow), c.text) << c.value;
}

TEST(BaseRateBand, AMissingCutPointLeavesNoBandOnceTheTestsReachIt) {
  // Without the 5 % cut point, bands beyond 2 % can still be told; the rest cannot.
  const std::array<double, 5> cuts = {6.0, 5.0, MISSING_DOUBLE, 3.0, 2.0};
  const struct {
    double value;
    const char* text;
  } cases[] = {{7.0, "1%"}, {5.5, "1-2%"}, {5.0, "2%"}, {4.5, ""}, {3.0, ""}, {0.0, ""}};
  for (const auto& c : cases) EXPECT_EQ(BaseRateBandText(c.value, cuts, kPercents, RareEnd::kHigh), c.text) << c.value;

  // With no cut points at all, even a large value gets no band.
  const std::array<double, 5> none = {MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE, MISSING_DOUBLE};
  EXPECT_EQ(BaseRateBandText(20.0, none, kPercents, RareEnd::kHigh), "") << "not \"1%\" for every difference";
  EXPECT_EQ(BaseRateBandText(0.0, none, kPercents, RareEnd::kHigh), "");
}

}  // namespace
