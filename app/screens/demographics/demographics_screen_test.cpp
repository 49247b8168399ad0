/*
 * Drives the demographics screen as a user would: it types into boxes, commits the focused field,
 * clicks buttons, and runs the options dialog with OnNextModal. It then checks the boxes, the
 * scoring library's values, the messages collected by prompter, and rows in the test database. The
 * cases cover invalid dates, the moment a new case record is created, and comma and Latin-1
 * filtering. They also cover age labels, date-format switches, loading a stored case, saving only
 * after a change, replaying fields never left, failed saves, and options-dialog edits. Each test
 * gets the screen through Demographics() after the fixture's setup.
 */
#include "screens/demographics/demographics_screen.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "cases/case_lifecycle.h"
#include "common/refused_characters.h"
#include "date_box.h"
#include "full_folder.h"
#include "option_button_row.h"
#include "options/date_format_switch.h"
#include "options/options_dialog.h"
#include "screens/demographics/age_label.h"
#include "screens/demographics/demographics_access.h"
#include "screens/registered_screens.h"
#include "settings_store.h"
#include "shell/options_host.h"
#include "testing/case_screens_fixture.h"
#include "text_box.h"

namespace {

class DemographicsScreenTest : public CaseScreensFixture {
 protected:
  void SetUp() override {
    CaseScreensFixture::SetUp();
    screen = Demographics();
  }

  // Commits the focused field through the screen manager, which is how these tests make a field's
  // leave rule run.
  static void leave() { Screens().commitFocusedField(); }

  // value_or(-1) makes a failed query show as -1 instead of a plausible count of 0.
  int storedCases() { return db().query("SELECT count(*) AS n FROM tblCaseData").value("n").integer().value_or(-1); }


  // Stores a new case through the screen and answers its id.
  std::int16_t storeClient() {
    // The three required fields are entered in order. Leaving the birth date completes the record
    // with the default Male, so gCaseID must have left kNewCaseId.
    enter(screen->txtFirst, "Ann");
    enter(screen->txtLast, "Lee");
    enter(screen->txtDOB, "03041950");
    EXPECT_NE(gCaseID, kNewCaseId);
    return gCaseID;
  }

