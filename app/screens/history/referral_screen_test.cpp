/*
 * Tests the Reason for Referral screen: that on a first visit only the reasons tab opens, that
 * each ticked reason opens tab reason + 1, that a problem list's other box follows its blank item,
 * and what is stored when the screen is left. Each test shows screen 4 through the fixture,
 * changes tick masks with setValue, and reads the stored Referral row after leave().
 */
#include "screens/history/referral_screen.h"

#include <QTabWidget>

#include "check_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class ReferralScreenTest : public HistoryScreensFixture {
 protected:
  // Gives the enabled state of every tab in order, so index 0 is the reasons tab and index reason
  // + 1 is that reason's problem tab.
  std::vector<bool> openTabs(ReferralScreen* screen) {
    std::vector<bool> open;
    for (int tab = 0; tab < screen->tabReferral->count(); ++tab) open.push_back(screen->tabReferral->isTabEnabled(tab));
    return open;
  }
};

TEST_F(ReferralScreenTest, AFirstVisitOpensOnlyTheReasons) {
  ReferralScreen* screen = show<ReferralScreen>(4);
  EXPECT_EQ(openTabs(screen), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(screen->chklstReasonForReferral->value(), 0u);
  for (int reason = 0; reason < ReferralScreen::kReasons; ++reason) {
    EXPECT_EQ(screen->problemLists[reason]->value(), 0u);
    EXPECT_FALSE(ownEnabled(screen->otherBoxes[reason])) << "until its blank item is ticked";
  }
  EXPECT_EQ(screen->windowTitle(), "Reason for Referral for Ida Moreno");
  EXPECT_EQ(screen->objectName(), "REFERRAL");
}

TEST_F(ReferralScreenTest, AReasonOpensItsTabAndUntickingItClosesItUntilTheScreenIsLeft) {
  ReferralScreen* screen = show<ReferralScreen>(4);
  CheckList* reasons = screen->chklstReasonForReferral;
  CheckList* physical = screen->problemLists[4];
  TextBox* physicalOther = screen->otherBoxes[4];

  // Bits 0 and 4 are set, so reasons 0 and 4 are ticked and tabs 1 and 5 open, as the next line
  // expects.
  reasons->setValue(0b010001);  // school-related and physical problems
  EXPECT_EQ(openTabs(screen), (std::vector<bool>{true, true, false, false, false, true, false}));
  // Bit 5 is the blank item of reason 4's list (see blankItems below), which is why the other box
  // opens with it.
  physical->setValue(0b100010);  // motor problems and the other item
  EXPECT_TRUE(physicalOther->isEnabled());
  physicalOther->setText("tremor");
  // Dropping bit 5 leaves only motor problems ticked, so the other box greys while its text stays.
  physical->setValue(0b000010);
  EXPECT_FALSE(physicalOther->isEnabled());
  EXPECT_EQ(physicalOther->text(), "tremor") << "a disabled box keeps its text";
  physical->setValue(0b100010);

  // Unticking reason 4 closes tab 5 and greys its other box, but the list still holds 0b100010
  // while the screen is open.
  reasons->setValue(0b000001);
  EXPECT_EQ(openTabs(screen), (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_FALSE(physicalOther->isEnabled());
  reasons->setValue(0b010001);
  EXPECT_EQ(physical->value(), 0b100010u) << "ticking it again brings its problems back";
  EXPECT_EQ(physicalOther->text(), "tremor");
  reasons->setValue(0b000001);

  // Reason 4 is unticked again when the screen is left, so its problems are stored as 0 and its
  // other text as empty.
  leave();
  const HistoryRow row = stored(HistoryTableId::Referral);
  EXPECT_EQ(row.tickedItems("ReferralReason"), QStringList{"school-related problems"});
  EXPECT_EQ(row.value("PhysicalProb"), FieldValue(0));
  EXPECT_EQ(row.text("OtherPhysicalProb"), "");
}

TEST_F(ReferralScreenTest, TheOtherBoxOfAProblemListFollowsItsBlankItem) {
  ReferralScreen* screen = show<ReferralScreen>(4);
  screen->chklstReasonForReferral->setValue(0b111111);
  // The index of the blank item in each reason's problem list, by reason.
  const int blankItems[] = {7, 3, 5, 8, 5, 10};
  for (int reason = 0; reason < ReferralScreen::kReasons; ++reason) {
    CheckList* list = screen->problemLists[reason];
    EXPECT_EQ(list->itemCaption(blankItems[reason]), " ") << reason;
    // Ticks only the blank item, which must open that reason's other box.
    list->setValue(1u << blankItems[reason]);
    EXPECT_TRUE(screen->otherBoxes[reason]->isEnabled()) << reason;
    screen->otherBoxes[reason]->setText("other");
    // Ticks only item 0, which removes the blank item and greys the box while its text "other"
    // stays.
    list->setValue(1u);
    EXPECT_FALSE(screen->otherBoxes[reason]->isEnabled()) << reason;
  }
  leave();
  // Every reason is still ticked from 0b111111 when the screen is left, so the text of a greyed
  // box is kept.
  EXPECT_EQ(stored(HistoryTableId::Referral).text("OtherNeuroProb"), "other") << "the disabled box's text is stored";
}

}  // namespace
