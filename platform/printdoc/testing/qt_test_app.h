#pragma once

#include <QApplication>

namespace printdoc::testing {

// The one application object that Qt needs before fonts, clipboard and
// widgets work; tests run on Qt's offscreen platform.
inline QApplication& qtTestApp() {
  static int argc = 1;
  static char name[] = "printdoc_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace printdoc::testing
