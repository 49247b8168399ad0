/*
 * Checks HistoryScreen's read and save cycle on three plain screens: 4 and 6 count every visit as
 * a change, and 5 saves only after one. Each test moves between screens with show, which makes the
 * previous screen leave and so save. It then inspects the database rows or the prompter's
 * messages. A trigger that aborts updates makes saves fail, and a stored MartialStatus of 9 makes
 * the Personal read fail.
 */
#include "screens/history/history_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "history/history_row_store.h"
#include "option_list.h"
#include "screens/history/case_history.h"
#include "testing/plain_history_screen.h"
#include "testing/program_fixture.h"

namespace {

// Plain screens at 4 (counts every visit as a change) and 5 (saves only after a change), and a third to leave them for.
class HistoryScreenTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ScreenManager& screens = makeScreens();
    screens.registerScreen(4, [] { return new PlainHistoryScreen(kPlainReferral); });
    screens.registerScreen(5, [] { return new PlainHistoryScreen(kPlainPersonal); });
    screens.registerScreen(6, [] { return new PlainHistoryScreen(kOther); });
    area->show();
    QApplication::setActiveWindow(area.get());
    // Case 3 is a stored case id, unlike kNewCaseId, so these screens read and save.
    gCaseID = 3;
  }

  // Showing a screen leaves, and so saves, the one shown before it; the result is cast to the
  // plain type registered for that number.
  PlainHistoryScreen* show(int number) {
    EXPECT_TRUE(Screens().show(number));
    return static_cast<PlainHistoryScreen*>(Screens().screen(number));
  }

  // Runs a count query whose single column is named n.
  int rows(SqlText count) { return static_cast<int>(*db().query(count).value("n").integer()); }
  HistoryRow stored(HistoryTableId table) { return HistoryRowStore(db(), HistoryTableOf(table), gCaseID).stored(); }

  // A third screen, framed and counting every visit, to leave the other two for.
  static constexpr HistoryScreenSpec kOther = {.number = 6,
                                               .tag = "EDUCATION",
                                               .title = "Educational History",
                                               .table = HistoryTableId::Education,
                                               .frameCaption = "EDUCATIONAL HISTORY",
                                               .changedOnEveryVisit = true};
};

