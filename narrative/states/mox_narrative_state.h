#pragma once

#include <QString>
#include <QStringList>

#include <bitset>
#include <cstddef>

// The values the MOX-III rules read, by name, so that a rule can tell a value
// the scoring library gave from one it did not (an empty score, a critical
// value of -999, a comparison it could not make). Each is a number but the
// comparisons of the ability score with memory (IQvsWM, IQvsIMM, IQvsGM).
enum class MoxValue : std::size_t {
  AI, VI, IMM, AD, VD, ARD, GM, WM,
  LM1, Faces1, VPA1, FamPic1, LNS, SpatialSpan, LM2, Faces2, VPA2, FamPic2, AudRec,
  IQ, STLPercentile, LSPercentile,
  IQvsWM, IQvsIMM, IQvsGM, CritAIVI, CritADVD,
  CritSSLNS, CritLM1VPA1, CritFaces1FamPic1, CritLM2VPA2, CritFaces2FamPic2, CritAudRecLM2, CritAudRecVPA2,
  RetentionPercentile, FacesRetentionPercentile, FamPicRetentionPercentile,
  AbilityScoreNotInterpreted, ZantPartInReport,
};
inline constexpr std::size_t kMoxValueCount = static_cast<std::size_t>(MoxValue::ZantPartInReport) + 1;

// What a comparison of the ability score with a memory index says, as the
// scoring library tests the difference by the method and level of the
// options: the two agree, the ability score (or the memory score predicted
// from it) is the higher, or the lower. NotCompared without an ability score,
// a memory score or a critical value. The paragraphs are numbered in this
// order.
enum class AbilityMemoryState { NotCompared = 0, Equal = 1, AbilityHigher = 2, AbilityLower = 3 };

// What the MOX-III interpretation knows of the case, once its writer has run:
// what its rules and its tokens read, and the values the summary and the
// shared score tokens read. A fresh state belongs to every report. Scores are
// whole numbers; a score the library gives as empty counts 0 and is marked
// missing, so that no rule describes it. `has` is what every reader asks.
struct MoxNarrativeState {
  // Set when the report has the MOX-III part. Otherwise the score tokens
  // that read this state are empty: a report without the part says nothing
  // of its values.
  bool partOfReport = false;

  // Index scores 0 to 7.
  double AI = 0, VI = 0, IMM = 0, AD = 0, VD = 0, ARD = 0, GM = 0, WM = 0;
  QString IMMPercentile, GMPercentile, WMPercentile;
  // Confidence intervals, "low-high".
  QString AIInterval, VIInterval, IMMInterval, ADInterval, VDInterval, ARDInterval, GMInterval, WMInterval;
  // The level the library computed those intervals at ("95%" or "90%").
  QString IntervalLevelText;
  // Scaled scores of the primary subtests 0 to 10.
  double LM1 = 0, Faces1 = 0, VPA1 = 0, FamPic1 = 0, LNS = 0, SpatialSpan = 0;
  double LM2 = 0, Faces2 = 0, VPA2 = 0, FamPic2 = 0, AudRec = 0;
  // The ZANT-III composites.
  double ZantFSIQ = 0, ZantVIQ = 0, ZantPIQ = 0;
  // A ZANT-III subtest has a scaled score: an ability score that is missing
  // could not be computed, rather than never tested for.
  bool ZantScored = false;
  // The ZANT-III was asked for without a score: the report says so once, so
  // the memory part does not say it again.
  bool ZantUnscoredSaid = false;

  double SigLevel = 0;       // of ability-memory differences: .01 or .05
  QString MethodWord;        // "SIMP" or "PRED"
  QString AbilityName;       // "VIQ", "PIQ", "FSIQ" or "NONE"
  double AbilityScore = 0;   // 0 when no ability score is compared with memory

  // Percentiles of Single Trial Learning and Learning Slope: the library's
  // texts, and their numbers for the rules.
  QString STLPercentileText, LSPercentileText;
  double STLPercentile = 0, LSPercentile = 0;

  // What was kept over the delay, as the library scores it: the auditory
  // Retention score (its value and percentile), and the percent retention of
  // Faces and of Family Pictures (scaled score and percentile). The texts as
  // the library gives them; the percentiles also as numbers for the rules
  // ("<1" counts 0.5, see PercentileRankNumber).
  QString RetentionScore, RetentionPercentileText;
  QString FacesRetentionScore, FacesRetentionPercentileText;
  QString FamPicRetentionScore, FamPicRetentionPercentileText;
  double RetentionPercentile = 0, FacesRetentionPercentile = 0, FamPicRetentionPercentile = 0;

  // The report gives the ability score (the FSIQ, VIQ or PIQ) without
  // interpreting it (IqNotInterpreted): the comparisons with memory are then
  // given as the scores stand, and nothing is concluded from them. 1 or 0.
  double AbilityScoreNotInterpreted = 0;
  // The report has the ZANT-III part, which then has said so: 1 or 0.
  double ZantPartInReport = 0;

  // What the cautionary part cautioned about, in words ("hearing", "language
  // background"), for the summary's sentences; empty when it gave no caution.
  QStringList CautionAreas;
  // The language-background facts the cautionary part names: "a dominant
  // language other than English (Spanish) and schooling outside the country".
  QString LanguageHistory;

  // Directional base rates of index differences (percent; -1 when not read).
  int BaseRateAIgtVI = -1, BaseRateVIgtAI = -1, BaseRateADgtVD = -1, BaseRateVDgtAD = -1;
  int BaseRateARDgtVD = -1, BaseRateVDgtARD = -1, BaseRateADgtARD = -1, BaseRateARDgtAD = -1;

  // Critical values: the index pairs AI-VI and AD-VD; the subtest pairs.
  double CritAIVI = 0, CritADVD = 0;
  double CritSSLNS = 0, CritLM1VPA1 = 0, CritFaces1FamPic1 = 0, CritLM2VPA2 = 0, CritFaces2FamPic2 = 0;
  double CritAudRecLM2 = 0, CritAudRecVPA2 = 0;

  // Base-rate bands of the ability-memory discrepancies, in words.
  QString WMBaseRate, IMMBaseRate, GMBaseRate;
  // What Working, Immediate and General Memory are compared with, in words:
  // the ability score, or the memory score predicted from it.
  QString WMReference, IMMReference, GMReference;

  // Class texts of the indexes; empty for an index that is missing.
  QString ClassAI, ClassVI, ClassAD, ClassVD, ClassARD, ClassGM;

  // The ability against working, immediate and general memory; missing when
  // not compared.
  AbilityMemoryState IQvsWMState = AbilityMemoryState::NotCompared;
  AbilityMemoryState IQvsIMMState = AbilityMemoryState::NotCompared;
  AbilityMemoryState IQvsGMState = AbilityMemoryState::NotCompared;

  // The values the library did not give; in a fresh state, every one, so that
  // nothing is described of a part that was never read.
  std::bitset<kMoxValueCount> missing = std::bitset<kMoxValueCount>().set();
  bool has(MoxValue value) const { return !missing.test(static_cast<std::size_t>(value)); }
};
