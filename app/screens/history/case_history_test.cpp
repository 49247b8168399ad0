/*
 * Tests CaseHistoryAnswers and the history screens 4 to 9 through HistoryScreensFixture. A case
 * never visited yields the screens' design values marked as not stored. Stored rows are read with
 * their reset rules, and a shown screen's unsaved edits count as stored. The last cases check that
 * leaving each screen stores its row, except Personal, that Back and Next walk the screens in
 * order, and that an unsaved new case writes nothing.
 */
#include "screens/history/case_history.h"

#include <QPushButton>

#include "check_list.h"
#include "screens/history/behavior_screen.h"
#include "screens/history/referral_screen.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class CaseHistoryTest : public HistoryScreensFixture {};

TEST_F(CaseHistoryTest, ACaseNeverVisitedGivesWhatTheScreensShowWhenTheyOpen) {
  const HistoryAnswers answers = CaseHistoryAnswers();
  // The screens are loaded but not shown, so screen 0 stays active.
  EXPECT_EQ(Screens().active()->number(), 0) << "the screens are loaded, not shown";
  const HistoryRow& behavior = answers.row(HistoryTableId::Behavior);
  EXPECT_EQ(behavior.chosenCaption("OrientationTime"), "Unknown");
  EXPECT_EQ(behavior.chosenCaption("ELWord"), "unknown") << "rates a difficulty not ticked";
  // -1 means no time of arrival is chosen.
  EXPECT_EQ(behavior.listIndex("TOA"), -1);
  const HistoryRow& education = answers.row(HistoryTableId::Education);
  EXPECT_EQ(education.chosenCaption("ClientEducation"), "unknown");
  EXPECT_EQ(education.chosenButton("FatherEducation"), std::nullopt);
  EXPECT_EQ(answers.row(HistoryTableId::Health).tickedItems("Diagnosed"), QStringList{"no major medical problems"});
  EXPECT_EQ(answers.row(HistoryTableId::Referral).text("RefSource"), "");
  for (const HistoryTable* table : HistoryTables()) {
    EXPECT_FALSE(hasRow(table->id)) << "nothing is stored";
    EXPECT_FALSE(answers.stored(table->id)) << table->name << ": design values are no answers";
  }
  // Reading the design values raises no prompt.
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(CaseHistoryTest, StoredRowsAreReadWithTheirRulesAndShownScreensGiveTheirUnsavedEdits) {
  HistoryRow behavior(HistoryTableOf(HistoryTableId::Behavior));
  // Bit 1 ticks expressive language only, so every other difficulty's ratings are reset when the
  // row is read.
  behavior.setValue("BehaviorProb", 1 << 1);  // expressive language only
  // Button 1 of the expressive rows is the second head, whose stored caption is checked below.
  behavior.setValue("ELWord", 1);
  store(behavior);
  ReferralScreen* referral = show<ReferralScreen>(4);
  // Typed into a shown screen, which makes it changed, so its answers count as stored.
  referral->txtRefSource->setText("typed, not yet saved");

  const HistoryAnswers answers = CaseHistoryAnswers();
  EXPECT_EQ(answers.row(HistoryTableId::Referral).text("RefSource"), "typed, not yet saved");
  const HistoryRow& shown = answers.row(HistoryTableId::Behavior);
  EXPECT_EQ(shown.chosenCaption("ELWord"), "Ocassionally");
  EXPECT_EQ(shown.chosenCaption("SpeechRhythm"), "unknown") << "reset during the read: speech is not ticked";
  EXPECT_EQ(shown.chosenItem("DominantLang"), "Unknown");
  for (const HistoryTable* table : HistoryTables()) {
    // Behavior has a stored row and Referral has unsaved changes; every other table must come out
    // not stored.
    const bool given = table->id == HistoryTableId::Behavior || table->id == HistoryTableId::Referral;
    EXPECT_EQ(answers.stored(table->id), given) << table->name << ": stored, or shown and saved when left";
  }
}

TEST_F(CaseHistoryTest, EveryScreenButPersonalAddsItsRowOnTheFirstLeave) {
  for (int number = 4; number <= 9; ++number) {
    show<HistoryScreen>(number);
    // Each leave saves the screen just shown, before the next one is shown.
    leave();
  }
  for (const HistoryTable* table : HistoryTables()) {
    EXPECT_EQ(hasRow(table->id), table->id != HistoryTableId::Personal) << table->name;
  }
}

TEST_F(CaseHistoryTest, BackAndNextGoThroughTheHistoryScreensInOrder) {
  HistoryScreen* screen = show<HistoryScreen>(4);
  for (int number = 5; number <= 9; ++number) {
    screen->cmdNext->click();
    ASSERT_EQ(Screens().active()->number(), number);
    // The active screen is taken again after each click, so the next click goes to the new
    // screen's button.
    screen = qobject_cast<HistoryScreen*>(Screens().active());
  }
  for (int number = 8; number >= 4; --number) {
    screen->cmdBack->click();
    ASSERT_EQ(Screens().active()->number(), number);
    screen = qobject_cast<HistoryScreen*>(Screens().active());
  }
}

// Runs on the new-case fixture, where no case is saved yet.
class NewCaseHistoryTest : public CaseScreensFixture {};

TEST_F(NewCaseHistoryTest, TheUnsavedNewCaseStoresNothing) {
  for (int number = 4; number <= 9; ++number) {
    Screens().show(number);
    // Screen number minus 4 gives the table id, so screens 4 to 9 match the HistoryTableId order.
    EXPECT_EQ(prompter.texts().last(),
              QStringLiteral("Attempting to load form %1 from db for caseid = new case.")
                  .arg(QLatin1String(HistoryTableOf(static_cast<HistoryTableId>(number - 4)).form)));
  }
  // An edit on the new case; after unloadAll each history table must still hold no rows.
  static_cast<ReferralScreen*>(Screens().screen(4))->txtRefSource->setText("x");
  Screens().unloadAll();
  for (SqlText count : {SqlText("SELECT count(*) AS n FROM tblReferral"), SqlText("SELECT count(*) AS n FROM tblPersonal"),
                        SqlText("SELECT count(*) AS n FROM tblEducation"), SqlText("SELECT count(*) AS n FROM tblHealth"),
                        SqlText("SELECT count(*) AS n FROM tblWork"), SqlText("SELECT count(*) AS n FROM tblBehavior")}) {
    EXPECT_EQ(*db().query(count).value("n").integer(), 0) << count.c_str();
  }
}

}  // namespace
