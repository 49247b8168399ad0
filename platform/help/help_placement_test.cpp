/*
 * Table tests for both placement functions; each case gives the exact rectangle, and the loops add
 * the rules that every result must keep.
 */
#include "help_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceDialogClearOfHelp, TheDialogMovesBesideHelpOnlyWhereItFitsWhole) {
  const QRect wide(0, 0, 1920, 1080);
  const struct {
    const char* what;
    QRect dialog;
    QRect help;
    QRect screen;
    QRect after;
  } cases[] = {
      {"clear of help already", {100, 296, 648, 488}, {1012, 90, 900, 640}, wide, {100, 296, 648, 488}},
      {"hidden in part: moves to help's left", {636, 296, 648, 488}, {1012, 90, 900, 640}, wide, {356, 296, 648, 488}},
      {"room only at help's right", {400, 200, 400, 300}, {100, 90, 900, 640}, {0, 0, 2400, 1080},
       {1008, 200, 400, 300}},
      {"no room on either side: stays, help in front", {359, 140, 648, 488}, {466, 90, 900, 640}, {0, 0, 1366, 768},
       {359, 140, 648, 488}},
      {"a screen with an offset", {2556, 296, 648, 488}, {2932, 90, 900, 640}, {1920, 0, 1920, 1080},
       {2276, 296, 648, 488}},
  };
  // Second case: help's left is 1012, minus the gap of 8, leaving 1004 from the screen's left edge
  // at 0, room for 648. The dialog's right becomes 1003 and its left 356. Fourth case: 466 - 8 =
  // 458 on the left and 1365 - 1365 - 8 on the right are both short of 648, so it stays.
  for (const auto& c : cases) {
    const QRect after = PlaceDialogClearOfHelp(c.dialog, c.help, c.screen);
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_TRUE(c.screen.contains(after)) << c.what;
    // An unmoved dialog may still overlap help, as in the no-room case, so only moved ones are
    // checked.
    if (after != c.dialog) {
      EXPECT_FALSE(after.intersects(c.help)) << c.what;
    }
  }
}

TEST(PlaceHelpInWorkArea, HelpOpensAtTheAreasTopRightWithinIt) {
  const struct {
    const char* what;
    QRect area;
    QSize wanted;
    QRect help;
  } cases[] = {
      {"room for all of it", {150, 90, 1216, 650}, {900, 640}, {466, 90, 900, 640}},
      {"a lower area", {150, 90, 1216, 500}, {900, 640}, {466, 90, 900, 500}},
      {"a narrower area", {150, 90, 600, 650}, {900, 640}, {150, 90, 600, 640}},
      {"an area too small to read help in", {150, 90, 200, 100}, {900, 640}, {150, 90, 320, 240}},
      {"a smaller window wanted", {150, 90, 1216, 650}, {300, 200}, {1066, 90, 300, 200}},
  };
  // First case: the area's right edge is at x = 150 + 1216 = 1366, so the 900-wide help starts at
  // 1366 - 900 = 466. In the narrow case it is cut to 600 and starts at the area's left, 150.
  for (const auto& c : cases) {
    const QRect help = PlaceHelpInWorkArea(c.area, c.wanted);
    EXPECT_EQ(help, c.help) << c.what;
    EXPECT_EQ(help.top(), c.area.top()) << c.what << ": under the menu and toolbar";
    // The 320-wide help of the too-small case passes because it overflows to the right, not the
    // left.
    EXPECT_GE(help.left(), c.area.left()) << c.what << ": beside the command panel";
  }
}

}  // namespace
