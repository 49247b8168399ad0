#pragma once

#include <span>
#include <string>
#include <string_view>

// Which end of the score range is the rare one.
enum class RareEnd {
  kHigh,  // e.g. a difference from a mean: the larger, the rarer
  kLow,   // e.g. a raw score: the smaller, the rarer
};

// The cumulative base-rate band of a value against cut points given from the
// rarest on, with the percentages they stand for ("1", "2", "5" ...). Tested
// from the rarest band on, first match wins:
//   at or beyond cut 0                       "1%"
//   beyond cut i (i >= 1)                    "1-2%" (the percentages of cuts i-1 and i)
//   equal to cut i                           "2%"
//   none of these                            ">25%" (the last percentage)
// "Beyond" is above for RareEnd::kHigh and below for RareEnd::kLow. A band
// cannot be decided on a cut point the table lacks: when a cut point that the
// tests reach is MISSING, the text is empty. So is it for a MISSING value.
std::string BaseRateBandText(double value, std::span<const double> cuts, std::span<const std::string_view> percents,
                             RareEnd rareEnd);
