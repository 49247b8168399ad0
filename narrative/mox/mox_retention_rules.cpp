#include <initializer_list>

#include "mox_comparisons.h"
#include "mox_rule_sections.h"

using namespace mox_rules;

namespace {

// a = AI - AD and v = VI - VD: how far delayed memory falls below immediate memory.
double A(const MoxRuleInputs& in) { return in(AI)-in(AD); }
double V(const MoxRuleInputs& in) { return in(VI)-in(VD); }
bool Between(double x, double low, double high) { return low <= x && x <= high; }

// How the delayed index of one kind of material stands against its immediate
// index: higher by as much as a moderate drop, about the same, moderately or
// markedly lower. Heard material drops moderately from 10 points, markedly
// from 15; seen material from 11 and 19.
enum class Change { Rise, Same, Moderate, Marked };
Change ChangeOf(double drop, double moderateFrom, double markedFrom) {
  if (drop <= -moderateFrom) return Change::Rise;
  if (drop < moderateFrom) return Change::Same;
  return drop < markedFrom ? Change::Moderate : Change::Marked;
}
Change Heard(const MoxRuleInputs& in) { return ChangeOf(A(in), 10, 15); }
Change Seen(const MoxRuleInputs& in) { return ChangeOf(V(in), 11, 19); }
bool IsDrop(Change change) { return change == Change::Moderate || change == Change::Marked; }
// Neither kind of material drops; either may rise.
bool NoDrop(const MoxRuleInputs& in) { return !IsDrop(Heard(in)) && !IsDrop(Seen(in)); }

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
  Change heard;
  Change seen;
  const char* generalMemoryLabel;  // the label of the added rule that appends MOX5111
  bool holds(const MoxRuleInputs& in) const { return Heard(in) == heard && Seen(in) == seen; }
};

using enum Change;

// Every pattern with a drop, each with its own paragraph.
constexpr RetentionRule kDrops[] = {
    {"**A-Mod V-Mod., ai>ad, vi>vd (5110)", "MOX5110", Moderate, Moderate,
     "**A-Mod V-Mod., ai>ad, vi>vd, qual gmi is >=80 (5111)"},
    {"**A-Sev V-Sev , ai>ad, vi>vd (5115)", "MOX5115", Marked, Marked,
     "**A-Sev V-Sev , ai>ad, vi>vd, qual gmi is >=80 (5111)"},
    {"**A-Mod V-None, ai>ad, vi=vd (5120)", "MOX5120", Moderate, Same,
     "**A-Mod V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)"},
    {"**A-Sev V-None, ai>ad, vi=vd (5125)", "MOX5125", Marked, Same,
     "**A-Sev V-None, ai>ad, vi=vd, qual gmi is >=80 (5111)"},
    {"**A-Sev V-Mod, ai>ad, vi>vd (5130)", "MOX5130", Marked, Moderate,
     "**A-Sev V-Mod, ai>ad, vi>vd, qual gmi is >=80(5111)"},
    {"**A-Mod V-Severe, ai>ad, vi>vd (5135)", "MOX5135", Moderate, Marked,
     "**A-Mod V-Severe, ai>ad, vi>vd, qual gmi is >=80 (5111)"},
    {"**A-None V-Mod, ai=ad, vi>vd (5140)", "MOX5140", Same, Moderate,
     "**A-None V-Mod, ai=ad, vi>vd, qual gmi is >=80  (5111)"},
    {"**A-None V-Sev, ai=ad, vi>vd (5145)", "MOX5145", Same, Marked,
     "**A-None V-Sev, ai=ad, vi>vd, qual gmi is >=80  (5111)"},
    // One kind of material drops while the other rises.
    {"**A-Mod V-Rise, ai>ad, vi<vd (5170)", "MOX5170", Moderate, Rise,
     "**A-Mod V-Rise, ai>ad, vi<vd, qual gmi is >=80 (5111)"},
    {"**A-Sev V-Rise, ai>ad, vi<vd (5171)", "MOX5171", Marked, Rise,
     "**A-Sev V-Rise, ai>ad, vi<vd, qual gmi is >=80 (5111)"},
    {"**A-Rise V-Mod, ai<ad, vi>vd (5172)", "MOX5172", Rise, Moderate,
     "**A-Rise V-Mod, ai<ad, vi>vd, qual gmi is >=80 (5111)"},
    {"**A-Rise V-Sev, ai<ad, vi>vd (5173)", "MOX5173", Rise, Marked,
     "**A-Rise V-Sev, ai<ad, vi>vd, qual gmi is >=80 (5111)"},
};

}  // namespace

