/*
 * Tests ReadBackgroundData and SaveBackGroundData against the fixture's database, using
 * PlainHistoryScreen forms, with every test working on case 12. Most tests set controls, save,
 * check the stored field, then read the row into a fresh screen and check what it shows. Other
 * tests cover medication box lists, missing rows and Null fields, insert-then-update, a write
 * refused by a trigger, values a control cannot take, and a dropped table. The fixture's prompter
 * records each message box, so tests assert either that none appeared or exactly which one did.
 */
#include "screens/history/background_data.h"

#include <QCheckBox>
#include <QRadioButton>

#include <functional>
#include <memory>

#include "check_list.h"
#include "db_error.h"
#include "history/history_row_store.h"
#include "number_box.h"
#include "option_button_row.h"
#include "option_list.h"
#include "testing/plain_history_screen.h"
#include "testing/program_fixture.h"

namespace {

// Specs for the Health, Education and Behavior screens, each tied to its table; the cases below
// take a spec's table name through tableName.
const HistoryScreenSpec kPlainHealth = {.number = 7,
                                        .tag = "HEALTH",
                                        .title = "Health Conditions",
                                        .table = HistoryTableId::Health,
                                        .frameCaption = nullptr,
                                        .changedOnEveryVisit = true};
const HistoryScreenSpec kPlainEducation = {.number = 6,
                                           .tag = "EDUCATION",
                                           .title = "Educational History",
                                           .table = HistoryTableId::Education,
                                           .frameCaption = nullptr,
                                           .changedOnEveryVisit = true};
const HistoryScreenSpec kPlainBehavior = {.number = 9,
                                          .tag = "BEHAVIOR",
                                          .title = "Test Session Behavior",
                                          .table = HistoryTableId::Behavior,
                                          .frameCaption = nullptr,
                                          .changedOnEveryVisit = true};

class BackgroundDataTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // Every save and read here uses this case; TheFirstSaveAddsTheCasesRowAndTheNextUpdatesIt
    // checks that the stored CaseID is 12.
    gCaseID = 12;
  }

  // Reads the row directly through HistoryRowStore rather than through a screen, so expectations
  // check the database itself.
  HistoryRow storedRow(HistoryTableId table) { return HistoryRowStore(db(), HistoryTableOf(table), gCaseID).stored(); }

  // Writes a row directly, so read tests can start from values that no screen set.
  void storeRow(const HistoryRow& row) { HistoryRowStore(db(), row.table(), gCaseID).write(row); }

  static QString tableName(const HistoryScreenSpec& spec) { return QLatin1String(HistoryTableOf(spec.table).name); }
};

// One kind of control: what the control holds, what is stored, and what a fresh screen shows after reading it.
struct StorageCase {
  const char* what;
  const HistoryScreenSpec* spec;
  const char* field;
  // set fills a screen before it is saved; stored is compared with the row's field after the save;
  // check runs on a fresh screen after the read.
  std::function<void(PlainHistoryScreen&)> set;
  // A default FieldValue() is what an empty or lone-point GPA and an unchosen rating store, while
  // an empty text stores "".
  FieldValue stored;
  std::function<void(PlainHistoryScreen&)> check;
};

