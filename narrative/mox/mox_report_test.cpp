// The MOX-III part in whole reports: the program's paragraphs and registered
// passes, a client's scores from a table, the fixture base rates.

#include "mox_report.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <vector>

#include "database.h"
#include "fixture_paragraphs.h"
#include "mox_test_fixtures.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "paragraph_database_writer.h"
#include "qt_test_app.h"
#include "recording_paragraph_sink.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"
#include "table_score_source.h"
#include "temp_dir.h"

namespace {

// A woman of 41 with every MOX-III score and a ZANT-III FSIQ of 118: her
// auditory immediate memory is well above her visual immediate memory.
void SetClient(TableScoreSource& scores) {
  scores.setText("GetCaseFirstName", {}, "Ann").setText("GetCaseLastName", {}, "Lee");
  scores.setNumber("GetCaseSexValue", {}, 0);
  scores.setText("GetMoxAge", {}, "41 years, 3 months").setText("GetMoxDateOfTest", {}, "3/14/2024");
  // The same kMoxTestAgeGroup is used in the critical-difference lookups below, so the client's
  // age group matches those rows.
  scores.setNumber("GetMoxAgeGroup", {}, kMoxTestAgeGroup);
  // Eight primary indexes by position. Position 0 is 112 and position 1 is 97, a difference of 15
  // that selects base-rate row R15. Position 6 is the 100 and position 7 carries the interval
  // 88-102 that the first test looks for.
  const int indexes[8] = {112, 97, 105, 104, 92, 110, 100, 95};
  const char* intervals[8] = {"104-118", "89-105", "98-111", "96-111", "84-101", "100-117", "94-106", "88-102"};
  for (int index = 0; index < 8; ++index) {
    scores.setText("GetMoxPrimaryIndex", {index}, QString::number(indexes[index]));
    scores.setText("GetMoxPrimaryIndexConfInterval", {index}, intervals[index]);
  }
  // Percentiles are set only for positions 2, 6 and 7, the same positions the ability comparisons
  // below use.
  scores.setText("GetMoxPrimaryIndexPercentile", {2}, "63").setText("GetMoxPrimaryIndexPercentile", {6}, "50");
  scores.setText("GetMoxPrimaryIndexPercentile", {7}, "37");
  // Every pair given 3.5 below differs here by at most 3 (positions 5 and 4: 11 − 8). No pair
  // reaches 3.5, which fits the "no subtest scatter" rule the trace test expects.
  const int scaled[11] = {12, 9, 12, 10, 8, 11, 11, 8, 11, 9, 12};
  for (int subtest = 0; subtest < 11; ++subtest) {
    scores.setText("GetMoxPrimaryScaledScore", {subtest}, QString::number(scaled[subtest]));
  }
  // Position 2 of this query carries the FSIQ of 118 that the ability comparisons are set against.
  scores.setText("GetZantCompositeIQIndex", {2}, "118");
  scores.setText("GetMoxAuditoryCompositePercentile", {0}, "84")
      .setText("GetMoxAuditoryCompositePercentile", {1}, "50");
  // The library's predicted-difference comparisons of FSIQ 118 with WM, IMM and GM.
  struct AbilityMemory {
    int index;
    const char* predicted;
    const char* difference;
    const char* significance;
    const char* baseRate;
  };
  // The ".01*" entries at positions 7 and 6 are read as significant. The ".05" entry at position 2
  // is read as no difference, as the third test checks.
  for (const AbilityMemory& m : {AbilityMemory{7, "110", "15", ".01*", "5-10%"}, {2, "112", "7", ".05", "15-20%"},
                                 {6, "111", "11", ".01*", "10-15%"}}) {
    scores.setText("GetMoxPrimaryIndexPredMemPred", {m.index}, m.predicted);
    scores.setText("GetMoxPrimaryIndexPredMemDiff", {m.index}, m.difference);
    scores.setText("GetMoxPrimaryIndexPredMemSigLevel", {m.index}, m.significance);
    scores.setText("GetMoxPrimaryIndexPredMemFreq", {m.index}, m.baseRate);
  }
  // The difference at positions 0 and 1 is 112 − 97 = 15, which exceeds 12.6. That fits the AI>VI
  // rule (2100) the trace test looks for.
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {0, kMoxTestAgeGroup, 0}, 12.6);
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {4, kMoxTestAgeGroup, 0}, 13.1);
  // Seven subtest pairs, by position, each given a critical difference of 3.5.
  for (auto [a, b] : {std::pair{5, 4}, {0, 2}, {1, 3}, {6, 8}, {7, 9}, {10, 6}, {10, 8}}) {
    scores.setNumber("GetMoxNormPrimaryDiffSig", {a, b, 0}, 3.5);
  }
}

