/*
 * Tests TableRecordset against a fresh database. Its tblPeople has a required SMALLINT key, a
 * case-insensitive six-character name and fields of several types, with unique indexes on CaseID
 * and UserName and a view over the table.
 */
#include "table_recordset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "database.h"
#include "db_error.h"
#include "temp_dir.h"

namespace {

class TableRecordsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests choose these indexes as PrimaryKey and ByName; COLLATE NOCASE makes the ByName
    // index ignore letter case.
    std::ofstream(dir_ / "schema.sql")
        << "CREATE TABLE tblPeople (CaseID SMALLINT NOT NULL, UserName VARCHAR(6) COLLATE NOCASE,"
           " Score DOUBLE, Mask INTEGER, Flag BOOLEAN, Note TEXT);\n"
           "CREATE UNIQUE INDEX tblPeople_PrimaryKey ON tblPeople (CaseID);\n"
           "CREATE UNIQUE INDEX tblPeople_ByName ON tblPeople (UserName);\n"
           "CREATE VIEW qryPeople AS SELECT CaseID FROM tblPeople;\n";
    db_ = std::make_unique<Database>(Database::open(dir_ / "people.db", OpenMode::Create));
    db_->runScriptFile(dir_ / "schema.sql");
  }

  // Stores one row through its own recordset, so each call is a separate addNew() and update().
  void Add(int caseId, const std::string& name) {
    TableRecordset people = db_->openTable("tblPeople");
    people.addNew();
    people.setValue("CaseID", caseId);
    people.setValue("UserName", name);
    people.update();
  }

  TempDir dir_;
  std::unique_ptr<Database> db_;
};

TEST_F(TableRecordsetTest, AddedRowIsFoundBySeekWithEveryValue) {
  TableRecordset people = db_->openTable("tblPeople");
  people.addNew();
  people.setValue("CaseID", 7);
  people.setValue("UserName", "Ann");
  people.setValue("Score", 1.5);
  people.setValue("Mask", 2097151);
  people.setValue("Flag", true);
  people.setValue("Note", "line one\nline two");
  people.update();

  TableRecordset again = db_->openTable("TBLPEOPLE");  // table names match in any letter case
  again.setIndex("PrimaryKey");
  ASSERT_TRUE(again.seek(7));
  EXPECT_FALSE(again.noMatch());
  EXPECT_EQ(again.value("UserName").text(), "Ann");
  EXPECT_EQ(again.value("score").number(), 1.5);
  EXPECT_EQ(again.value("Mask").integer(), 2097151);
  EXPECT_EQ(again.value("Flag").flag(), true);
  EXPECT_EQ(again.value("Note").text(), "line one\nline two");

  // A failed seek leaves no current row: eof() is true and reading a field throws.
  EXPECT_FALSE(again.seek(8));
  EXPECT_TRUE(again.noMatch());
  EXPECT_TRUE(again.eof());
  EXPECT_THROW(again.value("UserName"), DbError);
}

TEST_F(TableRecordsetTest, EditChangesOnlyTheFieldsSet) {
  Add(1, "ann");
  TableRecordset people = db_->openTable("tblPeople");
  people.setIndex("PrimaryKey");
  ASSERT_TRUE(people.seek(1));
  // Only Note goes into the buffer, so the stored UserName must survive the update.
  people.edit();
  people.setValue("Note", "changed");
  EXPECT_EQ(people.value("Note").text(), "changed");  // the edit buffer shows while editing
  people.update();

  // A second recordset shows that the change reached the database, not just the snapshot.
  TableRecordset again = db_->openTable("tblPeople");
  again.setIndex("PrimaryKey");
  ASSERT_TRUE(again.seek(1));
  EXPECT_EQ(again.value("UserName").text(), "ann");
  EXPECT_EQ(again.value("Note").text(), "changed");
}

TEST_F(TableRecordsetTest, NullIsStoredAndReadAsNoValue) {
  Add(1, "ann");
  TableRecordset people = db_->openTable("tblPeople");
  people.setIndex("PrimaryKey");
  ASSERT_TRUE(people.seek(1));
  // Fields never set on a new row are Null.
  EXPECT_FALSE(people.value("Score").number().has_value());
  EXPECT_FALSE(people.value("Flag").flag().has_value());
  people.edit();
  // Setting Null on an edit stores Null, which reads back as no value.
  people.setValue("UserName", nullptr);
  people.update();
  EXPECT_FALSE(people.value("UserName").text().has_value());
  // A required field refuses Null when the row is stored.
  people.addNew();
  people.setValue("UserName", "bob");
  // CaseID was never set, so the new row meets the NOT NULL constraint and update() throws.
  EXPECT_THROW(people.update(), DbError);
}

TEST_F(TableRecordsetTest, CancelledEditStoresNothing) {
  Add(1, "ann");
  TableRecordset people = db_->openTable("tblPeople");
  people.setIndex("PrimaryKey");
  ASSERT_TRUE(people.seek(1));
  people.edit();
  people.setValue("UserName", "zed");
  // Cancelling drops the buffer, so value() reads the stored row again.
  people.cancelUpdate();
  EXPECT_EQ(people.value("UserName").text(), "ann");
  EXPECT_THROW(people.update(), DbError);  // no edit open
  EXPECT_THROW(people.setValue("UserName", "x"), DbError);
}

