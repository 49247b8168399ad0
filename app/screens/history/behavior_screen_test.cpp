/*
 * Tests screen 9 on HistoryScreensFixture. The cases cover a new case's defaults, scrolling back
 * to the start when tabs are switched in a small window, and the storing of unticked difficulties
 * as unknown. They also check that the other boxes follow their blank items and the other
 * difficulty.
 */
#include "screens/history/behavior_screen.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "check_list.h"
#include "option_button_row.h"
#include "option_list.h"
#include "testing/history_screens_fixture.h"
#include "text_box.h"

namespace {

class BehaviorScreenTest : public HistoryScreensFixture {};

// The 25 rating rows of tabs 1 to 4 and 8 (5 speech, 7 expressive, 3 receptive, 6 affect, 4
// motor); the orientation rows are excluded.
const char* const kRatingRows[] = {
    "optSpeechRate", "optSpeechVolume", "optSpeechRhythm", "optSpeechAmount", "optSpeechAccent", "optELWord",
    "optELGrammar",  "optELSyntax",     "optELPronunciation", "optELFluency",  "optELUsage",      "optELLogic",
    "optRLRepeat",   "optRLClarify",    "optRLRemind",     "optAMFrust",      "optAMEffort",     "optAMAnx",
    "optAMImp",      "optAMTired",      "optAMEye",        "optMotorHands",   "optMotorArthritis", "optMotorTactile",
    "optMotorCentralNerv"};

TEST_F(BehaviorScreenTest, ANewCaseOpensTheGeneralTabWithOrientationUnknownAndNoRatings) {
  Screens().load(9);
  auto* screen = qobject_cast<BehaviorScreen*>(Screens().screen(9));
  // With no difficulty ticked, each rating and list tab is disabled.
  for (int tab = 1; tab <= 8; ++tab) EXPECT_FALSE(screen->tabBehavior->isTabEnabled(tab)) << tab;
  for (const char* row : {"optPerson", "optPlace", "optTime", "optSituation"}) {
    // Button 3 is the Unknown that the constructor checks.
    EXPECT_EQ(screen->row(row)->chosen(), 3) << row;
  }
  for (const char* row : kRatingRows) EXPECT_EQ(screen->row(row)->chosen(), std::nullopt) << row;
  EXPECT_EQ(screen->tabBehavior->count(), 9);
}

TEST_F(BehaviorScreenTest, ATabOpensAtItsStartInAWindowTooSmallForThePage) {
  // Small enough that the page needs both scroll bars.
  area->resize(640, 420);
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  screen->chklstBehaviorProblems->setValue(0xFFu);  // every difficulty: every tab open
  auto* scroll = screen->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // Flushes posted layout events so the scroll bars have their ranges before they are checked.
  QApplication::sendPostedEvents();
  QScrollBar* across = scroll->horizontalScrollBar();
  QScrollBar* down = scroll->verticalScrollBar();
  ASSERT_GT(across->maximum(), 0);
  ASSERT_GT(down->maximum(), 0);
  for (int tab = 1; tab <= BehaviorScreen::kDifficulties; ++tab) {
    // Each pass scrolls to the bottom right first, so switching tabs must bring the view back to
    // the left edge and up to the tab row.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    screen->tabBehavior->setCurrentIndex(tab);
    EXPECT_EQ(across->value(), 0) << tab;
    EXPECT_LE(down->value(), screen->tabBehavior->mapTo(scroll->widget(), QPoint(0, 0)).y()) << "tab row in view";
  }
}

TEST_F(BehaviorScreenTest, ADifficultyOpensItsTabAndTheUntickedOnesAreStoredAsUnknown) {
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  // Bit 5 ticks hearing, which is rated on tab 6.
  screen->chklstBehaviorProblems->setValue(1u << 5);  // hearing
  EXPECT_TRUE(screen->tabBehavior->isTabEnabled(6));
  EXPECT_FALSE(screen->tabBehavior->isTabEnabled(1));
  leave();
  // Every unticked difficulty is stored unknown, rows never set included; rhythm's unknown button is 2.
  const HistoryRow row = stored(HistoryTableId::Behavior);
  for (const char* name : kRatingRows) {
    const HistoryField* field = row.table().fieldOfControl(name);
    ASSERT_NE(field, nullptr) << name;
    // Lower-cased, because the unknown captions differ in case between rows.
    EXPECT_EQ(row.chosenCaption(field->name).toLower(), "unknown") << name;
  }
  EXPECT_EQ(row.chosenButton("SpeechRhythm"), 2);
  EXPECT_EQ(row.chosenItem("DominantLang"), "Unknown");
  EXPECT_EQ(row.chosenItem("EngFluency"), "unknown");
  EXPECT_EQ(row.chosenItem("CorrectiveLenses"), "unknown");
  // -1 means no item is chosen: a ticked difficulty's list is left as it was.
  EXPECT_EQ(row.listIndex("HearingAids"), -1) << "hearing is ticked";
}

TEST_F(BehaviorScreenTest, TheOtherBoxesFollowTheBlankItemsAndKeepTheirTexts) {
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  struct Case {
    const char* list;
    const char* otherBox;
  };
  for (const Case& c : {Case{"optlstAttend", "txtAttendOther"}, Case{"optlstAppearance", "txtAppearanceOther"},
                        Case{"optlstWeight", "txtWeightOther"}}) {
    auto* other = screen->findChild<TextBox*>(QLatin1String(c.otherBox));
    EXPECT_FALSE(ownEnabled(other)) << c.list << ": until its blank item is chosen";
    // The blank item, whose text is a single space.
    screen->list(c.list)->setValue(" ");
    EXPECT_TRUE(ownEnabled(other)) << c.list;
    other->setText("noted");
    // Choosing item 0, which is not blank, disables the box but must not clear its text.
    screen->list(c.list)->setListIndex(0);
    EXPECT_FALSE(ownEnabled(other)) << c.list;
    EXPECT_EQ(other->text(), "noted") << c.list;
  }
  // Bit 8 ticks the other difficulty, which drives txtBehaviorProblemsOther.
  screen->chklstBehaviorProblems->setValue(1u << 8);
  EXPECT_TRUE(ownEnabled(screen->txtBehaviorProblemsOther));
  screen->chklstBehaviorProblems->setValue(0);
  EXPECT_FALSE(ownEnabled(screen->txtBehaviorProblemsOther));
}

}  // namespace