  DemographicsScreen* screen = nullptr;
};

TEST_F(DemographicsScreenTest, AnInvalidDateIsToldAndTheBoxGetsBackTheDateItHeld) {
  struct Case {
    DateKind kind;
    const char* held;  // the date given before, as typed; "" for none
    const char* keys;
    const char* message;  // nullptr: none
    const char* shown;
  };
  // held is entered first when non-empty, then keys, and shown is the box afterwards. 02/30/1990
  // and 1750 are rejected; "0315" is incomplete. "\b" empties the box to the mask, which is
  // accepted. The leap day 02/29/1992 is accepted.
  const Case cases[] = {
      {kBirthDate, "", "02301990", "Birth date is not valid.", "__/__/____"},
      {kBirthDate, "", "0315", "Birth date is not valid.", "__/__/____"},
      {kBirthDate, "03041950", "03151750", "Birth date is not valid.", "03/04/1950"},
      {kBirthDate, "03041950", "02301961", "Birth date is not valid.", "03/04/1950"},
      {kZantTestDate, "12312020", "13012020", "ZANT-III test date is not valid.", "12/31/2020"},
      {kMoxTestDate, "01022021", "00102020", "MOX-III test date is not valid.", "01/02/2021"},
      {kBirthDate, "03041950", "\b", nullptr, "__/__/____"},  // emptied on purpose
      {kBirthDate, "", "02291992", nullptr, "02/29/1992"},
      {kZantTestDate, "12312020", "01012021", nullptr, "01/01/2021"},
  };
  for (const Case& c : cases) {
    // A new case each time, so no held date carries over from the previous row.
    InitializeNewCase();
    DateBox* box = screen->dateBox(c.kind);
    if (*c.held != 0) enter(box, c.held);
    // Cleared after the held date is entered, so only messages from the second entry count.
    prompter.clear();
    enter(box, c.keys);
    EXPECT_EQ(box->dateText(), QLatin1String(c.shown)) << c.keys;
    if (c.message == nullptr) {
      EXPECT_TRUE(prompter.asked().empty()) << c.keys;
      // A valid or emptied date lets focus move on; only a rejected date keeps it.
      EXPECT_FALSE(box->hasFocus()) << c.keys;
      continue;
    }
    ASSERT_EQ(prompter.asked().size(), 1u) << c.keys;
    EXPECT_EQ(prompter.asked()[0].text, QLatin1String(c.message));
    EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(box->hasFocus()) << c.keys;
  }
}

TEST_F(DemographicsScreenTest, ATypoNeverErasesAStoredDate) {
  storeClient();
  enter(screen->txtZantDOT, "11122020");
  enter(screen->txtMoxDOT, "11132020");
  screen->save();
  // The ages are taken while all three dates are valid. Each typo must leave them unchanged, which
  // shows the library was given the held date again.
  const QStringList ages = {K32_TEXT(GetZantAge), K32_TEXT(GetMoxAge)};
  const SqlText storedDates[] = {"SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?",
                                 "SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?",
                                 "SELECT TestDate AS v FROM tblMoxRawScores WHERE CaseID = ?"};
  const char* const kept[] = {"03/04/1950", "11/12/2020", "11/13/2020"};
  for (int kind = 0; kind < 3; ++kind) {
    prompter.clear();
    // Clears m_iDirty after the successful save, so only the typo's own restore could mark the
    // screen changed.
    screen->activated();
    enter(screen->dateBox(static_cast<DateKind>(kind)), "02301961");
    EXPECT_EQ(prompter.asked().size(), 1u);
    screen->deactivated();  // leaving the screen
    // Leaving the screen saved, yet the stored date is still the kept one.
    EXPECT_EQ(stored(storedDates[kind]), QLatin1String(kept[kind])) << kind;
    EXPECT_EQ(screen->dateBox(static_cast<DateKind>(kind))->dateText(), QLatin1String(kept[kind]));
    EXPECT_EQ((QStringList{K32_TEXT(GetZantAge), K32_TEXT(GetMoxAge)}), ages) << "the library holds the date again";
  }
}

TEST_F(DemographicsScreenTest, TheRecordIsCreatedWhenTheLastRequiredFieldIsLeft) {
  struct Step {
    const char* field;
    const char* keys;
  };
  // Three orders of the same required fields. The record count must not rise before the last of
  // them is left, whichever field that is.
  const std::vector<std::vector<Step>> orders = {
      {{"txtFirst", "Ann"}, {"txtLast", "Lee"}, {"txtDOB", "03041950"}},
      {{"txtDOB", "03041950"}, {"txtFirst", "Ann"}, {"txtLast", "Lee"}},
      {{"txtLast", "Lee"}, {"txtDOB", "03041950"}, {"txtFirst", "Ann"}},
  };
  int cases = 0;
  for (const std::vector<Step>& order : orders) {
    InitializeNewCase();
    for (size_t i = 0; i < order.size(); ++i) {
      // Text and date boxes are both QLineEdits, so one lookup by object name serves all three
      // fields.
      auto* box = screen->findChild<QLineEdit*>(QLatin1String(order[i].field));
      box->setFocus();
      // Selecting everything first makes the typed keys replace the date mask instead of inserting
      // into it.
      box->selectAll();
      QTest::keyClicks(box, order[i].keys);
      EXPECT_EQ(storedCases(), cases) << "before leaving " << order[i].field;
      leave();
    }
    ++cases;
    EXPECT_EQ(storedCases(), cases) << "after leaving " << order.back().field;
    EXPECT_NE(gCaseID, kNewCaseId);
    EXPECT_EQ(stored("SELECT LastName AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("Lee"));
    EXPECT_EQ(stored("SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("03/04/1950"));
    // Sex is never touched, so the record carries the Male that clear() checks.
    EXPECT_EQ(stored("SELECT sex AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("Male"));
  }
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

TEST_F(DemographicsScreenTest, BlankNamesOrNoValidBirthDateCreateNothing) {
  // A first name of only spaces is not a name: the record waits until "Ann" is left.
  enter(screen->txtFirst, "   ");
  enter(screen->txtLast, "Lee");
  enter(screen->txtDOB, "03041950");
  EXPECT_EQ(storedCases(), 0);
  enter(screen->txtFirst, "Ann");
  EXPECT_EQ(storedCases(), 1);

  InitializeNewCase();
  enter(screen->txtFirst, "Ann");
  enter(screen->txtLast, "Lee");
  // "0304" is incomplete, so even an explicit save creates nothing and the case stays new.
  enter(screen->txtDOB, "0304");
  screen->save();
  EXPECT_EQ(storedCases(), 1);
  EXPECT_EQ(gCaseID, kNewCaseId);
}

TEST_F(DemographicsScreenTest, TheSexChosenReachesTheLibraryWhenTheButtonsAreLeft) {
  screen->optSex->button(0)->setFocus();
  // Clicking chooses Female, but nothing is pushed while focus only moves between the two buttons.
  screen->optSex->button(0)->click();
  // Moving between the two buttons is not leaving them.
  screen->optSex->button(1)->setFocus();
  screen->optSex->button(0)->setFocus();
  EXPECT_EQ(K32_TEXT(GetCaseSex), QStringLiteral("Male"));
  leave();
  EXPECT_EQ(K32_TEXT(GetCaseSex), QStringLiteral("Female"));
}

TEST_F(DemographicsScreenTest, TheMiddleInitialIsUpperCasedInTheBoxAndTheLibrary) {
  // textBoxLeft upper-cases the initial in the box before pushing it.
  enter(screen->txtMI, "j");
  EXPECT_EQ(screen->txtMI->text(), QStringLiteral("J"));
  EXPECT_EQ(K32_TEXT(GetCaseMiddleInitial), QStringLiteral("J"));
}

TEST_F(DemographicsScreenTest, CommasAreRefusedTypedOrPastedWhereTheFieldSaysSo) {
  struct Case {
    const char* field;
    const char* input;
    const char* kept;
  };
  // The first four rows (first name, last name, ID, examiner) lose their commas, whether typed or
  // pasted; title, license and site keep them. Leaving each box pushes it, which the library
  // checks after the loop.
  const Case cases[] = {
      {"txtFirst", "Ann,Marie", "AnnMarie"},
      {"txtLast", ",Lee,", "Lee"},
      {"txtID", "12,345", "12345"},
      {"txtExaminer", "Kim, J.", "Kim J."},
      {"txtTitle", "PhD, ABPP", "PhD, ABPP"},
      {"txtLic", "A,1", "A,1"},
      {"txtSite", "North, East", "North, East"},
  };
  for (const Case& c : cases) {
    auto* typed = screen->findChild<TextBox*>(QLatin1String(c.field));
    typed->clear();
    typed->setFocus();
    QTest::keyClicks(typed, c.input);
    EXPECT_EQ(typed->text(), QLatin1String(c.kept)) << c.field << " typed";

    typed->clear();
    QApplication::clipboard()->setText(QLatin1String(c.input));
    typed->paste();
    EXPECT_EQ(typed->text(), QLatin1String(c.kept)) << c.field << " pasted";
    leave();
  }
  EXPECT_EQ(K32_TEXT(GetCaseFirstName), QStringLiteral("AnnMarie"));
  EXPECT_EQ(K32_TEXT(GetCaseExaminerTitle), QStringLiteral("PhD, ABPP"));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(DemographicsScreenTest, CharactersOutsideLatin1AreLeftOutWithAMessage) {
  screen->txtLast->setText(QStringLiteral("Lee"));
  screen->txtLast->setFocus();
  screen->txtLast->selectAll();
  QApplication::clipboard()->setText(QString::fromUtf8("Łukasz"));
  screen->txtLast->paste();
  QCoreApplication::processEvents();
  // "Ł" is outside Latin-1 and is dropped with one message naming it. The "ë" in the second paste
  // is Latin-1 and is kept without a word.
  EXPECT_EQ(screen->txtLast->text(), QStringLiteral("ukasz"));
  EXPECT_EQ(prompter.texts(), QStringList{RefusedCharactersMessage(QString::fromUtf8("Ł"))});

  prompter.clear();
  screen->txtSite->setFocus();
  QApplication::clipboard()->setText(QString::fromUtf8("Zoë's Clinic"));
  screen->txtSite->paste();
  leave();
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_EQ(K32_TEXT(GetCaseSite), QString::fromUtf8("Zoë's Clinic"));
}

TEST_F(DemographicsScreenTest, TheAgeLabelsShowTheLibrarysAgesOrOutOfRangeOnYellow) {
  // Born 01/01/1990 and tested 07/01/1995, the ZANT-III age shows kAgeOutOfRange on yellow with
  // black text. The MOX-III test on 03/15/2020 gives an age starting "30 years" on (0,128,128)
  // with white text.
  enter(screen->txtDOB, "01011990");
  enter(screen->txtZantDOT, "07011995");
  enter(screen->txtMoxDOT, "03152020");
  EXPECT_EQ(screen->lblZantAge->text(), kAgeOutOfRange);
  EXPECT_EQ(screen->lblZantAge->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(screen->lblZantAge->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(screen->lblMoxAge->text(), K32_TEXT(GetMoxAge));
  EXPECT_EQ(screen->lblMoxAge->text().left(8), QStringLiteral("30 years"));
  EXPECT_EQ(screen->lblMoxAge->palette().color(QPalette::Window), QColor(0, 128, 128));
  EXPECT_EQ(screen->lblMoxAge->palette().color(QPalette::WindowText), QColor(Qt::white));

  // A ZANT-III date in 2020 brings the age into range, and its label takes the (0,0,128)
  // background.
  enter(screen->txtZantDOT, "07012020");
  EXPECT_EQ(screen->lblZantAge->text().left(8), QStringLiteral("30 years"));
  EXPECT_EQ(screen->lblZantAge->palette().color(QPalette::Window), QColor(0, 0, 128));
}

TEST_F(DemographicsScreenTest, ChangingTheDateFormatMovesTheTypedFieldsWithoutSwappingDayAndMonth) {
  const std::int16_t id = storeClient();
  enter(screen->txtZantDOT, "11122020");
  screen->save();

  // Format 2 shows 03/04/1950 as 04/03/1950, with day and month keeping their values; the empty
  // MOX-III box stays a mask. Format 1 then puts the year first.
  OptionEnterDates_Click(2);
  EXPECT_EQ(screen->txtDOB->dateText(), QStringLiteral("04/03/1950"));
  EXPECT_EQ(screen->txtZantDOT->dateText(), QStringLiteral("12/11/2020"));
  EXPECT_EQ(screen->txtMoxDOT->dateText(), QStringLiteral("__/__/____"));
  OptionEnterDates_Click(1);
  EXPECT_EQ(screen->txtDOB->dateText(), QStringLiteral("1950/03/04"));

  // Leaving the box reads it in the new order: the library keeps the same date.
  screen->txtDOB->setFocus();
  leave();
  // The box is read in the new order, so the library still holds 3 April 1950.
  EXPECT_EQ(K32_TEXT(GetCaseDateOfBirth), QStringLiteral("3/4/1950"));
  screen->save();
  EXPECT_EQ(gCaseID, id);
  // Dates are stored in the format in force, including the empty MOX-III date as a year-first
  // mask.
  EXPECT_EQ(stored("SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("1950/03/04"));
  EXPECT_EQ(stored("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?"), QStringLiteral("2020/11/12"));
  EXPECT_EQ(stored("SELECT TestDate AS v FROM tblMoxRawScores WHERE CaseID = ?"), QStringLiteral("____/__/__"));
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(DemographicsScreenTest, AStoredCaseLoadsIntoTheScreenAndTheLibrary) {
  const std::int16_t id = storeClient();
  enter(screen->txtMI, "q");
  enter(screen->txtID, "A-17");
  // choose(0) sets Female without a click. Focusing the button and leaving it pushes the choice to
  // the library.
  screen->optSex->choose(0);
  screen->optSex->button(0)->setFocus();
  leave();
  enter(screen->txtZantDOT, "11122020");
  enter(screen->txtExaminer, "Dr Kim");
  screen->save();

  InitializeNewCase();
  EXPECT_EQ(screen->txtFirst->text(), QString());
  // The library is emptied, so every value checked below must come from loading the stored case.
  K32(ResetDemografData)();
  prompter.clear();
  ASSERT_TRUE(OpenCase(id));
  screen = Demographics();
  EXPECT_EQ(screen->txtFirst->text(), QStringLiteral("Ann"));
  EXPECT_EQ(screen->txtMI->text(), QStringLiteral("Q"));
  EXPECT_EQ(screen->txtID->text(), QStringLiteral("A-17"));
  EXPECT_EQ(screen->optSex->chosen(), 0);
  EXPECT_EQ(screen->txtDOB->dateText(), QStringLiteral("03/04/1950"));
  EXPECT_EQ(screen->txtZantDOT->dateText(), QStringLiteral("11/12/2020"));
  // A stored empty date loads as an empty box without a word.
  EXPECT_EQ(screen->txtMoxDOT->dateText(), QStringLiteral("__/__/____"));
  EXPECT_EQ(screen->txtExaminer->text(), QStringLiteral("Dr Kim"));
  // The library builds the full name from the three name fields, with the loaded upper-case
  // initial.
  EXPECT_EQ(K32_TEXT(GetCaseFullName), QStringLiteral("Ann Q. Lee"));
  EXPECT_EQ(K32_TEXT(GetCaseSex), QStringLiteral("Female"));
  EXPECT_EQ(K32_TEXT(GetCaseExaminer), QStringLiteral("Dr Kim"));
  EXPECT_EQ(K32_TEXT(GetZantDateOfTest), QStringLiteral("11/12/2020"));
  EXPECT_EQ(screen->lblZantAge->text(), K32_TEXT(GetZantAge));
  EXPECT_FALSE(K32_TEXT(GetZantAge).isEmpty());
  EXPECT_EQ(screen->windowTitle(), QStringLiteral("Demographics for Ann Q. Lee"));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

TEST_F(DemographicsScreenTest, AStoredCaseIsSavedOnlyAfterAChange) {
  storeClient();
  screen->save();
  // The row is changed behind the screen's back. A save with no change must leave it alone, and
  // the later edit rewrites the whole row from the screen.
  db().execute("UPDATE tblCaseData SET LastName = 'Written elsewhere' WHERE CaseID = ?", {int{gCaseID}});
  screen->activated();
  screen->save();
  EXPECT_EQ(stored("SELECT LastName AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("Written elsewhere"));
  enter(screen->txtSite, "North");
  screen->save();
  EXPECT_EQ(stored("SELECT LastName AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("Lee"));
  EXPECT_EQ(stored("SELECT site AS v FROM tblExaminer WHERE CaseID = ?"), QStringLiteral("North"));
  EXPECT_FALSE(screen->m_iDirty);
}

// Fields changed while no focus comes or goes (the main window not active
// again yet after a dialog) are taken as if left when the screen is saved.
TEST_F(DemographicsScreenTest, ChangesOfFieldsNeverLeftAreStoredBySave) {
  storeClient();
  screen->save();
  // setText and setDateText change fields without any focus event, so only changedFields_ knows
  // about them.
  screen->txtExaminer->setText(QStringLiteral("R. Diaz"));
  screen->txtMI->setText(QStringLiteral("q"));
  screen->optSex->button(0)->click();
  screen->txtDOB->setDateText(QStringLiteral("03/05/1951"));
  screen->txtZantDOT->setDateText(QStringLiteral("02/30/2024"));  // no such day
  // m_iDirty is cleared here, which shows that the pending fields alone make the save write.
  screen->activated();
  prompter.clear();
  screen->save();
  EXPECT_EQ(stored("SELECT name AS v FROM tblExaminer WHERE CaseID = ?"), QStringLiteral("R. Diaz"));
  EXPECT_EQ(stored("SELECT MI || '|' || sex || '|' || BirthDate AS v FROM tblCaseData WHERE CaseID = ?"),
            QStringLiteral("Q|Female|03/05/1951"));
  // The impossible ZANT-III date is told once, and the held empty mask is restored and stored.
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("ZANT-III test date is not valid.")});
  EXPECT_EQ(stored("SELECT TestDate AS v FROM tblZantRawScores WHERE CaseID = ?"), QStringLiteral("__/__/____"));
  EXPECT_EQ(K32_TEXT(GetCaseExaminer), QStringLiteral("R. Diaz"));
  EXPECT_FALSE(screen->m_iDirty);
}

TEST_F(DemographicsScreenTest, ANewCaseWhoseFieldsWereNeverLeftIsCreatedBySave) {
  // Nothing is ever left. save() pushes the fields, creates the record, and writes the examiner
  // row too.
  screen->txtFirst->setText(QStringLiteral("Ann"));
  screen->txtLast->setText(QStringLiteral("Lee"));
  screen->txtDOB->setDateText(QStringLiteral("03/04/1950"));
  screen->txtExaminer->setText(QStringLiteral("R. Diaz"));
  ASSERT_EQ(gCaseID, kNewCaseId);
  screen->save();
  ASSERT_NE(gCaseID, kNewCaseId);
  EXPECT_EQ(stored("SELECT FirstName || '|' || LastName || '|' || BirthDate AS v FROM tblCaseData WHERE CaseID = ?"),
            QStringLiteral("Ann|Lee|03/04/1950"));
  EXPECT_EQ(stored("SELECT name AS v FROM tblExaminer WHERE CaseID = ?"), QStringLiteral("R. Diaz"));
}

TEST_F(DemographicsScreenTest, AFailedSaveWritesNothingAndKeepsTheChange) {
  storeClient();
  // Without its examiner row, the save stops with the message below. It writes nothing, not even
  // the first name, and the change stays due.
  db().execute("DELETE FROM tblExaminer WHERE CaseID = ?", {int{gCaseID}});
  enter(screen->txtFirst, "Anna");
  prompter.clear();
  screen->save();
  EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Attempting to save unexisting CaseID in tblExaminer.")});
  EXPECT_EQ(stored("SELECT FirstName AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("Ann"));
  EXPECT_TRUE(screen->m_iDirty);
}

// A stored client's edit that the full disk refuses is said once, in words:
// not again when the screen is left again or closed while the disk stays full.
TEST_F(DemographicsScreenTest, AnEditTheFullDiskRefusesIsToldOnceInWordsAndStaysUnsaved) {
  storeClient();
  FullFolder full;
  // The database is moved into a folder that whileFull can fill.
  moveDatabaseTo(full.filePath("TORVA.MDB").toStdString());
  enter(screen->txtFirst, "Anna");
  enter(screen->txtZantDOT, "05012020");
  prompter.clear();
  full.whileFull([&] {
    // Two saves while the disk is full produce exactly one message.
    screen->save();
    screen->save();
  });
  ASSERT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
  const QString told = prompter.texts()[0];
  EXPECT_TRUE(told.startsWith("The change to the client could not be saved:\n")) << told.toStdString();
  EXPECT_TRUE(told.endsWith("\n\nNothing of the change was saved; the client stays as it was stored."))
      << told.toStdString();
  EXPECT_FALSE(told.contains("frmDemog")) << "no routine is named: " << told.toStdString();
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(screen->m_iDirty);
  const SqlText both = "SELECT FirstName || '|' || TestDate AS v FROM tblCaseData JOIN tblZantRawScores "
                       "USING (CaseID) WHERE CaseID = ?";
  // Neither the first name nor the ZANT-III date reached the database.
  EXPECT_EQ(stored(both), QStringLiteral("Ann|__/__/____"));
  // Unloading every screen saves again, and it must not repeat the message.
  full.whileFull([&] { Screens().unloadAll(); });
  EXPECT_EQ(prompter.asked().size(), 1u) << prompter.texts().join(" | ").toStdString();
}

TEST_F(DemographicsScreenTest, ADateFormatChosenInTheOptionsDialogIsSavedWithTheCase) {
  storeClient();
  screen->save();
  screen->activated();
  // The save succeeded and activation cleared the flag, so only the dialog can set it again.
  ASSERT_FALSE(screen->m_iDirty);

  ProgramOptionsHost host;
  SettingsStore settings(QString::fromStdString((folder / "settings.ini").string()));
  OnNextModal([](QWidget* dialog) {
    dialog->findChild<QRadioButton*>(QStringLiteral("optEnterDates(2)"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  ASSERT_TRUE(ShowOptionsDialog(host, settings, nullptr));
  EXPECT_EQ(screen->txtDOB->dateText(), QStringLiteral("04/03/1950"));
  // The dialog's date-format choice marks the screen changed.
  EXPECT_TRUE(screen->m_iDirty);
  screen->deactivated();
  // Leaving the screen stores the birth date in the new order and the format number with the case.
  EXPECT_EQ(stored("SELECT BirthDate AS v FROM tblCaseData WHERE CaseID = ?"), QStringLiteral("04/03/1950"));
  EXPECT_EQ(stored("SELECT CAST(DateFormat AS TEXT) AS v FROM tblOptions WHERE CaseID = ?"), QStringLiteral("2"));
}

TEST_F(DemographicsScreenTest, ExaminerFieldsChangedInTheOptionsDialogAreWhatTheScreenSavesNext) {
  storeClient();
  enter(screen->txtTitle, "PhD");
  screen->save();
  screen->activated();

  ProgramOptionsHost host;
  SettingsStore settings(QString::fromStdString((folder / "settings.ini").string()));
  OnNextModal([](QWidget* dialog) {
    auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("txtTitle"));
    title->setText(QStringLiteral("PsyD"));
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  ASSERT_TRUE(ShowOptionsDialog(host, settings, nullptr));
  // The dialog's edit reaches the box and the library without the box being left, and leaving the
  // screen stores it.
  EXPECT_EQ(screen->txtTitle->text(), QStringLiteral("PsyD"));
  EXPECT_EQ(K32_TEXT(GetCaseExaminerTitle), QStringLiteral("PsyD"));
  screen->deactivated();
  EXPECT_EQ(stored("SELECT title AS v FROM tblExaminer WHERE CaseID = ?"), QStringLiteral("PsyD"));
  EXPECT_TRUE(prompter.asked().empty());
}

}  // namespace
