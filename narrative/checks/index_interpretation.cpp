/*
 * Derives, from the narrative state's index scores and flags, which indexes are scored, missing or
 * not interpreted, which paragraphs a report uses, and whether the VCI or POI speaks for its
 * scale. Two pointer-to-member tables map each composite number to its state fields, so each
 * routine loops over a table instead of naming fields. The order of kIndexFields fixes the VCI,
 * POI, WMI, PSI order of every returned list. IndexParagraphsOf reads only the IndexReadings that
 * ReadIndexes produced, so ReadIndexes comes first.
 */
#include "index_interpretation.h"

#include <algorithm>

#include "zant_narrative_state.h"
#include "zant_numbers.h"

namespace {

// Ties a composite number to its score and to its all-subtests-apart flag in the state.
struct IndexFields {
  int composite;
  double ZantNarrativeState::*score;
  bool ZantNarrativeState::*allApart;
};
constexpr IndexFields kIndexFields[] = {
    {zant::VCI, &ZantNarrativeState::VCI, &ZantNarrativeState::VCIAllSignificant},
    {zant::POI, &ZantNarrativeState::POI, &ZantNarrativeState::POIAllSignificant},
    {zant::WMI, &ZantNarrativeState::WMI, &ZantNarrativeState::WMIAllSignificant},
    {zant::PSI, &ZantNarrativeState::PSI, &ZantNarrativeState::PSIAllSignificant},
};

// The two indexes that can stand for their scale, with the scale's IQ and the
// checks that say whether each can be read as one score.
struct ScaleIndexFields {
  int index;
  double ZantNarrativeState::*iq;
  bool ZantNarrativeState::*iqUsable;
  bool ZantNarrativeState::*indexUsable;
};
constexpr ScaleIndexFields kScaleIndexFields[] = {
    {zant::VCI, &ZantNarrativeState::VIQ, &ZantNarrativeState::VIQUsable, &ZantNarrativeState::VCIUsable},
    {zant::POI, &ZantNarrativeState::PIQ, &ZantNarrativeState::PIQUsable, &ZantNarrativeState::POIUsable},
};

// Linear search; the lists hold at most four composites.
bool Holds(const std::vector<int>& composites, int composite) {
  return std::find(composites.begin(), composites.end(), composite) != composites.end();
}

}  // namespace

std::vector<int> IndexesNotInterpreted(const ZantNarrativeState& state) {
  std::vector<int> composites;
  for (const IndexFields& index : kIndexFields) {
    // An index counts only when it has a score above 0 and every subtest lies apart.
    if (state.*index.score > 0 && state.*index.allApart) composites.push_back(index.composite);
  }
  return composites;
}

bool IndexReadings::isScored(int composite) const { return Holds(scored, composite); }
bool IndexReadings::isMissing(int composite) const { return Holds(missing, composite); }

IndexReadings ReadIndexes(const ZantNarrativeState& state) {
  IndexReadings readings;
  for (const IndexFields& index : kIndexFields) {
    const double score = state.*index.score;
    // Above 1 counts as scored and below 1 as missing, so a score of 0 is missing.
    if (score > 1) readings.scored.push_back(index.composite);
    if (score < 1) readings.missing.push_back(index.composite);
  }
  // Three scored gives OneMissing; zero to two all give SomeMissing.
  readings.shape = readings.scored.size() == 4   ? IndexReadings::Shape::AllFour
                   : readings.scored.size() == 3 ? IndexReadings::Shape::OneMissing
                                                 : IndexReadings::Shape::SomeMissing;
  readings.notInterpreted = IndexesNotInterpreted(state);
  return readings;
}

std::vector<IndexParagraphKey> IndexParagraphsOf(const IndexReadings& readings, const IndexParagraphKeys& keys) {
  // One paragraph on all four, marked with index -1.
  if (readings.shape == IndexReadings::Shape::AllFour) return {{-1, keys.allFour}};
  const bool oneMissing = readings.shape == IndexReadings::Shape::OneMissing;
  std::vector<IndexParagraphKey> paragraphs;
  // With one missing, only the key of the missing index is kept; otherwise a key is kept for each
  // scored index, in the keys' order, and none when nothing is scored.
  for (const IndexParagraphKey& paragraph : oneMissing ? keys.oneMissing : keys.eachScored) {
    if (oneMissing ? readings.isMissing(paragraph.index) : readings.isScored(paragraph.index)) {
      paragraphs.push_back(paragraph);
    }
  }
  return paragraphs;
}

bool IndexSpeaksForScale(const ZantNarrativeState& state, int index) {
  for (const ScaleIndexFields& scale : kScaleIndexFields) {
    if (scale.index != index) continue;
    // The IQ is read only with a score above 1 and its usable flag; the index speaks only when
    // that fails and the index is usable itself.
    const bool iqRead = state.*scale.iq > 1 && state.*scale.iqUsable;
    return !iqRead && state.*scale.indexUsable;
  }
  return false;
}
