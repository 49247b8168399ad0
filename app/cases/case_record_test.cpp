/*
 * Tests NextCaseID, MissingCaseRows and CreateDatabaseCaseRecord on the fixture's case database.
 * SetUp fills the scoring library's client and examiner fields. caseRows totals the rows of the
 * five case tables. Each failure test checks that gCaseID, the row counts and the transaction
 * state are as before the call.
 */
#include "cases/case_record.h"

#include "date_box.h"
#include "options/option_set.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/demographics/demographics_access.h"
#include "screens/registered_screens.h"
#include "testing/program_fixture.h"

namespace {

class CaseRecordTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    RegisterScreens(makeScreens());
    // The values the created rows are checked against.
    K32(SetCaseFirstName)("Ann");
    K32(SetCaseMiddleInitial)("B");
    K32(SetCaseLastName)("Lee");
    K32(SetCaseID)("X-17");
    // Sex value 0 is stored as the text "Female", as the creation test checks.
    K32(SetCaseSexValue)(0);
    K32(SetCaseExaminer)("Dr Kim");
    K32(SetCaseSite)("North");
  }

  void addCaseRow(int caseId) { db().execute("INSERT INTO tblCaseData (CaseID) VALUES (?)", {caseId}); }
  int rows(const char* table) { return db().openTable(table).recordCount(); }
  int caseRows() {
    int total = 0;
    for (const char* table : kCaseTables) total += rows(table);
    return total;
  }
};

TEST_F(CaseRecordTest, TheNewIdIsTheLargestStoredIdPlusOne) {
  EXPECT_EQ(NextCaseID(db()), 1);
  struct Case {
    int stored;
    std::optional<std::int16_t> next;
  };
  // Gaps stay gaps: ids are never taken from the number of rows.
  const Case cases[] = {{1, 2}, {2, 3}, {7, 8}, {5, 8}, {31998, 31999}, {31999, std::nullopt}};
  for (const Case& c : cases) {
    // Rows add up: after 7, storing 5 leaves 7 the largest, so the next id stays 8.
    addCaseRow(c.stored);
    EXPECT_EQ(NextCaseID(db()), c.next) << "after storing " << c.stored;
  }
}

TEST_F(CaseRecordTest, RowsLeftBehindInAnyCaseTableAreNeverReused) {
  addCaseRow(3);
  // Stray rows count even in tblReferral, outside kCaseTables: its 12 gives 13.
  db().execute("INSERT INTO tblZantRawScores (CaseID) VALUES (9)");
  db().execute("INSERT INTO tblReferral (CaseID) VALUES (12)");
  EXPECT_EQ(NextCaseID(db()), 13);
}

TEST_F(CaseRecordTest, CreatingACaseWritesItsFiveRows) {
  // With case 4 stored, the created case must take 5.
  addCaseRow(4);
  gOptions.zoomFactor = 75;
  // The birth date read from the screen, stored below as typed.
  Demographics()->txtDOB->setDateText(QStringLiteral("03/14/1970"));
  ASSERT_TRUE(CreateDatabaseCaseRecord());
  EXPECT_EQ(gCaseID, 5);
  EXPECT_TRUE(prompter.asked().empty());
  EXPECT_TRUE(MissingCaseRows(db(), 5).isEmpty());

  Recordset person = db().query("SELECT * FROM tblCaseData WHERE CaseID = 5");
  EXPECT_EQ(person.value("FirstName").text(), "Ann");
  EXPECT_EQ(person.value("MI").text(), "B");
  EXPECT_EQ(person.value("LastName").text(), "Lee");
  EXPECT_EQ(person.value("id").text(), "X-17");
  EXPECT_EQ(person.value("sex").text(), "Female");
  EXPECT_EQ(person.value("BirthDate").text(), "03/14/1970");
  Recordset examiner = db().query("SELECT * FROM tblExaminer WHERE CaseID = 5");
  EXPECT_EQ(examiner.value("name").text(), "Dr Kim");
  EXPECT_EQ(examiner.value("site").text(), "North");
  Recordset options = db().query("SELECT UserName, ZoomFactor FROM tblOptions WHERE CaseID = 5");
  // admin is the fixture's logged-in user.
  EXPECT_EQ(options.value("UserName").text(), "admin");
  EXPECT_EQ(options.value("ZoomFactor").integer(), 75);

  // No date of testing is valid yet: the empty mask, no age, no score.
  QString noScores;
  // 21 slots of "-1," each.
  for (int slot = 0; slot < 21; ++slot) noScores += QStringLiteral("-1,");
  Recordset zant = db().query("SELECT * FROM tblZantRawScores WHERE CaseID = 5");
  EXPECT_EQ(zant.value("TestDate").text(), "__/__/____");
  EXPECT_EQ(zant.value("ZantAge").text(), "");
  EXPECT_EQ(zant.value("ScoresString").text(), noScores.toStdString());
  Recordset mox = db().query("SELECT ScoresString FROM tblMoxRawScores WHERE CaseID = 5");
  // 53 slots of three characters each.
  EXPECT_EQ(mox.value("ScoresString").text()->size(), 53u * 3u);
}

TEST_F(CaseRecordTest, CreationIsRefusedWhenTheIdWouldReachTheNewCaseMarker) {
  addCaseRow(31999);
  EXPECT_FALSE(CreateDatabaseCaseRecord());
  EXPECT_EQ(gCaseID, kNewCaseId);
  // Only the one row stored beforehand exists: nothing was added.
  EXPECT_EQ(caseRows(), 1);
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.asked()[0].text.contains(QStringLiteral("largest number of clients")));
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Warning);
}

TEST_F(CaseRecordTest, AFailureAtAnyRowStoresNothingAndKeepsTheCaseNew) {
  struct Fault {
    const char* name;
    std::function<void(CaseRecordTest&)> make;
  };
  const Fault faults[] = {
      {"first name longer than its field", [](CaseRecordTest&) { K32(SetCaseFirstName)(std::string(30, 'a').c_str()); }},
      {"options that do not fit their row",
       [](CaseRecordTest&) { gOptions.zantExportFileName = QString(300, QLatin1Char('f')); }},
      {"the last row cannot be written",
       [](CaseRecordTest&) {
         // The trigger is never dropped, so this fault must stay last.
         gDB->execute(
             "CREATE TRIGGER refuse BEFORE INSERT ON tblMoxRawScores BEGIN SELECT RAISE(ABORT, 'disk full'); END");
       }},
  };
  // Each fault alone; the refusing trigger comes last, as it stays.
  for (const Fault& fault : faults) {
    K32(SetCaseFirstName)("Ann");
    // Each pass starts from good values, so only its own fault can make the write fail.
    gOptions = OptionSet{};
    fault.make(*this);
    prompter.clear();
    EXPECT_FALSE(CreateDatabaseCaseRecord()) << fault.name;
    EXPECT_EQ(gCaseID, kNewCaseId) << fault.name;
    EXPECT_EQ(rows("tblCaseData") + rows("tblExaminer") + rows("tblOptions") + rows("tblZantRawScores"), 0)
        << fault.name;
    ASSERT_FALSE(prompter.asked().empty()) << fault.name;
    EXPECT_TRUE(prompter.asked().back().text.startsWith(QStringLiteral("The client could not be stored:")))
        << fault.name;
    // No transaction may stay open after a failure.
    EXPECT_FALSE(db().inTransaction());
  }
}

}  // namespace