TEST_F(HistoryScreenTest, AScreenThatCountsEveryVisitAddsItsRowOnTheFirstLeave) {
  show(4);
  // Only showing screen 4 writes nothing; its row is added when screen 5 replaces it.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM tblReferral"), 0);
  show(5);
  EXPECT_EQ(rows("SELECT count(*) AS n FROM tblReferral"), 1);
  show(6);
  // Personal, left without a change, writes no row.
  EXPECT_EQ(rows("SELECT count(*) AS n FROM tblPersonal"), 0) << "visited without a change";

  PlainHistoryScreen* personal = show(5);
  personal->control<QLineEdit>("txtEthnicityOther")->setText("Basque");
  // The flag is set by hand so that leaving screen 5 has a save due.
  personal->setChanged(true);
  show(6);
  EXPECT_EQ(stored(HistoryTableId::Personal).text("EthnicityOther"), "Basque");
  EXPECT_FALSE(personal->changed());
  // No failure was told.
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(HistoryScreenTest, EachVisitShowsTheStoredRow) {
  PlainHistoryScreen* referral = show(4);
  referral->control<QLineEdit>("txtRefSource")->setText("school counsellor");
  show(5);
  // Leaving 4 stored "school counsellor"; the stored row is then overwritten outside the screen.
  HistoryRow changed = stored(HistoryTableId::Referral);
  changed.setValue("RefSource", "family doctor");
  HistoryRowStore(db(), changed.table(), gCaseID).write(changed);
  // Activation rereads the row, so the stored text replaces the text the screen last showed.
  show(4);
  EXPECT_EQ(referral->control<QLineEdit>("txtRefSource")->text(), "family doctor");
  // The title is the spec's title, then " for " and the client's name, which is empty here.
  EXPECT_EQ(referral->windowTitle(), "Reason for Referral for ");
}

TEST_F(HistoryScreenTest, TheUnsavedNewCaseNeitherReadsNorSaves) {
  gCaseID = kNewCaseId;
  PlainHistoryScreen* referral = show(4);
  // Activation tells this message once and reads nothing.
  EXPECT_EQ(prompter.texts(), QStringList{"Attempting to load form Referral from db for caseid = new case."});
  referral->control<QLineEdit>("txtRefSource")->setText("x");
  show(5);
  // Neither a command's save nor closing every screen writes a row for the new case.
  Screens().saveActiveScreen();
  Screens().unloadAll();
  EXPECT_EQ(rows("SELECT count(*) AS n FROM tblReferral"), 0);
  EXPECT_EQ(rows("SELECT count(*) AS n FROM tblPersonal"), 0);
  EXPECT_EQ(prompter.texts().last(), "Attempting to load form Personal from db for caseid = new case.");
}

TEST_F(HistoryScreenTest, AFailedSaveKeepsTheFlagAndTheNextLeaveTriesAgain) {
  show(4);
  // The second leave of screen 4 has inserted its row, so the trigger below catches an update.
  show(5);  // the row exists now
  db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblReferral BEGIN SELECT RAISE(ABORT, 'refused'); END");
  PlainHistoryScreen* referral = show(4);
  referral->control<QLineEdit>("txtRefSource")->setText("neighbour");
  show(5);
  // The failed save keeps the flag and is told exactly once.
  EXPECT_TRUE(referral->changed());
  EXPECT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(stored(HistoryTableId::Referral).text("RefSource"), "");

  db().execute("DROP TRIGGER refuse");
  // Closing the screen runs left again, which retries the save now that the trigger is gone.
  Screens().unload(referral);
  EXPECT_EQ(stored(HistoryTableId::Referral).text("RefSource"), "neighbour");
}

TEST_F(HistoryScreenTest, StoreAnswersWhetherTheAnswersAreStored) {
  show(4);
  show(5);  // the row exists now
  PlainHistoryScreen* referral = show(4);
  db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblReferral BEGIN SELECT RAISE(ABORT, 'refused'); END");
  referral->control<QLineEdit>("txtRefSource")->setText("neighbour");
  // store returns false and keeps the flag when a due save fails.
  EXPECT_FALSE(referral->store());
  EXPECT_TRUE(referral->changed());

  db().execute("DROP TRIGGER refuse");
  EXPECT_TRUE(referral->store());
  EXPECT_EQ(stored(HistoryTableId::Referral).text("RefSource"), "neighbour");
}

TEST_F(HistoryScreenTest, AFailedReadKeepsTheStoredRowAndTheScreenOutOfUseUntilAReadSucceeds) {
  HistoryRow row(HistoryTableOf(HistoryTableId::Personal));
  row.setValue("MartialStatus", 1);
  row.setValue("EthnicityOther", "kept");
  HistoryRowStore(db(), row.table(), gCaseID).write(row);
  // Written directly, so the stored MartialStatus is one that the screen fails to read.
  db().execute("UPDATE tblPersonal SET MartialStatus = 9");

  PlainHistoryScreen* personal = show(5);
  EXPECT_TRUE(personal->readFailed());
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.asked()[0].text.contains("ReadPersonal"));
  // The edit box's parent is the page inside the frame; the page is disabled, while Back and Next
  // stay enabled.
  QWidget* page = personal->control<QLineEdit>("txtEthnicityOther")->parentWidget();
  EXPECT_FALSE(page->isEnabled());
  EXPECT_TRUE(personal->cmdBack->isEnabled());
  EXPECT_TRUE(personal->cmdNext->isEnabled());

  // Neither a command, nor leaving, nor closing writes what the screen could not read.
  personal->setChanged(true);
  Screens().saveActiveScreen();
  show(6);
  Screens().unload(personal);
  // The 9 is still stored, because saveDue stays false while the read has failed.
  EXPECT_EQ(*db().query("SELECT MartialStatus FROM tblPersonal").value("MartialStatus").integer(), 9);

  db().execute("UPDATE tblPersonal SET MartialStatus = 2");
  // Showing the screen again rereads the row, and the successful read enables the page again.
  personal = show(5);
  EXPECT_FALSE(personal->readFailed());
  EXPECT_TRUE(personal->control<QLineEdit>("txtEthnicityOther")->isEnabled());
  EXPECT_EQ(personal->control<OptionList>("optlstMaritalStatus")->listIndex(), 2);
}

