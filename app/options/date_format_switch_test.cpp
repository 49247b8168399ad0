#include "date_format_switch.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "option_set.h"
#include "testing/program_fixture.h"

namespace {

class DateFormatSwitchTest : public ProgramFixture {
 protected:
  void TearDown() override {
    ConnectDemographicsDateBoxes({});
    ProgramFixture::TearDown();
  }
};

TEST_F(DateFormatSwitchTest, TheFormatComesIntoForceWithOrWithoutTheDemographicsScreen) {
  OptionEnterDates_Click(2);
  EXPECT_EQ(gOptions.dateFormat, 2);

  std::vector<int> shown;
  ConnectDemographicsDateBoxes([&shown](int format) { shown.push_back(format); });
  OptionEnterDates_Click(1);
  EXPECT_EQ(gOptions.dateFormat, 1);
  EXPECT_EQ(shown, std::vector<int>{1});
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(DateFormatSwitchTest, AFailureOfTheScreenIsToldAndTheFormatStaysInForce) {
  ConnectDemographicsDateBoxes([](int) { throw std::runtime_error("Date box gone"); });
  OptionEnterDates_Click(1);
  EXPECT_EQ(gOptions.dateFormat, 1);
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0].text, "Date box gone in OptionEnterDates_Click sub in Main.bas");
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
}

}  // namespace
