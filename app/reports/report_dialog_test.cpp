/*
 * Tests ReportDialog on a ProgramFixture, with report builders registered as do-nothing stubs so
 * that each test decides which report types the dialog can offer. gReportSelection is reset before
 * and after each test, because every dialog opens on it and OK, Cancel and the close box write it.
 * The helpers read the type list's row texts, each row's enabled state and the chosen type, and
 * tick the test list by a bit mask. The cases cover the offered types, the first opening, OK,
 * Cancel and the close box, the Options button, and the MOX-III and ZANT-III score rules with
 * their red notice.
 */
#include "reports/report_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "check_list.h"
#include "option_list.h"
#include "reports/display_report.h"
#include "report_codes.h"
#include "reports/report_state.h"
#include "testing/case_ages.h"
#include "testing/program_fixture.h"

namespace {

// A builder that does nothing: registering it only makes CanBuildReport true for its code.
void Stub(int) {}

class ReportDialogTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Builders left by an earlier test would widen the offered types, so each test starts with
    // none registered.
    ForgetReportBuilders();
    // A default selection keeps one test's OK or Cancel from deciding how the next test's dialog
    // opens.
    gReportSelection = ReportSelection{};
  }
  void TearDown() override {
    ForgetReportBuilders();
    gReportSelection = ReportSelection{};
    ProgramFixture::TearDown();
  }

  // A type is offered only when every code of that type has a builder, so the codes passed here
  // decide the rows of the type list.
  static void offer(std::initializer_list<int> codes) {
    for (int code : codes) RegisterReportBuilder(ReportCode(code), Stub);
  }
  // Codes 2 to 7 are the set that the first test shows offering all four types.
  static void offerEveryType() { offer({2, 3, 4, 5, 6, 7}); }

  static QStringList items(const ReportDialog& dialog) {
    QStringList texts;
    for (int row = 0; row < dialog.optlstTypeReport->count(); ++row) texts << dialog.optlstTypeReport->itemText(row);
    return texts;
  }
  static std::vector<bool> typesEnabled(const ReportDialog& dialog) {
    std::vector<bool> enabled;
    for (int row = 0; row < dialog.optlstTypeReport->count(); ++row) {
      // Reads each row's own button, because the MOX-III rule disables the narrative rows one by
      // one.
      enabled.push_back(dialog.optlstTypeReport->itemButton(row)->isEnabled());
    }
    return enabled;
  }
  static QString chosen(const ReportDialog& dialog) { return dialog.optlstTypeReport->value(); }
  static void tick(ReportDialog& dialog, bool zant, bool mox) {
    // Bit 1 ticks the ZANT-III and bit 2 the MOX-III; for example, tick(dialog, true, true) passes
    // 3.
    dialog.chklstTestType->setValue((zant ? 1u : 0u) | (mox ? 2u : 0u));  // as a user's tick, with its click
  }
  static void choose(ReportDialog& dialog, const char* type) { dialog.optlstTypeReport->setValue(QLatin1String(type)); }

  // Counts the calls of the callback that each dialog gets for its Options button, so a test can
  // check that one click ran it exactly once.
  int optionsShown = 0;
  std::function<void()> showOptions = [this] { ++optionsShown; };
};

// Adding code 7 to {2, 3, 4} brings Interpretive in, and adding 5 and 6 as well brings Clinical
// Review and Client.
TEST_F(ReportDialogTest, OffersOnlyTheTypesThatCanBeBuilt) {
  const struct {
    std::vector<int> codes;
    QStringList items;
  } cases[] = {
      {{3}, {"Statistical"}},
      {{2, 3, 4}, {"Statistical"}},  // the Interpretive report for both batteries is missing
      {{2, 3, 4, 7}, {"Interpretive", "Statistical"}},
      {{2, 3, 4, 5, 6, 7}, {"Interpretive", "Clinical Review", "Client", "Statistical"}},
  };
  for (const auto& c : cases) {
    // Each case starts from no builders, so codes from an earlier case cannot add rows.
    ForgetReportBuilders();
    for (int code : c.codes) RegisterReportBuilder(ReportCode(code), Stub);
    ReportDialog dialog(showOptions);
    EXPECT_EQ(items(dialog), c.items);
  }
}

