#include "zant_fill.h"

#include <cmath>
#include <functional>

#include "composite_classification.h"
#include "fsiq_interpretability.h"
#include "index_checks.h"
#include "narrative_context.h"
#include "score_source.h"
#include "zant_lists.h"
#include "zant_numbers.h"
#include "zant_standard_error.h"
#include "zant_tables.h"

namespace {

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
  double ZantNarrativeState::*percentile;
  QString ZantNarrativeState::*interval;
};
const CompositeFields kComposites[] = {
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

const CompositeFields& FieldsOf(int composite) {
  for (const CompositeFields& fields : kComposites) {
    if (fields.composite == composite) return fields;
  }
  return kComposites[0];
}

// The subtests of each index in the order their lists are filled.
struct IndexSubtests {
  std::vector<int> ZantNarrativeState::*scores;
  QString ZantNarrativeState::*range;
  std::vector<ZantSubtest> subtests;
};
const IndexSubtests kIndexSubtests[] = {
    {&ZantNarrativeState::VCISubtestScores, &ZantNarrativeState::VCISubRange,
     {ZantSubtest::Vocabulary, ZantSubtest::Similarities, ZantSubtest::Information}},
    {&ZantNarrativeState::POISubtestScores, &ZantNarrativeState::POISubRange,
     {ZantSubtest::MatrixReasoning, ZantSubtest::BlockDesign, ZantSubtest::PictureCompletion}},
    {&ZantNarrativeState::PSISubtestScores, &ZantNarrativeState::PSISubRange,
     {ZantSubtest::DigitSymbolCoding, ZantSubtest::SymbolSearch}},
    {&ZantNarrativeState::WMISubtestScores, &ZantNarrativeState::WMISubRange,
     {ZantSubtest::Arithmetic, ZantSubtest::DigitSpan, ZantSubtest::LetterNumberSequencing}},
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
};
const ScaleFields kVerbal{.scale = ZantScale::Verbal,
                          .scores = &ZantNarrativeState::VerbalScores,
                          .names = &ZantNarrativeState::VerbalNames,
                          .nameOrder = &ZantNarrativeState::VerbalNameOrder,
                          .mean = &ZantNarrativeState::VerbalMean,
                          .meanComposite = zant::VIQ,
                          .anyStrength = &ZantNarrativeState::VerbalAnyStrength,
                          .anyWeakness = &ZantNarrativeState::VerbalAnyWeakness};
const ScaleFields kPerformance{.scale = ZantScale::Performance,
                               .scores = &ZantNarrativeState::PerformanceScores,
                               .names = &ZantNarrativeState::PerformanceNames,
                               .nameOrder = &ZantNarrativeState::PerformanceNameOrder,
                               .mean = &ZantNarrativeState::PerformanceMean,
                               .meanComposite = zant::PIQ,
                               .anyStrength = &ZantNarrativeState::PerformanceAnyStrength,
                               .anyWeakness = &ZantNarrativeState::PerformanceAnyWeakness};

double Score(const QString& text) { return LeadingDecimal(text); }
double& SubtestScore(ZantNarrativeState& state, ZantSubtest subtest) {
  return state.SubtestScore[static_cast<std::size_t>(subtest)];
}
QString& SubtestMark(ZantNarrativeState& state, ZantSubtest subtest) {
  return state.SubtestMark[static_cast<std::size_t>(subtest)];
}

// Step 1: each scale's lists hold its seven subtests, by name.
void MakeScaleLists(Fill& f) {
  for (const ScaleFields* scale : {&kVerbal, &kPerformance}) {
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
  for (const CompositeFields& fields : kComposites) {
    f.state.*fields.score = Score(f.scores.text("GetZantCompositeIQIndex", {fields.composite}));
  }
  for (std::size_t i = 0; i < ZantIndexes().size(); ++i) {
    const ZantIndexText& index = ZantIndexes()[i];
    f.state.IndexScores[i] = RoundHalfEven(f.state.*FieldsOf(index.composite).score);
    f.state.IndexAbbrevs[i] = QLatin1String(index.abbreviation);
    f.state.IndexTitles[i] = QLatin1String(index.title);
    f.state.IndexAbilities[i] = QLatin1String(index.abilities);
    f.state.IndexTasks[i] = QLatin1String(index.tasks);
  }
}

// Step 3: the fourteen scaled scores, into each scale's list in its fixed order.
void ReadSubtests(Fill& f) {
  std::size_t verbal = 0;
  std::size_t performance = 0;
  f.state.SubtestCount = 0;
  for (const ZantSubtestText& subtest : ZantSubtests()) {
    const double score = Score(f.scores.text("GetZantScaledScore", {subtest.slot}));
    SubtestScore(f.state, subtest.subtest) = score;
    std::vector<int>& list = subtest.scale == ZantScale::Verbal ? f.state.VerbalScores : f.state.PerformanceScores;
    std::size_t& at = subtest.scale == ZantScale::Verbal ? verbal : performance;
    if (at < list.size()) list[at] = RoundHalfEven(score);
    ++at;
    if (score > 0) ++f.state.SubtestCount;
  }
}

// Step 4: each index's subtest scores.
void FillIndexSubtests(Fill& f) {
  for (const IndexSubtests& index : kIndexSubtests) {
    std::vector<int> scores;
    for (ZantSubtest subtest : index.subtests) scores.push_back(RoundHalfEven(SubtestScore(f.state, subtest)));
    f.state.*index.scores = scores;
  }
}

// Step 5: whether the VIQ-PIQ difference reaches the significance level chosen.
void ReadVerbalPerformanceSignificance(Fill& f) {
  const QString level = f.scores.text("GetZantCompositeDiffSignificanceLevel", {zant::VIQ, zant::PIQ});
  f.state.VPSig = level.contains(u'*') ? QStringLiteral("S") : QStringLiteral("NS");
}

// Step 6: the rarity of the three composite differences.
void ReadRarities(Fill& f) {
  f.state.VIQPIQRare = f.checks.VIQPIQDiffRare();
  f.state.VCIWMIRare = f.checks.VCIWMIDiffRare();
  f.state.POIPSIRare = f.checks.POIPSIDiffRare();
}

// Step 7: the cumulative percentage of the longest backward span, without its "%".
void ReadBackwardSpanFrequency(Fill& f) {
  const QString frequency = f.scores.text("GetZantLongestDigSpanBackwardFrequency");
  f.state.DSBFreqEntered = !frequency.isEmpty();
  f.state.DSBFreq = frequency.isEmpty() ? 0.0f : float(LeadingDecimal(frequency.chopped(1)));
}

// Step 8.
void ReadIntervalLevelAndEthnicity(Fill& f) {
  f.state.IntervalLevelText = f.options.zantConfInterval != 0 ? QStringLiteral("90%") : QStringLiteral("95%");
  f.state.EthnicityText = f.phrases.text("GetEthnicity");
}

// Step 9: what the examiner noted in the session that asks for caution.
void ReadCautions(Fill& f) {
  ZantNarrativeState& s = f.state;
  s.VisionFlag = f.phrases.truth("HasVisionDifficulty");
  s.MotorFlag = f.phrases.truth("HasMotorDifficulty");
  s.HearingFlag = f.phrases.truth("HasHearingDifficulty");
  s.EnglishFlag = f.phrases.truth("HasEnglishDifficulty");
  const auto marked = [&](std::string_view getter) { return f.phrases.text(getter) == u"X"; };
  s.SpeechFlag = marked("GetProblemSpeech");
  s.ExpressiveFlag = marked("GetProblemExpressive");
  s.ReceptiveFlag = marked("GetProblemReceptive");
  s.AffectFlag = marked("GetProblemAffect");
  s.AnyCaution = s.VisionFlag || s.MotorFlag || s.HearingFlag || s.EnglishFlag || s.SpeechFlag ||
                 s.ExpressiveFlag || s.ReceptiveFlag || s.AffectFlag;
  s.SexWord = int(f.scores.number("GetCaseSexValue")) == 1 ? QStringLiteral("male") : QStringLiteral("female");
}

// Step 10: percentile ranks and classes.
void ReadRanksAndClasses(Fill& f) {
  for (const CompositeFields& fields : kComposites) {
    f.state.*fields.percentile = LeadingDecimal(GetZantCompositePRText(f.scores, fields.composite));
    f.state.*fields.classText = CompositeClassification(f.state.*fields.score);
  }
}

// Step 11: the index checks.
void RunIndexChecks(Fill& f) {
  ZantNarrativeState& s = f.state;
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
  f.state.FSIQInterpretable = FsiqInterpretability({.fsiq = s.FSIQ,
                                                    .viqUsable = s.VIQUsable,
                                                    .piqUsable = s.PIQUsable,
                                                    .vciUsable = s.VCIUsable,
                                                    .poiUsable = s.POIUsable,
                                                    .viqPiqRare = s.VIQPIQRare});
}

// Step 13: an index speaks for its scale when it can be read and the scale IQ cannot.
void ChooseScaleScores(Fill& f) {
  ZantNarrativeState& s = f.state;
  s.VScore = s.VCIUsable && !s.VIQUsable ? s.VCI : s.VIQ;
  s.PScore = s.POIUsable && !s.PIQUsable ? s.POI : s.PIQ;
  s.VScoreClass = CompositeClassification(s.VScore);
  s.PScoreClass = CompositeClassification(s.PScore);
}

// Step 14: the confidence intervals as the library writes them.
void ReadIntervals(Fill& f) {
  for (const CompositeFields& fields : kComposites) {
    f.state.*fields.interval = f.scores.text("GetZantCompositeConfInterval", {fields.composite});
  }
  for (std::size_t i = 0; i < ZantIndexes().size(); ++i) {
    f.state.IndexIntervals[i] = f.state.*FieldsOf(ZantIndexes()[i].composite).interval;
  }
}

// Step 15: the indexes from highest to lowest, their texts with them.
void SortIndexList(Fill& f) {
  ZantNarrativeState& s = f.state;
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
  for (std::size_t i = 0; i < s.IndexScores.size(); ++i) s.IndexClasses[i] = CompositeClassification(s.IndexScores[i]);
}

// Step 16: each index's subtests sorted, and the range they span.
void SortIndexSubtests(Fill& f) {
  for (const IndexSubtests& index : kIndexSubtests) {
    std::vector<int>& scores = f.state.*index.scores;
    std::vector<int> permutation;
    SortIndexes(scores, permutation);
    f.state.*index.range = SubtestRangeText(scores);
  }
}

// Step 17: the difference of the first verbal-performance pair that can be read.
void ComputeVerbalPerformanceDifference(Fill& f) {
  const ZantNarrativeState& s = f.state;
  struct Pair {
    bool usable;
    double verbal;
    double performance;
  };
  const Pair pairs[] = {{.usable = s.PIQUsable && s.VIQUsable, .verbal = s.VIQ, .performance = s.PIQ},
                        {.usable = s.VCIUsable && s.PIQUsable, .verbal = s.VCI, .performance = s.PIQ},
                        {.usable = s.POIUsable && s.VIQUsable, .verbal = s.VIQ, .performance = s.POI},
                        {.usable = s.POIUsable && s.VCIUsable, .verbal = s.VCI, .performance = s.POI}};
  f.state.VPDiff = -1;
  for (const Pair& pair : pairs) {
    if (!pair.usable) continue;
    f.state.VPDiff = std::fabs(pair.performance - pair.verbal);
    break;
  }
}

// Steps 18 and 19: a scale's mean, its marks, and its scores sorted and cut.
void FinishScale(Fill& f, const ScaleFields& scale) {
  ZantNarrativeState& s = f.state;
  s.*scale.mean = WholeScore(f.scores.text("GetZantCompositeMean", {scale.meanComposite}));
  bool anyStrength = false;
  bool anyWeakness = false;
  for (const ZantSubtestText& subtest : ZantSubtests()) {
    if (subtest.scale != scale.scale) continue;
    const QString mark = GetZantStrengthWeaknessMark(f.scores, subtest.slot);
    SubtestMark(s, subtest.subtest) = mark;
    anyStrength = anyStrength || mark == u"S";
    anyWeakness = anyWeakness || mark == u"W";
  }
  s.*scale.anyStrength = anyStrength;
  s.*scale.anyWeakness = anyWeakness;
  std::vector<int>& scores = s.*scale.scores;
  QStringList& names = s.*scale.names;
  std::vector<int> permutation;
  SortIndexes(scores, permutation);
  ReorderNames(permutation, names);
  const int present = CountLeadingScores(scores);
  if (present > 0) {
    scores.resize(std::size_t(present));
    names = names.mid(0, present);
  }
}

struct FillStep {
  int number;
  std::function<void(Fill&)> run;
};

const FillStep kFillSteps[] = {
    {1, MakeScaleLists},
    {2, ReadComposites},
    {3, ReadSubtests},
    {4, FillIndexSubtests},
    {5, ReadVerbalPerformanceSignificance},
    {6, ReadRarities},
    {7, ReadBackwardSpanFrequency},
    {8, ReadIntervalLevelAndEthnicity},
    {9, ReadCautions},
    {10, ReadRanksAndClasses},
    {11, RunIndexChecks},
    {12, DecideFsiqInterpretable},
    {13, ChooseScaleScores},
    {14, ReadIntervals},
    {15, SortIndexList},
    {16, SortIndexSubtests},
    {17, ComputeVerbalPerformanceDifference},
    {18, [](Fill& f) { FinishScale(f, kVerbal); }},
    {19, [](Fill& f) { FinishScale(f, kPerformance); }},
};

}  // namespace

QString GetZantCompositePRText(const ScoreSource& scores, int composite) {
  QString text = scores.text("GetZantCompositePR", {composite});
  if (text.isEmpty()) return QStringLiteral("0");
  if (text.contains(u'<') || text.contains(u'>')) text.remove(0, 1);
  const float rank = float(LeadingDecimal(text));
  if (rank < 1) return QStringLiteral("1");
  if (rank > 99) return QStringLiteral("99");
  // Half away from zero, as a printed rank is usually rounded.
  return QString::number(std::lround(rank));
}

QString GetZantStrengthWeaknessMark(const ScoreSource& scores, int slot) {
  const QString mark = scores.text("GetZantStrengthWeakness", {slot});
  if (mark.contains(u'W')) return QStringLiteral("W");
  if (mark.contains(u'S')) return QStringLiteral("S");
  return QStringLiteral("R");
}

void FillZantState(NarrativeContext& context) {
  ZantNarrativeState& state = context.states.zant;
  Fill fill{.scores = context.sources.scores,
            .phrases = context.sources.phrases,
            .options = context.sources.options,
            .checks = IndexChecks(context.sources.scores, context.sources.options.zantCompositeDiff),
            .state = state};
  for (const FillStep& step : kFillSteps) {
    const ZantNarrativeState before = state;
    if (!RunZantStep(context.prompter, "WriteZANTReport", step.number, [&] { step.run(fill); })) state = before;
  }
}
