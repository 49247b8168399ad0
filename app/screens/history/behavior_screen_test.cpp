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

const char* const kRatingRows[] = {
    "optSpeechRate", "optSpeechVolume", "optSpeechRhythm", "optSpeechAmount", "optSpeechAccent", "optELWord",
    "optELGrammar",  "optELSyntax",     "optELPronunciation", "optELFluency",  "optELUsage",      "optELLogic",
    "optRLRepeat",   "optRLClarify",    "optRLRemind",     "optAMFrust",      "optAMEffort",     "optAMAnx",
    "optAMImp",      "optAMTired",      "optAMEye",        "optMotorHands",   "optMotorArthritis", "optMotorTactile",
    "optMotorCentralNerv"};

TEST_F(BehaviorScreenTest, ANewCaseOpensTheGeneralTabWithOrientationUnknownAndNoRatings) {
  Screens().load(9);
  auto* screen = qobject_cast<BehaviorScreen*>(Screens().screen(9));
  for (int tab = 1; tab <= 8; ++tab) EXPECT_FALSE(screen->tabBehavior->isTabEnabled(tab)) << tab;
  for (const char* row : {"optPerson", "optPlace", "optTime", "optSituation"}) {
    EXPECT_EQ(screen->row(row)->chosen(), 3) << row;
  }
  for (const char* row : kRatingRows) EXPECT_EQ(screen->row(row)->chosen(), std::nullopt) << row;
  EXPECT_EQ(screen->tabBehavior->count(), 9);
}

TEST_F(BehaviorScreenTest, ATabOpensAtItsStartInAWindowTooSmallForThePage) {
  area->resize(640, 420);
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  screen->chklstBehaviorProblems->setValue(0xFFu);  // every difficulty: every tab open
  auto* scroll = screen->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  QApplication::sendPostedEvents();
  QScrollBar* across = scroll->horizontalScrollBar();
  QScrollBar* down = scroll->verticalScrollBar();
  ASSERT_GT(across->maximum(), 0);
  ASSERT_GT(down->maximum(), 0);
  for (int tab = 1; tab <= BehaviorScreen::kDifficulties; ++tab) {
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    screen->tabBehavior->setCurrentIndex(tab);
    EXPECT_EQ(across->value(), 0) << tab;
    EXPECT_LE(down->value(), screen->tabBehavior->mapTo(scroll->widget(), QPoint(0, 0)).y()) << "tab row in view";
  }
}

TEST_F(BehaviorScreenTest, ADifficultyOpensItsTabAndUntickedOnesGoBackToUnknown) {
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  screen->chklstBehaviorProblems->setValue(1u << 5);  // hearing
  EXPECT_TRUE(screen->tabBehavior->isTabEnabled(6));
  EXPECT_FALSE(screen->tabBehavior->isTabEnabled(1));
  // Every unticked difficulty is unknown, rows never set included; rhythm's unknown button is 2.
  for (const char* row : kRatingRows) {
    OptionButtonRow* ratings = screen->row(row);
    EXPECT_EQ(ratings->chosen(), ratings->count() - 1) << row;
  }
  EXPECT_EQ(screen->row("optSpeechRhythm")->chosen(), 2);
  EXPECT_EQ(screen->list("optlstDominantLanguage")->value(), "Unknown");
  EXPECT_EQ(screen->list("optlstExRatingOfEngFluency")->value(), "unknown");
  EXPECT_EQ(screen->list("optlstCorrectiveLenses")->value(), "unknown");
  EXPECT_EQ(screen->list("optlstHearingAids")->listIndex(), -1) << "hearing is ticked";

  screen->list("optlstHearingAids")->setValue("required but not worn");
  screen->row("optAMEye")->choose(1);
  screen->chklstBehaviorProblems->setValue(1u << 3);  // affect and motivation instead of hearing
  EXPECT_FALSE(screen->tabBehavior->isTabEnabled(6));
  EXPECT_EQ(screen->list("optlstHearingAids")->value(), "unknown");
  EXPECT_EQ(screen->list("optlstHearingDifficulties")->value(), "unknown");
  EXPECT_EQ(screen->row("optAMEye")->chosen(), 1) << "a ticked difficulty keeps its ratings";
}

TEST_F(BehaviorScreenTest, EnglishProficiencyResetsTheLanguageAndEmptiesItsOtherBox) {
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  screen->chklstBehaviorProblems->setValue(1u << 4);
  screen->list("optlstDominantLanguage")->setValue(" ");
  auto* other = screen->findChild<TextBox*>("txtDominantLanguageOther");
  EXPECT_TRUE(ownEnabled(other));
  other->setText("Tagalog");
  screen->chklstBehaviorProblems->setValue(0);
  EXPECT_EQ(screen->list("optlstDominantLanguage")->value(), "Unknown");
  EXPECT_EQ(other->text(), "");
  EXPECT_FALSE(ownEnabled(other));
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
    screen->list(c.list)->setValue(" ");
    EXPECT_TRUE(ownEnabled(other)) << c.list;
    other->setText("noted");
    screen->list(c.list)->setListIndex(0);
    EXPECT_FALSE(ownEnabled(other)) << c.list;
    EXPECT_EQ(other->text(), "noted") << c.list;
  }
  screen->chklstBehaviorProblems->setValue(1u << 8);
  EXPECT_TRUE(ownEnabled(screen->txtBehaviorProblemsOther));
  screen->chklstBehaviorProblems->setValue(0);
  EXPECT_FALSE(ownEnabled(screen->txtBehaviorProblemsOther));
}

TEST_F(BehaviorScreenTest, EveryResetNamesAnItemOfItsList) {
  // Setting a list by a text that is not one of its items would leave it without a choice.
  BehaviorScreen* screen = show<BehaviorScreen>(9);
  screen->chklstBehaviorProblems->setValue(0);
  for (const char* list : {"optlstDominantLanguage", "optlstExRatingOfEngFluency", "optlstHearingAids",
                           "optlstHearingDifficulties", "optlstCorrectiveLenses", "optlstVisionDifficulties"}) {
    EXPECT_NE(screen->list(list)->listIndex(), -1) << list;
  }
}

}  // namespace
