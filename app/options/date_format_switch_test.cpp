/*
 * Checks that OptionEnterDates_Click puts the format into gOptions whether or not a screen is
 * connected. It also checks that a newer connection replaces an older one, that disconnecting
 * works by the screen's identity, that a destroyed screen is never called, and that an exception
 * from the formatter becomes a single warning message.
 */
#include "date_format_switch.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "option_set.h"
#include "testing/program_fixture.h"

namespace {

using DateFormatSwitchTest = ProgramFixture;

TEST_F(DateFormatSwitchTest, TheFormatComesIntoForceWithOrWithoutTheDemographicsScreen) {
  // Nothing is connected yet, so only gOptions changes.
  OptionEnterDates_Click(2);
  EXPECT_EQ(gOptions.dateFormat, 2);

  QObject screen;
  std::vector<int> shown;
  ConnectDemographicsDateBoxes(&screen, [&shown](int format) { shown.push_back(format); });
  OptionEnterDates_Click(1);
  EXPECT_EQ(gOptions.dateFormat, 1);
  EXPECT_EQ(shown, std::vector<int>{1});
  EXPECT_TRUE(prompter.asked().empty());
  // Leaves the shared connection empty for later tests.
  DisconnectDemographicsDateBoxes(&screen);
}

TEST_F(DateFormatSwitchTest, AScreenThatGoesAfterItsSuccessorCameDisconnectsNothingButItself) {
  // Opening a client makes a new screen before the old one is deleted.
  auto old = std::make_unique<QObject>();
  std::vector<int> oldShown;
  ConnectDemographicsDateBoxes(old.get(), [&oldShown](int format) { oldShown.push_back(format); });
  QObject current;
  std::vector<int> shown;
  ConnectDemographicsDateBoxes(&current, [&shown](int format) { shown.push_back(format); });
  // The old screen is no longer the connected one, so this disconnects nothing.
  DisconnectDemographicsDateBoxes(old.get());
  old.reset();
  OptionEnterDates_Click(2);
  EXPECT_EQ(shown, std::vector<int>{2});
  EXPECT_TRUE(oldShown.empty());

  // A screen destroyed without disconnecting is never called.
  {
    QObject gone;
    // FAIL fails the test only if this formatter is called, which the destroyed screen's null
    // QPointer prevents.
    ConnectDemographicsDateBoxes(&gone, [](int) { FAIL() << "called after it was destroyed"; });
  }
  OptionEnterDates_Click(1);
  EXPECT_EQ(gOptions.dateFormat, 1);
}

TEST_F(DateFormatSwitchTest, AFailureOfTheScreenIsToldAndTheFormatStaysInForce) {
  QObject screen;
  ConnectDemographicsDateBoxes(&screen, [](int) { throw std::runtime_error("Date box gone"); });
  OptionEnterDates_Click(1);
  EXPECT_EQ(gOptions.dateFormat, 1);
  ASSERT_EQ(prompter.asked().size(), 1u);
  // The text is the exception's message followed by the fixed suffix.
  EXPECT_EQ(prompter.asked()[0].text, "Date box gone in OptionEnterDates_Click sub in Main.bas");
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
  DisconnectDemographicsDateBoxes(&screen);
}

}  // namespace
