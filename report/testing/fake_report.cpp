/*
 * Builds a fixed fake ZANT-III and MOX-III case for report tests. Constant tables of score strings
 * are written into a TableScoreSource by FillFakeZantCase and FillFakeMoxCase. Each value is keyed
 * by a getter name plus one or two integer arguments, mostly as the text the report prints, with a
 * few numbers set through setNumber. The frame builders return cut-down raw-score screen layouts.
 * FakeReport's constructor fills its own table and points its inputs at that table and its
 * prompter. ChooseBothBatteries is meant to run afterwards, because it overwrites the selection
 * and MOX-III caption the constructor set.
 */
#include "fake_report.h"

#include <array>

namespace {

// One composite row, every cell already in printed form. The row's position in kComposites becomes
// the composite getter argument.
struct Composite {
  const char* name;
  const char* sum;
  const char* score;
  const char* interval;
  const char* rank;
  const char* classification;
  const char* sem;
};

// The seven composites are written at indexes 0 to 6 in this order. kDifferences refers to them by
// these positions: 0 and 1 for the IQ pair, and 3 to 6 for the four indexes.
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
  // slot is the getter argument, not the row's position: rows are listed in printing order while
  // slots skip 3, 4, 5, 10, 11, 18 and 19, which the raw-only parts in FillFakeZantCase fill.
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
  // In these rows strength is S or W exactly where level is .05*, and empty otherwise.
  const char* strength;
  const char* frequency;
};

// Every mean is 10.4, matching the scale averages set below. Each difference is the scaled score
// minus 10.4, for example Vocabulary 12 - 10.4 = 1.6 and Digit Symbol 7 - 10.4 = -3.4.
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

// a and b are positions in kComposites, passed together as the two getter arguments.
struct Difference {
  int a;
  int b;
  const char* name;
  const char* difference;
  const char* level;
  const char* frequency;
};

// Each difference is composite a's score minus composite b's: for Verbal IQ minus Performance IQ
// that is 108 - 97 = 11, and for POI minus WMI it is 94 - 99 = -5.
constexpr std::array<Difference, 7> kDifferences = {{
    {0, 1, "Verbal IQ - Performance IQ", "11", ".05*", "24.5%"},
    {3, 4, "VCI - POI", "17", ".05*", "12.0%"},
    {3, 5, "VCI - WMI", "12", ".05*", "21.3%"},
    {4, 6, "POI - PSI", "8", "ns", "34.8%"},
    {3, 6, "VCI - PSI", "25", ".05*", "4.1%"},
    {4, 5, "POI - WMI", "-5", "ns", "41.0%"},
    {5, 6, "WMI - PSI", "13", ".05*", "19.2%"},
}};

// The MOX-III detail scores 0 to 52, as entered.
constexpr std::array<const char*, 53> kDetailScores = {
    "12", "14", "5",  "11", "5",  "15", "6",  "36", "4",  "5",  "6",  "7",  "40", "6",  "8",  "9",  "10", "5",
    "8",  "10", "8",  "7",  "28", "9",  "6",  "12", "4",  "10", "5",  "24", "35", "6",  "23", "34", "7",  "21",
    "38", "6",  "8",  "7",  "12", "25", "22", "6",  "5",  "9",  "20", "17", "10", "10", "17", "32", "30"};

// One MOX-III primary subtest; its position, 0 to 10, is the subtest getter argument.
struct MoxSubtest {
  const char* raw;
  const char* scaled;
  const char* reference;
  const char* sem;
};

constexpr std::array<MoxSubtest, 11> kMoxSubtests = {{
    {"40", "11", "10", "1.11"}, {"36", "10", "10", "1.34"}, {"22", "12", "11", "1.22"}, {"40", "9", "9", "1.16"},
    {"10", "10", "10", "1.30"}, {"15", "9", "9", "1.27"},   {"22", "11", "10", "1.06"}, {"35", "9", "10", "1.42"},
    {"6", "11", "10", "1.02"},  {"34", "8", "9", "1.18"},   {"47", "11", "11", "1.38"},
}};

// One MOX-III primary index; its position in kMoxIndexes is the index argument and also what
// kIndexDifferences refers to.
struct MoxIndex {
  const char* sum;
  const char* score;
  const char* interval;
  const char* rank;
  const char* classification;
  const char* sem;
  // Against the FSIQ of 103: the predicted method, then the simple difference.
  const char* predicted;
  const char* predictedDifference;
  const char* predictedLevel;
  const char* predictedFrequency;
  const char* simpleDifference;
  const char* simpleLevel;
  const char* simpleFrequency;
};

