#include "zant_not_given.h"

#include <QStringList>

#include <optional>
#include <vector>

#include "joined_list.h"
#include "zant_narrative_state.h"
#include "zant_numbers.h"
#include "zant_tables.h"

namespace {

struct StandIn {
  ZantSubtest supplementary;
  ZantSubtest core;
};

struct Members {
  int composite;
  std::vector<ZantSubtest> core;
  std::optional<StandIn> standIn;
};

using S = ZantSubtest;
const Members kMembers[] = {
    {zant::VIQ,
     {S::Vocabulary, S::Similarities, S::Arithmetic, S::DigitSpan, S::Information, S::Comprehension},
     StandIn{S::LetterNumberSequencing, S::DigitSpan}},
    {zant::PIQ,
     {S::PictureCompletion, S::DigitSymbolCoding, S::BlockDesign, S::MatrixReasoning, S::PictureArrangement},
     StandIn{S::SymbolSearch, S::DigitSymbolCoding}},
    {zant::VCI, {S::Vocabulary, S::Similarities, S::Information}, std::nullopt},
    {zant::POI, {S::PictureCompletion, S::BlockDesign, S::MatrixReasoning}, std::nullopt},
    {zant::WMI, {S::Arithmetic, S::DigitSpan, S::LetterNumberSequencing}, std::nullopt},
    {zant::PSI, {S::DigitSymbolCoding, S::SymbolSearch}, std::nullopt},
};

void CollectNotGiven(const ZantNarrativeState& state, const Members& members, QStringList& names) {
  for (ZantSubtest subtest : members.core) {
    if (Scaled(state, subtest) > 0) continue;
    const bool stoodIn = members.standIn && members.standIn->core == subtest &&
                         Scaled(state, members.standIn->supplementary) > 0;
    if (!stoodIn) names << QLatin1String(SubtestText(subtest).name);
  }
}

}  // namespace

QString SubtestsNotGiven(const ZantNarrativeState& state, int composite) {
  QStringList names;
  for (const Members& members : kMembers) {
    const bool counted = members.composite == composite ||
                         (composite == zant::FSIQ && (members.composite == zant::VIQ || members.composite == zant::PIQ));
    if (counted) CollectNotGiven(state, members, names);
  }
  return JoinedList(names);
}
