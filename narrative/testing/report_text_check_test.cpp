// The check that every report the tests build goes through.

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "report_text_check.h"

namespace {

// Each case feeds one text to ReportTextFindings and names the single finding it must give, so a
// rule that fires too often or too rarely fails here.
TEST(ReportTextCheck, FindsWhatNoPrintedReportMayHold) {
  const struct {
    const char* text;
    // This is compared as a prefix, so only the rule's words and the line number are pinned, not
    // the quoted text of the line.
    const char* finding;  // the start of the one finding; "" for a sound text
  } cases[] = {
      {"Ann obtained a Full Scale IQ of 104 (p < .05), at the 61st percentile.", ""},
      {"found in about 1.35% of people her age; a base rate of 12.125", ""},
      {"Dates 2/26/2024 and versions 1.0.0.0 are no decimals.", ""},
      {"One\n\nTwo\n \nThree", ""},
      {"Her memory was @GM_CLASS.", "a token left in: line 1"},
      {"range NO_WM_CLASS; percentile rank 40", "a placeholder: line 1"},
      {"first\nabout 1.350000023841858% of people", "a number with more than three decimals: line 2"},
      {"One\n\n\nTwo", "more than one empty line in a row: line 3"},
      {"Summary \nText", "a blank before a line end: line 1"},
      {"Heading\nDate of review: 03/07/2024\t", "a blank before a line end: line 2"},
      {"She reportedly lives with spouse/children.", "a slash-joined check-list label: line 1"},
      {"referred for vocational/rehabilitation/legal issues", "a slash-joined check-list label: line 1"},
      {"difficulty with fine/gross motor functioning", "a slash-joined check-list label: line 1"},
      {"and has done so for 6 year(s)", "a check-list label with \"(s)\": line 1"},
      {"retained in the following grade(s): 3", "a check-list label with \"(s)\": line 1"},
      // Dates, titles, fractions and "and/or" are no labels.
      {"Date of review: 03/07/2024, born 6/14/1979", ""},
      {"Therapy/Counseling: Consider counseling. Learning/Study Strategies", ""},
      {"reading and/or writing; a ratio of 3/4", ""},
      {"<b>Summary</b> (s) and (S)", ""},
      {"One\n \t\n\nTwo", "more than one empty line in a row: line 3"},
      // Cautions named once in a paragraph, then referred back to.
      {"It is, with the caution about hearing given above. So is this, with the same caution.", ""},
      {"A, with the cautions about vision and about hearing given above. B, with the caution about hearing given "
       "above. C, with the same cautions as the FSIQ. D, with the same cautions.",
       ""},
      {"A, with the cautions about vision and about hearing given above. B, with the caution about hearing given "
       "above. C, with the cautions about vision and about hearing given above.",
       "a set of cautions named twice in a paragraph: line 1"},
      {"A, with the caution about hearing given above. B, with the same cautions as the FSIQ.",
       "\"the same cautions as the FSIQ\" without that set named before it: line 1"},
      {"A, with the caution about hearing given above.\nB, with the caution about hearing given above.", ""},
      {"A, with the caution about hearing given above. B, with the caution about hearing given above.",
       "a set of cautions named twice in a paragraph: line 1"},
      {"A, with the caution about English given above and the caution about language background given below. B, "
       "with the same caution.",
       "\"the same caution\" without that set named before it: line 1"},
      {"A. B, with the same cautions.", "\"the same cautions\" without that set named before it: line 1"},
  };
  // Worked cases: "One\n\n\nTwo" splits into "One", "", "", "Two", and the empty run reaches 2 on
  // the third line. "1.35" has too few decimals to match, while "1.350000023841858" holds a digit,
  // a point and four digits.
  for (const auto& c : cases) {
    // Cautions are tracked per line. The two-line case names the same set once on each line and
    // gives no finding, while the same two sentences on one line are a set named twice.
    const QStringList findings = ReportTextFindings(QString::fromUtf8(c.text));
    // An empty expected finding means the text must be sound; any findings are printed with the
    // text to show which rule fired.
    if (*c.finding == '\0') {
      EXPECT_TRUE(findings.isEmpty()) << c.text << ": " << findings.join('\n').toStdString();
    } else {
      // ASSERT_EQ ends the test at the first case with a wrong count, so findings[0] is read only
      // when exactly one finding exists.
      ASSERT_EQ(findings.size(), 1) << c.text << ": " << findings.join('\n').toStdString();
      // For "the same cautions as the FSIQ" after only "the caution about hearing", the sets named
      // earlier hold no plural one, so the reference is reported.
      EXPECT_TRUE(findings[0].startsWith(QString::fromUtf8(c.finding))) << findings[0].toStdString();
    }
  }
}

}  // namespace