TEST_F(BackgroundDataTest, EachKindOfControlIsStoredAndReadBack) {
  auto list = [](int index) {
    return [index](PlainHistoryScreen& s) { s.control<OptionList>("optlstMaritalStatus")->setListIndex(index); };
  };
  auto listShows = [](int index) {
    return [index](PlainHistoryScreen& s) { EXPECT_EQ(s.control<OptionList>("optlstMaritalStatus")->listIndex(), index); };
  };
  // The Health cases drive the check list chklstMeds and compare its bits with the Diagnosed
  // field.
  auto mask = [](quint32 bits) { return [bits](PlainHistoryScreen& s) { s.control<CheckList>("chklstMeds")->setValue(bits); }; };
  auto maskShows = [](quint32 bits) {
    return [bits](PlainHistoryScreen& s) { EXPECT_EQ(s.control<CheckList>("chklstMeds")->value(), bits); };
  };
  auto text = [](const char* typed) {
    return [typed](PlainHistoryScreen& s) { s.control<QLineEdit>("txtRefSource")->setText(QLatin1String(typed)); };
  };
  auto textShows = [](const char* shown) {
    return [shown](PlainHistoryScreen& s) { EXPECT_EQ(s.control<QLineEdit>("txtRefSource")->text(), QLatin1String(shown)); };
  };
  // GPA is typed through SetBoxText, unlike the plain setText of the referral text box.
  auto gpa = [](const char* typed) {
    return [typed](PlainHistoryScreen& s) { SetBoxText(s.control<QLineEdit>("txtGPA"), QLatin1String(typed)); };
  };
  auto gpaShows = [](const char* shown) {
    return [shown](PlainHistoryScreen& s) { EXPECT_EQ(s.control<QLineEdit>("txtGPA")->text(), QLatin1String(shown)); };
  };
  // A negative button leaves the row unchosen, which stores FieldValue() and reads back as
  // nullopt.
  auto rating = [](int button) {
    return [button](PlainHistoryScreen& s) {
      s.control<CheckList>("chklstBehaviorProblems")->setValue(1u << 1);  // expressive language, which the row rates
      if (button >= 0) s.control<OptionButtonRow>("optELWord")->choose(button);
    };
  };
  auto ratingShows = [](std::optional<int> button) {
    return [button](PlainHistoryScreen& s) { EXPECT_EQ(s.control<OptionButtonRow>("optELWord")->chosen(), button); };
  };
  // Worked values: 0x1FFFFE is bits 1 through 20, every condition but item 0, and 1 << 20 is the
  // last of them; ".5" stores 0.5 and shows "0.5", "12" stores 12.0 and shows "12", while "."
  // stores nothing and shows an empty box.
  const StorageCase cases[] = {
      {"no marital status", &kPlainPersonal, "MartialStatus", list(-1), FieldValue(-1), listShows(-1)},
      {"the first status", &kPlainPersonal, "MartialStatus", list(0), FieldValue(0), listShows(0)},
      {"the last status", &kPlainPersonal, "MartialStatus", list(4), FieldValue(4), listShows(4)},
      {"no diagnosis", &kPlainHealth, "Diagnosed", mask(0), FieldValue(0), maskShows(0)},
      {"the other diagnosis", &kPlainHealth, "Diagnosed", mask(1u << 20), FieldValue(1 << 20), maskShows(1u << 20)},
      // "no major medical problems" (item 0) clears the others, so it stands alone.
      {"no major medical problems", &kPlainHealth, "Diagnosed", mask(1), FieldValue(1), maskShows(1)},
      {"every condition", &kPlainHealth, "Diagnosed", mask(0x1FFFFE), FieldValue(0x1FFFFE), maskShows(0x1FFFFE)},
      {"an empty text", &kPlainReferral, "RefSource", text(""), FieldValue(""), textShows("")},
      {"a text", &kPlainReferral, "RefSource", text("x"), FieldValue("x"), textShows("x")},
      {"an empty number", &kPlainEducation, "GPA", gpa(""), FieldValue(), gpaShows("")},
      {"a whole number", &kPlainEducation, "GPA", gpa("12"), FieldValue(12.0), gpaShows("12")},
      {"a decimal", &kPlainEducation, "GPA", gpa("1.5"), FieldValue(1.5), gpaShows("1.5")},
      {"a leading point", &kPlainEducation, "GPA", gpa(".5"), FieldValue(0.5), gpaShows("0.5")},
      {"a lone point", &kPlainEducation, "GPA", gpa("."), FieldValue(), gpaShows("")},
      {"no rating", &kPlainBehavior, "ELWord", rating(-1), FieldValue(), ratingShows(std::nullopt)},
      {"the first rating", &kPlainBehavior, "ELWord", rating(0), FieldValue(0), ratingShows(0)},
      {"the last rating", &kPlainBehavior, "ELWord", rating(3), FieldValue(3), ratingShows(3)},
  };
  // Each case builds new screens, but cases for the same table share its stored row, so every case
  // after the first on a table goes through the update path.
  for (const StorageCase& c : cases) {
    PlainHistoryScreen entered(*c.spec);
    c.set(entered);
    ASSERT_NO_THROW(SaveBackGroundData(entered, tableName(*c.spec))) << c.what;
    EXPECT_EQ(storedRow(c.spec->table).value(c.field), c.stored) << c.what;
    PlainHistoryScreen fresh(*c.spec);
    ASSERT_TRUE(ReadBackgroundData(fresh, tableName(*c.spec))) << c.what;
    c.check(fresh);
  }
  // Across every case, no message box may have appeared.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
}

