#include "screens/demographics/middle_initial.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

TEST(UpperMiddleInitial, UpperCasesWhatLatin1CanHoldInOneCharacter) {
  const std::pair<QString, QString> cases[] = {
      {"j", "J"},
      {"J", "J"},
      {"", ""},
      {"7", "7"},
      {QString::fromUtf8("é"), QString::fromUtf8("É")},
      // Upper cases that Latin-1 cannot hold, or that take two characters, keep the letter as typed.
      {QString::fromUtf8("ÿ"), QString::fromUtf8("ÿ")},
      {QString::fromUtf8("µ"), QString::fromUtf8("µ")},
      {QString::fromUtf8("ß"), QString::fromUtf8("ß")},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(UpperMiddleInitial(typed), kept) << typed.toStdString();
}

}  // namespace
