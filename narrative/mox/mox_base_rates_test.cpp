// The directional base rates, read from a fixture base-rate database, and
// from damaged copies of the one the build makes.

#include "mox_base_rates.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>

#include "database.h"
#include "fixture_paragraphs.h"
#include "mox_base_rate_layout.h"
#include "temp_dir.h"

namespace {

using S = MoxNarrativeState;

const std::vector<int S::*> kAllEight = {&S::BaseRateAIgtVI,  &S::BaseRateVIgtAI,  &S::BaseRateADgtVD,
                                         &S::BaseRateVDgtAD,  &S::BaseRateARDgtVD, &S::BaseRateVDgtARD,
                                         &S::BaseRateADgtARD, &S::BaseRateARDgtAD};

// AI - VI 15 (row R15), AD - VD -52 (R40), ARD - VD 3 (R3), AD - ARD -55 (R40).
MoxNarrativeState Client() {
  // Only the five index scores the differences need are set, giving AI - VI = 15 (row R15), AD -
  // VD = -52 and AD - ARD = -55 (both capped at R40), and ARD - VD = 3 (row R3).
  MoxNarrativeState state;
  state.AI = 112, state.VI = 97;
  state.AD = 48, state.VD = 100;
  state.ARD = 103;
  return state;
}

// Builds the one message ReadMoxBaseRates is expected to return; with unread = 1 it reads "1 base
// rate", "give it" and "it says that it is", otherwise the plural forms.
QString Told(const std::filesystem::path& file, int unread, const QString& faults) {
  const QString them = unread == 1 ? "it says that it is" : "it says that they are";
  return QStringLiteral("Error: %1 base rate%2 could not be read from the base-rate database %3: %4. Where the report "
                        "would give %5, %6 not available.")
      .arg(unread)
      .arg(unread == 1 ? "" : "s")
      .arg(QString::fromStdString(file.string()), faults, unread == 1 ? "it" : "them", them);
}

// Each of the eight cells the client's differences pick holds a value of its
// own, 0 and 100 among them; every other cell holds 50 - its difference.
TEST(MoxBaseRates, EachOfTheEightFromItsTableColumnAndRow) {
  // Each test works in its own temporary folder, so one case's damaged database never reaches
  // another.
  TempDir dir;
  const auto file = BuildFixtureBaseRates(dir.path());
  {
    // The Database lives only in this inner block, so it is destroyed before ReadMoxBaseRates
    // opens the same file.
    Database db = Database::open(file, OpenMode::Create);
    // Each cell gets a value of its own, so reading from a wrong table, column or row would show
    // up. The 0 here and the 100 below test both ends of the percentage range.
    db.execute("UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 0 WHERE DiffKey = 'R15'");
    db.execute("UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 2 WHERE DiffKey = 'R15'");
    // Both AD comparisons read row R40, because |-52| and |-55| are each capped at 40.
    db.execute("UPDATE tblMOX_SUPP_1 SET AD_GT_VD = 3, AD_GT_ARD = 7 WHERE DiffKey = 'R40'");
    db.execute("UPDATE tblMOX_SUPP_2 SET AD_LT_VD = 4, AD_LT_ARD = 100 WHERE DiffKey = 'R40'");
    db.execute("UPDATE tblMOX_SUPP_1 SET ARD_GT_VD = 5 WHERE DiffKey = 'R3'");
    db.execute("UPDATE tblMOX_SUPP_2 SET ARD_LT_VD = 6 WHERE DiffKey = 'R3'");
  }
  MoxNarrativeState state = Client();
  // An empty result means all eight base rates were read with no fault.
  EXPECT_EQ(ReadMoxBaseRates(file, state), QString());
  EXPECT_EQ(state.BaseRateAIgtVI, 0);
  EXPECT_EQ(state.BaseRateVIgtAI, 2);
  EXPECT_EQ(state.BaseRateADgtVD, 3);
  EXPECT_EQ(state.BaseRateVDgtAD, 4);
  EXPECT_EQ(state.BaseRateARDgtVD, 5);
  EXPECT_EQ(state.BaseRateVDgtARD, 6);
  EXPECT_EQ(state.BaseRateADgtARD, 7);
  EXPECT_EQ(state.BaseRateARDgtAD, 100);
}

TEST(MoxBaseRates, ADamagedValueIsSaidInOneMessageNamingTheFileTableRowAndValue) {
  // One damaged fixture per case, with the exact fault list expected and the members expected to
  // stay -1.
  struct Case {
    const char* damage;
    int leftOut;                            // a row left out of both tables, or -1
    std::function<void(Database&)> change;  // of the database, or none
    int unread;
    QString faults;
    std::vector<int S::*> unreadRates;
  };
  // The faults are joined with "; " in the order of kAllEight's pairs, as these cases list them.
  const Case cases[] = {
      {.damage = "the rows of one difference left out", .leftOut = 15, .change = {}, .unread = 2,
       .faults = "the table tblMOX_SUPP_1 has no row R15; the table tblMOX_SUPP_2 has no row R15",
       .unreadRates = {&S::BaseRateAIgtVI, &S::BaseRateVIgtAI}},
      {.damage = "a text in a number field", .leftOut = -1,
       .change = [](Database& db) { db.execute("UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 'n/a' WHERE DiffKey = 'R15'"); },
       .unread = 1, .faults = "the row R15 of tblMOX_SUPP_1 holds \"n/a\" in AI_GT_VI, not a whole number",
       .unreadRates = {&S::BaseRateAIgtVI}},
      {.damage = "a fraction and an empty field", .leftOut = -1,
       .change = [](Database& db) { db.execute("UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 12.5, ARD_LT_VD = NULL"); },
       .unread = 2,
       .faults = "the row R15 of tblMOX_SUPP_2 holds \"12.5\" in AI_LT_VI, not a whole number; the row R3 of "
                 "tblMOX_SUPP_2 has no value in ARD_LT_VD",
       .unreadRates = {&S::BaseRateVIgtAI, &S::BaseRateVDgtARD}},
      {.damage = "a negative percentage", .leftOut = -1,
       .change = [](Database& db) { db.execute("UPDATE tblMOX_SUPP_2 SET AD_LT_VD = -7 WHERE DiffKey = 'R40'"); },
       .unread = 1, .faults = "the row R40 of tblMOX_SUPP_2 holds -7 in AD_LT_VD, not a percentage from 0 to 100",
       .unreadRates = {&S::BaseRateVDgtAD}},
      {.damage = "250 in every cell", .leftOut = -1,
       .change =
           [](Database& db) {
             // Only the four columns of each table are updated, but with no WHERE clause, so every
             // row holds 250. That is above 100, so all eight values fail the percentage check.
             db.execute("UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 250, AD_GT_VD = 250, ARD_GT_VD = 250, AD_GT_ARD = 250");
             db.execute("UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 250, AD_LT_VD = 250, ARD_LT_VD = 250, AD_LT_ARD = 250");
           },
       .unread = 8,
       .faults = "the row R15 of tblMOX_SUPP_1 holds 250 in AI_GT_VI, not a percentage from 0 to 100; the row R15 of "
                 "tblMOX_SUPP_2 holds 250 in AI_LT_VI, not a percentage from 0 to 100; the row R40 of tblMOX_SUPP_1 "
                 "holds 250 in AD_GT_VD, not a percentage from 0 to 100; the row R40 of tblMOX_SUPP_2 holds 250 in "
                 "AD_LT_VD, not a percentage from 0 to 100; the row R3 of tblMOX_SUPP_1 holds 250 in ARD_GT_VD, not a "
                 "percentage from 0 to 100; the row R3 of tblMOX_SUPP_2 holds 250 in ARD_LT_VD, not a percentage "
                 "from 0 to 100; the row R40 of tblMOX_SUPP_1 holds 250 in AD_GT_ARD, not a percentage from 0 to "
                 "100; the row R40 of tblMOX_SUPP_2 holds 250 in AD_LT_ARD, not a percentage from 0 to 100",
       .unreadRates = kAllEight},
      // Two base rates of each table read row R40: each missing row is named once.
      {.damage = "every row gone", .leftOut = -1,
       .change =
           [](Database& db) {
             // With both tables empty, each of the three rows the client needs (R15, R40, R3) is
             // missing from both tables. That gives six faults but eight unread rates, because R40
             // serves two columns of each table.
             db.execute("DELETE FROM tblMOX_SUPP_1");
             db.execute("DELETE FROM tblMOX_SUPP_2");
           },
       .unread = 8,
       .faults = "the table tblMOX_SUPP_1 has no row R15; the table tblMOX_SUPP_2 has no row R15; the table "
                 "tblMOX_SUPP_1 has no row R40; the table tblMOX_SUPP_2 has no row R40; the table tblMOX_SUPP_1 has "
                 "no row R3; the table tblMOX_SUPP_2 has no row R3",
       .unreadRates = kAllEight},
  };
  // Each case builds a fresh fixture in a new TempDir.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    TempDir dir;
    // leftOut is -1 except in the first case, where row R15 is left out of both tables.
    const auto file = BuildFixtureBaseRates(dir.path(), c.leftOut);
    // A case with .change = {} holds an empty std::function, which tests false, so the fixture is
    // left as built.
    if (c.change) {
      Database db = Database::open(file, OpenMode::Create);
      c.change(db);
    }
    MoxNarrativeState state = Client();
    // The client's scores are reset for each case so that earlier cases do not leave values
    // behind.
    EXPECT_EQ(ReadMoxBaseRates(file, state), Told(file, c.unread, c.faults));
    // Those that could not be read are -1, the others read as ever: 50 less
    // the row's difference (R15, R15, R40, R40, R3, R3, R40, R40).
    const int fixtureValues[] = {35, 35, 10, 10, 47, 47, 10, 10};
    // The index walks kAllEight and fixtureValues together, so the two lists must stay in the same
    // order.
    for (std::size_t i = 0; i < kAllEight.size(); ++i) {
      // A rate counts as unread if its member pointer appears in the case's unreadRates.
      const bool unread =
          std::find(c.unreadRates.begin(), c.unreadRates.end(), kAllEight[i]) != c.unreadRates.end();
      // The index is streamed so that a failure names which of the eight rates went wrong.
      EXPECT_EQ(state.*kAllEight[i], unread ? -1 : fixtureValues[i]) << i;
    }
  }
}