TEST_F(BackgroundDataTest, MedicationBoxesAreStoredAsTheirNumbersAndTheReadOnlyTicks) {
  PlainHistoryScreen entered(kPlainHealth);
  for (int box : {19, 1, 12}) entered.control<QCheckBox>(qPrintable(QStringLiteral("chkMeds(%1)").arg(box)))->setChecked(true);
  SaveBackGroundData(entered, "tblHealth");
  // Boxes ticked in the order 19, 1, 12 are stored ascending and comma-separated.
  EXPECT_EQ(storedRow(HistoryTableId::Health).value("Medication"), FieldValue("1,12,19"));

  struct ReadCase {
    const char* stored;
    std::vector<int> tickedBefore;
    std::vector<int> tickedAfter;
  };
  // An empty list and "0" tick nothing, and reading "3" onto a screen with box 5 already ticked
  // leaves both ticked.
  const ReadCase cases[] = {
      {"1,12,19", {}, {1, 12, 19}},
      {"", {}, {}},
      {"0", {}, {}},
      {"3", {5}, {3, 5}},  // the read never unticks
  };
  for (const ReadCase& c : cases) {
    HistoryRow row(HistoryTableOf(HistoryTableId::Health));
    row.setValue("Medication", c.stored);
    // Each case replaces the stored row and reads it into a new screen, so no ticks carry over
    // between cases.
    storeRow(row);
    PlainHistoryScreen fresh(kPlainHealth);
    for (int box : c.tickedBefore) fresh.control<QCheckBox>(qPrintable(QStringLiteral("chkMeds(%1)").arg(box)))->setChecked(true);
    ASSERT_TRUE(ReadBackgroundData(fresh, "tblHealth")) << c.stored;
    std::vector<int> ticked;
    // Boxes are scanned from 1 to 19 in order, so ticked comes out ascending, as tickedAfter is
    // written.
    for (int box = 1; box <= 19; ++box) {
      if (fresh.control<QCheckBox>(qPrintable(QStringLiteral("chkMeds(%1)").arg(box)))->isChecked()) ticked.push_back(box);
    }
    EXPECT_EQ(ticked, c.tickedAfter) << c.stored;
  }
}