// Each predictedDifference is 102 minus the index score (row 0: 102 - 109 = -7), and each
// simpleDifference is 103 minus it (row 0: 103 - 109 = -6). In these rows the frequency is NA
// exactly where the difference is zero or negative.
constexpr std::array<MoxIndex, 8> kMoxIndexes = {{
    {"23", "109", "100-116", "73", "Average", "4.24", "102", "-7", "ns", "NA", "-6", "ns", "NA"},
    {"19", "97", "88-106", "42", "Average", "5.61", "102", "5", "ns", "20-25%", "6", "ns", "20-25%"},
    {"42", "103", "96-110", "58", "Average", "3.67", "102", "-1", "ns", "NA", "0", "ns", "NA"},
    {"22", "106", "98-113", "66", "Average", "4.74", "102", "-4", "ns", "NA", "-3", "ns", "NA"},
    {"17", "91", "83-100", "27", "Average", "5.20", "102", "11", ".01*", "5-10%", "12", ".05", "10-15%"},
    {"11", "105", "94-114", "63", "Average", "6.18", "102", "-3", "ns", "NA", "-2", "ns", "NA"},
    {"50", "101", "94-108", "53", "Average", "3.35", "102", "1", "ns", ">25%", "2", "ns", ">25%"},
    {"19", "97", "89-106", "42", "Average", "4.50", "102", "5", "ns", "20-25%", "6", "ns", "20-25%"},
}};

// The auditory process scores: raw, scaled and reference-group score.
constexpr std::array<std::array<const char*, 3>, 6> kAuditoryScores = {{
    {"25", "12", "11"}, {"4", "11", "10"}, {"4", "10", "10"}, {"3", "9", "9"}, {"69", "10", "10"}, {"86", "11", "11"},
}};

// The auditory composites: sum and percentile.
constexpr std::array<std::array<const char*, 2>, 4> kAuditoryComposites = {{
    {"22", "63"}, {"20", "50"}, {"21", "58"}, {"1", "55"},
}};

// The supplemental scores: raw, scaled and reference-group score, and their
// percentiles. Scores 0 and 21 have no scaled score: their stored percentage
// stands in both percentile columns.
constexpr std::array<std::array<const char*, 5>, 23> kSupplementalScores = {{
    {"12", "NA", "NA", "76", "76"}, {"16", "11", "10", "63", "50"}, {"6", "10", "10", "50", "50"},
    {"33", "11", "11", "63", "63"}, {"4", "10", "9", "50", "37"},   {"1", "10", "10", "50", "50"},
    {"2", "9", "9", "37", "37"},    {"74", "10", "10", "50", "50"}, {"8", "10", "10", "50", "50"},
    {"7", "9", "9", "37", "37"},    {"28", "10", "9", "50", "37"},  {"15", "10", "10", "50", "50"},
    {"9", "11", "10", "63", "50"},  {"97", "11", "11", "63", "63"}, {"85", "10", "10", "50", "50"},
    {"7", "10", "10", "50", "50"},  {"21", "9", "9", "37", "37"},   {"70", "10", "10", "50", "50"},
    {"57", "10", "10", "50", "50"}, {"38", "11", "11", "63", "63"}, {"99", "10", "10", "50", "50"},
    {"6", "NA", "NA", "75", "75"},  {"77", "10", "10", "50", "50"},
}};

// a and b are positions in kMoxIndexes, passed as the two getter arguments.
struct IndexDifference {
  int a;
  int b;
  const char* difference;
  const char* level;
  const char* frequency;
};

// Each difference is index a's score minus index b's, for example {0, 1}: 109 - 97 = 12 and {3,
// 4}: 106 - 91 = 15.
constexpr std::array<IndexDifference, 8> kIndexDifferences = {{
    {0, 1, "12", ".05*", "18.4%"}, {0, 3, "3", "ns", "72.0%"},  {1, 4, "6", "ns", "48.1%"}, {3, 5, "1", "ns", "90.3%"},
    {3, 4, "15", ".05*", "11.7%"}, {2, 6, "2", "ns", "80.5%"}, {2, 7, "6", "ns", "51.2%"}, {6, 7, "4", "ns", "66.9%"},
}};

}  // namespace

