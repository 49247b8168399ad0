#include <cmath>
#include <span>

#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox;

namespace {

// a = AI - AD and v = VI - VD: how far delayed memory falls below immediate memory.
double A(const MoxRuleInputs& in) { return in(AI)-in(AD); }
double V(const MoxRuleInputs& in) { return in(VI)-in(VD); }
bool Between(double x, double low, double high) { return low <= x && x <= high; }

struct RetentionRule {
  const char* label;  // the trace label, "**" and the number included
  const char* key;
  MoxCondition condition;          // over AI, AD, VI, VD
  const char* generalMemoryLabel;  // the label of the added rule that appends MOX5111, or none
};

}  // namespace

// Section 5: immediate against delayed memory for heard and for seen material.
// After each drop from 5110 to 5145 an added rule appends MOX5111 when General
// Memory is 80 or above.
const std::vector<MoxStep>& RetentionRules() {
  static const std::vector<MoxStep> rules = [] {
    const RetentionRule kRows[] = {
        {"**A-None V-None., ai=ad, vi=vd (5105)", "MOX5105", [](auto& in) { return A(in) < 10 && V(in) < 11; },
         nullptr},
        {"**A-Mod V-Mod., ai>ad, vi>vd (5110)", "MOX5110",
         [](auto& in) { return Between(A(in), 10, 14) && Between(V(in), 11, 18); },
         "**A-Mod V-Mod., ai>ad, vi>vd, qual gmi is >=80 (5111)"},
        {"**A-Sev V-Sev , ai>ad, vi>vd (5115)", "MOX5115", [](auto& in) { return A(in) > 14 && V(in) > 18; },
         "**A-Sev V-Sev , ai>ad, vi>vd, qual gmi is >=80 (5111)"},
        {"**A-Mod V-None, ai>ad, vi=vd (5120)", "MOX5120",
         [](auto& in) { return Between(A(in), 10, 14) && std::abs(V(in)) < 11; },
         "**A-Mod V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)"},
        {"**A-Sev V-None, ai>ad, vi=vd (5125)", "MOX5125", [](auto& in) { return A(in) > 14 && std::abs(V(in)) < 11; },
         "**A-Sev V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)"},
        {"**A-Sev V-Mod, ai>ad, vi>vd (5130)", "MOX5130", [](auto& in) { return A(in) > 14 && Between(V(in), 11, 18); },
         "**A-Sev V-Mod, ai>ad, vi>vd, qual gmi is >=80(5111)"},
        {"**A-Mod V-Severe, ai>ad, vi>vd (5135)", "MOX5135",
         [](auto& in) { return Between(A(in), 10, 14) && V(in) > 18; },
         "**A-Mod V-Severe, ai>ad, vi>vd, qual gmi is >=80 (5111)"},
        {"**A-None V-Mod, ai=ad, vi>vd (5140)", "MOX5140",
         [](auto& in) { return std::abs(A(in)) < 10 && Between(V(in), 11, 18); },
         "**A-None V-Mod, ai=ad, vi>vd, qual gmi is >=80  (5111)"},
        {"**A-None V-Sev, ai=ad, vi>vd (5145)", "MOX5145", [](auto& in) { return std::abs(A(in)) < 10 && V(in) > 18; },
         "**A-None V-Sev, ai=ad, vi>vd, qual gmi is >=80  (5111)"},
    };
    const std::vector<MoxValue> drops = {AI, AD, VI, VD};
    const std::vector<MoxValue> dropsAndGeneral = {AI, AD, VI, VD, GM};
    const std::vector<MoxValue> recognition = {AI, AD, ARD};
    const MoxCondition noDrop = kRows[0].condition;

    std::vector<MoxStep> table = {
        Label("**Print introduction for section 5-retention (5000)"),
        Opening("MOX5000"),
        Label(kRows[0].label),
        Rule(kRows[0].key, drops, noDrop),
        Label("**A-None V-None., ai=ad, vi=vd, qual that gmi is borderline (5106)"),
        Rule("MOX5106", dropsAndGeneral, [=](auto& in) { return noDrop(in) && Between(in(GM), 70, 79); }),
        Label("**A-None V-None., ai=ad, vi=vd, qual that gmi is extremely low (5107)"),
        Rule("MOX5107", dropsAndGeneral, [=](auto& in) { return noDrop(in) && in(GM) < 70; }),
    };
    for (const RetentionRule& row : std::span(kRows).subspan(1)) {
      table.push_back(Label(row.label));
      table.push_back(Rule(row.key, drops, row.condition));
      table.push_back(Label(row.generalMemoryLabel));
      table.push_back(
          Rule("MOX5111", dropsAndGeneral, [drop = row.condition](auto& in) { return drop(in) && in(GM) > 79; }));
    }
    Append(table,
           {
               Label("**A-Mod/Sev & adrec>ad Mod. (5150)"),
               Rule("MOX5150", recognition, [](auto& in) { return A(in) > 9 && Between(in(ARD)-in(AD), 17, 26); }),
               Label("**A-Mod/Sev & adrec>ad Sev. (5155)"),
               Rule("MOX5155", recognition, [](auto& in) { return A(in) > 9 && in(ARD)-in(AD) > 26; }),
               Blank(),
           });
    return table;
  }();
  return rules;
}
