/*
 * Checks the field keys on a form of three line edits by pressing keys one after another and
 * checking which field has the focus. Return moves from 0 to 1, Down to 2, Up back to 1, and Enter
 * to 2. Page Up and Page Down keep the focus on 2. Ordinary letters still reach the field, and
 * HandleNavigationKey refuses a letter key.
 */
#include "navigation/navigation_keys.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

TEST(NavigationKeys, EnterAndArrowsMoveBetweenFieldsPagingDoesNothing) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  QLineEdit* fields[3];
  for (QLineEdit*& field : fields) {
    field = new QLineEdit(&form);
    layout->addWidget(field);
    InstallNavigationKeys(field);
  }
  form.show();
  // The form is made the active window so that setFocus gives a field the focus that hasFocus
  // reports.
  QApplication::setActiveWindow(&form);
  fields[0]->setFocus();
  ASSERT_TRUE(fields[0]->hasFocus());

  struct Step {
    Qt::Key key;
    int focused;
  };
  const Step steps[] = {
      {Qt::Key_Return, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Enter, 2},
      {Qt::Key_PageUp, 2}, {Qt::Key_PageDown, 2},
  };
  for (const Step& step : steps) {
    // Each key goes to whatever field holds the focus at that moment, so each step starts where
    // the one before left off.
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_TRUE(fields[step.focused]->hasFocus()) << "after key " << step.key;
  }
  QTest::keyClicks(fields[2], QStringLiteral("ab"));
  EXPECT_EQ(fields[2]->text(), QStringLiteral("ab"));
  EXPECT_FALSE(HandleNavigationKey(Qt::Key_A));
}

}  // namespace