// Whatever keeps the whole database from being read leaves every base rate
// unread and is said once, in words: the build goes on.
TEST(MoxBaseRates, ADatabaseThatCannotBeReadAtAllLeavesAllEightUnreadAndSaysWhy) {
  // These cases damage a copy of the database the build produces, not the fixture, so every table,
  // column and index it really has is present until a case removes one.
  const std::filesystem::path built = TORVA_BIN_DIR "/ZantMoxNewTables.mdb";
  ASSERT_TRUE(std::filesystem::exists(built)) << built;
  struct Case {
    const char* damage;
    std::function<void(const std::filesystem::path&)> change;
    QString fault;
    bool notForRoot = false;  // root reads whatever the permissions say
  };
  // Wraps one SQL statement as a change that opens the copied file and runs the statement on it.
  // The Database is a temporary, so it is gone before the read.
  const auto sql = [](SqlText statement) {
    return [statement](const std::filesystem::path& file) {
      Database::open(file, OpenMode::Create).execute(statement);
    };
  };
  // Each case leads to the same outcome: all eight rates are -1 and one fault is reported.
  const Case cases[] = {
      {"the file missing", [](const auto& file) { std::filesystem::remove(file); }, "the file does not exist"},
      {"an empty file", [](const auto& file) { std::filesystem::resize_file(file, 0); }, "the file is empty"},
      {"a folder in its place",
       [](const auto& file) {
         // The file is removed first, because create_directory cannot replace an existing file.
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       },
       "it is a folder, not a file"},
      {"a file nobody may read",
       [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::none); },
       "the file cannot be read: Permission denied", true},
      {"text in its place", [](const auto& file) { std::ofstream(file) << "base rates\n"; },
       "the file is damaged or is not an SQLite database"},
      {"a table dropped", sql("DROP TABLE tblMOX_SUPP_2"), "it has no table tblMOX_SUPP_2"},
      {"a column dropped", sql("ALTER TABLE tblMOX_SUPP_1 DROP COLUMN ARD_GT_VD"),
       "the table tblMOX_SUPP_1 has no column ARD_GT_VD"},
      {"the key index dropped", sql("DROP INDEX tblMOX_SUPP_1_PrimaryKey"),
       "the table tblMOX_SUPP_1 has no key index PrimaryKey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // A process running as root can read a file whose permissions are none, so the permission case
    // would not fail there; it is skipped, and the skip is printed.
    if (c.notForRoot && ::geteuid() == 0) {
      std::cout << "not tried here (root reads a file whatever its permissions): " << c.damage << '\n';
      continue;
    }
    TempDir dir;
    // The copy is given the database's own file name, inside a fresh folder.
    const auto file = dir / kBaseRateDatabaseName;
    // The copy keeps the built file intact for later cases and other tests.
    std::filesystem::copy_file(built, file);
    c.change(file);
    MoxNarrativeState state = Client();
    // Every case expects 8 unread rates with its single fault.
    EXPECT_EQ(ReadMoxBaseRates(file, state), Told(file, 8, c.fault));
    // No base rate may keep the value of a partial read; each must be -1.
    for (int S::*rate : kAllEight) EXPECT_EQ(state.*rate, -1);
  }
}

}  // namespace
