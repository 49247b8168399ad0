/*
 * Finds a difference SD from index names: each name gives its subtest count, the two counts give a
 * correlation and from it an SD through norm_model. A whole difference then becomes a
 * one-direction percentage: half the two-sided tail, rounded to the nearest whole number.
 */
#include "base_rate_model.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "norm_model.h"

namespace base_rates {

int MemberCount(std::string_view index) {
  if (index == "AI" || index == "VI" || index == "AD" || index == "VD") return 2;
  if (index == "ARD") return 1;
  throw std::invalid_argument("No MOX-III index is named " + std::string(index) + ".");
}

double DifferenceSd(std::string_view first, std::string_view second) {
  return norm_model::CompositeDifferenceSd(norm_model::CompositeCorrelation(MemberCount(first), MemberCount(second)));
}

int DirectionalPercent(int difference, double differenceSd) {
  return static_cast<int>(std::lround(norm_model::PercentAtLeastAbsolute(difference, differenceSd) / 2.0));
}

}  // namespace base_rates
