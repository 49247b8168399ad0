/*
 * Tests the case lifecycle on a program fixture with the real screens registered and shown in the
 * fixture's area. store() writes a case through CreateDatabaseCaseRecord and then makes gCaseID
 * new again, so each test has stored cases and a new case in hand. Modal dialogs are answered
 * through OnNextModal. Messages go to the fixture's prompter, which records each question and
 * gives the answers queued with answerNext.
 */
#include "cases/case_lifecycle.h"

#include <QPushButton>

#include "cases/case_record.h"
#include "cases/open_case_dialog.h"
#include "screens/demographics/demographics_access.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/registered_screens.h"
#include "testing/program_fixture.h"
#include "text_box.h"

namespace {

class CaseLifecycleTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Screens must be registered before any test calls Screens().show(0) or Demographics().
    RegisterScreens(makeScreens());
    area->show();
  }

  // Stores a new case named `last` and answers its id; the case in hand becomes new again.
  std::int16_t store(const char* last) {
    K32(ResetDemografData)();
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseLastName)(last);
    gCaseID = kNewCaseId;
    // CreateDatabaseCaseRecord leaves the id it chose in gCaseID; the id is read back, then reset
    // so the case in hand stays new.
    EXPECT_TRUE(CreateDatabaseCaseRecord());
    const std::int16_t id = gCaseID;
    gCaseID = kNewCaseId;
    return id;
  }

  // Runs `body` while a dialog that opens is answered by pressing the button of that text.
  void answeringDialog(const QString& button, const std::function<void()>& body) {
    bool seen = false;
    // The handler serves the next modal only, and clicks every button whose text matches, so the
    // caller passes the text with its ampersand, as "&Cancel".
    OnNextModal([&](QWidget* modal) {
      seen = true;
      for (QPushButton* candidate : modal->findChildren<QPushButton*>()) {
        if (candidate->text() == button) candidate->click();
      }
    });
    body();
    // Fails when body opened no modal, so a test cannot pass by never reaching the dialog.
    EXPECT_TRUE(seen) << "no dialog opened";
  }
};

TEST_F(CaseLifecycleTest, ANewCaseStartsWithTheUsersDefaults) {
  // tblSecurity holds the user's examiner defaults and tblOptionsUser the option defaults a new
  // case takes.
  db().execute("UPDATE tblSecurity SET ExamName = ?, ExamSite = ?", {"Dr Kim", "North"});
  db().execute("UPDATE tblOptionsUser SET ZoomFactor = 80, DateFormat = 1");
  // A left-over name, so the empty name checked below proves the library's records were reset.
  K32(SetCaseFirstName)("Left over");
  InitializeNewCase();
  EXPECT_EQ(gCaseID, kNewCaseId);
  EXPECT_EQ(gOptions.zoomFactor, 80);
  EXPECT_EQ(K32_TEXT(GetCaseFirstName), QString());
  DemographicsScreen* screen = Demographics();
  EXPECT_EQ(screen->txtExaminer->text(), QStringLiteral("Dr Kim"));
  EXPECT_EQ(screen->txtSite->text(), QStringLiteral("North"));
  EXPECT_EQ(K32_TEXT(GetCaseExaminer), QStringLiteral("Dr Kim"));
  // Date box 0 shows its empty mask once the screen is cleared.
  EXPECT_EQ(DemographicsDateText(0), QStringLiteral("____/__/__"));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(CaseLifecycleTest, ACaseMissingARowInAnyTableIsNotOpened) {
  struct Gap {
    const char* table;
    SqlText deletion;
  };
  // One case table per pass; each pass stores a fresh case, so only that table lacks its row.
  const Gap gaps[] = {
      {"tblCaseData", "DELETE FROM tblCaseData WHERE CaseID = ?"},
      {"tblExaminer", "DELETE FROM tblExaminer WHERE CaseID = ?"},
      {"tblOptions", "DELETE FROM tblOptions WHERE CaseID = ?"},
      {"tblZantRawScores", "DELETE FROM tblZantRawScores WHERE CaseID = ?"},
      {"tblMoxRawScores", "DELETE FROM tblMoxRawScores WHERE CaseID = ?"},
  };
  for (const Gap& gap : gaps) {
    const char* table = gap.table;
    const std::int16_t id = store("Gap");
    db().execute(gap.deletion, {int{id}});

    // The first screen is shown before the attempt, so the test can check that the same screen
    // object is still in hand afterwards rather than unloaded and rebuilt.
    Screens().show(0);
    DataScreen* inHand = Screens().screen(0);
    prompter.clear();
    EXPECT_FALSE(OpenCase(id)) << table;
    EXPECT_EQ(gCaseID, kNewCaseId) << table;
    EXPECT_EQ(Screens().screen(0), inHand) << table;
    ASSERT_EQ(prompter.asked().size(), 1u) << table;
    // The one message must name the table that lacks the row.
    EXPECT_TRUE(prompter.asked()[0].text.contains(QLatin1String(table))) << prompter.asked()[0].text.toStdString();
  }
}

TEST_F(CaseLifecycleTest, OpeningAStoredCaseMakesItTheCaseInHand) {
  const std::int16_t id = store("Lee");
  // 120 differs from the defaults, so it can only come from the opened case's own tblOptions row.
  db().execute("UPDATE tblOptions SET ZoomFactor = 120 WHERE CaseID = ?", {int{id}});
  Screens().show(0);
  EXPECT_TRUE(OpenCase(id));
  EXPECT_EQ(gCaseID, id);
  EXPECT_EQ(gOptions.zoomFactor, 120);
  EXPECT_EQ(Screens().active(), Screens().screen(0));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(CaseLifecycleTest, OpenClientOnAnEmptyDatabaseSaysSoWithoutADialog) {
  OpenExistingCase();
  // The fixture's database holds no case, so the only message is this one and no dialog is
  // answered.
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("There are no records in the database at this time.")});
}

