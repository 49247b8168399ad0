/*
 * Checks ReadCaseList and SortedCaseRows on a case database built from the installed schema in a
 * temporary folder. The database holds four clients chosen for ties and null fields. ids() reads
 * the list, sorts it and returns the case ids as text in the sorted order, so each expected order
 * is written as a list of ids.
 */
#include "cases/case_list_sort.h"

#include <gtest/gtest.h>

#include "case_database_builder.h"
#include "database.h"
#include "temp_dir.h"

namespace {

// A case database as installed, with the clients of the list below.
class CaseListSortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path data = std::filesystem::path(TORVA_SOURCE_DIR) / "data" / "db";
    // The database is built in the temporary folder and opened exclusively for this test.
    CreateCaseDatabaseIfMissing(folder / "TORVA.MDB", data / "schema.sql", data / "installed_rows.sql");
    db.emplace(Database::open(folder / "TORVA.MDB", OpenMode::Exclusive));
    // As listed: "Lee, Ann" 01/02/2020 - Kim 3; "ada, Bo" - 05/05/2021 Kim 10;
    // "Lee, Ann" - - Abe 9; "Zorn, Eva" 01/02/2020 - - 2.
    addClient(3, "Lee", "Ann", "01/02/2020", nullptr, "Kim");
    // The expected row below reads this masked ZANT-III date as "", so the sort sees the mask and
    // a null alike as empty text.
    addClient(10, "ada", "Bo", "__/__/____", "05/05/2021", "Kim");
    addClient(9, "Lee", "Ann", nullptr, "__/__/____", "Abe");
    addClient(2, "Zorn", "Eva", "01/02/2020", nullptr, nullptr);
  }

  void addClient(int id, const char* last, const char* first, const char* zantDate, const char* moxDate,
                 const char* examiner) {
    // A null pointer stores SQL NULL, not empty text.
    auto text = [](const char* value) { return value == nullptr ? FieldValue() : FieldValue(value); };
    db->execute("INSERT INTO tblCaseData (CaseID, LastName, FirstName) VALUES (?, ?, ?)", {id, last, first});
    db->execute("INSERT INTO tblZantRawScores (CaseID, TestDate) VALUES (?, ?)", {id, text(zantDate)});
    db->execute("INSERT INTO tblMoxRawScores (CaseID, TestDate) VALUES (?, ?)", {id, text(moxDate)});
    db->execute("INSERT INTO tblExaminer (CaseID, name) VALUES (?, ?)", {id, text(examiner)});
  }

  QStringList ids(int column, Qt::SortOrder order) const {
    const Recordset rows = ReadCaseList(*db);
    QStringList read;
    for (int row : SortedCaseRows(rows, column, order)) {
      // The last column holds the case id; it is dereferenced, so every listed row must have one.
      read << QString::fromStdString(*rows.at(row, kCaseListColumns - 1).text());
    }
    return read;
  }

  TempDir folder;
  std::optional<Database> db;
};

TEST_F(CaseListSortTest, SortsOnAColumnWithTheColumnsToItsRightAsFurtherKeys) {
  struct Case {
    int column;
    Qt::SortOrder order;
    QStringList ids;
  };
  const Case cases[] = {
      // Case-sensitive: capitals come before small letters; equal names go on by date.
      {0, Qt::AscendingOrder, {"9", "3", "2", "10"}},
      {0, Qt::DescendingOrder, {"10", "2", "3", "9"}},
      // Equal dates go on by the MOX-III date, the examiner, then the id as text.
      {1, Qt::AscendingOrder, {"9", "10", "2", "3"}},
      {3, Qt::AscendingOrder, {"2", "9", "10", "3"}},
      {3, Qt::DescendingOrder, {"3", "10", "9", "2"}},
  };
  // Column 1 ascending: 9 ("" then "") comes before 10 ("" then "05/05/2021"). 2 and 3 tie on
  // 01/02/2020 and on an empty MOX-III date, and the null examiner "" of 2 comes before "Kim".
  for (const Case& c : cases) {
    EXPECT_EQ(ids(c.column, c.order), c.ids) << "column " << c.column;
  }
}

TEST_F(CaseListSortTest, ReadsTheListedColumnsInTheirOrder) {
  const Recordset rows = ReadCaseList(*db);
  ASSERT_EQ(rows.recordCount(), 4);
  // Descending on the MOX-III date puts 05/05/2021, the only one not empty, first.
  const int row = SortedCaseRows(rows, 2, Qt::DescendingOrder).front();
  QStringList first;
  for (size_t column = 0; column < kCaseListColumns; ++column) {
    first << QString::fromStdString(*rows.at(row, column).text());
  }
  EXPECT_EQ(first, (QStringList{"ada, Bo", "", "05/05/2021", "Kim", "10"}));
}

TEST(CaseListSortButtons, TheFirstPressSortsDescendingThenEachPressTurnsTheOrder) {
  CaseListSortButtons buttons;
  // The buttons start from ascending, so the first press turns to descending.
  EXPECT_EQ(buttons.press(), Qt::DescendingOrder);
  EXPECT_EQ(buttons.press(), Qt::AscendingOrder);
  EXPECT_EQ(buttons.press(), Qt::DescendingOrder);
}

}  // namespace
