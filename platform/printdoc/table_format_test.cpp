/*
 * Google Test checks for the table text parsers. A table of every format the report passes is
 * parsed and compared column by column. Further tests check totalWidth, the tolerated forms, the
 * error text for each kind of bad format, row splitting, and the one-shot split of format from
 * rows.
 */
#include "table_format.h"

#include <gtest/gtest.h>

#include "document_error.h"

namespace printdoc {
namespace {

// Short aliases keep the expected-column lists in kReportFormats to one line each.
constexpr auto L = HorizontalAlign::Left;
constexpr auto C = HorizontalAlign::Centre;
constexpr auto R = HorizontalAlign::Right;

// A format text and the ColumnSpec values it must parse to, in column order.
struct FormatCase {
  const char* format;
  std::vector<ColumnSpec> columns;
};

// Every table format that the Statistical report passes, header and body.
const FormatCase kReportFormats[] = {
    // IQ scores
    {"<+1440|^+900|^+900|^+1440|^+900|^+2160;",
     {{L, true, 1440}, {C, true, 900}, {C, true, 900}, {C, true, 1440}, {C, true, 900}, {C, true, 2160}}},
    {"<+1440|>+900|>+900|>+1440|>+900|<+2160;",
     {{L, true, 1440}, {R, true, 900}, {R, true, 900}, {R, true, 1440}, {R, true, 900}, {L, true, 2160}}},
    // Index scores: the header's first column has no "+"
    {"<3000|^+900|^+900|^+1530|^+900;",
     {{L, false, 3000}, {C, true, 900}, {C, true, 900}, {C, true, 1530}, {C, true, 900}}},
    {"<+3000|>+900|>+900|>+1530|>+900;",
     {{L, true, 3000}, {R, true, 900}, {R, true, 900}, {R, true, 1530}, {R, true, 900}}},
    // Subtest scores
    {"<+3600|^+1080|^+1080|^+720|^+1080;",
     {{L, true, 3600}, {C, true, 1080}, {C, true, 1080}, {C, true, 720}, {C, true, 1080}}},
    {"<+3600|>+1080|>+1080|>+720|>+1080;",
     {{L, true, 3600}, {R, true, 1080}, {R, true, 1080}, {R, true, 720}, {R, true, 1080}}},
    // Composite differences: the significance column centred in the body
    {"<+4500|^+780|^+780|^+780|^+900|^+1440;",
     {{L, true, 4500}, {C, true, 780}, {C, true, 780}, {C, true, 780}, {C, true, 900}, {C, true, 1440}}},
    {"<+4500|>+780|>+780|>+780|^+900|>+1440;",
     {{L, true, 4500}, {R, true, 780}, {R, true, 780}, {R, true, 780}, {C, true, 900}, {R, true, 1440}}},
    // Subtests against their mean
    {"<+2880|^+1080|^+1080|^+1080|^+1080|^+720|^+1440;",
     {{L, true, 2880}, {C, true, 1080}, {C, true, 1080}, {C, true, 1080}, {C, true, 1080}, {C, true, 720},
      {C, true, 1440}}},
    {"<+2880|>+1080|>+1080|>+1080|^+1080|^+720|>+1440;",
     {{L, true, 2880}, {R, true, 1080}, {R, true, 1080}, {R, true, 1080}, {C, true, 1080}, {C, true, 720},
      {R, true, 1440}}},
    // Digit span discrepancies and optional procedures
    {"<+3240|^+900|^+1800;", {{L, true, 3240}, {C, true, 900}, {C, true, 1800}}},
    {"<+3240|>+900|>+1800;", {{L, true, 3240}, {R, true, 900}, {R, true, 1800}}},
    {"<+3600|^+900|^+1440;", {{L, true, 3600}, {C, true, 900}, {C, true, 1440}}},
    {"<+3600|>+900|>+1440;", {{L, true, 3600}, {R, true, 900}, {R, true, 1440}}},
    // Raw-score pages
    {"<+3600|<+3240;", {{L, true, 3600}, {L, true, 3240}}},
    {"<+4320|>+2520;", {{L, true, 4320}, {R, true, 2520}}},
    {"+<5040|>+1800;", {{L, true, 5040}, {R, true, 1800}}},
    {"<+6840;", {{L, true, 6840}}},
    // Memory index, subtest and composite tables
    {"<+2720|^+1080|^+1080|^+1530|^+840|^+2200;",
     {{L, true, 2720}, {C, true, 1080}, {C, true, 1080}, {C, true, 1530}, {C, true, 840}, {C, true, 2200}}},
    {"<+2720|>+1080|>+1080|>+1530|>+840|<+2200;",
     {{L, true, 2720}, {R, true, 1080}, {R, true, 1080}, {R, true, 1530}, {R, true, 840}, {L, true, 2200}}},
    {"<+4320|^+1080|^+1080|^+1080;", {{L, true, 4320}, {C, true, 1080}, {C, true, 1080}, {C, true, 1080}}},
    {"<+4320|>+1080|>+1080|>+1080;", {{L, true, 4320}, {R, true, 1080}, {R, true, 1080}, {R, true, 1080}}},
    {"<+4320|^+1080|^+1080;", {{L, true, 4320}, {C, true, 1080}, {C, true, 1080}}},
    {"<+4320|>+1080|>+1080;", {{L, true, 4320}, {R, true, 1080}, {R, true, 1080}}},
    {"<+3600|^+1080|^+1080|^+1080;", {{L, true, 3600}, {C, true, 1080}, {C, true, 1080}, {C, true, 1080}}},
    {"<+3600|>+1080|>+1080|>+1080;", {{L, true, 3600}, {R, true, 1080}, {R, true, 1080}, {R, true, 1080}}},
    // Supplemental scores: four header columns over six body columns
    {"<+3600|^+900|^+1800|^+1800;", {{L, true, 3600}, {C, true, 900}, {C, true, 1800}, {C, true, 1800}}},
    {"<+3600|>+900|>+900|>+900|>+900|>+900;",
     {{L, true, 3600}, {R, true, 900}, {R, true, 900}, {R, true, 900}, {R, true, 900}, {R, true, 900}}},
    // Differences and ability-memory tables
    {"<+4140|^+900|^+900|^+900|^+900|^+1440;",
     {{L, true, 4140}, {C, true, 900}, {C, true, 900}, {C, true, 900}, {C, true, 900}, {C, true, 1440}}},
    {"<+4140|>+900|>+900|>+900|^+900|>+1440;",
     {{L, true, 4140}, {R, true, 900}, {R, true, 900}, {R, true, 900}, {C, true, 900}, {R, true, 1440}}},
    {"<+2640|^+900|^+900|^+900|^+900|^+900|^+1440;",
     {{L, true, 2640}, {C, true, 900}, {C, true, 900}, {C, true, 900}, {C, true, 900}, {C, true, 900},
      {C, true, 1440}}},
    {"<+2640|>+900|>+900|>+900|>+900|^+900|>+1440;",
     {{L, true, 2640}, {R, true, 900}, {R, true, 900}, {R, true, 900}, {R, true, 900}, {C, true, 900},
      {R, true, 1440}}},
    {"<+2640|^+900|^+900|^+900|^+900|^+1440;",
     {{L, true, 2640}, {C, true, 900}, {C, true, 900}, {C, true, 900}, {C, true, 900}, {C, true, 1440}}},
    {"<+2640|>+900|>+900|>+900|^+900|>+1440;",
     {{L, true, 2640}, {R, true, 900}, {R, true, 900}, {R, true, 900}, {C, true, 900}, {R, true, 1440}}},
    // Running page header: widths without marks or "+" in the first column
    {"3360|^3360|>3360;", {{L, false, 3360}, {C, false, 3360}, {R, false, 3360}}},
};

TEST(TableFormat, ParsesEveryFormatOfTheReport) {
  for (const FormatCase& test : kReportFormats) {
    // SCOPED_TRACE tags each failure with its format. The whole vectors are compared using
    // ColumnSpec's defaulted ==.
    SCOPED_TRACE(test.format);
    EXPECT_EQ(parseTableFormat(QString::fromLatin1(test.format)).columns, test.columns);
  }
}

TEST(TableFormat, TotalWidthAddsTheColumns) {
  // 1440 + 900 + 900 + 1440 + 900 + 2160 = 7740.
  EXPECT_EQ(parseTableFormat("<+1440|^+900|^+900|^+1440|^+900|^+2160;").totalWidth(), 7740);
  // The supplemental header and body cover the same width.
  EXPECT_EQ(parseTableFormat("<+3600|^+900|^+1800|^+1800;").totalWidth(),
            parseTableFormat("<+3600|>+900|>+900|>+900|>+900|>+900;").totalWidth());
}

TEST(TableFormat, ToleratesAMissingSemicolonAndBlanksAroundSpecs) {
  // The outer blanks and the missing ";" are accepted, and each spec is trimmed. ">200" has no
  // "+", so it does not wrap.
  EXPECT_EQ(parseTableFormat(" <+100 | >200 ").columns,
            (std::vector<ColumnSpec>{{L, true, 100}, {R, false, 200}}));
}

// Each bad format must throw a DocumentError whose description contains `mentions`, which is
// either a phrase or the quoted spec. "<+100||>200;" fails on its empty middle spec, quoted as "".
// "<+10x0;" fails because its width does not convert. "<100;>200;" has a second ";".
TEST(TableFormat, RejectsMalformedFormatsNamingTheSpec) {
  struct Bad {
    const char* format;
    const char* mentions;
  };
  const Bad kBad[] = {
      {"", "empty"},           {";", "empty"},
      {"<+100||>200;", "\"\""}, {"<+;", "\"<+\""},
      {"<<100;", "two alignment marks"}, {"++<100;", "two \"+\""},
      {"<+10x0;", "\"<+10x0\""}, {"*100;", "unknown character"},
      {"<+0;", "width of 0"},  {"<100;>200;", "after its"},
  };
  for (const Bad& bad : kBad) {
    SCOPED_TRACE(bad.format);
    try {
      parseTableFormat(QString::fromLatin1(bad.format));
      // This is reached only when nothing was thrown. Any exception other than DocumentError
      // leaves the loop and fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const DocumentError& error) {
      EXPECT_TRUE(error.description().contains(QString::fromLatin1(bad.mentions))) << error.what();
    }
  }
}

// Unlike format specs, cell texts keep their blanks, so padding such as "Raw Score            "
// arrives unchanged. A trailing "" cell after the last "|" stays, and "" gives no rows at all.
TEST(TableRows, SplitsRowTextsOfTheReport) {
  struct RowCase {
    const char* text;
    std::vector<QStringList> rows;
  };
  const RowCase kRows[] = {
      {"Scale|Sum of SS|IQ Score|95% Conf. Interval|PR|Qualitative Description;",
       {{"Scale", "Sum of SS", "IQ Score", "95% Conf. Interval", "PR", "Qualitative Description"}}},
      {" |Sum of SS|Index Score|95% Conf. Interval|PR;",
       {{" ", "Sum of SS", "Index Score", "95% Conf. Interval", "PR"}}},
      {"  |  |  ;", {{"  ", "  ", "  "}}},
      {"Subtest|Raw Score            ;", {{"Subtest", "Raw Score            "}}},
      {"LOGICAL MEMORY I| | |;", {{"LOGICAL MEMORY I", " ", " ", ""}}},
      {"      See section 17| ;", {{"      See section 17", " "}}},
      // The one-cell row of the second raw-score page has no closing ";".
      {"Name: Jane Doe", {{"Name: Jane Doe"}}},
      {"a|b;c|d;", {{"a", "b"}, {"c", "d"}}},
      {"", {}},
  };
  for (const RowCase& test : kRows) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(splitTableRows(QString::fromLatin1(test.text)), test.rows);
  }
}

TEST(OneShotTable, SplitsTheFormatFromTheRows) {
  // The row starts straight after the format's ";". Three columns of 3360 add to 10080.
  const OneShotTable table = parseOneShotTable("3360|^3360|>3360;Jane Doe|03/07/2024|Page 2;");
  EXPECT_EQ(table.format.columns.size(), 3u);
  EXPECT_EQ(table.format.totalWidth(), 10080);
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0], (QStringList{"Jane Doe", "03/07/2024", "Page 2"}));

  // A format with nothing after it gives no rows.
  EXPECT_TRUE(parseOneShotTable("<+100;").rows.empty());
  // The format "<+x;" fails before its row text is looked at.
  EXPECT_THROW(parseOneShotTable("<+x;a;"), DocumentError);
}

}  // namespace
}  // namespace printdoc
