// The directional base rates, read from a fixture base-rate database whose
// values tell the table, column and row they come from.

#include "mox_base_rates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "database.h"
#include "db_error.h"
#include "fixture_paragraphs.h"
#include "mox_base_rate_layout.h"
#include "mox_test_fixtures.h"
#include "temp_dir.h"

namespace {

TEST(MoxBaseRates, EachOfTheEightFromItsTableColumnAndRow) {
  TempDir dir;
  const auto file = BuildFixtureBaseRates(dir.path());
  MoxNarrativeState state;
  state.AI = 112, state.VI = 97;  // 15: R15
  state.AD = 48, state.VD = 100;  // -52: R40
  state.ARD = 103;                // ARD - VD 3, AD - ARD -55
  EXPECT_EQ(ReadMoxBaseRates(file, state), QString());
  EXPECT_EQ(state.BaseRateAIgtVI, 115);
  EXPECT_EQ(state.BaseRateVIgtAI, 215);
  EXPECT_EQ(state.BaseRateADgtVD, 1140);
  EXPECT_EQ(state.BaseRateVDgtAD, 1240);
  EXPECT_EQ(state.BaseRateARDgtVD, 2103);
  EXPECT_EQ(state.BaseRateVDgtARD, 2203);
  EXPECT_EQ(state.BaseRateADgtARD, 3140);
  EXPECT_EQ(state.BaseRateARDgtAD, 3240);
}

TEST(MoxBaseRates, WhatADamagedDatabaseLacksIsSaidInOneMessageNamingTheFile) {
  using S = MoxNarrativeState;
  const std::vector<int S::*> kAllEight = {&S::BaseRateAIgtVI,  &S::BaseRateVIgtAI,  &S::BaseRateADgtVD,
                                           &S::BaseRateVDgtAD,  &S::BaseRateARDgtVD, &S::BaseRateVDgtARD,
                                           &S::BaseRateADgtARD, &S::BaseRateARDgtAD};
  const QString allEight = "Error: 8 base rates could not be read from the base-rate database %1: ";
  struct Case {
    const char* damage;
    int leftOut;      // a row left out of both tables, or -1
    std::function<void(Database&)> change;  // of the database, or none
    QString message;  // %1 the file
    std::vector<int S::*> unread;
  };
  const Case cases[] = {
      {.damage = "the rows of one difference left out", .leftOut = 15,
       .message = "Error: 2 base rates could not be read from the base-rate database %1: the table tblMOX_SUPP_1 has no "
                  "row R15; the table tblMOX_SUPP_2 has no row R15. Where the report would give them, it says that "
                  "they are not available.",
       .unread = {&S::BaseRateAIgtVI, &S::BaseRateVIgtAI}},
      {.damage = "a text in a number field", .leftOut = -1,
       .change = [](Database& db) { db.execute("UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 'n/a' WHERE DiffKey = 'R15'"); },
       .message = "Error: 1 base rate could not be read from the base-rate database %1: the row R15 of tblMOX_SUPP_1 "
                  "holds \"n/a\" in AI_GT_VI, not a whole number. Where the report would give it, it says that it is "
                  "not available.",
       .unread = {&S::BaseRateAIgtVI}},
      {.damage = "a fraction and an empty field", .leftOut = -1,
       .change = [](Database& db) { db.execute("UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 12.5, ARD_LT_VD = NULL"); },
       .message = "Error: 2 base rates could not be read from the base-rate database %1: the row R15 of tblMOX_SUPP_2 "
                  "holds \"12.5\" in AI_LT_VI, not a whole number; the row R3 of tblMOX_SUPP_2 has no value in "
                  "ARD_LT_VD. Where the report would give them, it says that they are not available.",
       .unread = {&S::BaseRateVIgtAI, &S::BaseRateVDgtARD}},
      // Two base rates of each table read row R40: each missing row is named once.
      {.damage = "every row gone", .leftOut = -1, 
       .change =
           [](Database& db) {
             db.execute("DELETE FROM tblMOX_SUPP_1");
             db.execute("DELETE FROM tblMOX_SUPP_2");
           },
       .message = allEight + "the table tblMOX_SUPP_1 has no row R15; the table tblMOX_SUPP_2 has no row R15; the table "
                             "tblMOX_SUPP_1 has no row R40; the table tblMOX_SUPP_2 has no row R40; the table "
                             "tblMOX_SUPP_1 has no row R3; the table tblMOX_SUPP_2 has no row R3. Where the report "
                             "would give them, it says that they are not available.",
       .unread = kAllEight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    TempDir dir;
    const auto file = BuildFixtureBaseRates(dir.path(), c.leftOut);
    if (c.change) {
      Database db = Database::open(file, OpenMode::Create);
      c.change(db);
    }
    MoxNarrativeState state;
    state.AI = 112, state.VI = 97;  // 15: R15
    state.AD = 48, state.VD = 100;  // -52: R40
    state.ARD = 103;                // ARD - VD 3, AD - ARD -55
    EXPECT_EQ(ReadMoxBaseRates(file, state), c.message.arg(QString::fromStdString(file.string())));
    // Those that could not be read are -1, the others read as ever.
    for (int MoxNarrativeState::*rate : kAllEight) {
      const bool unread = std::find(c.unread.begin(), c.unread.end(), rate) != c.unread.end();
      EXPECT_EQ(state.*rate == -1, unread);
    }
  }
}

TEST(MoxBaseRates, AMissingOrDamagedDatabaseNamesTheFile) {
  TempDir dir;
  const auto file = dir / kBaseRateDatabaseName;
  MoxNarrativeState state;
  const auto failure = [&]() -> std::string {
    try {
      ReadMoxBaseRates(file, state);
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
}

}  // namespace