TEST_F(HistoryScreenTest, AnEditMadeAfterACommandIsSavedOnLeaving) {
  PlainHistoryScreen* referral = show(4);
  referral->control<QLineEdit>("txtRefSource")->setText("before the command");
  // The command saves Referral but keeps its flag, since that screen counts every visit as a
  // change.
  Screens().commitActiveScreen();
  EXPECT_EQ(stored(HistoryTableId::Referral).text("RefSource"), "before the command");
  referral->control<QLineEdit>("txtRefSource")->setText("after the command");
  show(5);
  EXPECT_EQ(stored(HistoryTableId::Referral).text("RefSource"), "after the command");

  PlainHistoryScreen* personal = show(5);
  personal->control<QLineEdit>("txtEthnicityOther")->setText("one");
  personal->setChanged(true);
  Screens().commitActiveScreen();
  // Personal's flag is cleared by the command's save.
  EXPECT_FALSE(personal->changed()) << "saved; only a change sets it again";
  EXPECT_EQ(stored(HistoryTableId::Personal).text("EthnicityOther"), "one");
}

TEST_F(HistoryScreenTest, TheAnswersFillScreensNotLoadedAndTakeLoadedOnesAsTheyShow) {
  HistoryRow personal(HistoryTableOf(HistoryTableId::Personal));
  personal.setValue("MartialStatus", 4);
  personal.setValue("QtyChildren", 2.0);
  HistoryRowStore(db(), personal.table(), gCaseID).write(personal);
  PlainHistoryScreen* referral = show(4);
  referral->control<QLineEdit>("txtRefSource")->setText("not saved yet");

  // The answers load screens that are not loaded yet, without showing them, and take the shown row
  // of screens that are loaded, unsaved edits included.
  const HistoryAnswers answers = CaseHistoryAnswers();
  EXPECT_EQ(Screens().active(), referral) << "the screens are loaded, not shown";
  ASSERT_NE(Screens().screen(5), nullptr);
  EXPECT_EQ(answers.row(HistoryTableId::Referral).text("RefSource"), "not saved yet");
  // A stored MartialStatus of 4 reads as the item "unknown", and 2.0 shows as "2".
  EXPECT_EQ(answers.row(HistoryTableId::Personal).chosenItem("MartialStatus"), "unknown");
  EXPECT_EQ(answers.row(HistoryTableId::Personal).numberText("QtyChildren"), "2");
  // A screen without a stored row gives what it shows when it opens.
  EXPECT_EQ(answers.row(HistoryTableId::Education).listIndex("Attended"), -1);
  EXPECT_EQ(answers.row(HistoryTableId::Education).value("GPA"), FieldValue());
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(HistoryScreenTest, AFramedPageKeepsTheProgramsTextColoursGreyedWhereDisabled) {
  PlainHistoryScreen* framed = show(6);
  // A label added to the framed page shows which palette the frame passes to its children.
  auto* label = new QLabel(QStringLiteral("a label"), framed->control<QLineEdit>("txtGPA")->parentWidget());
  const QPalette colours = label->palette();
  EXPECT_EQ(colours.color(QPalette::Active, QPalette::WindowText),
            QApplication::palette().color(QPalette::Active, QPalette::WindowText))
      << "the frame's navy is for its caption only";
  EXPECT_NE(colours.color(QPalette::Disabled, QPalette::WindowText),
            colours.color(QPalette::Active, QPalette::WindowText));
}

}  // namespace