// Writes the MOX-III values under the getter names the report asks for. A table's position becomes
// the single getter argument, except for index differences, which are keyed by a pair. setText
// returns the table, so the calls chain.
void FillFakeMoxCase(TableScoreSource& scores) {
  // Turns each UTF-8 C string from the tables into the QString that setText takes.
  const auto text = [](const char* value) { return QString::fromUtf8(value); };
  // Option 4 gets both a text and a number; they are separate getters, so both keys must be set.
  scores.setText("GetMoxDateOfTest", {}, QStringLiteral("6/11/2024"))
      .setText("GetMoxAge", {}, QStringLiteral("74 years 3 months 4 days"))
      .setText("GetMoxOption", {1}, QStringLiteral("95%"))
      .setText("GetMoxOption", {2}, QStringLiteral(".05"))
      .setText("GetMoxOption", {3}, QStringLiteral(".01"))
      .setText("GetMoxOption", {4}, QStringLiteral("FSIQ"))
      .setNumber("GetMoxOptionValue", {4}, 2);
  // std::array sizes are size_t while getter arguments are int, so each loop counts in int and
  // casts back to index the array.
  for (int detail = 0; detail < static_cast<int>(kDetailScores.size()); ++detail) {
    scores.setText("GetMoxDetailScore", {detail}, text(kDetailScores[static_cast<std::size_t>(detail)]));
  }
  for (int subtest = 0; subtest < static_cast<int>(kMoxSubtests.size()); ++subtest) {
    const MoxSubtest& s = kMoxSubtests[static_cast<std::size_t>(subtest)];
    scores.setText("GetMoxPrimaryRawScore", {subtest}, text(s.raw))
        .setText("GetMoxPrimaryScaledScore", {subtest}, text(s.scaled))
        .setText("GetMoxPrimaryRefGroup", {subtest}, text(s.reference))
        .setText("GetMoxPrimarySubtestSem", {subtest}, text(s.sem));
  }
  for (int index = 0; index < static_cast<int>(kMoxIndexes.size()); ++index) {
    const MoxIndex& i = kMoxIndexes[static_cast<std::size_t>(index)];
    scores.setText("GetMoxPrimaryIndexSum", {index}, text(i.sum))
        .setText("GetMoxPrimaryIndex", {index}, text(i.score))
        .setText("GetMoxPrimaryIndexConfInterval", {index}, text(i.interval))
        .setText("GetMoxPrimaryIndexPercentile", {index}, text(i.rank))
        .setText("GetMoxPrimaryIndexClassification", {index}, text(i.classification))
        .setText("GetMoxPrimaryIndexSem", {index}, text(i.sem))
        .setText("GetMoxPrimaryIndexPredMemPred", {index}, text(i.predicted))
        .setText("GetMoxPrimaryIndexPredMemDiff", {index}, text(i.predictedDifference))
        .setText("GetMoxPrimaryIndexPredMemSigLevel", {index}, text(i.predictedLevel))
        .setText("GetMoxPrimaryIndexPredMemFreq", {index}, text(i.predictedFrequency))
        .setText("GetMoxPrimaryIndexSimpDiffDiff", {index}, text(i.simpleDifference))
        .setText("GetMoxPrimaryIndexSimpDiffSigLevel", {index}, text(i.simpleLevel))
        .setText("GetMoxPrimaryIndexSimpDiffFreq", {index}, text(i.simpleFrequency));
  }
  for (int score = 0; score < static_cast<int>(kAuditoryScores.size()); ++score) {
    const auto& a = kAuditoryScores[static_cast<std::size_t>(score)];
    scores.setText("GetMoxAuditoryRawScore", {score}, text(a[0]))
        .setText("GetMoxAuditoryScaledScore", {score}, text(a[1]))
        .setText("GetMoxAuditoryRefGroup", {score}, text(a[2]));
  }
  for (int composite = 0; composite < static_cast<int>(kAuditoryComposites.size()); ++composite) {
    const auto& c = kAuditoryComposites[static_cast<std::size_t>(composite)];
    scores.setText("GetMoxAuditoryCompositeSum", {composite}, text(c[0]))
        .setText("GetMoxAuditoryCompositePercentile", {composite}, text(c[1]));
  }
  for (int score = 0; score < static_cast<int>(kSupplementalScores.size()); ++score) {
    const auto& s = kSupplementalScores[static_cast<std::size_t>(score)];
    scores.setText("GetMoxSupplementalRawScore", {score}, text(s[0]))
        .setText("GetMoxSupplementalScaledScore", {score}, text(s[1]))
        .setText("GetMoxSupplementalRefGroup", {score}, text(s[2]))
        .setText("GetMoxSupplementalScaledScorePR", {score}, text(s[3]))
        .setText("GetMoxSupplementalRefGroupPR", {score}, text(s[4]));
  }
  // Only the eight listed pairs get difference entries; the table holds nothing for any other pair
  // of indexes.
  for (const IndexDifference& d : kIndexDifferences) {
    scores.setText("GetMoxPrimaryIndexDiff", {d.a, d.b}, text(d.difference))
        .setText("GetMoxPrimaryIndexSigLevel", {d.a, d.b}, text(d.level))
        .setText("GetMoxPrimaryIndexFreq", {d.a, d.b}, text(d.frequency));
  }
}

