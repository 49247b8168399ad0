#include "zant_not_given.h"

#include <QStringList>

#include <optional>

#include "joined_list.h"
#include "zant_narrative_state.h"
#include "zant_numbers.h"
#include "zant_tables.h"

namespace {

// A supplementary subtest whose score stands in for a core one of the IQ.
struct StandIn {
  ZantSubtest supplementary;
  ZantSubtest core;
};

struct Members {
  int composite;
  std::optional<StandIn> standIn;
};

const Members kMembers[] = {
    {zant::VIQ, StandIn{ZantSubtest::LetterNumberSequencing, ZantSubtest::DigitSpan}},
    {zant::PIQ, StandIn{ZantSubtest::SymbolSearch, ZantSubtest::DigitSymbolCoding}},
    {zant::VCI, std::nullopt},
    {zant::POI, std::nullopt},
    {zant::WMI, std::nullopt},
    {zant::PSI, std::nullopt},
};

void CollectNotGiven(const ZantNarrativeState& state, const Members& members, QStringList& names) {
  for (ZantSubtest subtest : CompositeSubtests(members.composite)) {
    if (Scaled(state, subtest) > 0) continue;
    const bool stoodIn = members.standIn && members.standIn->core == subtest &&
                         Scaled(state, members.standIn->supplementary) > 0;
    if (!stoodIn) names << QLatin1String(SubtestText(subtest).name);
  }
}

}  // namespace

QString SubtestsNotGiven(const ZantNarrativeState& state, int composite) {
  // An IQ computed without some of its subtests did not keep the FSIQ from
  // being computed: its missing subtests are no reason, unless both IQs were.
  const bool bothIqs = state.VIQ > 0 && state.PIQ > 0;
  const auto keptFsiqOut = [&](int iq) { return bothIqs || (iq == zant::VIQ ? state.VIQ : state.PIQ) <= 0; };
  QStringList names;
  for (const Members& members : kMembers) {
    const bool scaleIq = members.composite == zant::VIQ || members.composite == zant::PIQ;
    const bool counted = members.composite == composite ||
                         (composite == zant::FSIQ && scaleIq && keptFsiqOut(members.composite));
    if (counted) CollectNotGiven(state, members, names);
  }
  return JoinedList(names);
}
