// The MOX-III part in whole reports: the program's paragraphs and registered
// passes, a client's scores from a table, the fixture base rates.

#include "mox_report.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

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
  scores.setNumber("GetMoxAgeGroup", {}, kMoxTestAgeGroup);
  const int indexes[8] = {112, 97, 105, 104, 92, 110, 100, 95};
  const char* intervals[8] = {"104-118", "89-105", "98-111", "96-111", "84-101", "100-117", "94-106", "88-102"};
  for (int index = 0; index < 8; ++index) {
    scores.setText("GetMoxPrimaryIndex", {index}, QString::number(indexes[index]));
    scores.setText("GetMoxPrimaryIndexConfInterval", {index}, intervals[index]);
  }
  scores.setText("GetMoxPrimaryIndexPercentile", {2}, "63").setText("GetMoxPrimaryIndexPercentile", {6}, "50");
  scores.setText("GetMoxPrimaryIndexPercentile", {7}, "37");
  const int scaled[11] = {12, 9, 12, 10, 8, 11, 11, 8, 11, 9, 12};
  for (int subtest = 0; subtest < 11; ++subtest) {
    scores.setText("GetMoxPrimaryScaledScore", {subtest}, QString::number(scaled[subtest]));
  }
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
  for (const AbilityMemory& m : {AbilityMemory{7, "110", "15", ".01*", "5-10%"}, {2, "112", "7", ".05", "15-20%"},
                                 {6, "111", "11", ".01*", "10-15%"}}) {
    scores.setText("GetMoxPrimaryIndexPredMemPred", {m.index}, m.predicted);
    scores.setText("GetMoxPrimaryIndexPredMemDiff", {m.index}, m.difference);
    scores.setText("GetMoxPrimaryIndexPredMemSigLevel", {m.index}, m.significance);
    scores.setText("GetMoxPrimaryIndexPredMemFreq", {m.index}, m.baseRate);
  }
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {0, kMoxTestAgeGroup, 0}, 12.6);
  scores.setNumber("GetMoxNormPrimaryIndexDiff", {4, kMoxTestAgeGroup, 0}, 13.1);
  for (auto [a, b] : {std::pair{5, 4}, {0, 2}, {1, 3}, {6, 8}, {7, 9}, {10, 6}, {10, 8}}) {
    scores.setNumber("GetMoxNormPrimaryDiffSig", {a, b, 0}, 3.5);
  }
}

class MoxReportTest : public ::testing::Test {
 protected:
  MoxReportTest() {
    paragraphs_ = dir_ / "ReptData.mdb";
    BuildParagraphDatabase(TORVA_SOURCE_DIR "/data/paragraphs", ParagraphSchemaFile(), paragraphs_);
    baseRates_ = BuildFixtureBaseRates(dir_.path());
    SetClient(scores_);
  }

  bool build(int code, ReportModes modes = {}) {
    const NarrativeSources sources{.scores = scores_};
    return BuildNarrativeReport(
        {.code = ReportCode(code), .paragraphDatabase = paragraphs_, .baseRateDatabase = baseRates_, .modes = modes},
        editor_, sources, RegisteredNarrative(), prompter_);
  }

  TempDir dir_;
  std::filesystem::path paragraphs_;
  std::filesystem::path baseRates_;
  TableScoreSource scores_;
  RichTextEditor editor_;
  ScriptedPrompter prompter_;
};

