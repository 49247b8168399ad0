/*
 * Finds the cumulative base-rate band for a value by walking the cut points from the rarest one.
 */
#include "base_rate_band.h"

#include <algorithm>

#include "missing.h"

std::string BaseRateBandText(double value, std::span<const double> cuts, std::span<const std::string_view> percents,
                             RareEnd rareEnd) {
  // Only as many cuts as both spans hold are used, so neither span is read past its end.
  const std::size_t count = std::min(cuts.size(), percents.size());
  if (count == 0 || IsMissing(value)) return {};
  // Turned around for a rare low end, so that "beyond" always means above.
  const double sign = rareEnd == RareEnd::kHigh ? 1.0 : -1.0;
  const double x = sign * value;
  for (std::size_t i = 0; i < count; ++i) {
    if (IsMissing(cuts[i])) return {};
    const double cut = sign * cuts[i];
    // The first cut closes the rarest band including its bound. Later cuts tell a value strictly
    // beyond them from one equal to them. With cuts 6 and 5, a value of 5.5 fails cut 0, is above
    // cut 1 and gives "1-2%".
    if (i == 0) {
      if (x >= cut) return std::string(percents[0]) + "%";
      continue;
    }
    if (x > cut) return std::string(percents[i - 1]) + "-" + std::string(percents[i]) + "%";
    if (x == cut) return std::string(percents[i]) + "%";
  }
  // A value that passes no cut falls into the most common band.
  return '>' + std::string(percents[count - 1]) + '%';
}
