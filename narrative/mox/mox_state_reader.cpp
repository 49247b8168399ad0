/*
 * Copies the scoring library's MOX-III and ZANT-III texts and numbers into the narrative state.
 * Each score is stored through SetMoxValue together with a flag that says whether the library gave
 * it. ReadMoxScores walks the index and subtest tables, then sets the options' words, the chosen
 * ability and the learning and retention percentiles. ReadMoxCriticalValues reads the age group
 * first and uses it as a key for the index-pair lookups. SetMoxClasses reads index scores that are
 * already in the state, so it must run after ReadMoxScores. BaseRateInWords only rewrites text.
 */
#include "mox_state_reader.h"

#include <iterator>

#include "battery_scores.h"
#include "mox_ability_memory.h"
#include "mox_numbers.h"
#include "mox_values.h"
#include "percentile_words.h"
#include "zant_numbers.h"

namespace {

using S = MoxNarrativeState;
using enum MoxValue;

// The primary indexes and the primary subtests, in the library's order, and
// where the state keeps each.
struct IndexField {
  mox::Index index;
  MoxValue value;
  // A member pointer to the state's interval text, so one loop writes each index's interval
  // without a switch on the index.
  QString S::*interval;
};
constexpr IndexField kMoxIndexFields[] = {
    {mox::AI, AI, &S::AIInterval},   {mox::VI, VI, &S::VIInterval}, {mox::IMM, IMM, &S::IMMInterval},
    {mox::AD, AD, &S::ADInterval},   {mox::VD, VD, &S::VDInterval}, {mox::ARD, ARD, &S::ARDInterval},
    {mox::GM, GM, &S::GMInterval},   {mox::WM, WM, &S::WMInterval},
};
// Keeps the table in step with the library's index count: an index added there without a row here
// stops the build.
static_assert(std::size(kMoxIndexFields) == mox::kIndexCount);
struct SubtestField {
  mox::Subtest subtest;
  MoxValue value;
};
constexpr SubtestField kMoxSubtestFields[] = {
    {mox::LM1, LM1},   {mox::Faces1, Faces1}, {mox::VPA1, VPA1}, {mox::FamPic1, FamPic1}, {mox::LNS, LNS},
    {mox::SpatialSpan, SpatialSpan},          {mox::LM2, LM2},   {mox::Faces2, Faces2},   {mox::VPA2, VPA2},
    {mox::FamPic2, FamPic2},                  {mox::AudRec, AudRec},
};
static_assert(std::size(kMoxSubtestFields) == mox::kSubtestCount);

// A score text of the library as a whole number, or missing when it is empty.
void SetFromText(S& state, MoxValue value, const QString& text) {
  // LeadingNumber gives the number the text starts with. The flag tests the untrimmed text, so a
  // text of only spaces counts as given.
  SetMoxValue(state, value, LeadingNumber(text), !text.isEmpty());
}

// A percentile text of the library: the text, and its number for the rules,
// missing when the library gave none.
void SetPercentile(S& state, MoxValue value, QString S::*text, const QString& percentile) {
  // The flag tests the trimmed text, unlike SetFromText, so a percentile of only spaces is
  // missing. The test stores " <1" as "<1" with a number below 1.
  state.*text = percentile.trimmed();
  SetMoxValue(state, value, PercentileRankNumber(percentile), !(state.*text).isEmpty());
}

// The library's numbers of the scores of what was kept over the delay.
constexpr int kRetentionComposite = 2;
// Each number keys both the supplemental scaled-score lookup and its percentile-rank lookup.
constexpr int kFacesPercentRetention = 13;
constexpr int kFamilyPicturesPercentRetention = 14;

// A critical value of the library, or missing at -999.
void SetCritical(S& state, MoxValue value, double number) {
  // The number is stored even when it is missing; only has() tells the two cases apart.
  SetMoxValue(state, value, number, number != kMissingNumber);
}

// The subtest-pair critical values: primary subtests a and b.
struct SubtestPair {
  // critical is the state value that receives the pair's critical value; a and b go to the library
  // in that order.
  MoxValue critical;
  int a;
  int b;
};
constexpr SubtestPair kSubtestPairs[] = {
    {CritSSLNS, mox::SpatialSpan, mox::LNS},
    {CritLM1VPA1, mox::LM1, mox::VPA1},
    {CritFaces1FamPic1, mox::Faces1, mox::FamPic1},
    {CritLM2VPA2, mox::LM2, mox::VPA2},
    {CritFaces2FamPic2, mox::Faces2, mox::FamPic2},
    {CritAudRecLM2, mox::AudRec, mox::LM2},
    {CritAudRecVPA2, mox::AudRec, mox::VPA2},
};

}  // namespace

