#include "fake_report.h"

#include <array>

namespace {

struct Composite {
  const char* name;
  const char* sum;
  const char* score;
  const char* interval;
  const char* rank;
  const char* classification;
  const char* sem;
};

constexpr std::array<Composite, 7> kComposites = {{
    {"Verbal IQ", "62", "108", "103-113", "70", "Average", "2.55"},
    {"Performance IQ", "49", "97", "90-104", "42", "Average", "3.67"},
    {"Full Scale IQ", "111", "103", "99-107", "58", "Average", "2.30"},
    {"Verbal Comprehension Index", "36", "111", "104-117", "77", "High Average", "3.35"},
    {"Perceptual Organization Index", "28", "94", "87-102", "34", "Average", "4.24"},
    {"Working Memory Index", "30", "99", "92-106", "47", "Average", "3.97"},
    {"Processing Speed Index", "16", "86", "79-96", "18", "Low Average", "5.20"},
}};

struct Subtest {
  int slot;
  const char* name;
  const char* raw;
  const char* scaled;
  const char* rank;
  const char* reference;
  const char* sem;
  const char* mean;
  const char* difference;
  const char* level;
  const char* strength;
  const char* frequency;
};

constexpr std::array<Subtest, 14> kSubtests = {{
    {1, "Vocabulary", "45", "12", "75", "11", "0.79", "10.4", "1.6", "ns", "", "25%"},
    {6, "Similarities", "22", "11", "63", "10", "1.11", "10.4", "0.6", "ns", "", "50%"},
    {8, "Arithmetic", "14", "10", "50", "10", "1.22", "10.4", "-0.4", "ns", "", "50%"},
    {20, "Digit Span", "16", "9", "37", "9", "1.04", "10.4", "-1.4", "ns", "", "25%"},
    {12, "Information", "20", "13", "84", "12", "0.93", "10.4", "2.6", ".05*", "S", "10%"},
    {14, "Comprehension", "24", "11", "63", "11", "1.27", "10.4", "0.6", "ns", "", "50%"},
    {16, "Letter-Number Sequencing", "10", "9", "37", "9", "1.30", "10.4", "-1.4", "ns", "", "25%"},
    {0, "Picture Completion", "18", "9", "37", "9", "1.25", "10.4", "-1.4", "ns", "", "25%"},
    {2, "Digit Symbol", "77", "7", "16", "7", "0.86", "10.4", "-3.4", ".05*", "W", "5%"},
    {7, "Block Design", "40", "10", "50", "10", "1.07", "10.4", "-0.4", "ns", "", "50%"},
    {9, "Matrix Reasoning", "16", "10", "50", "10", "0.94", "10.4", "-0.4", "ns", "", "50%"},
    {13, "Picture Arrangement", "12", "9", "37", "9", "1.35", "10.4", "-1.4", "ns", "", "25%"},
    {15, "Symbol Search", "30", "8", "25", "8", "1.18", "10.4", "-2.4", "ns", "", "10%"},
    {17, "Object Assembly", "30", "10", "50", "10", "1.44", "10.4", "-0.4", "ns", "", "50%"},
}};

struct Difference {
  int a;
  int b;
  const char* name;
  const char* difference;
  const char* level;
  const char* frequency;
};

constexpr std::array<Difference, 7> kDifferences = {{
    {0, 1, "Verbal IQ - Performance IQ", "11", ".05*", "24.5%"},
    {3, 4, "VCI - POI", "17", ".05*", "12.0%"},
    {3, 5, "VCI - WMI", "12", ".05*", "21.3%"},
    {4, 6, "POI - PSI", "8", "ns", "34.8%"},
    {3, 6, "VCI - PSI", "25", ".05*", "4.1%"},
    {4, 5, "POI - WMI", "-5", "ns", "41.0%"},
    {5, 6, "WMI - PSI", "13", ".05*", "19.2%"},
}};

}  // namespace