// Writes the case particulars under the GetCase getters as well as the ZANT-III scores, using the
// same getter-and-arguments keys as FillFakeMoxCase.
void FillFakeZantCase(TableScoreSource& scores) {
  const std::pair<const char*, const char*> particulars[] = {
      {"GetCaseFullName", "Jane Q. Sample"}, {"GetCaseDateOfBirth", "3/7/1950"},  {"GetCaseSex", "Female"},
      {"GetCaseID", "C-1047"},               {"GetCaseExaminer", "R. Diaz"},      {"GetCaseExaminerTitle", "Psychologist"},
      {"GetCaseExaminerLicense", "PSY 4411"}, {"GetCaseSite", "North Clinic"},    {"GetZantDateOfTest", "6/10/2024"},
      {"GetZantAge", "74 years 3 months 3 days"}, {"GetZantLongestDigSpanForwardFrequency", "42%"},
      {"GetZantLongestDigSpanBackwardFrequency", "55%"}, {"GetZantLongestDigSpanDiff", "2"},
      {"GetZantLongestDigSpanDiffFrequency", "61%"}};
  // Particulars take no arguments, so each is keyed by its getter name alone.
  for (const auto& [getter, value] : particulars) scores.setText(getter, {}, QString::fromUtf8(value));
  // Options are keyed by number, and only 4, 5 and 6 are set here.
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
  // Subtests are written by their slot field, so reordering kSubtests changes printing
  // expectations but not which slot holds which scores.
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
  // These slots are exactly the gaps in kSubtests, so no subtest's raw score is overwritten; each
  // part gets a raw score only.
  for (const auto& [slot, raw] : parts) scores.setText("GetZantRawScore", {slot}, QString::fromUtf8(raw));
  // The cumulative percentages are keyed by the raw score, not by the slot. Slot 3's raw 12
  // matches Pairing {12}, slot 4's 6 matches Free Recall {6}, and slot 5's 101 matches Copy {101},
  // so changing one of those raw scores breaks the match.
  scores.setText("GetZantDigSymPairingCumPercent", {12}, QStringLiteral("60%"))
      .setText("GetZantDigSymFreeRecallCumPercent", {6}, QStringLiteral("45%"))
      .setText("GetZantDigSymCopyCumPercent", {101}, QStringLiteral("30%"));
  // Each composite difference is keyed by its pair, in the order a then b.
  for (const Difference& d : kDifferences) {
    scores.setText("GetZantCompositeDifferenceName", {d.a, d.b}, QString::fromUtf8(d.name))
        .setText("GetZantCompositeDifference", {d.a, d.b}, QString::fromUtf8(d.difference))
        .setText("GetZantCompositeDiffSignificanceLevel", {d.a, d.b}, QString::fromUtf8(d.level))
        .setText("GetZantCompositeDiffFrequency", {d.a, d.b}, QString::fromUtf8(d.frequency));
  }
  // Scales 0 and 1 each get a scatter and an average of 10.4. Scale 1's empty frequency makes its
  // scatter note print without one, as the mean-table test expects ("Scatter = 3 (ns).").
  for (int scale = 0; scale < 2; ++scale) {
    scores.setText("GetZantScatter", {scale}, scale == 0 ? QStringLiteral("4") : QStringLiteral("3"))
        .setText("GetZantScatterSig", {scale}, QStringLiteral("ns"))
        .setText("GetZantScatterFreq", {scale}, scale == 0 ? QStringLiteral("57%") : QString())
        .setNumber("GetAverageScoresAndSubtestsTable", {scale}, 10.4);
  }
  // All five flags are set to 0.
  for (int flag = 0; flag < 5; ++flag) scores.setNumber("GetZantFlag", {flag}, 0);
}

