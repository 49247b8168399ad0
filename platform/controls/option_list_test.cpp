/*
 * Tests the option list and the row beneath it: choosing by value, by index and by user click,
 * counting clicked signals, refusing indexes outside the list, and laying buttons out beside
 * another widget or in a shared grid.
 */
#include "option_list.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <stdexcept>

#include "option_button_row.h"
#include "qt_test_app.h"

namespace {

// Index 3 holds a single space, which tests exact text matching.
const QStringList kMaritalItems = {"single", "married", "divorced", " ", "unknown"};

TEST(OptionList, StartsWithNothingChosen) {
  OptionList list("Marital Status", kMaritalItems);
  EXPECT_EQ(list.value(), "");
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.title(), "Marital Status");
  EXPECT_EQ(list.itemText(3), " ");
}

struct SetCase {
  const char* value;  // nullptr: set ListIndex instead
  int index;
  int expectedIndex;
  const char* expectedValue;
};

TEST(OptionList, SettingValueOrListIndexChoosesAndRaisesClick) {
  const SetCase cases[] = {
      {nullptr, 2, 2, "divorced"},
      {nullptr, -1, -1, ""},
      {"married", 0, 1, "married"},
      {" ", 0, 3, " "},
      {"Unknown", 0, -1, ""},  // texts match exactly, letter case included
      {"", 0, -1, ""},
  };
  for (const SetCase& c : cases) {
    OptionList list("", kMaritalItems);
    // Each case starts with index 4 chosen, so both clearing and choosing change the choice.
    list.setListIndex(4);
    QSignalSpy clicks(&list, &OptionList::clicked);
    if (c.value != nullptr) {
      list.setValue(c.value);
    } else {
      list.setListIndex(c.index);
    }
    EXPECT_EQ(list.listIndex(), c.expectedIndex);
    EXPECT_EQ(list.value(), c.expectedValue);
    // Every path raises exactly one click: choose() through the row, or setListIndex itself for -1
    // and for a text that no item has.
    EXPECT_EQ(clicks.count(), 1);
  }
}

TEST(OptionList, IndexOutsideTheListIsRefused) {
  OptionList list("", kMaritalItems);
  list.setListIndex(1);
  QSignalSpy clicks(&list, &OptionList::clicked);
  try {
    list.setListIndex(5);
    FAIL() << "index 5 taken";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Invalid index.");
  }
  EXPECT_THROW(list.setListIndex(-2), std::out_of_range);
  // The index is checked before any button changes, so the choice stays at 1 and no click is
  // raised.
  EXPECT_EQ(list.listIndex(), 1);
  EXPECT_EQ(clicks.count(), 0);
}

TEST(OptionList, UserClickChoosesTheItemAndRaisesClick) {
  OptionList list("", kMaritalItems);
  QSignalSpy clicks(&list, &OptionList::clicked);
  // click() reaches the group's idClicked, which the row passes on and the list passes on again.
  list.itemButton(4)->click();
  EXPECT_EQ(list.value(), "unknown");
  EXPECT_EQ(clicks.count(), 1);
  list.itemButton(0)->click();
  EXPECT_EQ(list.listIndex(), 0);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(OptionButtonRow, ShowsOneOrNoButtonChosen) {
  OptionButtonRow row({"No", "Mild", "Significant", "Unknown"});
  QSignalSpy clicks(&row, &OptionButtonRow::clicked);
  EXPECT_FALSE(row.chosen().has_value());

  row.choose(1);
  EXPECT_EQ(row.chosen(), 1);
  row.button(3)->click();
  EXPECT_EQ(row.chosen(), 3);
  EXPECT_FALSE(row.button(1)->isChecked());
  ASSERT_EQ(clicks.count(), 2);
  // The second signal carries index 3 as its argument.
  EXPECT_EQ(clicks.at(1).at(0).toInt(), 3);

  row.clearChoice();
  EXPECT_FALSE(row.chosen().has_value());
  EXPECT_EQ(clicks.count(), 2);  // clearing is not a click
  // Index 4 is outside a four-button row, so the call throws and nothing gets chosen.
  EXPECT_THROW(row.choose(4), std::out_of_range);
  EXPECT_FALSE(row.chosen().has_value());
}

TEST(OptionList, AWidgetOnAnItemsLineStandsAfterItsButton) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* list = new OptionList("Marital Status", kMaritalItems, &window);
  layout->addWidget(list);
  auto* other = new QLineEdit;
  list->setItemWidget(3, other);
  window.show();

  QRadioButton* blank = list->itemButton(3);
  const QRect button(blank->mapTo(&window, QPoint(0, 0)), blank->size());
  const QRect box(other->mapTo(&window, QPoint(0, 0)), other->size());
  // The box starts to the right of the button and spans the button's vertical centre, so both
  // stand on one line.
  EXPECT_GE(box.left(), button.right());
  EXPECT_TRUE(box.top() <= button.center().y() && button.center().y() <= box.bottom());
  // Inserting the nested line into the list's layout makes the box a descendant of the list.
  EXPECT_TRUE(list->isAncestorOf(other));
  blank->click();
  EXPECT_EQ(list->listIndex(), 3);
}

TEST(OptionButtonRow, ButtonsPlacedInAnotherGridStillChooseOneAndShowCaptionsOrNot) {
  QWidget frame;
  auto* grid = new QGridLayout(&frame);
  auto* row = new OptionButtonRow({"No", "Ocassionally", "Frequently", "unknown"}, Qt::Horizontal, &frame);
  // Places the four buttons in grid row 1, columns 1 to 4.
  for (int i = 0; i < row->count(); ++i) row->placeButton(i, grid, 1, i + 1, Qt::AlignHCenter);
  row->setCaptionsShown(false);
  frame.show();

  // Once every button has been placed in the grid, the row hides itself.
  EXPECT_FALSE(row->isVisible());
  EXPECT_EQ(grid->itemAtPosition(1, 2)->widget(), row->button(1));
  EXPECT_EQ(row->button(1)->text(), "");
  EXPECT_EQ(row->caption(1), "Ocassionally");
  QSignalSpy clicks(row, &OptionButtonRow::clicked);
  row->button(2)->click();
  row->choose(1);
  EXPECT_EQ(row->chosen(), 1);
  EXPECT_FALSE(row->button(2)->isChecked());
  // Both the user click and choose() count, and the buttons stay exclusive across the grid.
  EXPECT_EQ(clicks.count(), 2);
  row->setCaptionsShown(true);
  EXPECT_EQ(row->button(3)->text(), "unknown");
}

}  // namespace
