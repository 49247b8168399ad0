#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "navigation/data_screen.h"
#include "navigation/screen_manager.h"
#include "shell/main_window.h"

// What a user does on the program's screens, as the user does it.

// A field of the screen in front, by its object name.
template <class Widget>
Widget* ScreenField(const char* name) {
  auto* found = Screens().active()->findChild<Widget*>(QLatin1String(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Clicks into a field and types over what it held, without leaving it.
template <class Widget = QLineEdit>
Widget* TypeInto(const char* name, const QString& keys) {
  auto* box = ScreenField<Widget>(name);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  box->selectAll();
  QTest::keyClicks(box, keys);
  return box;
}

// Types into a field and leaves it with Enter.
template <class Widget = QLineEdit>
void Type(const char* name, const QString& keys) {
  Widget* box = TypeInto<Widget>(name, keys);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(box->hasFocus()) << name;
}

inline void ClickNext() { QTest::mouseClick(ScreenField<QPushButton>("cmdNext"), Qt::LeftButton); }

// A menu entry or toolbar button of the main window.
inline void Trigger(MainWindow* window, const char* command) {
  QAction* action = window->command(QLatin1String(command));
  ASSERT_NE(action, nullptr) << command;
  action->trigger();
}
