/*
 * Checks the table descriptions against a freshly built case database, then checks the lookups and
 * the medication captions. The first test builds the database from the schema and installed-row
 * scripts in a temporary folder and opens it read-only. For each table it compares the fields with
 * the columns, and the read sequence with the fields. The other tests use the static tables
 * directly.
 */
#include "history/history_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "case_database_builder.h"
#include "database.h"
#include "history/history_items.h"
#include "temp_dir.h"

namespace {

// Maps a control kind to the column kind that holds its value. The final Any is reached only for a
// value outside the enum, and it would fail the comparison.
FieldKind StoredKindOf(HistoryControlKind kind) {
  switch (kind) {
    case HistoryControlKind::OptionList:
    case HistoryControlKind::ButtonRow: return FieldKind::Integer16;
    case HistoryControlKind::CheckList: return FieldKind::Integer32;
    case HistoryControlKind::Number: return FieldKind::Double;
    case HistoryControlKind::Text:
    case HistoryControlKind::Medication: return FieldKind::Text;
  }
  return FieldKind::Any;
}

// Each table's fields are the installed database's columns after CaseID, in
// their order, each of a type that holds what its control stores.
TEST(HistoryTables, DescribeTheInstalledTablesFieldByField) {
  TempDir folder;
  const std::filesystem::path data = std::filesystem::path(TORVA_SOURCE_DIR) / "data" / "db";
  CreateCaseDatabaseIfMissing(folder / "TORVA.MDB", data / "schema.sql", data / "installed_rows.sql");
  Database db = Database::open(folder / "TORVA.MDB", OpenMode::ReadOnly);
  for (const HistoryTable* table : HistoryTables()) {
    const TableSchema& schema = db.schema(table->name);
    // ASSERT, not EXPECT, because the loop below indexes schema.fields by i + 1, and a shorter
    // schema would be read past its end.
    ASSERT_EQ(schema.fields.size(), table->fields.size() + 1) << table->name;
    EXPECT_EQ(schema.fields[0].name, "CaseID");
    for (size_t i = 0; i < table->fields.size(); ++i) {
      const HistoryField& field = table->fields[i];
      const FieldSpec& column = schema.fields[i + 1];
      EXPECT_EQ(column.name, field.name) << table->name;
      EXPECT_EQ(column.kind, StoredKindOf(field.kind)) << field.name;
      // Only text columns with a declared maximum are checked. A Number box's length only limits
      // typing and has no counterpart in a double column.
      if (field.kind == HistoryControlKind::Text && column.maxLength > 0) {
        EXPECT_EQ(field.length, column.maxLength) << field.name << ": the box takes what the field holds";
      }
      const bool listed = field.kind == HistoryControlKind::OptionList ||
                          field.kind == HistoryControlKind::CheckList || field.kind == HistoryControlKind::ButtonRow;
      EXPECT_EQ(field.items != nullptr, listed) << field.name;
      if (field.kind == HistoryControlKind::CheckList) {
        // At most 31 items keeps every item's bit within bits 0 to 30 of the 32-bit mask.
        EXPECT_LE(field.items->count(), 31) << field.name;
      }
    }
    // The read takes every field once.
    std::multiset<std::string> read;
    // Comparing multisets catches both a field missing from readOrder and a field listed twice.
    for (const HistoryField* field : table->readSequence()) read.insert(field->name);
    std::multiset<std::string> all;
    for (const HistoryField& field : table->fields) all.insert(field.name);
    EXPECT_EQ(read, all) << table->name;
  }
}

TEST(HistoryTables, AreFoundByNameAndByControl) {
  EXPECT_EQ(HistoryTableNamed(QStringLiteral("tblWork")), &HistoryTableOf(HistoryTableId::Work));
  EXPECT_EQ(HistoryTableNamed(QStringLiteral("tblwork")), nullptr);
  const HistoryTable& personal = HistoryTableOf(HistoryTableId::Personal);
  EXPECT_STREQ(personal.fieldOfControl("txtLivingYrs")->name, "LivingArrYears");
  EXPECT_EQ(personal.fieldOfControl("txtNoSuchBox"), nullptr);
  // Personal's readOrder puts Ethnicity third, where the table itself has CurLivingArrangement.
  EXPECT_STREQ(personal.readSequence()[2]->name, "Ethnicity");
}

TEST(HistoryItems, EveryMedicationBoxHasItsDiagnosisAsCaption) {
  for (int box = 1; box <= kMedicationBoxCount; ++box) {
    EXPECT_FALSE(MedicationCaption(box).trimmed().isEmpty()) << box;
    // A box number doubles as an index into kDiagnosisItems, so box n shows the diagnosis at
    // position n. Box 0 and box 20 lie outside 1 to kMedicationBoxCount and give "".
    EXPECT_EQ(MedicationCaption(box), kDiagnosisItems.item(box)) << box;
  }
  EXPECT_EQ(MedicationCaption(7), "diabetes");
  EXPECT_EQ(MedicationCaption(0), "");
  EXPECT_EQ(MedicationCaption(20), "");
}

}  // namespace
