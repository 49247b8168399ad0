#pragma once

#include <limits>
#include <span>

// A band of scores, from `from` up to below `below`, and the paragraph it gives.
struct ParagraphBand {
  double from;
  double below;
  const char* key;
};
inline constexpr double kLowest = -std::numeric_limits<double>::infinity();
inline constexpr double kHighest = std::numeric_limits<double>::infinity();

// The first band that holds the score; none when no band does.
inline const ParagraphBand* ParagraphBandOf(std::span<const ParagraphBand> bands, double score) {
  for (const ParagraphBand& band : bands) {
    if (score >= band.from && score < band.below) return &band;
  }
  return nullptr;
}

// The bands of an index score (below 70, 70-79, 80-89, 90-109, 110-119, 120
// and above) with each index's paragraph.
struct IndexBand {
  double from;
  double below;
  const char* vci;
  const char* poi;
  const char* wmi;
  const char* psi;
};
inline constexpr IndexBand kIndexBands[] = {
    {.from = kLowest, .below = 70, .vci = "ZANT6070", .poi = "ZANT6080", .wmi = "ZANT6050", .psi = "ZANT6060"},
    {.from = 70, .below = 80, .vci = "ZANT6071", .poi = "ZANT6081", .wmi = "ZANT6051", .psi = "ZANT6061"},
    {.from = 80, .below = 90, .vci = "ZANT6072", .poi = "ZANT6082", .wmi = "ZANT6052", .psi = "ZANT6062"},
    {.from = 90, .below = 110, .vci = "ZANT6073", .poi = "ZANT6083", .wmi = "ZANT6053", .psi = "ZANT6063"},
    {.from = 110, .below = 120, .vci = "ZANT6074", .poi = "ZANT6084", .wmi = "ZANT6054", .psi = "ZANT6064"},
    {.from = 120, .below = kHighest, .vci = "ZANT6075", .poi = "ZANT6085", .wmi = "ZANT6055", .psi = "ZANT6065"},
};

// The paragraph of the index's band; kIndexBands covers every score.
template <typename Column>
const char* IndexBandKey(Column column, double score) {
  for (const IndexBand& band : kIndexBands) {
    if (score >= band.from && score < band.below) return band.*column;
  }
  return kIndexBands[0].*column;
}