// Section 5: immediate against delayed memory for heard and for seen material.
// After each drop an added rule appends MOX5111 when General Memory is 80 or
// above; a rise without a drop is said after the paragraph that no index
// drops. Then the retention scores, heard material first: each low one named
// as low, and after a drop those that are not low named too. The index
// scores alone call nothing lost; a low retention score does.
const std::vector<MoxStep>& RetentionRules() {
  static const std::vector<MoxStep> rules = [] {
    const std::vector<MoxValue> drops = {AI, AD, VI, VD};
    const std::vector<MoxValue> dropsAndGeneral = {AI, AD, VI, VD, GM};
    const std::vector<MoxValue> recognition = {AI, AD, ARD};
    const std::vector<MoxValue> dropsAndRetention = Inputs({{AI, AD, VI, VD}, kRetention});
    const std::vector<MoxValue> allOfThem = Inputs({{AI, AD, VI, VD, GM}, kRetention});
    const auto pattern = [](Change heard, Change seen) {
      return [=](const MoxRuleInputs& in) { return Heard(in) == heard && Seen(in) == seen; };
    };

    std::vector<MoxStep> table = {
        Label("**Print introduction for section 5-retention (5000)"),
        Opening("MOX5000"),
        // Without a drop in the indexes, what was taken in was kept only when
        // the retention scores say so too.
        Label("**A-None V-None., ai=ad, vi=vd (5105)"),
        Rule("MOX5105", dropsAndRetention, [](auto& in) { return NoDrop(in) && !AnyRetentionLow(in); }),
        Label("**A-None V-None., ai=ad, vi=vd, a retention score low (5104)"),
        Rule("MOX5104", dropsAndRetention, [](auto& in) { return NoDrop(in) && AnyRetentionLow(in); }),
        Label("**A-Rise V-None, ai<ad, vi=vd (5174)"),
        Rule("MOX5174", drops, pattern(Rise, Same)),
        Label("**A-None V-Rise, ai=ad, vi<vd (5175)"),
        Rule("MOX5175", drops, pattern(Same, Rise)),
        Label("**A-Rise V-Rise, ai<ad, vi<vd (5176)"),
        Rule("MOX5176", drops, pattern(Rise, Rise)),
        Label("**A-None V-None., ai=ad, vi=vd, qual that gmi is borderline (5106)"),
        Rule("MOX5106", dropsAndGeneral, [](auto& in) { return NoDrop(in) && Between(in(GM), 70, 79); }),
        Label("**A-None V-None., ai=ad, vi=vd, qual that gmi is extremely low (5107)"),
        Rule("MOX5107", allOfThem, [](auto& in) { return NoDrop(in) && in(GM) < 70 && !AnyRetentionLow(in); }),
    };
    for (const RetentionRule& row : kDrops) {
      table.push_back(Label(row.label));
      table.push_back(Rule(row.key, drops, [&row](auto& in) { return row.holds(in); }));
      table.push_back(Label(row.generalMemoryLabel));
      table.push_back(Rule("MOX5111", dropsAndGeneral, [&row](auto& in) { return row.holds(in) && in(GM) > 79; }));
    }
    const std::vector<MoxValue> visual = {FacesRetentionPercentile, FamPicRetentionPercentile};
    // A drop in the index scores that the library's retention scores of the
    // same material do not bear out: they are named beside it.
    const auto heardDrop = [](const MoxRuleInputs& in) { return IsDrop(Heard(in)); };
    const auto seenDrop = [](const MoxRuleInputs& in) { return IsDrop(Seen(in)); };
    // Recognition well above free recall after a drop for heard material, by
    // the criterion the retrieval section reads it with.
    constexpr double kMarkedFrom = kMarkedRecognitionAdvantageFrom;
    const auto recognitionAbove = [](double low, double high) {
      return [=](const MoxRuleInputs& in) {
        return IsDrop(Heard(in)) && Between(RecognitionAdvantage(in), low, high);
      };
    };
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
               Label("**A-Mod/Sev & adrec>ad Mod., ARD-AD 8 to 24, base rate 10% or less (5150)"),
               WithRecognitionBaseRate(Rule("MOX5150", recognition,
                                            recognitionAbove(kRecognitionAdvantageFrom, kMarkedFrom - 1)),
                                       UncommonRecognitionAdvantage),
               Label("**A-Mod/Sev & adrec>ad Sev., ARD-AD 25 or more, base rate 10% or less (5155)"),
               WithRecognitionBaseRate(Rule("MOX5155", recognition, recognitionAbove(kMarkedFrom, 1e9)),
                                       UncommonRecognitionAdvantage),
               Blank(),
           });
    return table;
  }();
  return rules;
}
