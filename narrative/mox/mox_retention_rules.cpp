#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

namespace {

// a = AI - AD and v = VI - VD: how far delayed memory falls below immediate memory.
double A(const MoxRuleInputs& in) { return in(AI)-in(AD); }
double V(const MoxRuleInputs& in) { return in(VI)-in(VD); }
bool Between(double x, double low, double high) { return low <= x && x <= high; }

// The library's retention scores: what was kept over the delay, heard and
// seen. One at a percentile rank of 9 or below is low, whatever the index
// differences say, and is named; retention is called good only when none is.
constexpr std::initializer_list<MoxValue> kRetention = {RetentionPercentile, FacesRetentionPercentile,
                                                        FamPicRetentionPercentile};
constexpr double kHighestLowPercentile = 9;
bool Low(const MoxRuleInputs& in, MoxValue percentile) { return in(percentile) <= kHighestLowPercentile; }
bool AnyRetentionLow(const MoxRuleInputs& in) {
  return Low(in, RetentionPercentile) || Low(in, FacesRetentionPercentile) || Low(in, FamPicRetentionPercentile);
}

struct RetentionRule {
  const char* label;  // the trace label, "**" and the number included
  const char* key;
  MoxCondition condition;          // over AI, AD, VI, VD
  const char* generalMemoryLabel;  // the label of the added rule that appends MOX5111, or none
  bool heardDrop = false;          // the paragraph describes a drop for heard material
  bool seenDrop = false;           // ... for seen material
};

}  // namespace

