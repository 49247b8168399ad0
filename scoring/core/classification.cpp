/*
 * Maps an IQ or index score to its qualitative band, scanning from the highest band down.
 */
#include "classification.h"

#include <array>

#include "missing.h"

namespace {

// lowest is inclusive: a score equal to it belongs to the band.
struct Band {
  int32_t lowest;
  const char* text;
};

// Highest band first; a score takes the first band whose lowest score it reaches.
constexpr std::array<Band, 7> kBands = {{{130, "Very Superior"},
                                         {120, "Superior"},
                                         {110, "High Average"},
                                         {90, "Average"},
                                         {80, "Low Average"},
                                         {70, "Borderline"},
                                         {INT32_MIN, "Extremely Low"}}};

}  // namespace

// For a score of 109, the bands from 130 to 110 fail and the band from 90 matches, giving
// "Average". Because the last band's bound is INT32_MIN, the loop returns for every score that is
// not MISSING.
std::string ClassifyCompositeScore(int32_t score) {
  if (IsMissing(score)) return {};
  for (const Band& band : kBands) {
    if (score >= band.lowest) return band.text;
  }
  return {};
}
