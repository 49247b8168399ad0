/*
 * Tests the date box through typed keys, setDateText and setFieldOrder, and checks the shown text
 * with "_" included. Each table pairs a starting order and an input with the expected text. The
 * order tests move a date between every pair of orders, including partly typed and empty dates,
 * and the signal test counts textChanged across an order switch.
 */
#include "date_box.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

constexpr DateFieldOrder MDY = DateFieldOrder::MonthDayYear;
constexpr DateFieldOrder DMY = DateFieldOrder::DayMonthYear;
constexpr DateFieldOrder YMD = DateFieldOrder::YearMonthDay;

struct TypingCase {
  DateFieldOrder order;
  const char* keys;
  const char* shown;
};

TEST(DateBox, TypedDigitsFillThePositionsAndSkipTheSlashes) {
  const TypingCase cases[] = {
      {MDY, "", "__/__/____"},
      {YMD, "", "____/__/__"},
      {MDY, "1", "1_/__/____"},
      {MDY, "12251990", "12/25/1990"},
      {MDY, "12/25/1990", "12/25/1990"},
      {DMY, "2512199", "25/12/199_"},
      {YMD, "19901225", "1990/12/25"},
      {MDY, "1a2-", "12/__/____"},  // only digits go in
      {MDY, "122519901", "12/25/1990"},  // nothing beyond the last position
  };
  for (const TypingCase& c : cases) {
    DateBox box;
    // For MDY this returns at once, since a new box already has that order.
    box.setFieldOrder(c.order);
    // Typing starts at the first position, so the keys fill the box from the left.
    box.setCursorPosition(0);
    QTest::keyClicks(&box, c.keys);
    EXPECT_EQ(box.dateText(), c.shown) << c.keys;
  }
}

struct OrderCase {
  DateFieldOrder from;
  const char* typed;
  DateFieldOrder to;
  const char* shown;
};

TEST(DateBox, ChangingTheFieldOrderMovesEachFieldSoDayAndMonthNeverSwap) {
  const OrderCase cases[] = {
      {MDY, "03/04/2001", DMY, "04/03/2001"},
      {MDY, "03/04/2001", YMD, "2001/03/04"},
      {DMY, "04/03/2001", MDY, "03/04/2001"},
      {DMY, "04/03/2001", YMD, "2001/03/04"},
      {YMD, "2001/03/04", MDY, "03/04/2001"},
      {YMD, "2001/03/04", DMY, "04/03/2001"},
      {MDY, "1_/__/19__", YMD, "19__/1_/__"},  // a partly typed date keeps every digit where it was
      {MDY, "_2/3_/____", DMY, "3_/_2/____"},
      {MDY, "__/__/____", YMD, "____/__/__"},
      {YMD, "____/__/__", DMY, "__/__/____"},
      {MDY, "12/25/1990", MDY, "12/25/1990"},
  };
  for (const OrderCase& c : cases) {
    DateBox box;
    box.setFieldOrder(c.from);
    box.setDateText(c.typed);
    // Checks that setDateText reproduced the typed text, so a failure further down points at the
    // order change.
    ASSERT_EQ(box.dateText(), c.typed);
    box.setFieldOrder(c.to);
    EXPECT_EQ(box.dateText(), c.shown) << c.typed;
    EXPECT_EQ(box.fieldOrder(), c.to);
  }
}

TEST(DateBox, AReorderedTextTooShortForAFieldLeavesItUntyped) {
  // From "12/2" the month "12" moves to positions 5-6, the day "2" is padded to "2_" at 8-9, and
  // the missing year stays "____".
  EXPECT_EQ(DateBox::reorderedText("12/2", MDY, YMD), "____/12/2_");
  EXPECT_EQ(DateBox::reorderedText("", DMY, MDY), "__/__/____");
  EXPECT_EQ(DateBox::reorderedText("14/05/1980", DMY, YMD), "1980/05/14");
}

TEST(DateBox, GoingThroughEveryOrderBringsTheSameDateBack) {
  DateBox box;
  box.setDateText("11/30/1947");
  box.setFieldOrder(YMD);
  box.setFieldOrder(DMY);
  // The three switches pass through every order and come back to MDY with each field in place.
  box.setFieldOrder(MDY);
  EXPECT_EQ(box.dateText(), "11/30/1947");
}

TEST(DateBox, OrderChangeAnnouncesOneChangeOnlyWhenTheTextChanges) {
  DateBox box;
  box.setDateText("11/30/1947");
  QSignalSpy changes(&box, &QLineEdit::textChanged);
  // The mask swap and the digit-by-digit inserts are silenced, so only the final change is
  // announced.
  box.setFieldOrder(DMY);
  EXPECT_EQ(changes.count(), 1);

  DateBox empty;
  QSignalSpy none(&empty, &QLineEdit::textChanged);
  // An empty box shows the same empty text before and after the switch, so no signal is raised.
  empty.setFieldOrder(YMD);
  EXPECT_EQ(none.count(), 0);
}

TEST(DateBox, SetTextPutsEachDigitInItsOwnPosition) {
  const std::pair<const char*, const char*> cases[] = {
      {"12/25/1990", "12/25/1990"},
      {"_2/__/1990", "_2/__/1990"},
      {"__/__/____", "__/__/____"},
      {"", "__/__/____"},
      {"1x/2y/19z0", "1_/2_/19_0"},
      {"12/25/19901234", "12/25/1990"},
  };
  for (const auto& [text, shown] : cases) {
    DateBox box;
    box.setDateText(text);
    EXPECT_EQ(box.dateText(), shown) << text;
  }
  EXPECT_EQ(DateBox::emptyText(MDY), "__/__/____");
  EXPECT_EQ(DateBox::emptyText(DMY), "__/__/____");
  EXPECT_EQ(DateBox::emptyText(YMD), "____/__/__");
}

}  // namespace
