#include "age_group.h"

#include <array>

#include "number_format.h"

namespace {

// The oldest age in whole years of each band.
constexpr std::array<int32_t, kAgeGroupCount> kBandUpperYears = {17, 19, 24, 29, 34, 44, 54,
                                                                 64, 69, 74, 79, 84, 89};

std::string CountedUnit(int32_t count, const char* unit) {
  std::string text = FormatInt(count) + " " + unit;
  if (count > 1) text += "s";
  return text;
}

}  // namespace

int32_t GetAgeGroup(int32_t years) {
  if (IsMissing(years) || years < 16 || years > 89) return MISSING;
  for (int32_t band = 0; band < kAgeGroupCount; ++band) {
    if (kBandUpperYears[band] >= years) return band;
  }
  return MISSING;
}

std::string FormatAgeText(const AgeParts& age) {
  if (IsMissing(age.months) || IsMissing(age.days) || IsMissing(GetAgeGroup(age.years))) return {};
  // Within the bands the years are never below 16, so the plural always applies.
  std::string text = FormatInt(age.years) + " years";
  if (age.months != 0) text += ", " + CountedUnit(age.months, "month");
  if (age.days != 0) text += ", " + CountedUnit(age.days, "day");
  return text;
}