// Section 5: immediate against delayed memory for heard and for seen material.
// After each drop from 5110 to 5145 an added rule appends MOX5111 when General
// Memory is 80 or above. Then the retention scores, heard material first: each
// low one named as low, and after a drop those that are not low named too.
const std::vector<MoxStep>& RetentionRules() {
  static const std::vector<MoxStep> rules = [] {
    const RetentionRule kRows[] = {
        {"**A-None V-None., ai=ad, vi=vd (5105)", "MOX5105", [](auto& in) { return A(in) < 10 && V(in) < 11; },
         nullptr},
        {"**A-Mod V-Mod., ai>ad, vi>vd (5110)", "MOX5110",
         [](auto& in) { return Between(A(in), 10, 14) && Between(V(in), 11, 18); },
         "**A-Mod V-Mod., ai>ad, vi>vd, qual gmi is >=80 (5111)", true, true},
        {"**A-Sev V-Sev , ai>ad, vi>vd (5115)", "MOX5115", [](auto& in) { return A(in) > 14 && V(in) > 18; },
         "**A-Sev V-Sev , ai>ad, vi>vd, qual gmi is >=80 (5111)", true, true},
        {"**A-Mod V-None, ai>ad, vi=vd (5120)", "MOX5120",
         [](auto& in) { return Between(A(in), 10, 14) && std::abs(V(in)) < 11; },
         "**A-Mod V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)", true, false},
        {"**A-Sev V-None, ai>ad, vi=vd (5125)", "MOX5125", [](auto& in) { return A(in) > 14 && std::abs(V(in)) < 11; },
         "**A-Sev V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)", true, false},
        {"**A-Sev V-Mod, ai>ad, vi>vd (5130)", "MOX5130", [](auto& in) { return A(in) > 14 && Between(V(in), 11, 18); },
         "**A-Sev V-Mod, ai>ad, vi>vd, qual gmi is >=80(5111)", true, true},
        {"**A-Mod V-Severe, ai>ad, vi>vd (5135)", "MOX5135",
         [](auto& in) { return Between(A(in), 10, 14) && V(in) > 18; },
         "**A-Mod V-Severe, ai>ad, vi>vd, qual gmi is >=80 (5111)", true, true},
        {"**A-None V-Mod, ai=ad, vi>vd (5140)", "MOX5140",
         [](auto& in) { return std::abs(A(in)) < 10 && Between(V(in), 11, 18); },
         "**A-None V-Mod, ai=ad, vi>vd, qual gmi is >=80  (5111)", false, true},
        {"**A-None V-Sev, ai=ad, vi>vd (5145)", "MOX5145", [](auto& in) { return std::abs(A(in)) < 10 && V(in) > 18; },
         "**A-None V-Sev, ai=ad, vi>vd, qual gmi is >=80  (5111)", false, true},
    };
    const std::vector<MoxValue> drops = {AI, AD, VI, VD};
    const std::vector<MoxValue> dropsAndGeneral = {AI, AD, VI, VD, GM};
    const std::vector<MoxValue> recognition = {AI, AD, ARD};
    const std::vector<MoxValue> dropsAndRetention = Inputs({{AI, AD, VI, VD}, kRetention});
    const std::vector<MoxValue> allOfThem = Inputs({{AI, AD, VI, VD, GM}, kRetention});
    const MoxCondition noDrop = kRows[0].condition;

    std::vector<MoxStep> table = {
        Label("**Print introduction for section 5-retention (5000)"),
        Opening("MOX5000"),
        // Without a drop in the indexes, what was taken in was kept only when
        // the retention scores say so too.
        Label(kRows[0].label),
        Rule(kRows[0].key, dropsAndRetention, [=](auto& in) { return noDrop(in) && !AnyRetentionLow(in); }),
        Label("**A-None V-None., ai=ad, vi=vd, a retention score low (5104)"),
        Rule("MOX5104", dropsAndRetention, [=](auto& in) { return noDrop(in) && AnyRetentionLow(in); }),
        Label("**A-None V-None., ai=ad, vi=vd, qual that gmi is borderline (5106)"),
        Rule("MOX5106", dropsAndGeneral, [=](auto& in) { return noDrop(in) && Between(in(GM), 70, 79); }),
        Label("**A-None V-None., ai=ad, vi=vd, qual that gmi is extremely low (5107)"),
        Rule("MOX5107", allOfThem, [=](auto& in) { return noDrop(in) && in(GM) < 70 && !AnyRetentionLow(in); }),
    };
    for (const RetentionRule& row : std::span(kRows).subspan(1)) {
      table.push_back(Label(row.label));
      table.push_back(Rule(row.key, drops, row.condition));
      table.push_back(Label(row.generalMemoryLabel));
      table.push_back(
          Rule("MOX5111", dropsAndGeneral, [drop = row.condition](auto& in) { return drop(in) && in(GM) > 79; }));
    }
    const std::vector<MoxValue> visual = {FacesRetentionPercentile, FamPicRetentionPercentile};
    // A drop in the index scores that the library's retention scores of the
    // same material do not bear out: they are named beside it.
    const auto anyDrop = [rows = std::span(kRows).subspan(1)](bool RetentionRule::*material) {
      std::vector<MoxCondition> conditions;
      for (const RetentionRule& row : rows) {
        if (row.*material) conditions.push_back(row.condition);
      }
      return [conditions](const MoxRuleInputs& in) {
        return std::any_of(conditions.begin(), conditions.end(), [&](const MoxCondition& c) { return c(in); });
      };
    };
    const auto heardDrop = anyDrop(&RetentionRule::heardDrop);
    const auto seenDrop = anyDrop(&RetentionRule::seenDrop);
    Append(table,
           {
               Label("**A drop for heard material above, auditory Retention above a percentile rank of 9 (5164)"),
               Rule("MOX5164", Inputs({{AI, AD, VI, VD}, {RetentionPercentile}}),
                    [=](auto& in) { return heardDrop(in) && !Low(in, RetentionPercentile); }),
               Label("**Auditory Retention at a percentile rank of 9 or below (5160)"),
               Rule("MOX5160", {RetentionPercentile}, [](auto& in) { return Low(in, RetentionPercentile); }),
               Label("**A drop for seen material above, Faces and Family Pictures percent retention above a percentile "
                     "rank of 9 (5165)"),
               Rule("MOX5165", Inputs({{AI, AD, VI, VD}, {FacesRetentionPercentile, FamPicRetentionPercentile}}),
                    [=](auto& in) {
                      return seenDrop(in) && !Low(in, FacesRetentionPercentile) && !Low(in, FamPicRetentionPercentile);
                    }),
               Label("**Faces percent retention at a percentile rank of 9 or below, Family Pictures not (5161)"),
               Rule("MOX5161", visual,
                    [](auto& in) { return Low(in, FacesRetentionPercentile) && !Low(in, FamPicRetentionPercentile); }),
               Label("**Family Pictures percent retention at a percentile rank of 9 or below, Faces not (5162)"),
               Rule("MOX5162", visual,
                    [](auto& in) { return !Low(in, FacesRetentionPercentile) && Low(in, FamPicRetentionPercentile); }),
               Label("**Faces and Family Pictures percent retention at a percentile rank of 9 or below (5163)"),
               Rule("MOX5163", visual,
                    [](auto& in) { return Low(in, FacesRetentionPercentile) && Low(in, FamPicRetentionPercentile); }),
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
