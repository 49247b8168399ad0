/*
 * Checks ChooseFamily's order of preference on fixed situations, then checks on the running
 * machine that UseProportionalFont leaves a proportional application font.
 */
#include "ui_font.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

using uifont::ChooseFamily;
using uifont::FontSituation;

TEST(UiFont, AFixedPitchDefaultGivesWayToAnInstalledProportionalSans) {
  struct Case {
    const char* what;
    FontSituation situation;
    QString expected;
  };
  // Both fixed-pitch families are listed in every fixed-pitch case, so a mono family is never
  // chosen even when it is installed.
  const QStringList mono = {"Liberation Mono", "DejaVu Sans Mono"};
  // One case per step of the preference order: the default kept, a known sans, the first known
  // sans, any proportional family, and the default as last resort.
  const Case cases[] = {
      {"a proportional default is kept",
       {.defaultFamily = "Noto Sans", .defaultIsFixedPitch = false, .installed = {"Noto Sans", "DejaVu Sans"}},
       "Noto Sans"},
      {"only the Liberation fonts: the sans, not the mono",
       {.defaultFamily = "Liberation Mono",
        .defaultIsFixedPitch = true,
        .installed = {"Liberation Mono", "Liberation Sans", "Liberation Serif"},
        .fixedPitch = mono},
       "Liberation Sans"},
      {"DejaVu Sans comes first",
       {.defaultFamily = "Liberation Mono",
        .defaultIsFixedPitch = true,
        .installed = {"Liberation Mono", "Liberation Sans", "DejaVu Sans", "DejaVu Sans Mono"},
        .fixedPitch = mono},
       "DejaVu Sans"},
      {"no known sans: any proportional family",
       {.defaultFamily = "Liberation Mono",
        .defaultIsFixedPitch = true,
        .installed = {"Liberation Mono", "Some Serif"},
        .fixedPitch = mono},
       "Some Serif"},
      {"nothing proportional at all: the default stays",
       {.defaultFamily = "Liberation Mono",
        .defaultIsFixedPitch = true,
        .installed = {"Liberation Mono"},
        .fixedPitch = mono},
       "Liberation Mono"},
  };
  // The case's description is printed with a failure, so the failing case can be found.
  for (const Case& c : cases) EXPECT_EQ(ChooseFamily(c.situation), c.expected) << c.what;
}

// On this machine, whatever fontconfig answers, the windows end up in a proportional font.
TEST(UiFont, TheApplicationFontIsProportionalAfterTheChoice) {
  // Needs the QApplication that qt_test_app.h creates before the tests run; the family in the
  // message shows what the machine resolved to.
  uifont::UseProportionalFont();
  // The family is read through QFontInfo, which reports the font really matched and not just the
  // name that was set.
  EXPECT_FALSE(QFontInfo(QApplication::font()).fixedPitch()) << QFontInfo(QApplication::font()).family().toStdString();
}

}  // namespace