// The number with each label is the raw-score slot that item shows. The data-table test prints 77
// for Coding, the raw score at slot 2, and 18 for Total Raw Score, slot 0.
std::vector<RawScoreFrame> FakeZantRawScoreFrames() {
  return {{QStringLiteral("1. Picture Completion"), {{QStringLiteral("Total Raw Score (0 to 25)"), 0}}},
          {QStringLiteral("3. Digit Symbol"),
           {{QStringLiteral("Coding (0 to 133)"), 2}, {QStringLiteral("Pairing (0 to 18) (Optional)"), 3}}},
          {QStringLiteral("8. Digit Span "),
           {{QStringLiteral("Digits Forward Total Score (0 to 16)"), 10}, {QStringLiteral("Forward (0, 2 to 9)"), 18}}}};
}

// The second frame has an empty item list, so it exercises a frame that has no boxes.
std::vector<RawScoreFrame> FakeMoxRawScoreFrames1() {
  return {{QStringLiteral("2. Logical Memory I"),
           {{QStringLiteral("Story A - Recall Unit (0 to 25)"), 1}, {QStringLiteral("Story A - Thematic Unit (0 to 7)"), 2}}},
          {QStringLiteral("7. Visual Reproduction I (Optional) "), {}}};
}

std::vector<RawScoreFrame> FakeMoxRawScoreFrames2() {
  // One label is reused for three boxes that differ only by their number.
  const QString designA = QStringLiteral("Design A (0 to 10)");
  return {{QStringLiteral("17. Visual Reproduction II (Optional)"),
           {{QStringLiteral("Recognition Total Score (0 to 48)"), 36}, {designA, 38}, {designA, 43}, {designA, 48}}}};
}

// Overwrites the ZANT-only selection and the out-of-range MOX-III caption set by FakeReport's
// constructor, so call it after construction.
void ChooseBothBatteries(ReportInputs& inputs) {
  inputs.selection.zant = true;
  inputs.selection.mox = true;
  inputs.moxAgeCaption = QStringLiteral("74 years 3 months 4 days");
  inputs.options.moxSections.fill(1);
}

FakeReport::FakeReport() {
  FillFakeZantCase(scores);
  FillFakeMoxCase(scores);
  // inputs keeps raw pointers to the sibling scores and prompter members. The header deletes
  // copying, so no copy can point at another object's members.
  inputs.scores = &scores;
  inputs.prompter = &prompter;
  inputs.options.reportHeading = 1;
  inputs.options.pageHeader = 1;
  inputs.options.grayBars = true;
  inputs.options.graphBands = true;
  inputs.options.dateFormat = 0;
  inputs.options.zantSections.fill(1);
  // Assigning the whole selection resets every flag: Statistical report, ZANT-III on, MOX-III off.
  // Because MOX-III is off, the next caption can be the out-of-range message.
  inputs.selection = ReportSelection{.cancelled = false, .reportType = ReportSelection::kStatisticalChoice, .zant = true, .mox = false};
  inputs.zantAgeCaption = QStringLiteral("74 years 3 months 3 days");
  inputs.moxAgeCaption = QStringLiteral("Age is out of range.");
  inputs.version = QStringLiteral("1.1.0.0");
  // A fixed date keeps every printed report date independent of the clock.
  inputs.today = [] { return kFakeReportDate; };
  inputs.texts = {.productName = QStringLiteral("ZANT-III-MOX-III Writer"),
                  .makerLine = QStringLiteral("The Maker"),
                  .noticeLines = {QStringLiteral("First notice line."), QStringLiteral("Second notice line.")}};
  inputs.zantRawScoreFrames = FakeZantRawScoreFrames();
  inputs.moxRawScoreFrames1 = FakeMoxRawScoreFrames1();
  inputs.moxRawScoreFrames2 = FakeMoxRawScoreFrames2();
}
