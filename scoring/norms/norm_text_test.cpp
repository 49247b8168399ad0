/*
 * Tests the shared norm text rules on small literal inputs: line breaking, header search, word
 * splitting, and integer and decimal conversion with their missing and saturating cases. Plain
 * decimals are checked against std::from_chars, so the quick path must give the very same double.
 */
#include "norms/norm_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "core/missing.h"

namespace {

// Reads the cursor to its end, collecting each non-empty line it gives.
std::vector<std::string> AllLines(NormTextCursor& cursor) {
  std::vector<std::string> lines;
  while (const auto line = cursor.NextLine()) lines.emplace_back(*line);
  return lines;
}

TEST(NormText, LinesBreakAtRunsOfCrAndLf) {
  // Leading breaks are skipped, each run of CR and LF is a single break, and trailing blanks stay
  // part of their line, as in "three  ".
  NormTextCursor cursor("\r\none\r\n\r\ntwo\n\n\rthree  \rfour");
  EXPECT_EQ(AllLines(cursor), (std::vector<std::string>{"one", "two", "three  ", "four"}));
  NormTextCursor empty("");
  EXPECT_FALSE(empty.NextLine());
}

TEST(NormText, HeaderIsTheFirstOccurrenceAndItsLineIsPassedOver) {
  NormTextCursor cursor("title\r\nleft HEAD right\r\nrow 1\r\nHEAD again\r\nrow 2");
  ASSERT_TRUE(cursor.SkipPastHeader("HEAD"));
  EXPECT_EQ(cursor.NextLine(), "row 1");
  // A later search starts where reading stands.
  ASSERT_TRUE(cursor.SkipPastHeader("HEAD"));
  EXPECT_EQ(cursor.NextLine(), "row 2");
  EXPECT_FALSE(cursor.SkipPastHeader("HEAD"));
  // The search begins where the cursor stands, past "row 1", so that earlier text is not found
  // again.
  EXPECT_FALSE(cursor.SkipPastHeader("row 1")) << "already read";

  NormTextCursor last("rows\nHEAD");
  ASSERT_TRUE(last.SkipPastHeader("HEAD"));
  EXPECT_FALSE(last.NextLine());
  // Headers are case-sensitive and may hold TABs.
  NormTextCursor tabs("SUBTEST .15 .05\nSUBTEST\t.15\t.05\nrow");
  ASSERT_TRUE(tabs.SkipPastHeader("SUBTEST\t.15\t.05"));
  EXPECT_EQ(tabs.NextLine(), "row");
  NormTextCursor letterCase("obs\nrow");
  EXPECT_FALSE(letterCase.SkipPastHeader("OBS"));
}

TEST(NormText, WordsAreSeparatedByBlanksAndTabs) {
  NormRow row("  a\t\tb  c\t");
  EXPECT_EQ(row.NextWord(), "a");
  row.SkipWords(1);
  EXPECT_EQ(row.NextWord(), "c");
  EXPECT_FALSE(row.NextWord());
  row.SkipWords(3);
  EXPECT_FALSE(row.NextWord());
}

TEST(NormText, IntegerWords) {
  // "7x" gives its leading 7, "x7" and "." begin with no number and give MISSING, "99999999999"
  // saturates at the 32-bit maximum, and the eighth read finds no word.
  NormRow row("12 -3 +4 7x x7 . 99999999999");
  const int32_t expected[] = {12, -3, 4, 7, MISSING, MISSING, 2147483647, MISSING};
  for (int32_t value : expected) EXPECT_EQ(row.NextInteger(), value);
}

TEST(NormText, MissingDecimalsRepeatThePreviousOrReadZero) {
  // "abc" converts to 0.0 and becomes the previous value, so the absent third word repeats 0.0,
  // not 1.5.
  NormRow repeat("1.5 abc");
  EXPECT_DOUBLE_EQ(repeat.NextDecimal(), 1.5);
  EXPECT_DOUBLE_EQ(repeat.NextDecimal(), 0.0) << "a word that is no number";
  EXPECT_DOUBLE_EQ(repeat.NextDecimal(), 0.0) << "repeats the previous word's value";

  NormRow first("");
  EXPECT_DOUBLE_EQ(first.NextDecimal(), 0.0) << "nothing to repeat";

  NormRow zero("2.25");
  EXPECT_DOUBLE_EQ(zero.NextDecimal(MissingDecimal::kZero), 2.25);
  EXPECT_DOUBLE_EQ(zero.NextDecimal(MissingDecimal::kZero), 0.0);

  NormRow missing("2.25");
  EXPECT_DOUBLE_EQ(missing.NextDecimal(MissingDecimal::kMissing), 2.25);
  EXPECT_EQ(missing.NextDecimal(MissingDecimal::kMissing), MISSING_DOUBLE);

  // The third "." is read without dotIsMissing and converts as a non-number to 0.0, while ".5"
  // opens with a point and a digit and gives 0.5.
  NormRow dots(". 3 . .5");
  EXPECT_EQ(dots.NextDecimal(MissingDecimal::kRepeatPrevious, true), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(dots.NextDecimal(MissingDecimal::kRepeatPrevious, true), 3.0);
  EXPECT_DOUBLE_EQ(dots.NextDecimal(), 0.0) << "a dot is only missing where the format says so";
  EXPECT_DOUBLE_EQ(dots.NextDecimal(MissingDecimal::kRepeatPrevious, true), 0.5);
}

TEST(NormText, DecimalWords) {
  // "2e" and "2,5" keep their leading number, "inf" and "nan" are turned away before from_chars,
  // and "1e999" is out of range and gives 0.0.
  const struct {
    const char* word;
    double value;
  } cases[] = {
      {"12.5", 12.5}, {"-3", -3.0},   {"+4.25", 4.25}, {".5", 0.5},     {"5.", 5.0},
      {"1e2", 100.0}, {"2e", 2.0},    {"12-15", 12.0}, {"2,5", 2.0},    {"", 0.0},
      {"abc", 0.0},   {".", 0.0},     {"-", 0.0},      {"inf", 0.0},    {"nan", 0.0},
      {"1e999", 0.0}, {"--1", 0.0},   {"<1", 0.0},     {"0x10", 0.0},   {"-.25", -0.25},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDecimalWord(c.word), c.value) << '"' << c.word << '"';
}

TEST(NormText, PlainDecimalsConvertExactly) {
  // The quick conversion of plain words gives the very double the full conversion gives.
  for (const char* word : {"0.29", "0.1", "99.99", "1.15", "12345.6789", "0.000001", "123456789012.345",
                           "999999999999999", "3.", ".7", "1234567890123456", "2.675"}) {
    // 1234567890123456 has 16 digits, so it leaves the quick path, and the fallback must agree as
    // well.
    double full = 0.0;
    const std::string_view text(word);
    std::from_chars(text.data(), text.data() + text.size(), full);
    EXPECT_EQ(ParseDecimalWord(word), full) << word;
    NormRow row(word);
    EXPECT_EQ(row.NextDecimal(), full) << word;
  }
}

TEST(NormText, LongIntegerWordsSaturate) {
  // 1234567890 has ten digits and passes the short path to ParseLeadingInteger; "000000000012"
  // does too once its nine zeros run out, and still gives 12.
  NormRow row("123456789 1234567890 -2147483648 2147483648 000000000012");
  const int32_t expected[] = {123456789, 1234567890, -2147483647 - 1, 2147483647, 12};
  for (int32_t value : expected) EXPECT_EQ(row.NextInteger(), value);
}

TEST(NormText, CountWords) {
  EXPECT_EQ(CountNormWords(""), 0);
  EXPECT_EQ(CountNormWords(" \t "), 0);
  EXPECT_EQ(CountNormWords("-4 23"), 2);
  EXPECT_EQ(CountNormWords("\ta\t\tb c \t"), 3);
}

TEST(NormText, AfterTabsCountsEveryTab) {
  EXPECT_EQ(AfterTabs("label\tvalues here", 1), "values here");
  EXPECT_EQ(AfterTabs("a\t\tc\td", 2), "c\td") << "an empty field counts";
  EXPECT_EQ(AfterTabs("a\tb\t", 2), "");
  EXPECT_FALSE(AfterTabs("no tab at all", 1));
  EXPECT_FALSE(AfterTabs("one\ttab", 2));
  EXPECT_EQ(AfterTabs("x", 0), "x");
}

}  // namespace