void FillFakeZantCase(TableScoreSource& scores) {
  const std::pair<const char*, const char*> particulars[] = {
      {"GetCaseFullName", "Jane Q. Sample"}, {"GetCaseDateOfBirth", "3/7/1950"},  {"GetCaseSex", "Female"},
      {"GetCaseID", "C-1047"},               {"GetCaseExaminer", "R. Diaz"},      {"GetCaseExaminerTitle", "Psychologist"},
      {"GetCaseExaminerLicense", "PSY 4411"}, {"GetCaseSite", "North Clinic"},    {"GetZantDateOfTest", "6/10/2024"},
      {"GetZantAge", "74 years 3 months 3 days"}, {"GetZantLongestDigSpanForwardFrequency", "42%"},
      {"GetZantLongestDigSpanBackwardFrequency", "55%"}, {"GetZantLongestDigSpanDiff", "2"},
      {"GetZantLongestDigSpanDiffFrequency", "61%"}};
  for (const auto& [getter, value] : particulars) scores.setText(getter, {}, QString::fromUtf8(value));
  scores.setText("GetZantOption", {4}, QStringLiteral("95%"));
  scores.setText("GetZantOption", {5}, QStringLiteral(".05"));
  scores.setText("GetZantOption", {6}, QStringLiteral(".05"));
  for (int composite = 0; composite < static_cast<int>(kComposites.size()); ++composite) {
    const Composite& c = kComposites[static_cast<std::size_t>(composite)];
    scores.setText("GetZantCompositeName", {composite}, QString::fromUtf8(c.name))
        .setText("GetZantCompositeSumScaledScores", {composite}, QString::fromUtf8(c.sum))
        .setText("GetZantCompositeIQIndex", {composite}, QString::fromUtf8(c.score))
        .setText("GetZantCompositeConfInterval", {composite}, QString::fromUtf8(c.interval))
        .setText("GetZantCompositePR", {composite}, QString::fromUtf8(c.rank))
        .setText("GetZantCompositeClassification", {composite}, QString::fromUtf8(c.classification))
        .setText("GetZantCompositeSem", {composite}, QString::fromUtf8(c.sem));
  }
  for (const Subtest& s : kSubtests) {
    scores.setText("GetZantSubtestName", {s.slot}, QString::fromUtf8(s.name))
        .setText("GetZantRawScore", {s.slot}, QString::fromUtf8(s.raw))
        .setText("GetZantScaledScore", {s.slot}, QString::fromUtf8(s.scaled))
        .setText("GetZantPR", {s.slot}, QString::fromUtf8(s.rank))
        .setText("GetZantRefGroup", {s.slot}, QString::fromUtf8(s.reference))
        .setText("GetZantSubtestSem", {s.slot}, QString::fromUtf8(s.sem))
        .setText("GetZantMean", {s.slot}, QString::fromUtf8(s.mean))
        .setText("GetZantDiffMean", {s.slot}, QString::fromUtf8(s.difference))
        .setText("GetZantSigDiffLevel", {s.slot}, QString::fromUtf8(s.level))
        .setText("GetZantStrengthWeakness", {s.slot}, QString::fromUtf8(s.strength))
        .setText("GetZantFreq", {s.slot}, QString::fromUtf8(s.frequency));
  }
  // The parts of Digit Span and Digit Symbol that have no scaled score.
  const std::pair<int, const char*> parts[] = {{3, "12"}, {4, "6"}, {5, "101"}, {10, "9"}, {11, "7"}, {18, "6"}, {19, "4"}};
  for (const auto& [slot, raw] : parts) scores.setText("GetZantRawScore", {slot}, QString::fromUtf8(raw));
  scores.setText("GetZantDigSymPairingCumPercent", {12}, QStringLiteral("60%"))
      .setText("GetZantDigSymFreeRecallCumPercent", {6}, QStringLiteral("45%"))
      .setText("GetZantDigSymCopyCumPercent", {101}, QStringLiteral("30%"));
  for (const Difference& d : kDifferences) {
    scores.setText("GetZantCompositeDifferenceName", {d.a, d.b}, QString::fromUtf8(d.name))
        .setText("GetZantCompositeDifference", {d.a, d.b}, QString::fromUtf8(d.difference))
        .setText("GetZantCompositeDiffSignificanceLevel", {d.a, d.b}, QString::fromUtf8(d.level))
        .setText("GetZantCompositeDiffFrequency", {d.a, d.b}, QString::fromUtf8(d.frequency));
  }
  for (int scale = 0; scale < 2; ++scale) {
    scores.setText("GetZantScatter", {scale}, scale == 0 ? QStringLiteral("4") : QStringLiteral("3"))
        .setText("GetZantScatterSig", {scale}, QStringLiteral("ns"))
        .setText("GetZantScatterFreq", {scale}, scale == 0 ? QStringLiteral("57%") : QString())
        .setNumber("GetAverageScoresAndSubtestsTable", {scale}, 10.4);
  }
  for (int flag = 0; flag < 5; ++flag) scores.setNumber("GetZantFlag", {flag}, 0);
}

std::vector<RawScoreFrame> FakeZantRawScoreFrames() {
  return {{QStringLiteral("1. Picture Completion"), {{QStringLiteral("Total Raw Score (0 to 25)"), 0}}},
          {QStringLiteral("3. Digit Symbol"),
           {{QStringLiteral("Coding (0 to 133)"), 2}, {QStringLiteral("Pairing (0 to 18) (Optional)"), 3}}},
          {QStringLiteral("8. Digit Span "),
           {{QStringLiteral("Digits Forward Total Score (0 to 16)"), 10}, {QStringLiteral("Forward (0, 2 to 9)"), 18}}}};
}

FakeReport::FakeReport() {
  FillFakeZantCase(scores);
  inputs.scores = &scores;
  inputs.prompter = &prompter;
  inputs.options.reportHeading = 1;
  inputs.options.pageHeader = 1;
  inputs.options.grayBars = true;
  inputs.options.graphBands = true;
  inputs.options.dateFormat = 0;
  inputs.options.zantSections.fill(1);
  inputs.selection = ReportSelection{.cancelled = false, .reportType = ReportSelection::kStatistical, .zant = true, .mox = false};
  inputs.zantAgeCaption = QStringLiteral("74 years 3 months 3 days");
  inputs.moxAgeCaption = QStringLiteral("Age is out of range.");
  inputs.version = QStringLiteral("1.1.0.0");
  inputs.today = [] { return kFakeReportDate; };
  inputs.texts = {.productName = QStringLiteral("ZANT-III-MOX-III Writer"),
                  .makerLine = QStringLiteral("The Maker"),
                  .noticeLines = {QStringLiteral("First notice line."), QStringLiteral("Second notice line.")}};
  inputs.zantRawScoreFrames = FakeZantRawScoreFrames();
}
