/*
 * Runs the navigators against the real scoring library with logging screens 0, 1 and 4 in a test
 * area. SetUp enters a birth date and a ZANT-III test date so the library reports a valid date and
 * an age, then shows screen 0. The tests check the facts read from the library, the refusal for a
 * new case, moves on and back for a case with gCaseID set, the Window menu without an age, and the
 * order of handler calls.
 */
#include "navigation/navigation.h"

#include "testing/logging_screen.h"
#include "testing/program_fixture.h"

namespace {

// The navigators over the scoring library's dates and ages, with stand-in screens.
class NavigationTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ScreenManager& manager = makeScreens();
    // Only these three screens can be shown here, which covers every step the tests take: 0 → 1 →
    // 4 → 1 → 0.
    const std::pair<int, const char*> screens[] = {{0, "DEMOG"}, {1, "ZANT1"}, {4, "REFERRAL"}};
    for (auto [number, tag] : screens) {
      // Each factory call makes a fresh screen that writes its handler calls into the fixture's
      // log.
      manager.registerScreen(number, [this, number, tag] { return new LoggingScreen(number, tag, &log); });
    }
    area->show();
    // The area is made active so that fields can take the focus and focus-out events arrive.
    QApplication::setActiveWindow(area.get());
    // The dates go into the library before screen 0 is shown, so every test starts with a valid
    // ZANT-III date and a ZANT-III age.
    setBirthDate("3", "14", "1960");
    setZantDate("5", "2", "2020");
    Screens().show(0);
    // Cleared so that each test sees only the calls it causes.
    log.clear();
  }

  static void setBirthDate(const char* month, const char* day, const char* year) {
    K32(SetCaseDateOfBirthMonth)(month);
    K32(SetCaseDateOfBirthDay)(day);
    K32(SetCaseDateOfBirthYear)(year);
  }
  static void setZantDate(const char* month, const char* day, const char* year) {
    K32(SetZantDateOfTestMonth)(month);
    K32(SetZantDateOfTestDay)(day);
    K32(SetZantDateOfTestYear)(year);
  }
  QString activeTag() const { return Screens().active() != nullptr ? Screens().active()->tag() : QString(); }

  QStringList log;
};

TEST_F(NavigationTest, TheFactsComeFromTheLibrary) {
  const CaseDateFacts facts = CurrentCaseDateFacts();
  EXPECT_TRUE(facts.newCase);
  EXPECT_TRUE(facts.zantDateValid);
  EXPECT_TRUE(facts.zantAge);
  // February 30 is no date, so the library no longer reports a valid date nor an age text.
  setZantDate("2", "30", "2020");
  EXPECT_FALSE(CurrentCaseDateFacts().zantDateValid);
  EXPECT_FALSE(CurrentCaseDateFacts().zantAge);
}

TEST_F(NavigationTest, ANewCaseWithATestDateMayNotGoOn) {
  // With no gCaseID set the case counts as new; since it has a valid date, Next is refused and
  // screen 0 stays active.
  DisplayNextScreen(QStringLiteral("0"));
  EXPECT_EQ(prompter.texts(),
            QStringList{QStringLiteral("You must enter the required fields and at least one valid test date to proceed.")});
  EXPECT_EQ(activeTag(), QStringLiteral("DEMOG"));
}

TEST_F(NavigationTest, AStoredCaseGoesOnAndBackByItsDates) {
  // With gCaseID set, the test expects the case to pass Next's new-case check.
  gCaseID = 5;
  DisplayNextScreen(QStringLiteral("0"));
  EXPECT_EQ(activeTag(), QStringLiteral("ZANT1"));
  DisplayNextScreen(QStringLiteral("1"));  // no MOX-III date: on to the background
  EXPECT_EQ(activeTag(), QStringLiteral("REFERRAL"));
  // With only a ZANT-III date, Back from the referral screen goes to 1, not 3.
  DisplayPreviousScreen(QStringLiteral("4"));
  EXPECT_EQ(activeTag(), QStringLiteral("ZANT1"));
  GoToScreen(0);
  EXPECT_EQ(activeTag(), QStringLiteral("DEMOG"));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(NavigationTest, WithoutAnAgeTheWindowMenuGoesNowhere) {
  gCaseID = 5;
  Screens().show(1);
  // Clearing the birth date leaves no age, so even screen 0 is refused and screen 1 stays active.
  setBirthDate("", "", "");
  GoToScreen(0);
  EXPECT_EQ(prompter.asked().at(0).text.left(44), QStringLiteral("Neither ZANT-III age nor MOX-III age has bee"));
  EXPECT_EQ(activeTag(), QStringLiteral("ZANT1"));
}

TEST_F(NavigationTest, NextLeavesTheFocusedFieldFirst) {
  gCaseID = 5;
  static_cast<LoggingScreen*>(Screens().active())->field->setFocus();
  log.clear();
  DisplayNextScreen(QStringLiteral("0"));
  // The committed field's leaving rule runs first. The new screen then loads, and only after that
  // does the old screen deactivate, before the new one activates, as makeActive orders them.
  EXPECT_EQ(log, (QStringList{"DEMOG leave field", "ZANT1 load", "DEMOG deactivate", "ZANT1 activate"}));
}

}  // namespace
