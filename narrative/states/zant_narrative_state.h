#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "language_background.h"

// What the ZANT-III interpretation knows of the case, once its writer has run:
// the values its rules, its tokens, the summary and the shared score tokens
// read. A fresh state belongs to every report. Scores are read from the
// library's texts by their leading number; a missing score is 0. Percentile
// ranks and frequencies keep the library's own text, so "<1" stays a bound.
struct ZantNarrativeState {
  // Set when the report has the ZANT-III part. Otherwise the score tokens
  // that read this state are empty: a report without the part says nothing
  // of its values.
  bool partOfReport = false;

  // Composite scores, their classes, percentile ranks and confidence intervals.
  // Set only when all seven were read: a later writer says nothing of scores
  // the interpretation could not read.
  bool CompositesRead = false;
  double FSIQ = 0;
  double VIQ = 0;
  double PIQ = 0;
  double VCI = 0;
  double POI = 0;
  double WMI = 0;
  double PSI = 0;
  QString ClassFSIQ, ClassVIQ, ClassPIQ, ClassVCI, ClassPOI, ClassWMI, ClassPSI;
  QString PRFSIQ, PRVIQ, PRPIQ, PRVCI, PRPOI, PRWMI, PRPSI;  // "50", "<1", ">99"; empty when missing
  QString CIFSIQ, CIVIQ, CIPIQ, CIVCI, CIPOI, CIWMI, CIPSI;

  // The fourteen subtests (in the order of ZantSubtest): the scaled score and
  // the library's mark against the subtest mean, "S", "W" or "R".
  std::array<double, 14> SubtestScore{};
  std::array<QString, 14> SubtestMark;

  // Whether each scale or index can be read as one score.
  bool VIQUsable = false;
  bool PIQUsable = false;
  bool VCIUsable = false;
  bool POIUsable = false;
  int WMICode = 0;  // 1 no subtest apart, 0 all apart or too few, 2 mixed or incomplete
  int PSICode = 0;
  // Every subtest of the index present and significantly apart from the index's subtest mean.
  bool VCIAllSignificant = false;
  bool POIAllSignificant = false;
  bool WMIAllSignificant = false;
  bool PSIAllSignificant = false;
  int FSIQInterpretable = 0;  // 1 yes, 2 in part, 0 no

  // How the IQs were computed (the library's flags): prorated for a subtest
  // not given, or with a supplementary subtest in place of a core one.
  bool VIQProrated = false;
  bool PIQProrated = false;
  bool LNForDigitSpan = false;
  bool SSForDigitSymbol = false;
  bool OAInPIQ = false;

  // The verbal and performance scales are compared through the two IQs when
  // both can be read, else through the VCI and the POI when both can, and
  // not at all otherwise: a comparison never rests on a score the report
  // does not interpret.
  enum class Comparison { None, IQs, Indexes };
  Comparison VPCompared = Comparison::None;
  // The scores that speak for the verbal and the performance scale: the pair
  // compared, or without one each scale's own.
  double VScore = 0;
  double PScore = 0;
  QString VScoreClass;
  QString PScoreClass;
  double VPDiff = -1;        // of the pair compared; -1 when none
  QString VPSig;             // "S" when the pair's difference reaches the chosen level, else "NS"
  QString VPLevelText;       // the level the difference reaches, ".05" or ".15"; "ns" when none
  QString VPFrequencyText;   // the library's base rate of the difference, "1.2%"
  QString VIQPIQRare, VCIWMIRare, POIPSIRare;  // "R" or "NE R"
  double DSBFreq = 0;           // cumulative percentage of the longest backward span; 0 when not entered
  QString DSBFreqText;          // the same as the library writes it, without "%": "1.35"
  bool DSBFreqEntered = false;  // a longest backward span frequency was given
  QString IntervalLevelText;    // "90%" or "95%"
  int VerbalMean = 0;
  int PerformanceMean = 0;

  // The history: what the examiner noted in the test session.
  bool VisionFlag = false;
  bool MotorFlag = false;
  bool HearingFlag = false;
  bool EnglishFlag = false;
  bool SpeechFlag = false;
  bool ExpressiveFlag = false;
  bool ReceptiveFlag = false;
  bool AffectFlag = false;
  bool AnyCaution = false;
  LanguageBackground Language;  // what the history records of language and schooling
  QString EthnicityText;
  QString SexWord;  // "male" or "female"

  // The four index scores from highest to lowest (a missing one last, as 0),
  // with their texts in the same order.
  std::array<int, 4> IndexScores{};
  std::array<QString, 4> IndexAbbrevs, IndexTitles, IndexAbilities, IndexTasks, IndexIntervals, IndexClasses;

  // Each scale's seven scores from highest to lowest, cut after the last
  // present one (all seven kept when none is present), with their names; and
  // the seven names in the scale's fixed order.
  std::vector<int> VerbalScores, PerformanceScores;
  QStringList VerbalNames, PerformanceNames;
  QStringList VerbalNameOrder, PerformanceNameOrder;

  // Each index's subtest scores from highest to lowest (a missing one as 0)
  // and the range they span.
  std::vector<int> VCISubtestScores, POISubtestScores, PSISubtestScores, WMISubtestScores;
  QString VCISubRange, POISubRange, PSISubRange, WMISubRange;

  int SubtestCount = 0;  // subtests with a score
  // The subtests the part has named a relative weakness, by their scale's
  // marks or their index's, set as the rules write them; a later sentence
  // that predicts a strength in their area must not pass over them.
  std::array<bool, 14> NamedWeakness{};
  bool VerbalAnyStrength = false;
  bool VerbalAnyWeakness = false;
  bool PerformanceAnyStrength = false;
  bool PerformanceAnyWeakness = false;
  // The library tested the scale's subtests against their mean. For a set of
  // subtests it has no table for, it marks none and says nothing either way.
  bool VerbalMarksJudged = true;
  bool PerformanceMarksJudged = true;

  // The norms start at 16: a client is one of the people of their age, not an adult.
  QString AdultWord = QStringLiteral("person");
  QString ClientWord = QStringLiteral("client");
};
