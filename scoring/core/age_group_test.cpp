/*
 * Checks every age-band boundary and the forms of the age text, including the inputs that give no
 * text.
 */
#include "age_group.h"

#include <gtest/gtest.h>

namespace {

// Each pair lists an age and its band. The ages sit on both edges of the bands, just outside 16 to
// 89, and include MISSING.
TEST(AgeGroup, BandBounds) {
  const struct {
    int32_t years;
    int32_t group;
  } cases[] = {{15, MISSING}, {16, 0},  {17, 0},  {18, 1},  {19, 1},  {20, 2},  {24, 2},  {25, 3},
               {34, 4},       {35, 5},  {44, 5},  {45, 6},  {55, 7},  {64, 7},  {65, 8},  {70, 9},
               {75, 10},      {80, 11}, {84, 11}, {85, 12}, {89, 12}, {90, MISSING}, {MISSING, MISSING}};
  for (const auto& c : cases) EXPECT_EQ(GetAgeGroup(c.years), c.group) << c.years;
}

// Ages outside 16 to 89, or with any MISSING part, must give the empty text.
TEST(AgeText, Forms) {
  const struct {
    AgeParts age;
    const char* text;
  } cases[] = {
      {{20, 0, 0}, "20 years"},
      {{16, 1, 2}, "16 years, 1 month, 2 days"},
      {{16, 2, 1}, "16 years, 2 months, 1 day"},
      {{89, 11, 0}, "89 years, 11 months"},
      {{45, 0, 3}, "45 years, 3 days"},
      {{15, 11, 30}, ""},
      {{90, 0, 0}, ""},
      {{MISSING, 8, 23}, ""},
      {{30, MISSING, 1}, ""},
      {{30, 1, MISSING}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAgeText(c.age), c.text) << c.age.years << "/" << c.age.months << "/" << c.age.days;
  }
}

}  // namespace