// Google Test makes a new fixture for each test, so the temporary folder, both databases and the
// client are rebuilt every time.
class MoxReportTest : public ::testing::Test {
 protected:
  MoxReportTest() {
    paragraphs_ = dir_ / "ReptData.mdb";
    // Builds the paragraph database inside the temporary folder from the source paragraph data and
    // its schema.
    BuildParagraphDatabase(TORVA_SOURCE_DIR "/data/paragraphs", ParagraphSchemaFile(), paragraphs_);
    // The damage test replaces the file at this path for each of its cases.
    baseRates_ = BuildFixtureBaseRates(dir_.path());
    SetClient(scores_);
  }

  // Runs the whole registered narrative for one report code. The text lands in editor_ and any
  // messages in prompter_.
  bool build(int code, ReportModes modes = {}) {
    const NarrativeSources sources{.scores = scores_};
    return BuildNarrativeReport(
        {.code = ReportCode(code), .paragraphDatabase = paragraphs_, .baseRateDatabase = baseRates_, .modes = modes},
        editor_, sources, RegisteredNarrative(), prompter_);
  }

  // Declared first, so it exists before the constructor writes files into it and is destroyed
  // after the other members.
  TempDir dir_;
  std::filesystem::path paragraphs_;
  std::filesystem::path baseRates_;
  TableScoreSource scores_;
  RichTextEditor editor_;
  ScriptedPrompter prompter_;
};

