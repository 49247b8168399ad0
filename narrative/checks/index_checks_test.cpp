/*
 * Tests IndexChecks against a table-backed score source. Each case starts from a client whose
 * every check passes, overwrites a few score texts, builds IndexChecks with the case's
 * significance option, and compares one probe's text with the expected string. Probes turn bool,
 * int, enum and mark results into strings, so one table can hold every kind of check. Every case
 * also requires that no message was shown. The second test makes the scoring library fail and
 * checks the message and the mark given back.
 */
#include "index_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scripted_prompter.h"
#include "subtest_significance.h"
#include "qt_test_app.h"
#include "table_score_source.h"
#include "zant_numbers.h"

namespace {

// One scripted library answer: the getter's name, its arguments (a composite or subtest slot, or
// two composites for a difference frequency) and the text it returns; an empty text makes the
// score missing.
struct Score {
  std::string getter;
  std::vector<int> args;
  QString text;
};

// A client whose scales and indexes can all be read as one score.
const std::vector<Score> kEvenClient = {
    {"GetZantCompositeIQIndex", {zant::VIQ}, "106"},  {"GetZantCompositeIQIndex", {zant::PIQ}, "101"},
    {"GetZantCompositeIQIndex", {zant::FSIQ}, "104"}, {"GetZantCompositeIQIndex", {zant::VCI}, "108"},
    {"GetZantCompositeIQIndex", {zant::POI}, "99"},   {"GetZantCompositeIQIndex", {zant::WMI}, "103"},
    {"GetZantCompositeIQIndex", {zant::PSI}, "95"},
    {"GetZantScaledScore", {zant::Vocabulary}, "11"}, {"GetZantScaledScore", {zant::Information}, "11"},
    {"GetZantScaledScore", {zant::Similarities}, "11"}, {"GetZantScaledScore", {zant::Comprehension}, "10"},
    {"GetZantScaledScore", {zant::PictureCompletion}, "10"}, {"GetZantScaledScore", {zant::BlockDesign}, "10"},
    {"GetZantScaledScore", {zant::MatrixReasoning}, "10"}, {"GetZantScaledScore", {zant::PictureArrangement}, "10"},
    {"GetZantScaledScore", {zant::Arithmetic}, "10"}, {"GetZantScaledScore", {zant::DigitSpan}, "10"},
    {"GetZantScaledScore", {zant::LetterNumberSequencing}, "10"},
    {"GetZantScaledScore", {zant::DigitSymbolCoding}, "9"}, {"GetZantScaledScore", {zant::SymbolSearch}, "9"},
    {"GetZantScaledScore", {zant::ObjectAssembly}, "10"},
    {"GetZantCompositeDiffFrequency", {zant::VIQ, zant::PIQ}, "30.0%"},
    {"GetZantCompositeDiffFrequency", {zant::VCI, zant::WMI}, "40.0%"},
    {"GetZantCompositeDiffFrequency", {zant::POI, zant::PSI}, "35.0%"},
};

// Shorthands for entries of the three getters IndexChecks reads, used to build each case's
// changes.
Score Composite(int composite, const char* text) { return {"GetZantCompositeIQIndex", {composite}, text}; }
Score Scaled(int slot, const char* text) { return {"GetZantScaledScore", {slot}, text}; }
Score Frequency(int a, int b, const char* text) { return {"GetZantCompositeDiffFrequency", {a, b}, text}; }

using Probe = std::function<QString(const IndexChecks&, Prompter&)>;

// Puts the result beside the out flag so one string checks both; the bool overload prints
// true/false, the int overload prints the code, e.g. "0 flag true".
QString Flagged(bool result, bool flag) {
  return QStringLiteral("%1 flag %2").arg(result ? "true" : "false", flag ? "true" : "false");
}
QString Flagged(int code, bool flag) { return QStringLiteral("%1 flag %2").arg(code).arg(flag ? "true" : "false"); }

// Prints 1, 2 or 0 for yes, maybe, no.
const Probe kFsiq = [](const IndexChecks& c, Prompter&) { return QString::number(c.CheckFSIQ()); };
const Probe kVci = [](const IndexChecks& c, Prompter&) {
  // Starts true, so an expected "flag false" proves the routine clears the flag instead of leaving
  // it untouched.
  bool flag = true;
  const bool result = c.CheckVCISubtests(flag);
  return Flagged(result, flag);
};
const Probe kPoi = [](const IndexChecks& c, Prompter&) {
  bool flag = true;
  const bool result = c.CheckPOISubtests(flag);
  return Flagged(result, flag);
};
const Probe kWmi = [](const IndexChecks& c, Prompter&) {
  bool flag = true;
  const int code = c.CheckWMISubtests(flag);
  return Flagged(code, flag);
};
const Probe kPsi = [](const IndexChecks& c, Prompter&) {
  bool flag = true;
  const int code = c.CheckPSISubtests(flag);
  return Flagged(code, flag);
};
const Probe kViqComponents = [](const IndexChecks& c, Prompter&) {
  return QString(c.CheckVIQComponents() ? "true" : "false");
};
// Why the Verbal IQ, then the Performance IQ, cannot be read as one score.
QString FailureText(ScaleIqFailure failure) {
  // Maps each reason to a word so the verbal and performance reasons can be joined into one
  // string.
  switch (failure) {
    case ScaleIqFailure::None: return "none";
    case ScaleIqFailure::IndexSubtests: return "index subtests";
    case ScaleIqFailure::SubtestsApart: return "subtests apart";
    case ScaleIqFailure::SubtestsMissing: return "subtests missing";
    case ScaleIqFailure::RareDifference: return "rare difference";
  }
  // Reached only for a value outside the enumerators; it keeps the function from ending without a
  // value.
  return "?";
}
// Verbal reason first, then performance, e.g. "index subtests/none".
const Probe kScaleFailures = [](const IndexChecks& c, Prompter&) {
  return FailureText(c.VIQFailure()) + "/" + FailureText(c.PIQFailure());
};
const Probe kViqPiqRare = [](const IndexChecks& c, Prompter&) { return c.VIQPIQDiffRare(); };
const Probe kFsiqRange = [](const IndexChecks& c, Prompter&) { return c.GetFSIQRangeText(); };
const Probe kRanges = [](const IndexChecks& c, Prompter&) {
  return c.GetFSIQRangeText() + "/" + c.GetVIQRangeText() + "/" + c.GetPIQRangeText();
};
// Captures the routine and the slots by copy, so the probe stays valid after Marks returns; it
// asks each slot without a failed flag and joins the marks with spaces, e.g. "S R".
Probe Marks(QString (IndexChecks::*routine)(int, Prompter&, bool*) const, std::vector<int> subtests) {
  return [=](const IndexChecks& c, Prompter& prompter) {
    QString marks;
    for (int slot : subtests) marks += (c.*routine)(slot, prompter, nullptr) + " ";
    return marks.trimmed();
  };
}

// One row of the table: the changes overwrite the even client's texts, and compositeDiff picks the
// .05 or .15 critical values.
struct IndexCheckCase {
  const char* name;
  std::vector<Score> changes;  // on the even client
  int compositeDiff;           // 0 .05, 1 .15
  Probe probe;
  QString expected;
};

// Mean 11, so the differences are 3, 1 and 2; only Vocabulary's 3 reaches its critical value at
// .05, which gives "S NS NS", a whole VCI and the marks "S R".
const std::vector<Score> kVocabularyApart = {Scaled(zant::Vocabulary, "14"), Scaled(zant::Information, "10"),
                                             Scaled(zant::Similarities, "9")};
// Both lie 2 from their mean of 10: neither is apart at .05 (code 1), both are at .15 (code 0,
// flag true).
const std::vector<Score> kCodingAndSearchTwoApart = {Scaled(zant::DigitSymbolCoding, "12"),
                                                     Scaled(zant::SymbolSearch, "8")};
// Empty texts make both subtests missing, leaving only Letter-Number Sequencing scored in the WMI.
const std::vector<Score> kNoArithmeticNorDigitSpan = {Scaled(zant::Arithmetic, ""), Scaled(zant::DigitSpan, "")};

// The frequency rows fix the rare cutoff: 14.9 % is rare, 15.0 % is not, and an empty frequency or
// a missing VIQ gives "NE R" even at 1.0 %. The range rows test each class boundary (70, 80, 90,
// 110, 120, 130) from both sides, and the .5 rows check rounding half to even: 89.5 gives 90, and
// both 109.5 and 110.5 give 110.
const IndexCheckCase kCases[] = {
    {"every part consistent", {}, 0, kFsiq, "1"},
    {"FSIQ missing", {Composite(zant::FSIQ, "")}, 0, kFsiq, "0"},
    {"VIQ-PIQ difference in 14.9 %", {Frequency(zant::VIQ, zant::PIQ, "14.9%")}, 0, kViqPiqRare, "R"},
    {"a rare VIQ-PIQ difference outweighs the components", {Frequency(zant::VIQ, zant::PIQ, "14.9%")}, 0, kFsiq,
     "0"},
    {"VIQ-PIQ difference in 15.0 %", {Frequency(zant::VIQ, zant::PIQ, "15.0%")}, 0, kViqPiqRare, "NE R"},
    {"no frequency text", {Frequency(zant::VIQ, zant::PIQ, "")}, 0, kViqPiqRare, "NE R"},
    {"no VIQ", {Composite(zant::VIQ, ""), Frequency(zant::VIQ, zant::PIQ, "1.0%")}, 0, kViqPiqRare, "NE R"},
    {"maybe: verbal components apart, performance whole", {Frequency(zant::VCI, zant::WMI, "10.0%")}, 0, kFsiq, "2"},
    {"maybe: both scales apart, both indexes whole",
     {Frequency(zant::VCI, zant::WMI, "10.0%"), Frequency(zant::POI, zant::PSI, "10.0%")}, 0, kFsiq, "2"},
    {"no: both scales apart, one index missing",
     {Frequency(zant::VCI, zant::WMI, "10.0%"), Frequency(zant::POI, zant::PSI, "10.0%"), Composite(zant::POI, "")},
     0, kFsiq, "0"},
    {"VO 14 IN 10 SI 9 at .05: marks", kVocabularyApart, 0,
     [](const IndexChecks& c, Prompter&) {
       // The differences 3, 1 and 2 are those of kVocabularyApart's scores from their mean of 11.
       return c.SubtestDiffSignificance(zant::Vocabulary, 3) + " " +
              c.SubtestDiffSignificance(zant::Information, 1) + " " + c.SubtestDiffSignificance(zant::Similarities, 2);
     },
     "S NS NS"},
    {"VO 14 IN 10 SI 9 at .05: index", kVocabularyApart, 0, kVci, "true flag false"},
    {"VO 14 IN 10 SI 9 at .05: strengths", kVocabularyApart, 0,
     Marks(&IndexChecks::VCIStrongWeak, {zant::Vocabulary, zant::Information}), "S R"},
    {"all three VCI subtests apart",
     {Scaled(zant::Vocabulary, "16"), Scaled(zant::Information, "13"), Scaled(zant::Similarities, "4")}, 0, kVci,
     "false flag true"},
    {"a VCI subtest missing", {Scaled(zant::Similarities, "")}, 0, kVci, "false flag false"},
    {"no VCI", {Composite(zant::VCI, "")}, 0, kVci, "false flag false"},
    {"no POI", {Composite(zant::POI, "")}, 0, kPoi, "false flag false"},
    {"Coding 12 Search 8 at .05", kCodingAndSearchTwoApart, 0, kPsi, "1 flag false"},
    {"Coding 12 Search 8 at .15", kCodingAndSearchTwoApart, 1, kPsi, "0 flag true"},
    {"no speed subtest, no Object Assembly",
     {Scaled(zant::DigitSymbolCoding, ""), Scaled(zant::SymbolSearch, ""), Scaled(zant::ObjectAssembly, "")}, 0,
     kPsi, "0 flag false"},
    {"no speed subtest, Object Assembly given", {Scaled(zant::DigitSymbolCoding, ""), Scaled(zant::SymbolSearch, "")},
     0, kPsi, "2 flag false"},
    {"Arithmetic and Digit Span missing", kNoArithmeticNorDigitSpan, 0, kWmi, "0 flag false"},
    {"Arithmetic and Digit Span missing: no VIQ components", kNoArithmeticNorDigitSpan, 0, kViqComponents, "false"},
    {"only Letter-Number Sequencing missing", {Scaled(zant::LetterNumberSequencing, "")}, 0, kWmi, "2 flag false"},
    // The first check that fails is the reason; a later one is not asked.
    {"both scales whole", {}, 0, kScaleFailures, "none/none"},
    {"a VCI subtest missing, the VCI-WMI difference rare too",
     {Scaled(zant::Similarities, ""), Frequency(zant::VCI, zant::WMI, "10.0%")}, 0, kScaleFailures,
     "index subtests/none"},
    {"Arithmetic and Digit Span missing: the verbal reason", kNoArithmeticNorDigitSpan, 0, kScaleFailures,
     "subtests missing/none"},
    {"Coding 12 Search 8 at .15: the performance reason", kCodingAndSearchTwoApart, 1, kScaleFailures,
     "none/subtests apart"},
    {"both differences rare",
     {Frequency(zant::VCI, zant::WMI, "10.0%"), Frequency(zant::POI, zant::PSI, "14.9%")}, 0, kScaleFailures,
     "rare difference/rare difference"},
    {"Digit Span exactly 2.00 from the mean at .05",
     {Scaled(zant::Arithmetic, "10"), Scaled(zant::DigitSpan, "12"), Scaled(zant::LetterNumberSequencing, "8")}, 0,
     Marks(&IndexChecks::WMIStrongWeak, {zant::Arithmetic, zant::DigitSpan, zant::LetterNumberSequencing}),
     "R S R"},
    {"a slot without a critical value", {}, 0,
     [](const IndexChecks& c, Prompter&) { return c.SubtestDiffSignificance(zant::ObjectAssembly, 9); }, "NS"},
    {"Comprehension read against the VCI mean",
     {Scaled(zant::Comprehension, "14")}, 0, Marks(&IndexChecks::VCIStrongWeak, {zant::Comprehension}), "S"},
    {"Comprehension below the VCI mean", {Scaled(zant::Comprehension, "7")}, 0,
     Marks(&IndexChecks::VCIStrongWeak, {zant::Comprehension}), "W"},
    {"Comprehension not given has no mark", {Scaled(zant::Comprehension, "")}, 0,
     Marks(&IndexChecks::VCIStrongWeak, {zant::Comprehension}), "R"},
    {"Picture Arrangement not given has no mark", {Scaled(zant::PictureArrangement, "")}, 0,
     Marks(&IndexChecks::POIStrongWeak, {zant::PictureArrangement}), "R"},
    {"a subtest of another index has no VCI mark", {Scaled(zant::PictureCompletion, "1")}, 0,
     Marks(&IndexChecks::VCIStrongWeak, {zant::PictureCompletion}), "R"},
    {"no PSI: no mark", {Composite(zant::PSI, ""), Scaled(zant::DigitSymbolCoding, "15")}, 0,
     Marks(&IndexChecks::PSIStrongWeak, {zant::DigitSymbolCoding}), "R"},
    {"no composite scores", {Composite(zant::FSIQ, ""), Composite(zant::VIQ, ""), Composite(zant::PIQ, "")}, 0,
     kRanges, "NO_FSIQ_RANGE/NO_VIQ_RANGE/NO_PIQ_RANGE"},
    {"69", {Composite(zant::FSIQ, "69")}, 0, kFsiqRange, "Extremely Low"},
    {"70", {Composite(zant::FSIQ, "70")}, 0, kFsiqRange, "Borderline"},
    {"79", {Composite(zant::FSIQ, "79")}, 0, kFsiqRange, "Borderline"},
    {"80", {Composite(zant::FSIQ, "80")}, 0, kFsiqRange, "Low Average"},
    {"89", {Composite(zant::FSIQ, "89")}, 0, kFsiqRange, "Low Average"},
    {"90", {Composite(zant::FSIQ, "90")}, 0, kFsiqRange, "Average"},
    {"109", {Composite(zant::FSIQ, "109")}, 0, kFsiqRange, "Average"},
    {"110", {Composite(zant::FSIQ, "110")}, 0, kFsiqRange, "High Average"},
    {"119", {Composite(zant::FSIQ, "119")}, 0, kFsiqRange, "High Average"},
    {"120", {Composite(zant::FSIQ, "120")}, 0, kFsiqRange, "Superior"},
    {"129", {Composite(zant::FSIQ, "129")}, 0, kFsiqRange, "Superior"},
    {"130", {Composite(zant::FSIQ, "130")}, 0, kFsiqRange, "Very Superior"},
    {"109.5 rounds to the even 110", {Composite(zant::FSIQ, "109.5")}, 0, kFsiqRange, "High Average"},
    {"89.5 rounds to the even 90", {Composite(zant::FSIQ, "89.5")}, 0, kFsiqRange, "Average"},
    {"110.5 rounds to the even 110", {Composite(zant::FSIQ, "110.5")}, 0, kFsiqRange, "High Average"},
};

// Each case builds a fresh source, so changes never leak from one case into the next; the case's
// setText calls come after the even client's and replace its texts.
TEST(IndexChecks, AnswerEachCaseAsTheRulesSay) {
  for (const IndexCheckCase& c : kCases) {
    TableScoreSource scores;
    for (const Score& s : kEvenClient) scores.setText(s.getter, s.args, s.text);
    for (const Score& s : c.changes) scores.setText(s.getter, s.args, s.text);
    ScriptedPrompter prompter;
    // The IndexChecks is a temporary holding a reference to scores, which lives until the loop
    // body ends.
    EXPECT_EQ(c.probe(IndexChecks(scores, c.compositeDiff), prompter), c.expected) << c.name;
    // No case may show a message; only a library failure should prompt.
    EXPECT_TRUE(prompter.asked().empty()) << c.name;
  }
}

// Each GetZantCompositeIQIndex read fails, so WMIStrongWeak cannot read the index; it must still
// return "R", set failed, and show exactly one critical message naming the getter and the routine.
TEST(IndexChecks, AFailingMarkShowsItsRoutineAndGivesNoMark) {
  TableScoreSource scores;
  for (const Score& s : kEvenClient) scores.setText(s.getter, s.args, s.text);
  // Arithmetic 15 puts the WMI subtests at 15, 10 and 10 (mean 11.67), so the subtest has a
  // difference to judge; failOn, chained on the same source, makes the composite reads fail.
  scores.setText("GetZantScaledScore", {zant::Arithmetic}, "15").failOn("GetZantCompositeIQIndex");
  ScriptedPrompter prompter;

  bool failed = false;
  EXPECT_EQ(IndexChecks(scores, 0).WMIStrongWeak(zant::Arithmetic, prompter, &failed), "R");
  EXPECT_TRUE(failed);
  ASSERT_EQ(prompter.asked().size(), 1u);
  const Message& box = prompter.asked().front();
  EXPECT_EQ(box.text, "Error: The scoring library failed in GetZantCompositeIQIndex. (WMIStrongWeak)");
  EXPECT_EQ(box.icon, MessageIcon::Critical);
  EXPECT_EQ(box.title, "Report Error");
}

}  // namespace
