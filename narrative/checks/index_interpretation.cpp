#include "index_interpretation.h"

#include "zant_narrative_state.h"
#include "zant_numbers.h"

namespace {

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

}  // namespace

std::vector<int> IndexesNotInterpreted(const ZantNarrativeState& state) {
  std::vector<int> composites;
  for (const IndexFields& index : kIndexFields) {
    if (state.*index.score > 0 && state.*index.allApart) composites.push_back(index.composite);
  }
  return composites;
}
