#include "help_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
  const char* what;
  QRect dialog;
  QSize wanted;
  QRect screen;
  QRect dialogAfter;
  QRect help;
};

TEST(PlaceHelpBeside, HelpStandsBesideTheDialogOrTheDialogMakesRoom) {
  const QRect wide(0, 0, 1920, 1080);
  const PlacementCase cases[] = {
      {"room at the right", {636, 296, 648, 488}, {900, 640}, wide, {636, 296, 648, 488}, {1292, 296, 628, 640}},
      {"more room at the left", {1100, 100, 440, 300}, {900, 640}, wide, {1100, 100, 440, 300}, {192, 100, 900, 640}},
      {"a short screen: level with the bottom", {636, 700, 648, 300}, {900, 640}, wide, {636, 700, 648, 300},
       {1292, 440, 628, 640}},
      {"too little room on either side", {316, 268, 648, 488}, {900, 640}, {0, 0, 1280, 1024},
       {632, 268, 648, 488}, {0, 268, 624, 640}},
      {"a screen too small for both", {76, 56, 648, 488}, {900, 640}, {0, 0, 800, 600}, {152, 56, 648, 488},
       {0, 0, 320, 600}},
      {"a screen with an offset", {2556, 296, 648, 488}, {900, 640}, {1920, 0, 1920, 1080}, {2556, 296, 648, 488},
       {3212, 296, 628, 640}},
  };
  for (const PlacementCase& c : cases) {
    const HelpPlacement placed = PlaceHelpBeside(c.dialog, c.wanted, c.screen);
    EXPECT_EQ(placed.dialog, c.dialogAfter) << c.what;
    EXPECT_EQ(placed.help, c.help) << c.what;
    EXPECT_TRUE(c.screen.contains(placed.help)) << c.what;
    EXPECT_TRUE(c.screen.contains(placed.dialog)) << c.what;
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
  for (const auto& c : cases) {
    const QRect help = PlaceHelpInWorkArea(c.area, c.wanted);
    EXPECT_EQ(help, c.help) << c.what;
    EXPECT_EQ(help.top(), c.area.top()) << c.what << ": under the menu and toolbar";
    EXPECT_GE(help.left(), c.area.left()) << c.what << ": beside the command panel";
  }
}

}  // namespace
