/*
 * Runs DBLoadOptions and DBSaveOptions against the ProgramFixture database, whose installed rows
 * include the admin user's defaults. Results are checked through direct queries and through the
 * messages the fixture's prompter records. Each test saves or plants rows, loads into a set of
 * known values and compares whole OptionSets, so one field lost on the way fails the comparison.
 */
#include "options_store.h"

#include <gtest/gtest.h>

#include "db_error.h"
#include "option_set_for_tests.h"
#include "testing/program_fixture.h"

namespace {

// A set in which every value differs from the installed defaults and from
// OptionSet{}, so that a field lost on the way shows.
OptionSet DistinctOptions() {
  OptionSet options;
  options.reportHeadOptions = {0, 1, 1};
  options.zantTableOptions = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  options.moxTableOptions = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0};
  options.zantSubtestSubstitution = {1, 0, 1};
  options.zantStrengthWeakness = 1;
  options.zantConfInterval = 1;
  options.zantCompositeDiff = 1;
  options.zantMeanOfSubtest = 1;
  options.moxConfInterval = 1;
  options.moxIndexTestDiff = 1;
  options.moxMemAbility = 1;
  options.zantAbilityIndex = 3;
  options.moxMinSigMAD = 12;
  options.grayBars = 0;
  options.graphBands = 0;
  options.zoomFactor = 75;
  // Non-ASCII letters check that text survives the trip through std::string in both directions.
  options.zantExportFileName = QStringLiteral("/home/ann/zant \u00e9t\u00e9.dat");
  // Quotes and semicolons must come back as plain text.
  options.moxExportFileName = QStringLiteral("MOX'; DROP TABLE tblOptions;--");
  options.abilityEstimation = true;
  options.memoryMethod = true;
  options.dateFormat = 2;
  return options;
}

class OptionsStoreTest : public ProgramFixture {
 protected:
  // Case rows are written under the user admin, who has an installed defaults row.
  OptionsContext caseContext(std::int16_t caseId) { return {db(), caseId, "admin", false, prompter}; }
  OptionsContext newClientContext(std::int16_t caseId, const QString& user = "admin") {
    return {db(), caseId, user, true, prompter};
  }
  // Dereferences the count unchecked; the SQL of every caller names its column n.
  int rows(SqlText countSql) { return static_cast<int>(*db().query(countSql).value("n").integer()); }
};

TEST_F(OptionsStoreTest, ACaseRowRoundTripsEveryField) {
  const OptionSet saved = DistinctOptions();
  ASSERT_TRUE(DBSaveOptions(caseContext(5), saved));
  OptionSet changed = saved;
  changed.zantAbilityIndex = 1;
  // This is the last of the 11 switches, so the stored text below ends in 0.
  changed.zantTableOptions[10] = 0;
  ASSERT_TRUE(DBSaveOptions(caseContext(5), changed));  // the second save edits the same row
  // A single row shows that the second save edited the row instead of adding one.
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM tblOptions"), 1);

  OptionSet loaded;
  ASSERT_TRUE(DBLoadOptions(caseContext(5), loaded));
  EXPECT_EQ(loaded, changed);
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();

  Recordset row = db().query("SELECT * FROM tblOptions WHERE CaseID = ?", {5});
  EXPECT_EQ(row.value("UserName").text(), "admin");
  EXPECT_EQ(row.value("ZantTableOptions").text(), "1,0,1,0,1,0,1,0,1,0,0");
  EXPECT_EQ(row.value("ReportHeadingOptions").text(), "0,1,1");
  EXPECT_EQ(row.value("MoxExportFilename").text(), "MOX'; DROP TABLE tblOptions;--");
  // The user's defaults are not touched by a case's save.
  Recordset defaults = db().query("SELECT * FROM tblOptionsUser WHERE UserName = ?", {"admin"});
  // 2 is the installed value, unlike the 3 in DistinctOptions.
  EXPECT_EQ(defaults.value("ZantMemoryAbilityIndex").integer(), 2);
}