TEST_F(MoxReportTest, TheClientsReportHasEveryTokenReplacedAndEveryParagraphFound) {
  for (int code : {2, 7}) {
    EXPECT_TRUE(build(code));
    const QString text = editor_.plainText();
    EXPECT_FALSE(text.contains('@')) << code << ": " << text.toStdString();
    EXPECT_TRUE(prompter_.asked().empty()) << prompter_.texts().join('\n').toStdString();
    // The auditory immediate index above the visual one, its base rate from R15.
    EXPECT_TRUE(text.contains("Auditory Immediate Index of 112")) << text.toStdString();
    EXPECT_TRUE(text.contains("in this direction is 115 percent")) << text.toStdString();
    EXPECT_TRUE(text.contains("General Memory Index of 100 is significantly lower than the score of 111 predicted "
                              "from her ZANT-III Full Scale IQ of 118"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("confidence interval 88-102")) << text.toStdString();
  }
}

TEST_F(MoxReportTest, ADamagedBaseRateDatabaseIsToldOncePerBuildAndItsBaseRatesAreNotAvailable) {
  struct Case {
    const char* damage;
    int leftOut;  // a row left out of both tables, or -1
    bool texts;   // every base rate a text
    const char* told;
  };
  const Case cases[] = {
      // AI 112 and VI 97: the rows R15.
      {.damage = "rows missing", .leftOut = 15, .texts = false,
       .told = "2 base rates could not be read from the base-rate database %1: the table tblMOX_SUPP_1 has no row "
               "R15; the table tblMOX_SUPP_2 has no row R15."},
      {.damage = "texts in the number fields", .leftOut = -1, .texts = true,
       .told = "8 base rates could not be read from the base-rate database %1: the row R15 of tblMOX_SUPP_1 holds "
               "\"n/a\" in AI_GT_VI, not a whole number;"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(baseRates_);
    baseRates_ = BuildFixtureBaseRates(dir_.path(), c.leftOut);
    if (c.texts) {
      Database db = Database::open(baseRates_, OpenMode::Create);
      db.execute("UPDATE tblMOX_SUPP_1 SET AI_GT_VI = 'n/a', AD_GT_VD = 'n/a', ARD_GT_VD = 'n/a', AD_GT_ARD = 'n/a'");
      db.execute("UPDATE tblMOX_SUPP_2 SET AI_LT_VI = 'n/a', AD_LT_VD = 'n/a', ARD_LT_VD = 'n/a', AD_LT_ARD = 'n/a'");
    }
    for (int code : {2, 7}) {
      SCOPED_TRACE(std::string(c.damage) + ", report " + std::to_string(code));
      prompter_.clear();
      EXPECT_TRUE(build(code));
      const QString text = editor_.plainText();
      EXPECT_TRUE(text.contains("Auditory Immediate Index of 112")) << text.toStdString();
      EXPECT_TRUE(text.contains("the base rate of a difference this large in this direction is not available."))
          << text.toStdString();
      // No -1 standing alone (an interval such as 88-102 is no such number).
      EXPECT_FALSE(text.contains(QRegularExpression("(^|[^0-9])-1([^0-9]|$)"))) << text.toStdString();
      ASSERT_EQ(prompter_.asked().size(), 1u) << prompter_.texts().join('\n').toStdString();
      EXPECT_TRUE(prompter_.texts()[0].startsWith(
          "Error: " + QString::fromLatin1(c.told).arg(QString::fromStdString(baseRates_.string()))))
          << prompter_.texts()[0].toStdString();
      EXPECT_EQ(prompter_.asked()[0].icon, MessageIcon::Critical);
      EXPECT_EQ(prompter_.asked()[0].title, "Report Error");
    }
  }
}

TEST_F(MoxReportTest, TraceModeShowsEachRulesLabelAndKeyInRed) {
  build(2, {.trace = true});
  const QString text = editor_.plainText();
  const qsizetype label = text.indexOf("**AI>VI, no subtest scatter (2100)** MOX2100");
  ASSERT_GE(label, 0) << text.toStdString();
  // A label of a rule that does not hold stands as well.
  EXPECT_TRUE(text.contains("**VI>AI, no subtest scatter (2105)**"));
  QTextCursor cursor(editor_.document());
  for (qsizetype at :
       {label + 1, label + qsizetype(QStringLiteral("**AI>VI, no subtest scatter (2100)** MOX").size())}) {
    cursor.setPosition(int(at) + 1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0)) << at;
  }
  build(2);
  EXPECT_FALSE(editor_.plainText().contains("**")) << "no labels outside trace mode";
}

TEST_F(MoxReportTest, AMissingBaseRateDatabaseEndsTheBuildNamingTheFile) {
  std::filesystem::remove(baseRates_);
  try {
    build(2);
    ADD_FAILURE() << "the build went on";
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()), "The database " + baseRates_.string() + " does not exist.");
  }
  EXPECT_TRUE(prompter_.asked().empty());
}

TEST_F(MoxReportTest, TheWriterReadsTheStateThenWritesTheCautionsAndTheRules) {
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
  for (const char* key : {"MOX2301", "mox170", "MOX2310", "MOX2316"}) EXPECT_TRUE(said.contains(key)) << key;
  for (const char* key : {"mox45", "MOX2210", "MOX2300"}) EXPECT_FALSE(said.contains(key)) << key;
  EXPECT_LT(said.indexOf("MOX2301"), said.indexOf("mox170"));
}

}  // namespace
