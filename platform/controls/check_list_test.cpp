/*
 * Exercises CheckList on four items, the last a blank line for another box: the tick mask and its
 * clicks, single ticks without clicks, focus arrival, a keyboard tick, widgets on lines and an
 * overlay over a line. Focus and mouse cases show a real window and make it active first.
 */
#include "check_list.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "qt_test_app.h"

namespace {

const QStringList kSchoolProblemItems = {"academic problems", "learning problems", "attention problems", " "};

TEST(CheckList, ValueIsTheMaskOfTheTickedItemsAndRaisesClick) {
  CheckList list("School-Related Problems", kSchoolProblemItems);
  QSignalSpy clicks(&list, &CheckList::clicked);
  EXPECT_EQ(list.value(), 0u);

  // 0b1010 ticks items 1 and 3.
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
  // Three setValue calls, three clicks.
  EXPECT_EQ(clicks.count(), 3);
}

TEST(CheckList, SelectedTicksOneItemWithoutAClick) {
  CheckList list("", kSchoolProblemItems);
  QSignalSpy clicks(&list, &CheckList::clicked);
  list.setSelected(2, true);
  list.setSelected(0, true);
  list.setSelected(2, false);
  EXPECT_EQ(list.value(), 0b0001u);
  EXPECT_EQ(clicks.count(), 0);
  // 4 equals the item count, one past the last index.
  EXPECT_THROW(list.setSelected(4, true), std::out_of_range);
  EXPECT_EQ(list.itemCaption(1), "learning problems");
}

TEST(CheckList, FocusComesWithNoItemUnderTheCursorAndIsAnnounced) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QLineEdit(&window);
  auto* list = new CheckList("", kSchoolProblemItems, &window);
  layout->addWidget(before);
  layout->addWidget(list);
  window.show();
  // Focus events only arrive in an active window.
  QApplication::setActiveWindow(&window);
  before->setFocus();
  QSignalSpy focus(list, &CheckList::gotFocus);

  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus.count(), 1);
  EXPECT_EQ(list->listIndex(), -1);

  // An item made current before leaving stays current on return.
  list->setListIndex(1);
  before->setFocus();
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(focus.count(), 2);
  EXPECT_EQ(list->listIndex(), 1);  // the item under the cursor stays when the focus comes back
}

TEST(CheckList, UserTickRaisesClickAndSetsTheItemUnderTheCursor) {
  QWidget window;
  auto* list = new CheckList("", kSchoolProblemItems, &window);
  window.show();
  QApplication::setActiveWindow(&window);
  QSignalSpy clicks(list, &CheckList::clicked);
  list->setFocus();
  list->setListIndex(2);
  // Space ticks the current item and counts as a user tick.
  QTest::keyClick(list->findChild<QListWidget*>(), Qt::Key_Space);
  EXPECT_EQ(list->listIndex(), 2);
  EXPECT_EQ(list->value(), 0b0100u);
  EXPECT_EQ(clicks.count(), 1);
}

TEST(CheckList, WidgetsOnItemLinesStandBesideTheirItems) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* list = new CheckList("", kSchoolProblemItems, &window);
  layout->addWidget(list);
  auto* other = new QLineEdit;
  auto* first = new QCheckBox;
  auto* second = new QCheckBox;
  // The line edit on the blank item takes the default place after the text.
  list->setItemWidget(3, other);
  list->setItemWidget(0, first, CheckList::ItemWidgetPlace::RightEdge);
  list->setItemWidget(1, second, CheckList::ItemWidgetPlace::RightEdge);
  window.resize(400, 300);
  window.show();
  QApplication::setActiveWindow(&window);

  auto* view = list->findChild<QListWidget*>();
  for (const auto& [item, widget] : {std::pair{3, static_cast<QWidget*>(other)}, {0, first}, {1, second}}) {
    const QRect line = view->visualItemRect(view->item(item));
    EXPECT_TRUE(widget->isVisible()) << item;
    EXPECT_TRUE(line.contains(widget->geometry().center())) << item;
    EXPECT_GE(line.height(), widget->sizeHint().height()) << item << ": the line grows to the widget";
  }
  // RightEdge widgets of the same size line up.
  EXPECT_EQ(first->x(), second->x());
  EXPECT_GT(other->width(), 100) << "the other box fills the line after the blank item";

  // A widget on a line belongs to the list: disabled with it, and it takes its own clicks.
  list->setEnabled(false);
  EXPECT_FALSE(other->isEnabled());
  list->setEnabled(true);
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_TRUE(first->isChecked());
  // The click goes to the check box, not to the item beneath it.
  EXPECT_EQ(list->value(), 0u);
}

TEST(CheckList, AnOverlayCoversItsItemAndStaysUsableWhileTheListIsDisabled) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLineEdit);
  auto* list = new CheckList("Diagnosed", kSchoolProblemItems, &window);
  layout->addWidget(list);
  auto* overlay = new QCheckBox(QStringLiteral("none of these"));
  list->setItemOverlay(0, overlay);
  window.resize(400, 300);
  window.show();
  QApplication::setActiveWindow(&window);

  auto* view = list->findChild<QListWidget*>();
  const QRect line = view->visualItemRect(view->item(0));
  // The overlay's geometry is in window coordinates, since the window is the group box's parent.
  EXPECT_EQ(overlay->geometry(), QRect(view->viewport()->mapTo(&window, line.topLeft()), line.size()));
  list->setEnabled(false);
  EXPECT_TRUE(overlay->isEnabled());
  EXPECT_TRUE(overlay->isVisible());
  // Clicks near the left, on the check box's indicator.
  QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(8, overlay->height() / 2));
  EXPECT_TRUE(overlay->isChecked());
  // Hiding the group box must hide its sibling overlay too.
  list->hide();
  EXPECT_FALSE(overlay->isVisible());
}

}  // namespace