// Only the ZANT-III has an age here, so row 1 (MOX-III) is disabled and left unticked even though
// the stored selection has mox set; with a default type, Interpretive is chosen.
TEST_F(ReportDialogTest, TheFirstTimeNoTestIsTickedAndABatteryWithoutAgeCannotBe) {
  offerEveryType();
  GiveCaseAges(true, false);
  gReportSelection.mox = true;
  ReportDialog dialog(showOptions);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Reports for ZANT-III-MOX-III Writer"));
  EXPECT_EQ(chosen(dialog), QStringLiteral("Interpretive"));
  EXPECT_FALSE(dialog.chklstTestType->selected(0));
  EXPECT_TRUE(dialog.chklstTestType->itemEnabled(0));
  EXPECT_FALSE(dialog.chklstTestType->selected(1));
  EXPECT_FALSE(dialog.chklstTestType->itemEnabled(1));
}

TEST_F(ReportDialogTest, OkRecordsTheChoiceAndTheDialogReopensOnIt) {
  offer({3});
  GiveCaseAges(true, true);
  {
    ReportDialog dialog(showOptions);
    tick(dialog, true, true);
    dialog.cmdReport[0]->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  // reportType 3 is the row of Statistical in the dialog's type texts, the only type offered in
  // the first dialog.
  EXPECT_EQ(gReportSelection, (ReportSelection{.cancelled = false, .reportType = 3, .zant = true, .mox = true}));
  ForgetReportBuilders();
  offerEveryType();
  ReportDialog again(showOptions);
  // The second dialog offers every type but still opens on the stored Statistical, with both tests
  // ticked.
  EXPECT_EQ(chosen(again), QStringLiteral("Statistical"));
  EXPECT_TRUE(again.chklstTestType->selected(0));
  EXPECT_TRUE(again.chklstTestType->selected(1));
  EXPECT_TRUE(prompter.asked().empty());
}

// OK with nothing ticked shows one message, keeps the dialog open and leaves gReportSelection at
// its default.
TEST_F(ReportDialogTest, OkWithoutATickAsksForOneAndStays) {
  offerEveryType();
  GiveCaseAges(true, false);
  ReportDialog dialog(showOptions);
  dialog.show();
  dialog.cmdReport[0]->click();
  EXPECT_EQ(prompter.texts(), QStringList{"Please, select at least one test to include in report."});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(gReportSelection, ReportSelection{});
  tick(dialog, true, false);
  tick(dialog, false, false);
  EXPECT_EQ(prompter.texts().size(), 2) << "unticking the last test asks again";
}

TEST_F(ReportDialogTest, CancelAndTheCloseBoxCancel) {
  offerEveryType();
  GiveCaseAges(true, false);
  // Only cancelled is reset on each pass, so each way of closing must set it again while the
  // stored type and tests stay as they were.
  gReportSelection = {.cancelled = false, .reportType = 3, .zant = true, .mox = false};
  for (const char* how : {"Cancel", "close box"}) {
    gReportSelection.cancelled = false;
    ReportDialog dialog(showOptions);
    dialog.show();
    if (QLatin1String(how) == QLatin1String("Cancel")) {
      dialog.cmdReport[2]->click();
    } else {
      // close() takes the close box's path and must cancel just as the Cancel button does.
      dialog.close();
    }
    EXPECT_FALSE(dialog.isVisible()) << how;
    EXPECT_EQ(gReportSelection, (ReportSelection{.cancelled = true, .reportType = 3, .zant = true, .mox = false}))
        << how;
  }
}

TEST_F(ReportDialogTest, OptionsOpenOnTheirFirstTabAndTheDialogStays) {
  offerEveryType();
  GiveCaseAges(true, false);
  // A tab other than 0 is set first, so that the reset to 0 shows that Options opens on its first
  // tab.
  gOptionsTab = 2;
  ReportDialog dialog(showOptions);
  dialog.show();
  dialog.cmdReport[1]->click();
  EXPECT_EQ(optionsShown, 1);
  EXPECT_EQ(gOptionsTab, 0);
  EXPECT_TRUE(dialog.isVisible());
}

// Both batteries have ages but no scores are entered, so ticking MOX-III under Interpretive must
// move the choice to Statistical.
TEST_F(ReportDialogTest, WithoutTheNeededMoxScoresNarrativesFallBackToStatistical) {
  offerEveryType();
  GiveCaseAges(true, true);
  ReportDialog dialog(showOptions);
  ASSERT_EQ(chosen(dialog), QStringLiteral("Interpretive"));
  tick(dialog, true, true);
  EXPECT_EQ(chosen(dialog), QStringLiteral("Statistical"));
  EXPECT_FALSE(dialog.lblInfo->isHidden());
  EXPECT_EQ(dialog.lblInfo->text(), QLatin1String(kInsufficientMoxScores));
  // Rows 0 to 2 are the narrative types and are disabled; only Statistical, row 3, stays
  // selectable.
  EXPECT_EQ(typesEnabled(dialog), (std::vector<bool>{false, false, false, true}));

  // Unticking MOX-III lifts the rule: the notice hides, its text is cleared, and every row is
  // enabled again.
  tick(dialog, true, false);
  EXPECT_TRUE(dialog.lblInfo->isHidden());
  EXPECT_TRUE(dialog.lblInfo->text().isEmpty());
  EXPECT_EQ(typesEnabled(dialog), (std::vector<bool>{true, true, true, true}));

  // With Statistical chosen MOX-III can be ticked as it is; a narrative chosen then falls back.
  tick(dialog, true, true);
  EXPECT_TRUE(dialog.lblInfo->isHidden());
  // Choosing a narrative type while MOX-III is ticked without scores falls back to Statistical and
  // brings the notice back.
  choose(dialog, "Client");
  EXPECT_EQ(chosen(dialog), QStringLiteral("Statistical"));
  EXPECT_FALSE(dialog.lblInfo->isHidden());
}

TEST_F(ReportDialogTest, TheMoxRuleAlsoHoldsWhenTheDialogOpens) {
  offerEveryType();
  GiveCaseAges(true, true);
  // reportType 1 is Clinical Review; the MOX-III rule turns it into Statistical as soon as the
  // dialog opens.
  gReportSelection = {.cancelled = false, .reportType = 1, .zant = false, .mox = true};
  ReportDialog dialog(showOptions);
  EXPECT_EQ(chosen(dialog), QStringLiteral("Statistical"));
  EXPECT_FALSE(dialog.lblInfo->isHidden());
  EXPECT_EQ(typesEnabled(dialog), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ReportDialogTest, WithTheNeededMoxScoresNarrativesStay) {
  offerEveryType();
  GiveCaseAges(false, true);
  // With the needed MOX-III scores entered, the narrative types stay enabled and a narrative
  // choice is kept.
  EnterNarrativeMoxScores();
  ReportDialog dialog(showOptions);
  tick(dialog, false, true);
  choose(dialog, "Clinical Review");
  EXPECT_EQ(chosen(dialog), QStringLiteral("Clinical Review"));
  EXPECT_TRUE(dialog.lblInfo->isHidden());
}

// A ZANT-III with a test date but no score can be ticked; for a narrative
// report the red notice says what the report will do with it.
TEST_F(ReportDialogTest, ANarrativeOfAZantWithoutScoresIsWarnedOf) {
  // The ZANT-III has an age but no raw score, so it can be ticked; the narrative type stays chosen
  // and the ZANT-III notice shows.
  offerEveryType();
  GiveCaseAges(true, false);
  ReportDialog dialog(showOptions);
  tick(dialog, true, false);
  EXPECT_EQ(chosen(dialog), QStringLiteral("Interpretive"));
  EXPECT_FALSE(dialog.lblInfo->isHidden());
  EXPECT_EQ(dialog.lblInfo->text(), QLatin1String(kNoZantScores));

  // Statistical is not a narrative type, so the ZANT-III notice is hidden.
  choose(dialog, "Statistical");
  EXPECT_TRUE(dialog.lblInfo->isHidden());

  // Once a ZANT-III raw score exists, a narrative type draws no notice and stays chosen.
  K32(SetZantRawScore)(1, "30");
  choose(dialog, "Client");
  EXPECT_TRUE(dialog.lblInfo->isHidden());
  EXPECT_EQ(chosen(dialog), QStringLiteral("Client"));
}

}  // namespace