TEST_F(CaseLifecycleTest, CancellingTheOpenDialogKeepsTheCaseInHand) {
  store("Lee");
  Screens().show(0);
  DataScreen* inHand = Screens().screen(0);
  // Unsaved text that must survive the cancel, showing that no screen was unloaded.
  Demographics()->txtSite->setText(QStringLiteral("unsaved"));
  answeringDialog(QStringLiteral("&Cancel"), [] { OpenExistingCase(); });
  EXPECT_EQ(gCaseID, kNewCaseId);
  EXPECT_EQ(Screens().screen(0), inHand);
  EXPECT_EQ(Demographics()->txtSite->text(), QStringLiteral("unsaved"));
}

TEST_F(CaseLifecycleTest, OkWithoutChoosingOpensTheFirstClientByName) {
  // Stored out of name order, so opening Abel shows the dialog's first choice is by name, not by
  // storing.
  store("Zorn");
  const std::int16_t abel = store("Abel");
  store("Moss");
  Screens().show(0);
  answeringDialog(QStringLiteral("&OK"), [] { OpenExistingCase(); });
  EXPECT_EQ(gCaseID, abel);
}

TEST_F(CaseLifecycleTest, NewClientOnAStoredCaseAsksFirst) {
  gCaseID = store("Lee");
  Screens().show(0);
  DataScreen* inHand = Screens().screen(0);
  // The first call is answered No, the default; the second Yes.
  prompter.answerNext(MessageAnswer::No);
  StartNewCase();
  EXPECT_EQ(prompter.asked().at(0),
            (Message{QStringLiteral("Are you sure you want to start a new client?"), MessageIcon::Information,
                     MessageButtons::YesNo, MessageAnswer::No, QStringLiteral("ZANT-III-MOX-III Writer")}));
  EXPECT_NE(gCaseID, kNewCaseId);
  EXPECT_EQ(Screens().screen(0), inHand);

  prompter.clear();
  prompter.answerNext(MessageAnswer::Yes);
  StartNewCase();
  EXPECT_EQ(gCaseID, kNewCaseId);
  EXPECT_EQ(Screens().active(), Screens().screen(0));
  // Only the confirmation is asked, since no screen holds unsaved work.
  EXPECT_EQ(prompter.asked().size(), 1u);
}

TEST_F(CaseLifecycleTest, NewClientOnANewCaseAsksNothingAndClearsTheScreen) {
  InitializeNewCase();
  Screens().show(0);
  // Typed text on a new case is dropped without a question, since the confirmation guards only
  // stored cases.
  Demographics()->txtExaminer->setText(QStringLiteral("typed"));
  StartNewCase();
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(Demographics()->txtExaminer->text(), QString());
  EXPECT_EQ(Screens().active(), Screens().screen(0));
}

}  // namespace
