#include "check_list.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "qt_test_app.h"

namespace {

const QStringList kItems = {"academic problems", "learning problems", "attention problems", " "};

TEST(CheckList, ValueIsTheMaskOfTheTickedItemsAndRaisesClick) {
  CheckList list("School-Related Problems", kItems);
  QSignalSpy clicks(&list, &CheckList::clicked);
  EXPECT_EQ(list.value(), 0u);

  list.setValue(0b1010);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(list.selected(0));
  EXPECT_TRUE(list.selected(1));
  EXPECT_FALSE(list.selected(2));
  EXPECT_TRUE(list.selected(3));
  EXPECT_EQ(list.value(), 0b1010u);

  list.setValue(0xFFFFFFFF);  // bits beyond the last item are dropped
  EXPECT_EQ(list.value(), 0b1111u);
  list.setValue(0);
  EXPECT_EQ(list.value(), 0u);
  EXPECT_EQ(clicks.count(), 3);
}

TEST(CheckList, SelectedTicksOneItemWithoutAClick) {
  CheckList list("", kItems);
  QSignalSpy clicks(&list, &CheckList::clicked);
  list.setSelected(2, true);
  list.setSelected(0, true);
  list.setSelected(2, false);
  EXPECT_EQ(list.value(), 0b0001u);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_THROW(list.setSelected(4, true), std::out_of_range);
  EXPECT_EQ(list.itemCaption(1), "learning problems");
}

TEST(CheckList, FocusComesWithNoItemUnderTheCursorAndIsAnnounced) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QLineEdit(&window);
  auto* list = new CheckList("", kItems, &window);
  layout->addWidget(before);
  layout->addWidget(list);
  window.show();
  QApplication::setActiveWindow(&window);
  before->setFocus();
  QSignalSpy focus(list, &CheckList::gotFocus);

  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus.count(), 1);
  EXPECT_EQ(list->listIndex(), -1);

  list->setListIndex(1);
  before->setFocus();
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus.count(), 2);
  EXPECT_EQ(list->listIndex(), 1);  // the item under the cursor stays when the focus comes back
}

TEST(CheckList, UserTickRaisesClickAndSetsTheItemUnderTheCursor) {
  QWidget window;
  auto* list = new CheckList("", kItems, &window);
  window.show();
  QApplication::setActiveWindow(&window);
  QSignalSpy clicks(list, &CheckList::clicked);
  list->setFocus();
  list->setListIndex(2);
  QTest::keyClick(list->findChild<QListWidget*>(), Qt::Key_Space);
  EXPECT_EQ(list->listIndex(), 2);
  EXPECT_EQ(list->value(), 0b0100u);
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