// Every field it owns is written on each call, empty texts included, so a state reused after
// another report keeps nothing; the test's option 3 read after option 0 relies on this.
void ReadMoxScores(const NarrativeSources& sources, MoxNarrativeState& state) {
  const ScoreSource& scores = sources.scores;
  for (const IndexField& index : kMoxIndexFields) {
    SetFromText(state, index.value, scores.text("GetMoxPrimaryIndex", {index.index}));
    // The interval is copied untrimmed, unlike the option and retention texts.
    state.*index.interval = scores.text("GetMoxPrimaryIndexConfInterval", {index.index});
  }
  state.IntervalLevelText = scores.text("GetMoxOption", {1}).trimmed();
  state.IMMPercentile = scores.text("GetMoxPrimaryIndexPercentile", {mox::IMM});
  state.GMPercentile = scores.text("GetMoxPrimaryIndexPercentile", {mox::GM});
  state.WMPercentile = scores.text("GetMoxPrimaryIndexPercentile", {mox::WM});
  for (const SubtestField& subtest : kMoxSubtestFields) {
    SetFromText(state, subtest.value, scores.text("GetMoxPrimaryScaledScore", {subtest.subtest}));
  }
  // The ZANT composites are stored as bare numbers with no missing flag; the ability below reads
  // its composite again as text to get one.
  state.ZantFSIQ = scores.leadingNumber("GetZantCompositeIQIndex", {zant::FSIQ});
  state.ZantVIQ = scores.leadingNumber("GetZantCompositeIQIndex", {zant::VIQ});
  state.ZantPIQ = scores.leadingNumber("GetZantCompositeIQIndex", {zant::PIQ});
  state.ZantScored = ZantScoresRecorded(scores);
  state.ZantUnscoredSaid = sources.unscored.zant;

  const NarrativeOptions& options = sources.options;
  state.SigLevel = AbilityMemoryLevel(options);
  state.MethodWord = options.memoryMethod ? QStringLiteral("SIMP") : QStringLiteral("PRED");
  const MemoryAbility& ability = ChosenMemoryAbility(options);
  state.AbilityName = QLatin1String(ability.name);
  // A negative composite goes with the ability the test names NONE: IQ is set to 0 and marked
  // given, so the rules see a value rather than a missing score.
  if (ability.composite < 0) {
    SetMoxValue(state, IQ, 0, true);
  } else {
    SetFromText(state, IQ, scores.text("GetZantCompositeIQIndex", {ability.composite}));
  }

  SetPercentile(state, STLPercentile, &S::STLPercentileText, scores.text("GetMoxAuditoryCompositePercentile", {0}));
  SetPercentile(state, LSPercentile, &S::LSPercentileText, scores.text("GetMoxAuditoryCompositePercentile", {1}));

  // Composite 2 gives both the sum text and, below, its percentile.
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
  // The age group comes back as a double and is truncated to int to form the lookup keys.
  const int ageGroup = static_cast<int>(scores.number("GetMoxAgeGroup"));
  SetCritical(state, CritAIVI, scores.number("GetMoxNormPrimaryIndexDiff", {mox::AIvsVI, ageGroup, options.moxIndexTestDiff}));
  SetCritical(state, CritADVD, scores.number("GetMoxNormPrimaryIndexDiff", {mox::ADvsVD, ageGroup, options.moxIndexTestDiff}));
  // The subtest-pair lookups do not take the age group; the key is the two subtests, then the
  // level. For example, CritSSLNS looks up {SpatialSpan, LNS, level}, which the test sets as {5,
  // 4, 0} to 3.5.
  for (const SubtestPair& pair : kSubtestPairs) {
    SetCritical(state, pair.critical,
                scores.number("GetMoxNormPrimaryDiffSig", {pair.a, pair.b, options.moxIndexTestDiff}));
  }
}

QString BaseRateInWords(const QString& band) {
  // Empty and "NA" are handled first, so the steps below never work on an empty text.
  if (band.isEmpty() || band == u"NA") return QStringLiteral("not available");
  // Only a trailing percent sign is dropped, so "15" and "15%" give the same words.
  const QString rate = band.endsWith(u'%') ? band.chopped(1) : band;
  if (rate.startsWith(u'>')) return QStringLiteral("more than %1 percent").arg(rate.mid(1));
  if (rate.startsWith(u'<')) return QStringLiteral("less than %1 percent").arg(rate.mid(1));
  const qsizetype dash = rate.indexOf(u'-');
  // dash > 0 needs at least one character before the dash, so a text that starts with "-" falls
  // through to the plain form. For "1-2%", the rate is "1-2" and the dash is at 1, which gives
  // "between 1 and 2 percent".
  if (dash > 0) return QStringLiteral("between %1 and %2 percent").arg(rate.left(dash), rate.mid(dash + 1));
  return QStringLiteral("%1 percent").arg(rate);
}

// Each of the six indexes gets its class from the writer, with the score truncated to int, or an
// empty text when the library gave none. IMM and WM get no class here.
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