TEST_F(OptionsStoreTest, NewClientModeRoundTripsTheUsersDefaultsWhateverTheCase) {
  const OptionSet saved = DistinctOptions();
  ASSERT_TRUE(DBSaveOptions(newClientContext(5), saved));
  // In new-client mode, case 5 goes only to the user's row.
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM tblOptions"), 0);
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM tblOptionsUser"), 1);

  // The case id is ignored for the user's row, for a real case and a new one alike.
  for (std::int16_t caseId : {std::int16_t{5}, kNewCaseId}) {
    OptionSet loaded;
    ASSERT_TRUE(DBLoadOptions(newClientContext(caseId), loaded));
    EXPECT_EQ(loaded, saved);
  }
  // A new case outside new-client mode starts from the same defaults, whatever
  // the letter case of the user name.
  OptionSet forNewCase;
  ASSERT_TRUE(DBLoadOptions({db(), kNewCaseId, "ADMIN", false, prompter}, forNewCase));
  EXPECT_EQ(forNewCase, saved);
}

TEST_F(OptionsStoreTest, AUserWithoutADefaultsRowGetsOneWithTheCaseInHand) {
  // bob is a known user without a defaults row, so the save adds one and stamps it with CaseID 9
  // from the context.
  db().execute("INSERT INTO tblSecurity (UserName) VALUES (?)", {"bob"});
  const OptionSet saved = DistinctOptions();
  ASSERT_TRUE(DBSaveOptions(newClientContext(9, "bob"), saved));
  Recordset row = db().query("SELECT * FROM tblOptionsUser WHERE UserName = ?", {"bob"});
  ASSERT_FALSE(row.eof());
  EXPECT_EQ(row.value("CaseID").integer(), 9);
  OptionSet loaded;
  ASSERT_TRUE(DBLoadOptions(newClientContext(9, "bob"), loaded));
  EXPECT_EQ(loaded, saved);
}

TEST_F(OptionsStoreTest, TheInstalledDefaultsServeANewCase) {
  OptionSet options;
  ASSERT_TRUE(DBLoadOptions(caseContext(kNewCaseId), options));
  // These are the installed defaults, which differ from DistinctOptions in these fields.
  EXPECT_EQ(options.zantTableOptions, (std::array<std::int16_t, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(options.moxTableOptions, (std::array<std::int16_t, 14>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}));
  EXPECT_EQ(options.zantAbilityIndex, 2);
  EXPECT_EQ(options.moxMinSigMAD, 15);
  EXPECT_EQ(options.zantExportFileName, "ZANT3.DAT");
}

TEST_F(OptionsStoreTest, AMissingRowIsToldAndChangesNothing) {
  struct MissingCase {
    bool forNewClients;
    std::int16_t caseId;
    const char* user;
    const char* message;
  };
  // The cases are a missing case row and a missing user row reached both through new-client mode
  // and through a new case; each message still names the case id, 32000 for the last.
  const MissingCase cases[] = {
      {false, 7, "admin", "Cannot load options for case id = 7"},
      {true, 7, "nobody", "Cannot load options for case id = 7"},
      {false, kNewCaseId, "nobody", "Cannot load options for case id = 32000"},
  };
  for (const MissingCase& test : cases) {
    prompter.clear();
    const OptionSet before = DistinctOptions();
    OptionSet options = before;
    EXPECT_FALSE(DBLoadOptions({db(), test.caseId, test.user, test.forNewClients, prompter}, options));
    // The row was never found, so no field was read into options.
    EXPECT_EQ(options, before);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, test.message);
    EXPECT_EQ(prompter.asked()[0].icon, MessageIcon::Critical);
  }
}

