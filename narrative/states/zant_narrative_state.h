#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What the ZANT-III interpretation knows of the case, once its writer has run:
// the values its rules, its tokens, the summary and the shared score tokens
// read. A fresh state belongs to every report. Scores are read from the
// library's texts by their leading number; a missing score is 0.
struct ZantNarrativeState {
  // Set when the report has the ZANT-III part. Otherwise the score tokens
  // that read this state are empty: a report without the part says nothing
  // of its values.
  bool partOfReport = false;

  // Composite scores, their classes, percentile ranks and confidence intervals.
  double FSIQ = 0;  // also stored by the summary, freshly read, before it uses it
  double VIQ = 0;
  double PIQ = 0;
  double VCI = 0;
  double POI = 0;
  double WMI = 0;
  double PSI = 0;
  QString ClassFSIQ, ClassVIQ, ClassPIQ, ClassVCI, ClassPOI, ClassWMI, ClassPSI;
  double PRFSIQ = 0, PRVIQ = 0, PRPIQ = 0, PRVCI = 0, PRPOI = 0, PRWMI = 0, PRPSI = 0;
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

  // The scores that speak for the verbal and the performance scale, and their comparison.
  double VScore = 0;
  double PScore = 0;
  QString VScoreClass;
  QString PScoreClass;
  double VPDiff = -1;  // of the first usable verbal-performance pair; -1 when none
  QString VPSig;       // "S" or "NS"
  QString VIQPIQRare, VCIWMIRare, POIPSIRare;  // "R" or "NE R"
  float DSBFreq = 0;           // cumulative percentage of the longest backward span; 0 when not entered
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
  bool VerbalAnyStrength = false;
  bool VerbalAnyWeakness = false;
  bool PerformanceAnyStrength = false;
  bool PerformanceAnyWeakness = false;

  QString AdultWord = QStringLiteral("adult");
  QString ClientWord = QStringLiteral("client");
};
