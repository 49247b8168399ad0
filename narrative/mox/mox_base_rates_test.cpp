// The directional base rates, read from a fixture base-rate database whose
// values tell the table, column and row they come from.

#include "mox_base_rates.h"

#include <gtest/gtest.h>

#include "database.h"
#include "db_error.h"
#include "fixture_paragraphs.h"
#include "mox_base_rate_layout.h"
#include "mox_test_fixtures.h"
#include "scripted_prompter.h"
#include "temp_dir.h"

namespace {

TEST(MoxBaseRates, EachOfTheEightFromItsTableColumnAndRow) {
  TempDir dir;
  const auto file = BuildFixtureBaseRates(dir.path());
  MoxNarrativeState state;
  state.AI = 112, state.VI = 97;  // 15: R15
  state.AD = 48, state.VD = 100;  // -52: R40
  state.ARD = 103;                // ARD - VD 3, AD - ARD -55
  ScriptedPrompter prompter;
  ReadMoxBaseRates(file, state, prompter);
  EXPECT_EQ(state.BaseRateAIgtVI, 115);
  EXPECT_EQ(state.BaseRateVIgtAI, 215);
  EXPECT_EQ(state.BaseRateADgtVD, 1140);
  EXPECT_EQ(state.BaseRateVDgtAD, 1240);
  EXPECT_EQ(state.BaseRateARDgtVD, 2103);
  EXPECT_EQ(state.BaseRateVDgtARD, 2203);
  EXPECT_EQ(state.BaseRateADgtARD, 3140);
  EXPECT_EQ(state.BaseRateARDgtAD, 3240);
  EXPECT_TRUE(prompter.asked().empty());
}

TEST(MoxBaseRates, AMissingRowIsReportedAndGivesMinusOne) {
  TempDir dir;
  const auto file = BuildFixtureBaseRates(dir.path(), 15);
  Database db = Database::open(file, OpenMode::ReadOnly);
  TableRecordset table = db.openTable("tblMOX_SUPP_1");
  table.setIndex("PrimaryKey");
  ScriptedPrompter prompter;
  EXPECT_EQ(GetMoxBaseRate(table, -15, "AI_GT_VI", prompter), -1);
  EXPECT_EQ(GetMoxBaseRate(table, 14, "AI_GT_VI", prompter), 114);
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0].text, "Error: The table tblMOX_SUPP_1 has no row R15. (MOX base rate)");
  EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Critical);
  EXPECT_EQ(prompter.asked()[0].title, "Report Error");
}

TEST(MoxBaseRates, AMissingOrDamagedDatabaseNamesTheFile) {
  TempDir dir;
  const auto file = dir / kBaseRateDatabaseName;
  MoxNarrativeState state;
  ScriptedPrompter prompter;
  const auto failure = [&]() -> std::string {
    try {
      ReadMoxBaseRates(file, state, prompter);
    } catch (const DbError& error) {
      return error.what();
    }
    return "no failure";
  };
  EXPECT_EQ(failure(), "The database " + file.string() + " does not exist.");

  BuildFixtureBaseRates(dir.path());
  Database::open(file, OpenMode::Create).execute("DROP TABLE tblMOX_SUPP_2");
  EXPECT_EQ(failure(), "The base-rate database " + file.string() +
                           " is damaged: its table tblMOX_SUPP_2 is missing or incomplete.");
  EXPECT_TRUE(prompter.asked().empty());
}

}  // namespace