TEST_F(OptionsStoreTest, NullFieldsKeepTheirValuesAndNullListsLoadAsZeros) {
  // Only CaseID is set, so every option field is Null.
  db().execute("INSERT INTO tblOptions (CaseID) VALUES (?)", {4});
  const OptionSet before = DistinctOptions();
  OptionSet options = before;
  ASSERT_TRUE(DBLoadOptions(caseContext(4), options));
  OptionSet expected = before;
  // Null lists come through as all zeros, while the scalars keep the values from DistinctOptions.
  expected.reportHeadOptions = {};
  expected.zantTableOptions = {};
  expected.moxTableOptions = {};
  expected.zantSubtestSubstitution = {};
  EXPECT_EQ(options, expected);
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(OptionsStoreTest, SectionSwitchesOtherThanZeroLoadAsOn) {
  // Shorter lists fill only the leading entries: '2,0,-1,1' normalizes to 1,0,1,1 and the rest
  // stay zero, while ReportHeadingOptions keeps 2,1,5.
  db().execute("INSERT INTO tblOptions (CaseID, ZantTableOptions, MoxTableOptions, ReportHeadingOptions) "
               "VALUES (?, '2,0,-1,1', '0,7', '2,1,5')",
               {4});
  OptionSet options;
  ASSERT_TRUE(DBLoadOptions(caseContext(4), options));
  EXPECT_EQ(options.zantTableOptions, (std::array<std::int16_t, 11>{1, 0, 1, 1}));
  EXPECT_EQ(options.moxTableOptions, (std::array<std::int16_t, 14>{0, 1}));
  EXPECT_EQ(options.reportHeadOptions, (std::array<std::int16_t, 3>{2, 1, 5})) << "only the section switches";
}

TEST_F(OptionsStoreTest, ANewCaseOutsideNewClientModeWritesNothing) {
  EXPECT_TRUE(DBSaveOptions(caseContext(kNewCaseId), DistinctOptions()));
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM tblOptions"), 0);
  OptionSet defaults;
  ASSERT_TRUE(DBLoadOptions(caseContext(kNewCaseId), defaults));
  EXPECT_EQ(defaults.zantAbilityIndex, 2);
}

TEST_F(OptionsStoreTest, AFieldThatCannotBeReadIsToldAndTheOthersStillLoad) {
  // GrayBars holds text that cannot be read as its value, and 70000 exceeds the int16 limit of
  // 32767, so two fields fail while DateFormat still loads.
  db().execute("INSERT INTO tblOptions (CaseID, GrayBars, ZoomFactor, DateFormat) VALUES (?, ?, ?, ?)",
               {3, "wide", 70000, 1});
  OptionSet options = DistinctOptions();
  // The row exists, so the load succeeds despite the two failed fields.
  EXPECT_TRUE(DBLoadOptions(caseContext(3), options));
  EXPECT_EQ(options.grayBars, 0);     // kept
  EXPECT_EQ(options.zoomFactor, 75);  // kept
  EXPECT_EQ(options.dateFormat, 1);   // loaded
  ASSERT_EQ(prompter.asked().size(), 2u);
  for (const Message& message : prompter.asked()) {
    EXPECT_TRUE(message.text.endsWith(" in DBLoadOptions Function in modDBCalls")) << message.text.toStdString();
    EXPECT_EQ(message.icon, MessageIcon::Warning);
  }
}

TEST_F(OptionsStoreTest, AFieldThatCannotBeStoredIsToldAndTheSaveAnswersFalse) {
  OptionSet options = DistinctOptions();
  // Case 6 has no row, so the save adds one without moving dates, and the update goes through even
  // though this field fails.
  options.zantExportFileName = QString(300, 'z');  // longer than the field
  EXPECT_FALSE(DBSaveOptions(caseContext(6), options));
  ASSERT_EQ(prompter.asked().size(), 1u);
  EXPECT_TRUE(prompter.asked()[0].text.endsWith(" in DBSaveOptions Function in modDBCalls"));
  // The other fields were stored.
  OptionSet loaded;
  // The field was never stored, so it loads as Null and the value set here stays; setting options
  // the same way lets the whole sets compare.
  loaded.zantExportFileName = "kept";
  ASSERT_TRUE(DBLoadOptions(caseContext(6), loaded));
  options.zantExportFileName = "kept";
  EXPECT_EQ(loaded, options);
}

}  // namespace
