/*
 * Tests TableInserter on a fresh database in a temporary directory. They check that rows keep
 * their own values, that a failed row does not block later ones, that values are checked per
 * field, and that bad table or field names fail at construction.
 */
#include "table_inserter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "database.h"
#include "db_error.h"
#include "temp_dir.h"

namespace {

class TableInserterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "schema.sql")
        << "CREATE TABLE tblPeople (CaseID SMALLINT NOT NULL, UserName VARCHAR(6), Score DOUBLE);\n"
           "CREATE UNIQUE INDEX tblPeople_PrimaryKey ON tblPeople (CaseID);\n"
           "CREATE VIEW qryPeople AS SELECT CaseID FROM tblPeople;\n";
    db_ = std::make_unique<Database>(Database::open(dir_ / "people.db", OpenMode::Create));
    db_->runScriptFile(dir_ / "schema.sql");
  }

  // Lists the rows by CaseID as CaseID|UserName|Score; e.g. 1, Ann and a Null Score become
  // "1|Ann|<null>;".
  std::string rows() {
    std::string all;
    Recordset found = db_->query(
        "SELECT CaseID || '|' || coalesce(UserName, '<null>') || '|' || coalesce(Score, '<null>') AS v "
        "FROM tblPeople ORDER BY CaseID");
    for (; !found.eof(); found.moveNext()) all += *found.value("v").text() + ";";
    return all;
  }

  TempDir dir_;
  std::unique_ptr<Database> db_;
};

TEST_F(TableInserterTest, OneStatementAddsEveryRowWithItsOwnValues) {
  // Field names match in any letter case and any order; the values follow the order named here,
  // not the table's.
  TableInserter people(*db_, "TBLPEOPLE", {"UserName", "caseid"});
  people.insert({"Ann", 1});
  // A Null value stores Null; Score is never named, so it stays Null as well.
  people.insert({FieldValue(), 2});
  people.insert({"Bo", 3});
  EXPECT_EQ(rows(), "1|Ann|<null>;2|<null>|<null>;3|Bo|<null>;");
}

TEST_F(TableInserterTest, AFailedRowLeavesTheInserterReadyForTheNext) {
  TableInserter people(*db_, "tblPeople", {"CaseID", "UserName"});
  people.insert({1, "Ann"});
  // The unique index on CaseID refuses the second 1, and the next insert must still work.
  EXPECT_THROW(people.insert({1, "Again"}), DbError);  // the key is taken
  people.insert({2, "Bo"});
  EXPECT_EQ(rows(), "1|Ann|<null>;2|Bo|<null>;");
}

TEST_F(TableInserterTest, ValuesAreCheckedAgainstTheirFields) {
  TableInserter people(*db_, "tblPeople", {"CaseID", "UserName", "Score"});
  const std::vector<FieldValue> refused[] = {
      {1, "Annabel", 1.0},                                          // longer than 6 characters
      {70000, "Ann", 1.0},                                          // beyond a SMALLINT
      {1, "Ann", "high"},                                           // a text for a number
      {1, "Ann", std::numeric_limits<double>::infinity()},          // not a finite number
      {1, "Ann"},                                                   // one value short
  };
  // None of these rows may reach the table, so rows() finds it empty afterwards.
  for (const auto& values : refused) EXPECT_THROW(people.insert(values), DbError);
  EXPECT_EQ(rows(), "");
}

TEST_F(TableInserterTest, UnknownTablesFieldsAndViewsAreErrors) {
  EXPECT_THROW(TableInserter(*db_, "tblMissing", {"CaseID"}), DbError);
  EXPECT_THROW(TableInserter(*db_, "qryPeople", {"CaseID"}), DbError);
  EXPECT_THROW(TableInserter(*db_, "tblPeople", {"CaseID", "Age"}), DbError);
  // A field name holding SQL text is just an unknown field.
  EXPECT_THROW(TableInserter(*db_, "tblPeople", {"CaseID) VALUES (1); DROP TABLE tblPeople; --"}), DbError);
  // Naming no field at all is refused.
  EXPECT_THROW(TableInserter(*db_, "tblPeople", {}), DbError);
}

}  // namespace
