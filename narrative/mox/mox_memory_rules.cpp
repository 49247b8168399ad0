#include "mox_comparisons.h"
#include "mox_index_subtests.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

namespace {

// Scatter within the immediate indexes: the two auditory subtests differ (LVs),
// the two visual subtests differ (FFs).
bool AuditoryImmediateScatter(const MoxRuleInputs& v) { return std::abs(v(LM1) - v(VPA1)) >= v(CritLM1VPA1); }
bool VisualImmediateScatter(const MoxRuleInputs& v) { return std::abs(v(Faces1) - v(FamPic1)) >= v(CritFaces1FamPic1); }

// Scatter within the delayed scores: any two of the three auditory scores
// differ (As), the two visual subtests differ (Vs).
bool AuditoryDelayedScatter(const MoxRuleInputs& v) {
  return std::abs(v(LM2) - v(VPA2)) >= v(CritLM2VPA2) || std::abs(v(AudRec) - v(LM2)) >= v(CritAudRecLM2) ||
         std::abs(v(AudRec) - v(VPA2)) >= v(CritAudRecVPA2);
}
bool VisualDelayedScatter(const MoxRuleInputs& v) { return std::abs(v(Faces2) - v(FamPic2)) >= v(CritFaces2FamPic2); }

using Test = bool (*)(const MoxRuleInputs&);

std::vector<MoxValue> Joined(const std::vector<MoxValue>& a, const std::vector<MoxValue>& b) {
  std::vector<MoxValue> joined = a;
  joined.insert(joined.end(), b.begin(), b.end());
  return joined;
}

// A pair's four rules, one per scatter pattern (none, both, visual only,
// auditory only), each with its own label: "**", the pair's relation and the
// pattern, and the key's number, as "**AI>VI, V subtest scatter (2102)**".
std::vector<MoxStep> ScatterRules(const char* relationName, std::initializer_list<int> numbers,
                                  const std::vector<MoxValue>& pair, Test relation,
                                  const std::vector<MoxValue>& scatter, Test auditory, Test visual) {
  struct Pattern {
    const char* name;
    bool auditory;
    bool visual;
  };
  static constexpr Pattern kPatterns[] = {
      {"no subtest scatter", false, false},
      {"A&V subtest scatter", true, true},
      {"V subtest scatter", false, true},
      {"A subtest scatter", true, false},
  };
  const std::vector<MoxValue> inputs = Joined(pair, scatter);
  std::vector<MoxStep> steps;
  const Pattern* pattern = kPatterns;
  for (int number : numbers) {
    const Pattern p = *pattern++;
    steps.push_back(
        Label(QStringLiteral("**%1, %2 (%3)**").arg(QLatin1String(relationName), QLatin1String(p.name)).arg(number)));
    steps.push_back(Rule(QStringLiteral("MOX%1").arg(number), inputs, [=](const MoxRuleInputs& v) {
      return relation(v) && auditory(v) == p.auditory && visual(v) == p.visual;
    }));
  }
  return steps;
}

}  // namespace

// Section 2: the Immediate Memory level, auditory against visual immediate
// memory, the General Memory level, auditory against visual delayed memory.
const std::vector<MoxStep>& ImmediateAndGeneralMemoryRules() {
  static const std::vector<MoxStep> rules = [] {
    std::vector<MoxStep> table = {
        Blank(),
        Label("**PRINTS INTRODUCTION TO SECTION #2**"),
        Opening("mox200"),
        Blank(),
        Label("**INTERPRETS LEVEL OF IM IDX (210,220,230,240,250,260,261)**"),
    };
    Append(table,
           BandRules({"mox210", "mox220", "mox230", "mox240", "mox250", "mox260", "mox261"}, IMM, ScoreBand, {}, {}));
    Append(table, NotComputedRules(IMM, "mox205", "mox206"));
    Append(table, AloneRule(AI, "mox207", Joined(kImmediatePair, kImmediateScatter)));
    Append(table, AloneRule(VI, "mox208", Joined(kImmediatePair, kImmediateScatter)));
    Append(table, ScatterRules("AI>VI", {2100, 2101, 2102, 2103}, kImmediatePair, AuditoryImmediateHigher,
                               kImmediateScatter, AuditoryImmediateScatter, VisualImmediateScatter));
    Append(table, ScatterRules("VI>AI", {2105, 2106, 2107, 2108}, kImmediatePair, VisualImmediateHigher,
                               kImmediateScatter, AuditoryImmediateScatter, VisualImmediateScatter));
    Append(table, ScatterRules("VI=AI", {2110, 2111, 2112, 2113}, kImmediatePair, ImmediateEqual, kImmediateScatter,
                               AuditoryImmediateScatter, VisualImmediateScatter));
    Append(table, {
                      Blank(),
                      Label("**INTERPRETES LEVEL OF GMI (2114,2115,2120,2125,2130,2135,2140)**"),
                  });
    Append(table, BandRules({"MOX2114", "MOX2115", "MOX2120", "MOX2125", "MOX2130", "MOX2135", "MOX2140"}, GM,
                            ScoreBand, {}, {}));
    Append(table, NotComputedRules(GM, "MOX2141", "MOX2142"));
    Append(table, AloneRule(AD, "MOX2143", Joined(kDelayedPair, kDelayedScatter)));
    Append(table, AloneRule(VD, "MOX2144", Joined(kDelayedPair, kDelayedScatter)));
    // Recognition is read against free recall in the retrieval section, which needs AD.
    Append(table, AloneRule(ARD, "MOX2145", {AD}));
    Append(table, ScatterRules("ADI>VDI", {2150, 2151, 2152, 2153}, kDelayedPair, AuditoryDelayedHigher,
                               kDelayedScatter, AuditoryDelayedScatter, VisualDelayedScatter));
    Append(table, ScatterRules("ADI<VDI", {2178, 2179, 2180, 2181}, kDelayedPair, VisualDelayedHigher, kDelayedScatter,
                               AuditoryDelayedScatter, VisualDelayedScatter));
    Append(table, ScatterRules("ADI=VDI", {2190, 2191, 2192, 2193}, kDelayedPair, DelayedEqual, kDelayedScatter,
                               AuditoryDelayedScatter, VisualDelayedScatter));
    return table;
  }();
  return rules;
}
