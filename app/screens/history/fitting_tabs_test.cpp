/*
 * Checks FittingTabWidget with nine captions. The widget is first shown far wider than they need,
 * then squeezed to 85 % of their summed widths. It must still keep the last tab inside the bar,
 * narrow each tab whose caption is longer than seven characters, leave the shorter ones at full
 * width and give every tab its caption as tooltip.
 */
#include "screens/history/fitting_tabs.h"

#include <QTabBar>
#include <gtest/gtest.h>

#include <vector>

#include "qt_test_app.h"

namespace {

const char* const kCaptions[] = {"General Information",   "Speech",          "Expressive Language",
                                 "Receptive Language",    "Affect and Motivation",
                                 "English Language Proficiency", "Hearing", "Vision",
                                 "Fine/Gross Motor Functioning"};

// The pixel width of each tab, in tab order, read from the bar's tab rectangles.
std::vector<int> Widths(const QTabBar* bar) {
  std::vector<int> widths;
  for (int tab = 0; tab < bar->count(); ++tab) widths.push_back(bar->tabRect(tab).width());
  return widths;
}

TEST(FittingTabWidget, ANarrowRowShortensOnlyItsLongCaptionsAndKeepsEveryTabInView) {
  FittingTabWidget tabs;
  for (const char* caption : kCaptions) tabs.addTab(new QWidget, QLatin1String(caption));
  // At 3000 pixels every caption shows whole, which gives each tab's full width to compare
  // against.
  tabs.resize(3000, 200);
  tabs.show();
  // Delivering the posted events lays the bar out before its widths are read.
  QApplication::sendPostedEvents();
  const std::vector<int> whole = Widths(tabs.tabBar());

  // The row is some 15 % narrower than its captions need.
  int needed = 0;
  for (int width : whole) needed += width;
  tabs.resize(needed * 85 / 100, 200);
  QApplication::sendPostedEvents();
  const std::vector<int> narrow = Widths(tabs.tabBar());
  const int last = tabs.count() - 1;
  EXPECT_LE(tabs.tabBar()->tabRect(last).right(), tabs.tabBar()->width()) << "the last tab is in view";
  for (int tab = 0; tab < tabs.count(); ++tab) {
    // Seven characters splits the captions: "Speech", "Hearing" and "Vision" must keep their
    // width, and every other caption must lose some.
    const bool isShort = QString::fromLatin1(kCaptions[tab]).size() <= 7;
    if (isShort) {
      EXPECT_EQ(narrow[tab], whole[tab]) << kCaptions[tab];
    } else {
      EXPECT_LT(narrow[tab], whole[tab]) << kCaptions[tab];
    }
    EXPECT_EQ(tabs.tabToolTip(tab), QLatin1String(kCaptions[tab]));
  }
}

}  // namespace