TEST_F(MoxReportTest, TheClientsReportHasEveryTokenReplacedAndEveryParagraphFound) {
  // Both report codes are checked against the same client.
  for (int code : {2, 7}) {
    EXPECT_TRUE(build(code));
    const QString text = editor_.plainText();
    // Any '@' left in the text counts as a token the report did not replace.
    EXPECT_FALSE(text.contains('@')) << code << ": " << text.toStdString();
    // A prompt here would mean the build raised a message, such as for a paragraph it could not
    // find.
    EXPECT_TRUE(prompter_.asked().empty()) << prompter_.texts().join('\n').toStdString();
    // The auditory immediate index above the visual one, its base rate from R15.
    EXPECT_TRUE(text.contains("Auditory Immediate Index of 112")) << text.toStdString();
    // 35 percent is the fixture's base rate in row R15, the row for the difference of 15.
    EXPECT_TRUE(text.contains("in this direction is 35 percent")) << text.toStdString();
    // 100 is 11 below the predicted 111, the difference given for position 6.
    EXPECT_TRUE(text.contains("General Memory Index of 100 is significantly lower than the score of 111 predicted "
                              "from her ZANT-III Full Scale IQ of 118"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("confidence interval 88-102")) << text.toStdString();
  }
}

// Damaged copies of the base-rate database the build makes: the report builds
// all the same, says "not available" where the base rate would stand, and the
// one message after the build says what is wrong with the file.
TEST_F(MoxReportTest, ADamagedBaseRateDatabaseIsToldOncePerBuildAndItsBaseRatesAreNotAvailable) {
  // Each case starts from a fresh copy of this base-rate database built with the program.
  const std::filesystem::path built = TORVA_BIN_DIR "/ZantMoxNewTables.mdb";
  // Returns a change that opens the copy and runs the statements in order. The statements are
  // captured by value, so the change outlives this call.
  const auto sql = [](std::vector<SqlText> statements) {
    return [statements](const std::filesystem::path& file) {
      Database db = Database::open(file, OpenMode::Create);
      for (const SqlText& statement : statements) db.execute(statement);
    };
  };
  struct Case {
    const char* damage;
    std::function<void(const std::filesystem::path&)> change;
    // The expected message, with %1 standing for the file path. It is compared only as a prefix,
    // so several cases give just its start.
    const char* told;  // %1 the file
  };
  // AI 112 and VI 97: the rows R15.
  const Case cases[] = {
      {"rows missing",
       sql({"DELETE FROM tblMOX_SUPP_1 WHERE DiffKey = 'R15'", "DELETE FROM tblMOX_SUPP_2 WHERE DiffKey = 'R15'"}),
       "2 base rates could not be read from the base-rate database %1: the table tblMOX_SUPP_1 has no row "
       "R15; the table tblMOX_SUPP_2 has no row R15."},
      {"texts in the number fields",
       sql({"UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 'n/a', AD_GT_VD = 'n/a', ARD_GT_VD = 'n/a', AD_GT_ARD = 'n/a'",
            "UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 'n/a', AD_LT_VD = 'n/a', ARD_LT_VD = 'n/a', AD_LT_ARD = 'n/a'"}),
       "8 base rates could not be read from the base-rate database %1: the row R15 of tblMOX_SUPP_1 holds "
       "\"n/a\" in AI_GT_VI, not a whole number;"},
      {"250 in every cell",
       sql({"UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 250, AD_GT_VD = 250, ARD_GT_VD = 250, AD_GT_ARD = 250",
            "UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 250, AD_LT_VD = 250, ARD_LT_VD = 250, AD_LT_ARD = 250"}),
       "8 base rates could not be read from the base-rate database %1: the row R15 of tblMOX_SUPP_1 holds 250 in "
       "AI_GT_VI, not a percentage from 0 to 100;"},
      {"a negative percentage", sql({"UPDATE tblMOX_SUPP_1 SET AI_GT_VI = -7 WHERE DiffKey = 'R15'"}),
       "1 base rate could not be read from the base-rate database %1: the row R15 of tblMOX_SUPP_1 holds -7 in "
       "AI_GT_VI, not a percentage from 0 to 100. Where the report would give it, it says that it is not available."},
      {"a table dropped", sql({"DROP TABLE tblMOX_SUPP_1"}),
       "8 base rates could not be read from the base-rate database %1: it has no table tblMOX_SUPP_1. Where"},
      {"a column dropped", sql({"ALTER TABLE tblMOX_SUPP_1 DROP COLUMN AI_GT_VI"}),
       "8 base rates could not be read from the base-rate database %1: the table tblMOX_SUPP_1 has no column "
       "AI_GT_VI. Where"},
      {"the key index dropped", sql({"DROP INDEX tblMOX_SUPP_2_PrimaryKey"}),
       "8 base rates could not be read from the base-rate database %1: the table tblMOX_SUPP_2 has no key index "
       "PrimaryKey. Where"},
      {"an empty file", [](const auto& file) { std::filesystem::resize_file(file, 0); },
       "8 base rates could not be read from the base-rate database %1: the file is empty. Where"},
      {"the file missing", [](const auto& file) { std::filesystem::remove(file); },
       "8 base rates could not be read from the base-rate database %1: the file does not exist. Where"},
      {"a folder in its place",
       [](const auto& file) {
         // Removing the file first lets create_directory put a folder at the same path.
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       },
       "8 base rates could not be read from the base-rate database %1: it is a folder, not a file. Where"},
  };
  for (const Case& c : cases) {
    // remove_all clears a file or a folder left by the previous case, because copy_file with
    // default options fails when the target exists.
    std::filesystem::remove_all(baseRates_);
    std::filesystem::copy_file(built, baseRates_);
    // The damage is applied once per case, then both reports are built against it.
    c.change(baseRates_);
    for (int code : {2, 7}) {
      SCOPED_TRACE(std::string(c.damage) + ", report " + std::to_string(code));
      // Clearing makes asked() count only this build's messages.
      prompter_.clear();
      EXPECT_TRUE(build(code));
      const QString text = editor_.plainText();
      EXPECT_TRUE(text.contains("Auditory Immediate Index of 112")) << text.toStdString();
      EXPECT_TRUE(text.contains("the base rate of a difference this large in this direction is not available."))
          << text.toStdString();
      // No -1 standing alone (an interval such as 88-102 is no such number), and no value the file held.
      EXPECT_FALSE(text.contains(QRegularExpression("(^|[^0-9])-1([^0-9]|$)"))) << text.toStdString();
      // Neither damaged value may reach the text as a percentage.
      EXPECT_FALSE(text.contains(QRegularExpression("\\b(250|-7) percent"))) << text.toStdString();
      // Exactly one message per build, whether one base rate failed (the negative case) or eight.
      ASSERT_EQ(prompter_.asked().size(), 1u) << prompter_.texts().join('\n').toStdString();
      // The message must begin with "Error: " followed by the case's text, with the real path in
      // place of %1.
      EXPECT_TRUE(prompter_.texts()[0].startsWith(
          "Error: " + QString::fromLatin1(c.told).arg(QString::fromStdString(baseRates_.string()))))
          << prompter_.texts()[0].toStdString();
      EXPECT_EQ(prompter_.asked()[0].icon, MessageIcon::Critical);
      EXPECT_EQ(prompter_.asked()[0].title, "Report Error");
    }
  }
  // Leaves no copy or folder behind in the temporary folder.
  std::filesystem::remove_all(baseRates_);
}

TEST_F(MoxReportTest, TraceModeShowsEachRulesLabelAndKeyInRed) {
  build(2, {.trace = true});
  const QString text = editor_.plainText();
  // The label, a space, then the key it traces, all in one run of text.
  const qsizetype label = text.indexOf("**AI>VI, no subtest scatter (2100)** MOX2100");
  ASSERT_GE(label, 0) << text.toStdString();
  // A label of a rule that does not hold stands as well.
  EXPECT_TRUE(text.contains("**VI>AI, no subtest scatter (2105)**"));
  QTextCursor cursor(editor_.document());
  for (qsizetype at :
       {label + 1, label + qsizetype(QStringLiteral("**AI>VI, no subtest scatter (2100)** MOX").size())}) {
    // QTextCursor::charFormat gives the format of the character before the position, so at + 1
    // reads the character at `at`. That is the label's second '*' and the first digit after "MOX".
    cursor.setPosition(int(at) + 1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0)) << at;
  }
  build(2);
  // Same client and same code as above, so only trace mode differs.
  EXPECT_FALSE(editor_.plainText().contains("**")) << "no labels outside trace mode";
}

