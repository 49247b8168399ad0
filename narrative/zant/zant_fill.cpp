/*
 * Fills the ZANT-III narrative state in numbered steps, each a free function over a Fill bundle
 * that joins the score library, the history phrases, the options, the index checks and the state
 * being written. Tables of pointers to state members let one loop serve every composite, index or
 * scale. Later steps read what earlier ones wrote: the sorts need the scores from steps 2 and 3,
 * the pair choice needs the usable flags from step 11, and the caution summary needs all eight
 * flags. FillZantState runs the full list and undoes a failing step; FillZantReadings runs five
 * steps with no such guard.
 */
#include "zant_fill.h"

#include <cmath>
#include <functional>

#include "composite_classification.h"
#include "composite_significance.h"
#include "fsiq_interpretability.h"
#include "index_checks.h"
#include "language_background.h"
#include "narrative_context.h"
#include "score_source.h"
#include "zant_lists.h"
#include "zant_numbers.h"
#include "zant_standard_error.h"
#include "zant_tables.h"

namespace {

// Bundles what every step reads. The sources are held by reference and must outlive the Fill. The
// checks are built from the same scores and the chosen composite-difference level.
struct Fill {
  const ScoreSource& scores;
  const PhraseSource& phrases;
  const NarrativeOptions& options;
  IndexChecks checks;
  ZantNarrativeState& state;
};

// The composites, each with its fields, in the library's order.
struct CompositeFields {
  int composite;
  double ZantNarrativeState::*score;
  QString ZantNarrativeState::*classText;
  QString ZantNarrativeState::*percentile;
  QString ZantNarrativeState::*interval;
};
const CompositeFields kCompositeFields[] = {
    {zant::VIQ, &ZantNarrativeState::VIQ, &ZantNarrativeState::ClassVIQ, &ZantNarrativeState::PRVIQ,
     &ZantNarrativeState::CIVIQ},
    {zant::PIQ, &ZantNarrativeState::PIQ, &ZantNarrativeState::ClassPIQ, &ZantNarrativeState::PRPIQ,
     &ZantNarrativeState::CIPIQ},
    {zant::FSIQ, &ZantNarrativeState::FSIQ, &ZantNarrativeState::ClassFSIQ, &ZantNarrativeState::PRFSIQ,
     &ZantNarrativeState::CIFSIQ},
    {zant::VCI, &ZantNarrativeState::VCI, &ZantNarrativeState::ClassVCI, &ZantNarrativeState::PRVCI,
     &ZantNarrativeState::CIVCI},
    {zant::POI, &ZantNarrativeState::POI, &ZantNarrativeState::ClassPOI, &ZantNarrativeState::PRPOI,
     &ZantNarrativeState::CIPOI},
    {zant::WMI, &ZantNarrativeState::WMI, &ZantNarrativeState::ClassWMI, &ZantNarrativeState::PRWMI,
     &ZantNarrativeState::CIWMI},
    {zant::PSI, &ZantNarrativeState::PSI, &ZantNarrativeState::ClassPSI, &ZantNarrativeState::PRPSI,
     &ZantNarrativeState::CIPSI},
};

const CompositeFields& CompositeFieldsOf(int composite) {
  for (const CompositeFields& fields : kCompositeFields) {
    if (fields.composite == composite) return fields;
  }
  // A composite that is not in the table gets the first row, the VIQ's fields.
  return kCompositeFields[0];
}

// Each index's list of its subtests' scores and the range they span.
struct IndexSubtestFields {
  int composite;
  std::vector<int> ZantNarrativeState::*scores;
  QString ZantNarrativeState::*range;
};
// Drives steps 4 and 16. Each index's list follows CompositeSubtests, so a blank subtest keeps its
// place as 0: VCI with Comprehension empty gives 12, 11, 0.
const IndexSubtestFields kIndexSubtestFields[] = {
    {zant::VCI, &ZantNarrativeState::VCISubtestScores, &ZantNarrativeState::VCISubRange},
    {zant::POI, &ZantNarrativeState::POISubtestScores, &ZantNarrativeState::POISubRange},
    {zant::PSI, &ZantNarrativeState::PSISubtestScores, &ZantNarrativeState::PSISubRange},
    {zant::WMI, &ZantNarrativeState::WMISubtestScores, &ZantNarrativeState::WMISubRange},
};

// A scale's lists and the fields its marks fill.
struct ScaleFields {
  ZantScale scale;
  std::vector<int> ZantNarrativeState::*scores;
  QStringList ZantNarrativeState::*names;
  QStringList ZantNarrativeState::*nameOrder;
  int ZantNarrativeState::*mean;
  int meanComposite;
  bool ZantNarrativeState::*anyStrength;
  bool ZantNarrativeState::*anyWeakness;
  bool ZantNarrativeState::*marksJudged;
};
// meanComposite picks the composite whose subtest mean FinishScale asks the library for.
const ScaleFields kVerbalFields{.scale = ZantScale::Verbal,
                                .scores = &ZantNarrativeState::VerbalScores,
                                .names = &ZantNarrativeState::VerbalNames,
                                .nameOrder = &ZantNarrativeState::VerbalNameOrder,
                                .mean = &ZantNarrativeState::VerbalMean,
                                .meanComposite = zant::VIQ,
                                .anyStrength = &ZantNarrativeState::VerbalAnyStrength,
                                .anyWeakness = &ZantNarrativeState::VerbalAnyWeakness,
                                .marksJudged = &ZantNarrativeState::VerbalMarksJudged};
const ScaleFields kPerformanceFields{.scale = ZantScale::Performance,
                                     .scores = &ZantNarrativeState::PerformanceScores,
                                     .names = &ZantNarrativeState::PerformanceNames,
                                     .nameOrder = &ZantNarrativeState::PerformanceNameOrder,
                                     .mean = &ZantNarrativeState::PerformanceMean,
                                     .meanComposite = zant::PIQ,
                                     .anyStrength = &ZantNarrativeState::PerformanceAnyStrength,
                                     .anyWeakness = &ZantNarrativeState::PerformanceAnyWeakness,
                                     .marksJudged = &ZantNarrativeState::PerformanceMarksJudged};

double ScoreValue(const QString& text) { return LeadingDecimal(text); }
// The subtest enum serves as the position in the state's fixed per-subtest arrays.
double& SubtestScore(ZantNarrativeState& state, ZantSubtest subtest) {
  return state.SubtestScore[static_cast<std::size_t>(subtest)];
}
QString& SubtestMark(ZantNarrativeState& state, ZantSubtest subtest) {
  return state.SubtestMark[static_cast<std::size_t>(subtest)];
}

// Step 1: each scale's lists hold its seven subtests, by name.
void MakeScaleLists(Fill& f) {
  // Names are taken in ZantSubtests order. nameOrder keeps that starting order after names is
  // sorted later. scores starts as zeros of the same length, so ReadSubtests can write by
  // position.
  for (const ScaleFields* scale : {&kVerbalFields, &kPerformanceFields}) {
    QStringList names;
    for (const ZantSubtestText& subtest : ZantSubtests()) {
      if (subtest.scale == scale->scale) names << QLatin1String(subtest.name);
    }
    f.state.*scale->names = names;
    f.state.*scale->nameOrder = names;
    f.state.*scale->scores = std::vector<int>(std::size_t(names.size()), 0);
  }
}

// Step 2: the composite scores; the index list in its starting order.
void ReadComposites(Fill& f) {
  for (const CompositeFields& fields : kCompositeFields) {
    // The unrounded value is kept for the classifications and the verbal-performance difference.
    f.state.*fields.score = ScoreValue(f.scores.text("GetZantCompositeIQIndex", {fields.composite}));
  }
  for (std::size_t i = 0; i < ZantIndexes().size(); ++i) {
    const ZantIndexText& index = ZantIndexes()[i];
    // IndexScores holds whole numbers rounded half to even, in ZantIndexes order. The four text
    // arrays are filled at the same positions, so SortIndexList can move them together.
    f.state.IndexScores[i] = RoundHalfEven(f.state.*CompositeFieldsOf(index.composite).score);
    f.state.IndexAbbrevs[i] = QLatin1String(index.abbreviation);
    f.state.IndexTitles[i] = QLatin1String(index.title);
    f.state.IndexAbilities[i] = QLatin1String(index.abilities);
    f.state.IndexTasks[i] = QLatin1String(index.tasks);
  }
  f.state.CompositesRead = true;
}

// Step 2: how the library computed the two IQs. Its flags describe the last
// sum it computed, so each IQ's sum is computed just before its flags are read.
void ReadScoreAdjustments(Fill& f) {
  ZantNarrativeState& s = f.state;
  // A flag counts as set only when the library gives a number other than 0 and other than
  // kMissingNumber, so a missing flag reads as false.
  const auto flag = [&](int number) {
    const double value = f.scores.number("GetZantFlag", {number});
    return value != 0 && value != kMissingNumber;
  };
  // The returned text is unused; the call is made for the flags it leaves behind. Swapping the two
  // sums would give each IQ the other's flags.
  f.scores.text("GetZantCompositeSumScaledScores", {zant::VIQ});
  s.VIQProrated = flag(0);
  s.LNForDigitSpan = flag(2);
  f.scores.text("GetZantCompositeSumScaledScores", {zant::PIQ});
  s.PIQProrated = flag(1);
  s.SSForDigitSymbol = flag(3);
  s.OAInPIQ = flag(4);
}

// Step 3: the fourteen scaled scores, into each scale's list in its fixed order.
void ReadSubtests(Fill& f) {
  std::size_t verbal = 0;
  std::size_t performance = 0;
  f.state.SubtestCount = 0;
  // Each scale keeps its own position counter, so verbal and performance scores fill their lists
  // in ZantSubtests order.
  for (const ZantSubtestText& subtest : ZantSubtests()) {
    const double score = ScoreValue(f.scores.text("GetZantScaledScore", {subtest.slot}));
    SubtestScore(f.state, subtest.subtest) = score;
    std::vector<int>& list = subtest.scale == ZantScale::Verbal ? f.state.VerbalScores : f.state.PerformanceScores;
    std::size_t& at = subtest.scale == ZantScale::Verbal ? verbal : performance;
    // The bound check skips a score when the list is shorter than expected, as when step 1 failed.
    // SubtestScore still gets the unrounded value.
    if (at < list.size()) list[at] = RoundHalfEven(score);
    ++at;
    // Only positive scores count: two blank subtests give 12 instead of 14.
    if (score > 0) ++f.state.SubtestCount;
  }
}

// Step 4: each index's subtest scores.
void FillIndexSubtests(Fill& f) {
  for (const IndexSubtestFields& index : kIndexSubtestFields) {
    std::vector<int> scores;
    // Reads the values step 3 stored, so this step must follow it.
    for (ZantSubtest subtest : CompositeSubtests(index.composite)) {
      scores.push_back(RoundHalfEven(SubtestScore(f.state, subtest)));
    }
    f.state.*index.scores = scores;
  }
}

// Step 6: the rarity of the three composite differences.
void ReadRarities(Fill& f) {
  // These are the checks' own texts; a client without scores gives "NE R" for the VIQ-PIQ
  // difference.
  f.state.VIQPIQRare = f.checks.VIQPIQDiffRare();
  f.state.VCIWMIRare = f.checks.VCIWMIDiffRare();
  f.state.POIPSIRare = f.checks.POIPSIDiffRare();
}

// Step 7: the cumulative percentage of the longest backward span, without its
// "%": the number for the rules, the library's text for the report.
void ReadBackwardSpanFrequency(Fill& f) {
  const QString frequency = f.scores.text("GetZantLongestDigSpanBackwardFrequency");
  f.state.DSBFreqEntered = !frequency.isEmpty();
  // chopped(1) drops the last character, the percent sign, before trimming. "35.00%" gives the
  // text "35.00" and the number 35. An empty text stays empty and marks the frequency as not
  // entered.
  f.state.DSBFreqText = frequency.isEmpty() ? QString() : frequency.chopped(1).trimmed();
  f.state.DSBFreq = LeadingDecimal(f.state.DSBFreqText);
}

// Step 8.
void ReadIntervalLevel(Fill& f) {
  // Any nonzero option gives 90%; zero gives 95%.
  f.state.IntervalLevelText = f.options.zantConfInterval != 0 ? QStringLiteral("90%") : QStringLiteral("95%");
}

// Step 9: what the history says that asks for caution, each answer read in a
// step of its own, so that an answer that cannot be read loses only itself.
struct CautionFlag {
  const char* getter;
  bool markedX;  // a mark "X" rather than a caution test
  bool ZantNarrativeState::*flag;
};
const CautionFlag kCautionFlags[] = {
    {"HasVisionDifficulty", false, &ZantNarrativeState::VisionFlag},
    {"HasMotorDifficulty", false, &ZantNarrativeState::MotorFlag},
    {"HasHearingDifficulty", false, &ZantNarrativeState::HearingFlag},
    {"HasEnglishDifficulty", false, &ZantNarrativeState::EnglishFlag},
    {"GetProblemSpeech", true, &ZantNarrativeState::SpeechFlag},
    {"GetProblemExpressive", true, &ZantNarrativeState::ExpressiveFlag},
    {"GetProblemReceptive", true, &ZantNarrativeState::ReceptiveFlag},
    {"GetProblemAffect", true, &ZantNarrativeState::AffectFlag},
};

void ReadCautionFlag(Fill& f, const CautionFlag& caution) {
  // An X-marked answer counts only when its text is exactly "X". The other answers use the phrase
  // source's truth value.
  f.state.*caution.flag =
      caution.markedX ? f.phrases.text(caution.getter) == u"X" : f.phrases.truth(caution.getter);
}

void ReadAnyCaution(Fill& f) {
  ZantNarrativeState& s = f.state;
  // Runs after the eight flag steps. A flag whose step failed keeps its earlier value here.
  s.AnyCaution = s.VisionFlag || s.MotorFlag || s.HearingFlag || s.EnglishFlag || s.SpeechFlag ||
                 s.ExpressiveFlag || s.ReceptiveFlag || s.AffectFlag;
}

// Step 10: percentile ranks and classes.
void ReadRanksAndClasses(Fill& f) {
  for (const CompositeFields& fields : kCompositeFields) {
    // The percentile keeps the library's text, only trimmed, so entries such as "<1" or ">99.9"
    // pass through as written.
    f.state.*fields.percentile = f.scores.text("GetZantCompositePR", {fields.composite}).trimmed();
    f.state.*fields.classText = CompositeClassification(f.state.*fields.score);
  }
}

// Step 11: the index checks.
void RunIndexChecks(Fill& f) {
  ZantNarrativeState& s = f.state;
  // The WMI and PSI checks return codes. The POI, VCI, PIQ and VIQ checks return whether the score
  // can be used.
  s.WMICode = f.checks.CheckWMISubtests(s.WMIAllSignificant);
  s.POIUsable = f.checks.CheckPOISubtests(s.POIAllSignificant);
  s.VCIUsable = f.checks.CheckVCISubtests(s.VCIAllSignificant);
  s.PSICode = f.checks.CheckPSISubtests(s.PSIAllSignificant);
  s.PIQUsable = f.checks.CheckPIQComponents();
  s.VIQUsable = f.checks.CheckVIQComponents();
}

// Step 12.
void DecideFsiqInterpretable(Fill& f) {
  const ZantNarrativeState& s = f.state;
  // Reads the usable flags from step 11 and the rarity from step 6, so it must run after both.
  f.state.FSIQInterpretable = FsiqInterpretability({.fsiq = s.FSIQ,
                                                    .viqUsable = s.VIQUsable,
                                                    .piqUsable = s.PIQUsable,
                                                    .vciUsable = s.VCIUsable,
                                                    .poiUsable = s.POIUsable,
                                                    .viqPiqRare = s.VIQPIQRare});
}

// Step 13: the pair through which the scales are compared, and the scores
// that speak for them. Without a pair, an index speaks for its scale when it
// can be read and the scale IQ cannot.
void ChooseScaleScores(Fill& f) {
  ZantNarrativeState& s = f.state;
  using Comparison = ZantNarrativeState::Comparison;
  // Both IQs come before both indexes. With VIQ 106, PIQ 101, VCI 108 and POI 99 all usable, the
  // pair is the IQs and VScore is 106. If the VIQ is unusable, the pair falls to VCI 108 and POI
  // 99.
  s.VPCompared = s.VIQUsable && s.PIQUsable   ? Comparison::IQs
                 : s.VCIUsable && s.POIUsable ? Comparison::Indexes
                                              : Comparison::None;
  if (s.VPCompared == Comparison::IQs || s.VPCompared == Comparison::Indexes) {
    const bool iqs = s.VPCompared == Comparison::IQs;
    s.VScore = iqs ? s.VIQ : s.VCI;
    s.PScore = iqs ? s.PIQ : s.POI;
  } else {
    // With no pair, each side takes its index only when the index is usable and the IQ is not.
    // Otherwise it keeps the IQ, even an unusable one.
    s.VScore = s.VCIUsable && !s.VIQUsable ? s.VCI : s.VIQ;
    s.PScore = s.POIUsable && !s.PIQUsable ? s.POI : s.PIQ;
  }
  s.VScoreClass = CompositeClassification(s.VScore);
  s.PScoreClass = CompositeClassification(s.PScore);
}

// Step 14: the confidence intervals as the library writes them.
void ReadIntervals(Fill& f) {
  for (const CompositeFields& fields : kCompositeFields) {
    f.state.*fields.interval = f.scores.text("GetZantCompositeConfInterval", {fields.composite});
  }
  for (std::size_t i = 0; i < ZantIndexes().size(); ++i) {
    // Copies each index's interval in ZantIndexes order, which still matches IndexScores because
    // step 15 sorts them later.
    f.state.IndexIntervals[i] = f.state.*CompositeFieldsOf(ZantIndexes()[i].composite).interval;
  }
}

// Step 15: the indexes from highest to lowest, their texts with them.
void SortIndexList(Fill& f) {
  ZantNarrativeState& s = f.state;
  // SortIndexes sorts the scores and gives the permutation it applied. That permutation then
  // reorders every text array, so each title, ability, task and interval stays with its score.
  // Example: 108, 103, 99 and 95 give VCI, WMI, POI, PSI.
  std::vector<int> scores(s.IndexScores.begin(), s.IndexScores.end());
  std::vector<int> permutation;
  SortIndexes(scores, permutation);
  std::copy(scores.begin(), scores.end(), s.IndexScores.begin());
  for (std::array<QString, 4>* texts :
       {&s.IndexAbbrevs, &s.IndexTitles, &s.IndexAbilities, &s.IndexIntervals, &s.IndexTasks}) {
    QStringList list(texts->begin(), texts->end());
    ReorderNames(permutation, list);
    std::copy(list.begin(), list.end(), texts->begin());
  }
  // Classes are computed after the sort, from the rounded scores, so they follow the new order.
  for (std::size_t i = 0; i < s.IndexScores.size(); ++i) s.IndexClasses[i] = CompositeClassification(s.IndexScores[i]);
}

// Step 16: each index's subtests sorted, and the range they span.
void SortIndexSubtests(Fill& f) {
  for (const IndexSubtestFields& index : kIndexSubtestFields) {
    std::vector<int>& scores = f.state.*index.scores;
    std::vector<int> permutation;
    SortIndexes(scores, permutation);
    // The range text is built from the sorted list.
    f.state.*index.range = SubtestRangeText(scores);
  }
}

// Step 17: the compared pair's difference, with the significance and base
// rate the library gives for it.
void ReadVerbalPerformanceComparison(Fill& f) {
  ZantNarrativeState& s = f.state;
  // These defaults stand when no pair is compared: a difference of -1, "NS" and empty texts.
  s.VPDiff = -1;
  s.VPSig = QStringLiteral("NS");
  s.VPLevelText.clear();
  s.VPFrequencyText.clear();
  if (s.VPCompared == ZantNarrativeState::Comparison::None) return;
  const bool iqs = s.VPCompared == ZantNarrativeState::Comparison::IQs;
  const int verbal = iqs ? zant::VIQ : zant::VCI;
  const int performance = iqs ? zant::PIQ : zant::POI;
  // The difference is absolute: PScore 101 against VScore 106 gives 5.
  s.VPDiff = std::fabs(s.PScore - s.VScore);
  const QString level = f.scores.text("GetZantCompositeDiffSignificanceLevel", {verbal, performance});
  // The printed level loses its asterisks, but ReachesChosenLevel gets the raw text with them.
  s.VPLevelText = QString(level).remove(u'*').trimmed();
  s.VPSig = ReachesChosenLevel(level, f.options.zantCompositeDiff) ? QStringLiteral("S") : QStringLiteral("NS");
  s.VPFrequencyText = f.scores.text("GetZantCompositeDiffFrequency", {verbal, performance}).trimmed();
}

// Steps 18 and 19: a scale's mean, its marks, and its scores sorted and cut.
void FinishScale(Fill& f, const ScaleFields& scale) {
  ZantNarrativeState& s = f.state;
  // The library's mean text becomes a whole number: "10.50" gives 10, "11.50" gives 12, and an
  // empty text gives 0.
  s.*scale.mean = WholeScore(f.scores.text("GetZantCompositeMean", {scale.meanComposite}));
  bool anyStrength = false;
  bool anyWeakness = false;
  bool judged = false;
  for (const ZantSubtestText& subtest : ZantSubtests()) {
    if (subtest.scale != scale.scale) continue;
    // Each slot's mark is stored by subtest; any text without W or S becomes "R".
    const QString mark = GetZantStrengthWeaknessMark(f.scores, subtest.slot);
    SubtestMark(s, subtest.subtest) = mark;
    anyStrength = anyStrength || mark == u"S";
    anyWeakness = anyWeakness || mark == u"W";
    // A scale counts as judged when any subtest has a significance-level text or any mark is S or
    // W.
    judged = judged || !f.scores.text("GetZantSigDiffLevel", {subtest.slot}).trimmed().isEmpty();
  }
  s.*scale.anyStrength = anyStrength;
  s.*scale.anyWeakness = anyWeakness;
  s.*scale.marksJudged = judged || anyStrength || anyWeakness;
  std::vector<int>& scores = s.*scale.scores;
  QStringList& names = s.*scale.names;
  std::vector<int> permutation;
  SortIndexes(scores, permutation);
  ReorderNames(permutation, names);
  // When no score is present, the lists keep all seven entries. Otherwise both lists are cut to
  // the leading present scores, so a blank Information and Comprehension leave five verbal names.
  const int present = CountLeadingScores(scores);
  if (present > 0) {
    scores.resize(std::size_t(present));
    names = names.mid(0, present);
  }
}

// The number is the one passed to RunZantStep, so several functions can share a number.
struct FillStep {
  int number;
  std::function<void(Fill&)> run;
};

std::vector<FillStep> MakeFillSteps() {
  std::vector<FillStep> steps = {
      {1, MakeScaleLists},
      {2, ReadComposites},
      {2, ReadScoreAdjustments},
      {3, ReadSubtests},
      {4, FillIndexSubtests},
      {6, ReadRarities},
      {7, ReadBackwardSpanFrequency},
      {8, ReadIntervalLevel},
      {8, [](Fill& f) { f.state.EthnicityText = f.phrases.text("GetEthnicity"); }},
  };
  for (const CautionFlag& caution : kCautionFlags) {
    // Each flag is its own step, so a failing getter loses only its flag. The lambda holds a
    // reference into kCautionFlags, which has static storage, so the step list can be kept in a
    // static.
    steps.push_back({9, [&caution](Fill& f) { ReadCautionFlag(f, caution); }});
  }
  const std::vector<FillStep> more = {
      {9, ReadAnyCaution},
      {9, [](Fill& f) { f.state.Language.otherDominantLanguage = OtherDominantLanguage(f.phrases); }},
      {9, [](Fill& f) { f.state.Language.schooledAbroad = SchooledAbroad(f.phrases); }},
      {9, [](Fill& f) {
         // Only a sex value of 1 gives "male"; any other number, including the one read when
         // nothing is set, gives "female".
         f.state.SexWord =
             int(f.scores.number("GetCaseSexValue")) == 1 ? QStringLiteral("male") : QStringLiteral("female");
       }},
      {10, ReadRanksAndClasses},
      {11, RunIndexChecks},
      {12, DecideFsiqInterpretable},
      {13, ChooseScaleScores},
      {14, ReadIntervals},
      {15, SortIndexList},
      {16, SortIndexSubtests},
      {17, ReadVerbalPerformanceComparison},
      {18, [](Fill& f) { FinishScale(f, kVerbalFields); }},
      {19, [](Fill& f) { FinishScale(f, kPerformanceFields); }},
  };
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

}  // namespace

QString GetZantStrengthWeaknessMark(const ScoreSource& scores, int slot) {
  const QString mark = scores.text("GetZantStrengthWeakness", {slot});
  if (mark.contains(u'W')) return QStringLiteral("W");
  if (mark.contains(u'S')) return QStringLiteral("S");
  return QStringLiteral("R");
}

// Runs steps 2, 2, 6, 11 and 12 directly, without RunZantStep or a snapshot, so an error reaches
// the caller. The order matters: the checks need the composites, and the interpretability needs
// both the checks and the rarities.
void FillZantReadings(const NarrativeSources& sources, ZantNarrativeState& state) {
  Fill fill{.scores = sources.scores,
            .phrases = sources.phrases,
            .options = sources.options,
            .checks = IndexChecks(sources.scores, sources.options.zantCompositeDiff),
            .state = state};
  for (void (*step)(Fill&) :
       {ReadComposites, ReadScoreAdjustments, ReadRarities, RunIndexChecks, DecideFsiqInterpretable}) {
    step(fill);
  }
}

void FillZantState(NarrativeContext& context) {
  ZantNarrativeState& state = context.states.zant;
  Fill fill{.scores = context.sources.scores,
            .phrases = context.sources.phrases,
            .options = context.sources.options,
            .checks = IndexChecks(context.sources.scores, context.sources.options.zantCompositeDiff),
            .state = state};
  // Built on the first call and reused after that.
  static const std::vector<FillStep> steps = MakeFillSteps();
  for (const FillStep& step : steps) {
    // The state is copied before each step. When RunZantStep returns false, the copy is put back,
    // so a failing step leaves its fields as they were and the next step still runs.
    const ZantNarrativeState before = state;
    if (!RunZantStep(context.prompter, "WriteZANTReport", step.number, [&] { step.run(fill); })) state = before;
  }
}