TEST_F(BackgroundDataTest, AMissingRowIsNoErrorAndANullLeavesItsControlAsItIs) {
  PlainHistoryScreen screen(kPlainEducation);
  screen.control<OptionList>("optlstSchAttended")->setListIndex(2);
  screen.control<QLineEdit>("txtGPA")->setText("3");
  // No row is stored yet, so the read succeeds without touching any control and the father's
  // education row stays unchosen.
  EXPECT_TRUE(ReadBackgroundData(screen, "tblEducation"));
  EXPECT_EQ(screen.control<OptionButtonRow>("optFatherEducation")->chosen(), std::nullopt);

  storeRow(HistoryRow(HistoryTableOf(HistoryTableId::Education)));  // every field Null
  EXPECT_TRUE(ReadBackgroundData(screen, "tblEducation"));
  // The Null fields leave the list at index 2 and the GPA at "3", exactly as set before the reads.
  EXPECT_EQ(screen.control<OptionList>("optlstSchAttended")->listIndex(), 2);
  EXPECT_EQ(screen.control<QLineEdit>("txtGPA")->text(), "3");
  // A highest-education row shows "unknown" for a Null.
  for (const char* row : {"optClientEducation", "optFatherEducation", "optMotherEducation"}) {
    EXPECT_EQ(screen.control<OptionButtonRow>(row)->chosen(), 11) << row;
  }
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(BackgroundDataTest, TheFirstSaveAddsTheCasesRowAndTheNextUpdatesIt) {
  PlainHistoryScreen screen(kPlainReferral);
  screen.control<QLineEdit>("txtRefSource")->setText("Dr. Amos");
  SaveBackGroundData(screen, "tblReferral");
  screen.control<QLineEdit>("txtRefSource")->setText("Dr. Amos and Dr. Bell");
  SaveBackGroundData(screen, "tblReferral");
  // Queried with plain SQL, so a second inserted row would show up in the count.
  Recordset rows = db().query("SELECT CaseID, RefSource FROM tblReferral");
  ASSERT_EQ(rows.recordCount(), 1);
  EXPECT_EQ(*rows.value("CaseID").integer(), 12);
  EXPECT_EQ(*rows.value("RefSource").text(), "Dr. Amos and Dr. Bell");
}

// The screen that saves tells the user; the row stays as it was.
TEST_F(BackgroundDataTest, AWriteTheDatabaseRefusesThrowsAndChangesNothing) {
  PlainHistoryScreen screen(kPlainReferral);
  screen.control<QLineEdit>("txtRefSource")->setText("first");
  SaveBackGroundData(screen, "tblReferral");
  // The first save inserted the row before this trigger existed, so the next save takes the update
  // path and the trigger aborts it.
  db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblReferral BEGIN SELECT RAISE(ABORT, 'refused'); END");
  screen.control<QLineEdit>("txtRefSource")->setText("second");
  // Changing a check list as well shows that no field of the refused save got in: ReferralReason
  // stays 0 and RefSource stays "first".
  screen.control<CheckList>("chklstReasonForReferral")->setValue(0b11);

  EXPECT_THROW(SaveBackGroundData(screen, "tblReferral"), DbError);
  // SaveBackGroundData shows no message itself; only the exception reports the refusal.
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join(" | ").toStdString();
  const HistoryRow stored = storedRow(HistoryTableId::Referral);
  EXPECT_EQ(stored.text("RefSource"), "first");
  EXPECT_EQ(stored.value("ReferralReason"), FieldValue(0));
}

TEST_F(BackgroundDataTest, AReadStopsAtAValueItsControlCannotTake) {
  struct FaultCase {
    const HistoryScreenSpec* spec;
    SqlText spoil;  // the database types its columns loosely: any value gets in through SQL
    const char* reader;
    const char* error;
    const char* readBefore;  // a text box read before the fault; nullptr: none
    const char* notRead;     // one after it
  };
  // Each spoil writes a value outside what its control takes: status 9, speech rhythm 3, a text in
  // a whole-number field, and medication box 25 beyond 1 to 19.
  const FaultCase cases[] = {
      {&kPlainPersonal, "UPDATE tblPersonal SET MartialStatus = 9", "ReadPersonal", "Invalid index.", nullptr,
       "txtMaritalStatusOther"},
      {&kPlainBehavior, "UPDATE tblBehavior SET SpeechRhythm = 3", "ReadBehavior", "Invalid index.", "txtAttendOther",
       nullptr},
      {&kPlainReferral, "UPDATE tblReferral SET ReferralReason = 'often'", "ReadReferral",
       "Type mismatch: a whole number was expected, the field holds a text.", "txtRefSource", "txtSchoolOther"},
      {&kPlainHealth, "UPDATE tblHealth SET Medication = '3,25'", "ReadHealth",
       "The medication list names \"25\", which is not a medication box from 1 to 19.", "txtPsyDis", nullptr},
  };
  for (const FaultCase& c : cases) {
    const HistoryTable& table = HistoryTableOf(c.spec->table);
    HistoryRow row(table);
    // Every text field starts as "before", so readBefore still showing it proves the read got that
    // far, and notRead staying empty proves the read stopped first.
    for (const HistoryField& field : table.fields) {
      if (field.kind == HistoryControlKind::Text) row.setValue(field.name, "before");
    }
    storeRow(row);
    db().execute(c.spoil);
    // Cleared so that only this case's message box is counted.
    prompter.clear();

    PlainHistoryScreen fresh(*c.spec);
    EXPECT_FALSE(ReadBackgroundData(fresh, tableName(*c.spec))) << c.reader;
    ASSERT_EQ(prompter.asked().size(), 1u) << c.reader;
    // These faults arise while filling controls, so the box names the Read procedure of the form
    // with the ".BAS" module, followed by the error text and the table that could not be loaded.
    EXPECT_EQ(prompter.asked()[0].text,
              QStringLiteral("The following error occurred in %1 (modBackgroundData.BAS):\n\n%2\n\nUnable to load %3 "
                             "data.  (0/0)")
                  .arg(QLatin1String(c.reader), QLatin1String(c.error), tableName(*c.spec)));
    if (c.readBefore != nullptr) {
      EXPECT_EQ(fresh.control<QLineEdit>(c.readBefore)->text(), "before") << c.reader;
    }
    if (c.notRead != nullptr) {
      EXPECT_EQ(fresh.control<QLineEdit>(c.notRead)->text(), "") << c.reader;
    }
  }
}

TEST_F(BackgroundDataTest, AFailureOfTheRoutinesOwnStepsNamesThem) {
  // With tblWork gone, the failure comes from the setup step, so the box names ReadBackgroundData
  // and the module without ".BAS".
  db().execute("DROP TABLE tblWork");
  const HistoryScreenSpec work = {.number = 8,
                                  .tag = "WORK",
                                  .title = "Work/School Status",
                                  .table = HistoryTableId::Work,
                                  .frameCaption = nullptr,
                                  .changedOnEveryVisit = true};
  PlainHistoryScreen screen(work);
  EXPECT_FALSE(ReadBackgroundData(screen, "tblWork"));
  // The save throws without showing anything, so the single message box counted below is the
  // read's.
  EXPECT_THROW(SaveBackGroundData(screen, "tblWork"), DbError);  // told by the screen that saves
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.asked()[0].text.startsWith("The following error occurred in ReadBackgroundData (modBackgroundData):"));
  EXPECT_TRUE(prompter.asked()[0].text.contains("\n\nUnable to load tblWork data.  (0/0)"));
}

}  // namespace