TEST_F(MoxReportTest, TheWriterReadsTheStateThenWritesTheCautionsAndTheRules) {
  // Calls WriteMoxReport directly with a recording sink instead of a full report build, so the
  // keys it appends can be read in order.
  RecordingParagraphSink sink;
  const NarrativeSources sources{.scores = scores_};
  NarrativeStates states;
  // The ZANT-III part of the report read the FSIQ of 118 as one score.
  states.zant.partOfReport = true;
  states.zant.FSIQ = 118;
  states.zant.FSIQInterpretable = 1;
  const NarrativeWriters writers;
  NarrativeContext context{.sink = sink,
                           .tokens = sink,
                           .sources = sources,
                           .states = states,
                           .writers = writers,
                           .prompter = prompter_,
                           .baseRateDatabase = baseRates_};
  WriteMoxReport(context);
  const QStringList keys = sink.keys();
  // No history: no observations of the session were recorded.
  EXPECT_EQ(keys.mid(0, 5), QStringList({"mox7000", "MOX7002", "mox10", "mox30", "mox45"}));
  EXPECT_TRUE(keys.contains("MOX2100"));
  // The library's comparisons: IMM not significant at .01, GM and WM below their predictions.
  EXPECT_EQ(states.mox.IQvsIMMState, AbilityMemoryState::Equal);
  EXPECT_EQ(states.mox.IQvsGMState, AbilityMemoryState::AbilityHigher);
  EXPECT_TRUE(keys.contains("MOX2210"));
  // GM's "10-15%" becomes "between 10 and 15 percent".
  EXPECT_EQ(states.mox.GMBaseRate, "between 10 and 15 percent");
  EXPECT_EQ(states.mox.IMMBaseRate, "between 15 and 20 percent");

  // The same FSIQ, which the ZANT-III part gives but does not interpret: the
  // comparisons as the scores stand, after the caution that refers to that part.
  NarrativeStates notInterpreted;
  notInterpreted.zant.partOfReport = true;
  notInterpreted.zant.FSIQ = 118;
  notInterpreted.zant.FSIQInterpretable = 0;
  RecordingParagraphSink uninterpreted;
  NarrativeContext second{.sink = uninterpreted,
                          .tokens = uninterpreted,
                          .sources = sources,
                          .states = notInterpreted,
                          .writers = writers,
                          .prompter = prompter_,
                          .baseRateDatabase = baseRates_};
  WriteMoxReport(second);
  const QStringList said = uninterpreted.keys();
  // MOX2210, written in the first run, must be absent once the FSIQ is not interpreted.
  for (const char* key : {"MOX2301", "mox170", "MOX2310", "MOX2316"}) EXPECT_TRUE(said.contains(key)) << key;
  for (const char* key : {"mox45", "MOX2210", "MOX2300"}) EXPECT_FALSE(said.contains(key)) << key;
  // MOX2301 must come before mox170 in the written order.
  EXPECT_LT(said.indexOf("MOX2301"), said.indexOf("mox170"));
}

}  // namespace
