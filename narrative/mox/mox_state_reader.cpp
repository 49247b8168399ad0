#include "mox_state_reader.h"

#include "mox_ability_memory.h"
#include "mox_values.h"
#include "percentile_words.h"

namespace {

using S = MoxNarrativeState;
using enum MoxValue;

// The primary indexes 0 to 7 and the primary subtests 0 to 10, in the
// library's order.
constexpr MoxValue kIndexes[] = {AI, VI, IMM, AD, VD, ARD, GM, WM};
constexpr MoxValue kSubtests[] = {LM1, Faces1, VPA1, FamPic1, LNS, SpatialSpan, LM2, Faces2, VPA2, FamPic2, AudRec};
QString S::*const kIntervals[] = {&S::AIInterval, &S::VIInterval,  &S::IMMInterval, &S::ADInterval,
                                  &S::VDInterval, &S::ARDInterval, &S::GMInterval,  &S::WMInterval};

// A score text of the library as a whole number, or missing when it is empty.
void SetFromText(S& state, MoxValue value, const QString& text) {
  SetMoxValue(state, value, LeadingNumber(text), !text.isEmpty());
}

// A percentile text of the library: the text, and its number for the rules,
// missing when the library gave none.
void SetPercentile(S& state, MoxValue value, QString S::*text, const QString& percentile) {
  state.*text = percentile.trimmed();
  SetMoxValue(state, value, PercentileRankNumber(percentile), !(state.*text).isEmpty());
}

// The library's numbers of the scores of what was kept over the delay.
constexpr int kRetentionComposite = 2;
constexpr int kFacesPercentRetention = 13;
constexpr int kFamilyPicturesPercentRetention = 14;

// A critical value of the library, or missing at -999.
void SetCritical(S& state, MoxValue value, double number) {
  SetMoxValue(state, value, number, number != kMissingNumber);
}

// The subtest-pair critical values: primary subtests a and b.
struct SubtestPair {
  MoxValue critical;
  int a;
  int b;
};
constexpr SubtestPair kSubtestPairs[] = {
    {CritSSLNS, 5, 4},         {CritLM1VPA1, 0, 2},    {CritFaces1FamPic1, 1, 3}, {CritLM2VPA2, 6, 8},
    {CritFaces2FamPic2, 7, 9}, {CritAudRecLM2, 10, 6}, {CritAudRecVPA2, 10, 8},
};

}  // namespace

void ReadMoxScores(const NarrativeSources& sources, MoxNarrativeState& state) {
  const ScoreSource& scores = sources.scores;
  for (int index = 0; index < 8; ++index) {
    SetFromText(state, kIndexes[index], scores.text("GetMoxPrimaryIndex", {index}));
    state.*kIntervals[index] = scores.text("GetMoxPrimaryIndexConfInterval", {index});
  }
  state.IntervalLevelText = scores.text("GetMoxOption", {1}).trimmed();
  state.IMMPercentile = scores.text("GetMoxPrimaryIndexPercentile", {2});
  state.GMPercentile = scores.text("GetMoxPrimaryIndexPercentile", {6});
  state.WMPercentile = scores.text("GetMoxPrimaryIndexPercentile", {7});
  for (int subtest = 0; subtest < 11; ++subtest) {
    SetFromText(state, kSubtests[subtest], scores.text("GetMoxPrimaryScaledScore", {subtest}));
  }
  state.ZantFSIQ = scores.leadingNumber("GetZantCompositeIQIndex", {2});
  state.ZantVIQ = scores.leadingNumber("GetZantCompositeIQIndex", {0});
  state.ZantPIQ = scores.leadingNumber("GetZantCompositeIQIndex", {1});

  const NarrativeOptions& options = sources.options;
  state.SigLevel = AbilityMemoryLevel(options);
  state.MethodWord = options.memoryMethod ? QStringLiteral("SIMP") : QStringLiteral("PRED");
  const MemoryAbility& ability = ChosenMemoryAbility(options);
  state.AbilityName = QLatin1String(ability.name);
  if (ability.composite < 0) {
    SetMoxValue(state, IQ, 0, true);
  } else {
    SetFromText(state, IQ, scores.text("GetZantCompositeIQIndex", {ability.composite}));
  }

  SetPercentile(state, STLPercentile, &S::STLPercentileText, scores.text("GetMoxAuditoryCompositePercentile", {0}));
  SetPercentile(state, LSPercentile, &S::LSPercentileText, scores.text("GetMoxAuditoryCompositePercentile", {1}));

  state.RetentionScore = scores.text("GetMoxAuditoryCompositeSum", {kRetentionComposite}).trimmed();
  SetPercentile(state, RetentionPercentile, &S::RetentionPercentileText,
                scores.text("GetMoxAuditoryCompositePercentile", {kRetentionComposite}));
  state.FacesRetentionScore = scores.text("GetMoxSupplementalScaledScore", {kFacesPercentRetention}).trimmed();
  SetPercentile(state, FacesRetentionPercentile, &S::FacesRetentionPercentileText,
                scores.text("GetMoxSupplementalScaledScorePR", {kFacesPercentRetention}));
  state.FamPicRetentionScore =
      scores.text("GetMoxSupplementalScaledScore", {kFamilyPicturesPercentRetention}).trimmed();
  SetPercentile(state, FamPicRetentionPercentile, &S::FamPicRetentionPercentileText,
                scores.text("GetMoxSupplementalScaledScorePR", {kFamilyPicturesPercentRetention}));
}

void ReadMoxCriticalValues(const NarrativeSources& sources, MoxNarrativeState& state) {
  const ScoreSource& scores = sources.scores;
  const NarrativeOptions& options = sources.options;
  const int ageGroup = static_cast<int>(scores.number("GetMoxAgeGroup"));
  SetCritical(state, CritAIVI, scores.number("GetMoxNormPrimaryIndexDiff", {0, ageGroup, options.moxIndexTestDiff}));
  SetCritical(state, CritADVD, scores.number("GetMoxNormPrimaryIndexDiff", {4, ageGroup, options.moxIndexTestDiff}));
  for (const SubtestPair& pair : kSubtestPairs) {
    SetCritical(state, pair.critical,
                scores.number("GetMoxNormPrimaryDiffSig", {pair.a, pair.b, options.moxIndexTestDiff}));
  }
}

QString BaseRateInWords(const QString& band) {
  if (band.isEmpty() || band == u"NA") return QStringLiteral("not available");
  const QString rate = band.endsWith(u'%') ? band.chopped(1) : band;
  if (rate.startsWith(u'>')) return QStringLiteral("more than %1 percent").arg(rate.mid(1));
  if (rate.startsWith(u'<')) return QStringLiteral("less than %1 percent").arg(rate.mid(1));
  const qsizetype dash = rate.indexOf(u'-');
  if (dash > 0) return QStringLiteral("between %1 and %2 percent").arg(rate.left(dash), rate.mid(dash + 1));
  return QStringLiteral("%1 percent").arg(rate);
}

void SetMoxClasses(const NarrativeWriters& writers, MoxNarrativeState& state) {
  struct ClassOf {
    MoxValue index;
    QString S::*text;
  };
  const ClassOf kClasses[] = {
      {AI, &S::ClassAI}, {VI, &S::ClassVI}, {AD, &S::ClassAD}, {VD, &S::ClassVD}, {ARD, &S::ClassARD}, {GM, &S::ClassGM},
  };
  for (const ClassOf& entry : kClasses) {
    state.*entry.text = state.has(entry.index)
                            ? writers.compositeClassification(static_cast<int>(state.*MoxValueField(entry.index)))
                            : QString();
  }
}