TEST_F(TableRecordsetTest, UserNameWithQuotesAndSqlWordsIsJustAName) {
  Add(1, "admin");
  const std::string names[] = {"O'Hara", "x\"; --", "' OR 1", "DROP", "1=1);"};
  // Each odd name is stored as a plain value, under CaseID 10 to 14.
  for (int i = 0; i < 5; ++i) Add(10 + i, names[i]);

  TableRecordset people = db_->openTable("tblPeople");
  people.setIndex("ByName");
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(people.seek(names[i])) << names[i];
    EXPECT_EQ(people.value("CaseID").integer(), 10 + i) << names[i];
  }
  // Texts shaped like SQL conditions match no name, and six rows remain, so none of them ran as
  // SQL.
  EXPECT_FALSE(people.seek("' OR '1'='1"));
  EXPECT_FALSE(people.seek("admin'--"));
  EXPECT_EQ(people.recordCount(), 6);
}

TEST_F(TableRecordsetTest, NameIndexMatchesWithoutRegardToLetterCase) {
  Add(1, "admin");
  TableRecordset people = db_->openTable("tblPeople");
  people.setIndex("ByName");
  // NOCASE on UserName lets ADMIN find the stored admin.
  ASSERT_TRUE(people.seek("ADMIN"));
  EXPECT_EQ(people.value("UserName").text(), "admin");
  EXPECT_THROW(Add(2, "Admin"), DbError);  // the same name in other letters is a duplicate
}

TEST_F(TableRecordsetTest, DuplicateKeyIsRefusedWithAMessage) {
  Add(1, "ann");
  try {
    Add(1, "bob");
    FAIL() << "duplicate stored";
  } catch (const DbError& error) {
    // The unique-key failure arrives with the plain message that update() builds.
    EXPECT_NE(std::string(error.what()).find("already has a row with this key"), std::string::npos);
  }
  // The refused row left the count at one.
  EXPECT_EQ(db_->openTable("tblPeople").recordCount(), 1);
}

struct ValueCase {
  const char* field;
  FieldValue value;
  bool accepted;
};

TEST_F(TableRecordsetTest, ValuesAreCheckedAgainstTheDeclaredFieldType) {
  // CaseID takes -32768 to 32767 and Mask takes up to 2147483647. UserName counts characters, up
  // to six. Score accepts a whole number, while CaseID refuses a double.
  const ValueCase cases[] = {
      {"CaseID", 32767, true},
      {"CaseID", -32768, true},
      {"CaseID", 32768, false},
      {"CaseID", "12", false},
      {"CaseID", 1.0, false},
      {"Mask", std::int64_t{2147483647}, true},
      {"Mask", std::int64_t{2147483648}, false},
      {"UserName", "abcdef", true},
      {"UserName", "abcdefg", false},
      {"UserName", "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4", true},  // six characters, twelve bytes
      {"UserName", 5, false},
      {"Score", 3, true},
      {"Score", std::numeric_limits<double>::infinity(), false},
      {"Score", "3", false},
      {"Flag", 0, true},
      {"Flag", "yes", false},
      {"Note", std::string(5000, 'n'), true},
      {"Note", nullptr, true},
  };
  TableRecordset people = db_->openTable("tblPeople");
  for (const ValueCase& c : cases) {
    // Each case gets a fresh buffer that cancelUpdate() drops, so nothing is stored and the cases
    // stay independent.
    people.addNew();
    if (c.accepted) {
      EXPECT_NO_THROW(people.setValue(c.field, c.value)) << c.field;
    } else {
      EXPECT_THROW(people.setValue(c.field, c.value), DbError) << c.field;
    }
    people.cancelUpdate();
  }
}

TEST_F(TableRecordsetTest, YesNoStoresOneForAnyNonzeroValue) {
  TableRecordset people = db_->openTable("tblPeople");
  people.addNew();
  people.setValue("CaseID", 1);
  people.setValue("Flag", -1);
  people.update();
  // update() rereads the stored row, so this shows what the table holds: 1 for the -1 that was
  // set.
  EXPECT_EQ(people.value("Flag").integer(), 1);
}

TEST_F(TableRecordsetTest, UnknownTablesFieldsAndIndexesAreErrors) {
  EXPECT_THROW(db_->openTable("tblMissing"), DbError);
  // A table name holding SQL is just an unknown name; hasTable() at the end shows that tblPeople
  // is still there.
  EXPECT_THROW(db_->openTable("tblPeople; DROP TABLE tblPeople"), DbError);
  EXPECT_THROW(db_->openTable("qryPeople"), DbError);  // a view is read through a query
  TableRecordset people = db_->openTable("tblPeople");
  EXPECT_THROW(people.setIndex("Nope"), DbError);
  EXPECT_THROW(people.seek(1), DbError);  // no index chosen yet
  people.addNew();
  EXPECT_THROW(people.setValue("Missing", 1), DbError);
  // The same holds for a field name holding SQL.
  EXPECT_THROW(people.setValue("CaseID\" = 1; --", 1), DbError);
  EXPECT_TRUE(db_->hasTable("tblPeople"));
}

TEST_F(TableRecordsetTest, MovingVisitsEveryRowInIndexOrder) {
  // Rows are added with CaseID 3, 1, 2, so neither index order matches the order they were stored
  // in.
  Add(3, "cy");
  Add(1, "bo");
  Add(2, "al");
  TableRecordset people = db_->openTable("tblPeople");
  EXPECT_EQ(people.recordCount(), 3);
  people.setIndex("ByName");
  std::string order;
  // moveFirst() reloads in the order of the index just chosen: by name, al, bo, cy.
  for (people.moveFirst(); !people.eof(); people.moveNext()) order += *people.value("UserName").text() + " ";
  EXPECT_EQ(order, "al bo cy ");

  people.setIndex("PrimaryKey");
  order.clear();
  for (people.moveFirst(); !people.eof(); people.moveNext()) order += *people.value("UserName").text() + " ";
  // By CaseID: 1 bo, 2 al, 3 cy.
  EXPECT_EQ(order, "bo al cy ");
}

}  // namespace
