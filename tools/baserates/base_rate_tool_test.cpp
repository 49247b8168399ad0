// The generated base-rate database: its layout and the shape the model promises.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base_rate_database_writer.h"
#include "base_rate_model.h"
#include "database.h"
#include "db_error.h"
#include "mox_base_rate_layout.h"
#include "temp_dir.h"

namespace {

// Every column of a table, read row by row in key order R0 to R40.
std::map<std::string, std::vector<int>> Columns(Database& db, const BaseRateTable& table) {
  std::map<std::string, std::vector<int>> columns;
  TableRecordset rows = db.openTable(table.name);
  // Seeking through the key index puts each vector in difference order, R0 to R40, whatever order
  // the rows were stored in.
  rows.setIndex(kBaseRateKeyIndex);
  for (int difference = 0; difference <= kLargestBaseRateDifference; ++difference) {
    EXPECT_TRUE(rows.seek(FieldValue(BaseRateKey(difference)))) << table.name << " R" << difference;
    for (const BaseRatePair& pair : kBaseRatePairs) {
      const std::string column = BaseRateColumn(pair, table);
      // A null cell reads as -1 instead of being dropped, so it still takes its place in the
      // vector and shows up in the comparisons.
      columns[column].push_back(static_cast<int>(rows.value(column).integer().value_or(-1)));
    }
  }
  return columns;
}

// Each table must have DiffKey as text first, then its four pair columns as 16-bit integers in
// this order, a key index on DiffKey alone, and 41 rows.
TEST(BaseRateTool, WritesBothTablesWithTheLayoutTheProgramReads) {
  TempDir dir;
  const auto file = dir / kBaseRateDatabaseName;
  WriteBaseRateDatabase(BASE_RATE_SCHEMA, file);
  Database db = Database::open(file, OpenMode::ReadOnly);

  const std::map<std::string, std::vector<std::string>> expected = {
      {"tblMOX_SUPP_1", {"DiffKey", "AI_GT_VI", "AD_GT_VD", "ARD_GT_VD", "AD_GT_ARD"}},
      {"tblMOX_SUPP_2", {"DiffKey", "AI_LT_VI", "AD_LT_VD", "ARD_LT_VD", "AD_LT_ARD"}},
  };
  for (const auto& [table, fields] : expected) {
    const TableSchema& schema = db.schema(table);
    ASSERT_EQ(schema.fields.size(), fields.size()) << table;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(schema.fields[i].name, fields[i]) << table;
      EXPECT_EQ(schema.fields[i].kind, i == 0 ? FieldKind::Text : FieldKind::Integer16) << fields[i];
    }
    ASSERT_NE(schema.findIndex(kBaseRateKeyIndex), nullptr) << table;
    EXPECT_EQ(schema.findIndex(kBaseRateKeyIndex)->columns, std::vector<std::string>{"DiffKey"});
    EXPECT_EQ(db.openTable(table).recordCount(), 41) << table;
  }
}

TEST(BaseRateTool, ValuesStartAtHalfFallWithTheDifferenceAndAgreeInBothDirections) {
  TempDir dir;
  const auto file = dir / kBaseRateDatabaseName;
  WriteBaseRateDatabase(BASE_RATE_SCHEMA, file);
  Database db = Database::open(file, OpenMode::ReadOnly);
  const auto higher = Columns(db, kFirstIndexHigher);
  const auto lower = Columns(db, kFirstIndexLower);

  for (const BaseRatePair& pair : kBaseRatePairs) {
    const std::vector<int>& values = higher.at(BaseRateColumn(pair, kFirstIndexHigher));
    // At d = 0 every difference counts, so half the sample gives 50.
    EXPECT_EQ(values.front(), 50) << pair.first << pair.second;
    for (std::size_t d = 1; d < values.size(); ++d) EXPECT_LE(values[d], values[d - 1]) << pair.first << " R" << d;
    // The ≤ check alone would pass a flat column; this one needs a real drop between d = 5 and d =
    // 15.
    EXPECT_LT(values[15], values[5]) << "the rates fall with the difference";
    // The direction does not change the model, so a pair's column must match its counterpart
    // element by element.
    EXPECT_EQ(values, lower.at(BaseRateColumn(pair, kFirstIndexLower))) << pair.first << pair.second;
  }
  // An index of one subtest correlates less with another index, so its
  // differences are wider and each rate is at least as high.
  const std::vector<int>& twoAndTwo = higher.at("AD_GT_VD");
  const std::vector<int>& oneAndTwo = higher.at("ARD_GT_VD");
  for (std::size_t d = 0; d < twoAndTwo.size(); ++d) EXPECT_GE(oneAndTwo[d], twoAndTwo[d]) << "R" << d;
}

TEST(BaseRateTool, TheModelsValueAtAFewDifferences) {
  // SD of an AI-VI difference: r = 4 (.45) / 2.9 = .6207, SD = 15 sqrt(2 (1 - r)) = 13.06.
  const double sd = base_rates::DifferenceSd("AI", "VI");
  EXPECT_NEAR(sd, 13.06, 0.01);
  // d = 15: half of the two-sided percentage beyond 14.5 / 13.06 SD.
  EXPECT_EQ(base_rates::DirectionalPercent(15, sd), 13);
  // At zero the rounded half share is exactly 50, the same value the database test expects in row
  // R0.
  EXPECT_EQ(base_rates::DirectionalPercent(0, sd), 50);
  // An unknown index name throws instead of getting a default count.
  EXPECT_THROW(base_rates::MemberCount("GM"), std::invalid_argument);
}

// A missing schema script makes the write throw, and the file that was already there must survive
// unchanged.
TEST(BaseRateTool, AFailedWriteLeavesTheOldFile) {
  TempDir dir;
  const auto file = dir / kBaseRateDatabaseName;
  // A one-line file whose text "old" shows it was never replaced.
  std::ofstream(file) << "old";
  EXPECT_THROW(WriteBaseRateDatabase(dir / "no_schema.sql", file), std::exception);
  std::ifstream in(file);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "old");
  // Exactly one entry means no partial or temporary file was left next to the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
