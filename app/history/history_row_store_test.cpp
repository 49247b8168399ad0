/*
 * Checks against a freshly built case database that the store adds a case's row once, updates it
 * afterwards, and leaves the stored row unchanged when a write fails.
 */
#include "history/history_row_store.h"

#include <gtest/gtest.h>

#include "case_database_builder.h"
#include "database.h"
#include "db_error.h"
#include "temp_dir.h"

namespace {

class HistoryRowStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path data = std::filesystem::path(TORVA_SOURCE_DIR) / "data" / "db";
    // Each test gets its own database in a temporary folder, built from the source tree's schema
    // and installed rows.
    CreateCaseDatabaseIfMissing(folder / "TORVA.MDB", data / "schema.sql", data / "installed_rows.sql");
    db.emplace(Database::open(folder / "TORVA.MDB", OpenMode::Exclusive));
  }

  const HistoryTable& personal = HistoryTableOf(HistoryTableId::Personal);

  // A row mixing integer, empty text, -1, text and double values, so a round trip checks each
  // kind.
  HistoryRow samplePersonal(int marital) {
    HistoryRow row(personal);
    row.setValue("MartialStatus", marital);
    row.setValue("MaritalStatusOther", "");
    row.setValue("CurLivingArrangement", -1);
    row.setValue("EthnicityOther", "partner's family");
    row.setValue("QtyChildren", 1.5);
    return row;  // the other fields Null
  }

  int rowsOf(SqlText count) { return static_cast<int>(*db->query(count).value("n").integer()); }

  TempDir folder;
  std::optional<Database> db;
};

TEST_F(HistoryRowStoreTest, TheFirstWriteAddsTheCasesRowAndTheNextUpdatesIt) {
  {
    HistoryRowStore store(*db, personal, 7);
    EXPECT_FALSE(store.found());
    EXPECT_EQ(store.stored(), HistoryRow(personal));
    store.write(samplePersonal(1));
  }
  HistoryRowStore again(*db, personal, 7);
  ASSERT_TRUE(again.found());
  EXPECT_EQ(again.stored(), samplePersonal(1));
  again.write(samplePersonal(2));
  EXPECT_EQ(HistoryRowStore(*db, personal, 7).stored(), samplePersonal(2));
  // Two writes under case 7 leave a single row.
  EXPECT_EQ(rowsOf("SELECT count(*) AS n FROM tblPersonal"), 1);
  EXPECT_FALSE(HistoryRowStore(*db, personal, 8).found());
}

TEST_F(HistoryRowStoreTest, AFailedWriteWritesNothing) {
  HistoryRowStore(*db, personal, 3).write(samplePersonal(1));

  // A field that does not fit stops the write before anything reaches the file.
  HistoryRow tooLong = samplePersonal(2);
  tooLong.setValue("EthnicityOther", std::string(81, 'x'));
  EXPECT_THROW(HistoryRowStore(*db, personal, 3).write(tooLong), DbError);
  // Case 3 has a row and case 4 none, so both the update and the add path must throw.
  EXPECT_THROW(HistoryRowStore(*db, personal, 4).write(tooLong), DbError);

  // The database itself refuses.
  db->execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblPersonal BEGIN SELECT RAISE(ABORT, 'refused'); END");
  try {
    HistoryRowStore(*db, personal, 3).write(samplePersonal(2));
    FAIL() << "the update went through";
  } catch (const DbError& error) {
    EXPECT_NE(error.code(), 0);
  }
  // After both refusals case 3 keeps its first values and case 4 was never added.
  EXPECT_EQ(HistoryRowStore(*db, personal, 3).stored(), samplePersonal(1));
  EXPECT_EQ(rowsOf("SELECT count(*) AS n FROM tblPersonal"), 1);
}

}  // namespace
