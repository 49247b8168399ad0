/*
 * Tests the score box by typing keys and by setEntry, and compares the shown text, "_" included,
 * with the entry of digits alone.
 */
#include "score_box.h"

#include <QTest>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

struct EntryCase {
  int digits;
  const char* keys;
  const char* shown;
  const char* entry;
};

TEST(ScoreBox, EntryIsTheDigitsTypedAndTheBoxShowsUnderscoresForTheRest) {
  const EntryCase cases[] = {
      {2, "", "__", ""},
      {2, "5", "5_", "5"},
      {2, "12", "12", "12"},
      {2, "123", "12", "12"},
      {2, "a", "__", ""},
      {2, "-5", "5_", "5"},
      {2, "7x", "7_", "7"},
      {2, "1.5", "15", "15"},
      {3, "133", "133", "133"},
      {3, "5", "5__", "5"},
      {3, "45", "45_", "45"},
  };
  for (const EntryCase& c : cases) {
    ScoreBox box(c.digits);
    // Typing starts at the first position; keys that are not digits are dropped, so "-5" and "1.5"
    // keep only their digits.
    box.setCursorPosition(0);
    QTest::keyClicks(&box, c.keys);
    EXPECT_EQ(box.shownText(), c.shown) << c.keys;
    EXPECT_EQ(box.entry(), c.entry) << c.keys;
  }
}

TEST(ScoreBox, ClearingTheBoxGivesTheEmptyEntry) {
  ScoreBox box;
  box.setEntry("12");
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.entry(), "");
  EXPECT_EQ(box.shownText(), "__");
}

TEST(ScoreBox, SetEntryShowsTheLeadingDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"7", "7_"}, {"7_", "7_"}, {"12", "12"}, {"", "__"}, {"___", "__"}, {"-1", "__"}, {" 9 ", "9_"}, {"345", "34"},
  };
  for (const auto& [text, shown] : cases) {
    ScoreBox box;
    // Surrounding spaces are trimmed first, so " 9 " shows "9_", and "345" is cut to "34".
    box.setEntry(text);
    EXPECT_EQ(box.shownText(), shown) << text;
  }
  EXPECT_EQ(ScoreBox(3).digits(), 3);
  // Any digit count other than 3 becomes 2.
  EXPECT_EQ(ScoreBox(7).digits(), 2);
}

}  // namespace
