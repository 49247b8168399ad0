// Whole reports built by the dispatcher into a real editor from the fixture
// paragraphs, whose texts begin with their keys ("‹SUM100›").

#include <QColor>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "background_pass.h"
#include "case_info_pass.h"
#include "fixture_paragraphs.h"
#include "frame_keys.h"
#include "mox_values.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "report_text_check.h"
#include "rich_text_editor.h"
#include "score_pass.h"
#include "scripted_prompter.h"
#include "table_score_source.h"

namespace {

// Each test gets a fresh paragraph database in a temporary directory and a registry with the
// background, case-info and score passes but no ZANT or MOX pass. It also gets a score table with
// one score per battery, so neither battery counts as unscored.
class NarrativeReportTest : public ::testing::Test {
 protected:
  NarrativeReportTest() : database_(BuildFixtureParagraphDatabase(dir_.path().toStdString())) {
    // The zant and mox slots stay null, so PassesOfCode leaves those passes out of every build
    // here.
    registry_.passes = {.background = &BackgroundPass(), .caseInfo = &CaseInfoPass(), .scores = &ScorePass()};
    // The background heading stands only over what its writer writes.
    registry_.writers.introductionBackground = [](NarrativeContext& c) { c.sink.addParagraph("INTR2000"); };
    // These scores feed the tokens seen in the expected text: "Ann  Lee, 34 and 34, 01/02/2024"
    // for the names, the two ages and the fixed clock. A sex value of 0 gives "Her herself".
    scores_.setText("GetCaseFirstName", {}, "Ann").setText("GetCaseLastName", {}, "Lee");
    scores_.setText("GetZantAge", {}, "34 years, 2 months").setText("GetMoxAge", {}, "34 years, 3 months");
    // A score of each battery: a battery given without one is left out of the report.
    scores_.setText("GetZantRawScore", {1}, "30").setText("GetMoxDetailScore", {0}, "5");
    scores_.setNumber("GetCaseSexValue", {}, 0);
  }

  // Only scores and the clock are supplied, and no base-rate database is named. The int code is
  // cast unchecked, so refused codes can be tried too.
  bool build(int code, ReportModes modes = {}) {
    const NarrativeSources sources{.scores = scores_, .clock = clock_};
    return BuildNarrativeReport({.code = ReportCode(code), .paragraphDatabase = database_, .modes = modes}, editor_,
                                sources, registry_, prompter_);
  }

  // The keys of the paragraphs in the report, in order.
  QStringList keysInReport() const {
    // Collects the text between each ‹ and the next ›. For example, "‹SUM100› x ‹SUM135›" gives
    // {"SUM100", "SUM135"}. Trace labels such as " ZANT0027" stand outside the brackets and are
    // not counted.
    QStringList keys;
    const QString text = editor_.plainText();
    for (qsizetype at = text.indexOf(u'‹'); at >= 0; at = text.indexOf(u'‹', at + 1)) {
      keys << text.mid(at + 1, text.indexOf(u'›', at) - at - 1);
    }
    return keys;
  }

  // dir_ is declared before database_ because members are initialized in declaration order, and
  // the constructor builds the database inside dir_.
  QTemporaryDir dir_;
  std::filesystem::path database_;
  NarrativeRegistry registry_;
  TableScoreSource scores_;
  FixedClock clock_{QDate(2024, 1, 2)};
  RichTextEditor editor_;
  ScriptedPrompter prompter_;
};

// Codes 2, 4 and 7 are the MOX, ZANT and combined reports. No battery writer is registered, so
// their parts are left out, yet the summary is still written because both batteries are scored.
TEST_F(NarrativeReportTest, EachInterpretiveCodeHasItsFrame) {
  struct Case {
    int code;
    QStringList keys;
  };
  const Case cases[] = {
      // No MOX-III writer is registered: its state knows no index.
      {2, {"ZANT0027", "ZANT0029", "INTR2001", "INTR2000", "SUM100", "sum160", "sum162", "sum164", "SUM135"}},
      {4, {"ZANT0025", "ZANT0028", "INTR2001", "INTR2000", "SUM100", "SUM135"}},
      {7, {"ZANT0026", "ZANT0030", "INTR2001", "INTR2000", "SUM100", "sum160", "sum162", "sum164", "sum155", "SUM135"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(build(c.code));
    EXPECT_EQ(keysInReport(), c.keys) << c.code;
  }
  EXPECT_TRUE(prompter_.asked().empty()) << prompter_.texts().join('\n').toStdString();
  // The editor holds the last build, code 7. Its tokens were replaced by the three registered
  // passes.
  EXPECT_EQ(editor_.plainText(),
            "‹ZANT0026› ‹ZANT0030› Ann  Lee, 34 and 34, 01/02/2024\n‹INTR2001› Her herself ‹INTR2000› ‹SUM100›\n\n"
            "‹sum160› ‹sum162› ‹sum164›\n\n‹sum155›  ‹SUM135›\n");
}

// The ZANT writer asks for SUM100 while tblZANT is current. That yields the one missing-key
// message at the end while the build goes on.
TEST_F(NarrativeReportTest, TheBatteryPartsComeFromTheirRegisteredWriters) {
  registry_.writers.zantReport = [](NarrativeContext& c) {
    c.states.zant.FSIQ = 104;
    c.sink.addParagraph("SUM100");  // tblZANT is current: no such key there
  };
  registry_.writers.moxReport = [](NarrativeContext& c) { SetMoxValue(c.states.mox, MoxValue::GM, 99, true); };
  build(7);
  EXPECT_EQ(keysInReport(), QStringList({"ZANT0026", "ZANT0030", "INTR2001", "INTR2000", "zant0000", "mox05", "SUM100",
                                         "sum130", "sum162", "sum164", "sum155", "SUM135"}));
  EXPECT_EQ(prompter_.texts(), QStringList({"Error: 1 paragraph was not found in the paragraph database " +
                                            QString::fromStdString(database_.string()) +
                                            ": SUM100. The report is incomplete without it."}));
  // The FSIQ is the one the ZANT-III part stored: the summary only reads it.
  // The class of a General Memory Index the library does not give is empty.
  EXPECT_TRUE(editor_.plainText().contains("‹zant0000› 104 0 ‹mox05› 99  ‹SUM100›")) << editor_.plainText().toStdString();
}

// A spy's row value is read only when its token is in the text, so ran records which passes ran
// and in what order. Code 5 has no passes, and its writer is registered only so that it builds.
TEST_F(NarrativeReportTest, PassesRunInTheOrderOfTheCode) {
  QStringList ran;
  // Each spy reads the value of a token of its own, which the report holds.
  const auto spy = [&](const char* name) {
    return TokenPass{.name = name, .rows = {{.token = QStringLiteral("@spy_") + name,
                                             .value = [&ran, name](const PassInputs&) {
                                               ran << name;
                                               return TokenValue("");
                                             }}}};
  };
  const TokenPass background = spy("background"), zant = spy("zant"), mox = spy("mox"), caseInfo = spy("case"),
                  scores = spy("scores");
  registry_.passes = {.background = &background, .zant = &zant, .mox = &mox, .caseInfo = &caseInfo, .scores = &scores};
  // All five spy tokens are put into the text, so every registered pass finds its own token.
  registry_.writers.introductionBackground = [](NarrativeContext& c) {
    c.sink.insertAfter("@spy_background @spy_zant @spy_mox @spy_case @spy_scores");
  };
  // The spies replace none of the paragraphs' tokens.
  const UncheckedReports unchecked;
  struct Case {
    int code;
    QStringList order;
  };
  const Case cases[] = {
      {2, {"background", "mox", "scores", "case"}},
      {4, {"background", "zant", "scores", "case"}},
      {7, {"background", "zant", "mox", "case", "scores"}},
      {5, {}},
  };
  registry_.writers.clinicalReview = [](NarrativeContext&) {};
  for (const Case& c : cases) {
    ran.clear();
    build(c.code);
    EXPECT_EQ(ran, c.order) << c.code;
  }
}

// The MOX writer checks WM at entry, so a value kept from an earlier build would fail. The build
// of code 4 runs no MOX writer, and its text shows the MOX tokens empty.
TEST_F(NarrativeReportTest, AReportStartsFromFreshStates) {
  registry_.writers.moxReport = [](NarrativeContext& c) {
    EXPECT_EQ(c.states.mox.WM, 0) << "nothing of an earlier report";
    c.states.mox.WM = 97;
  };
  registry_.writers.zantReport = [](NarrativeContext&) {};
  build(7);
  EXPECT_TRUE(editor_.plainText().contains("‹zant0000› 0 97")) << editor_.plainText().toStdString();
  build(4);
  EXPECT_TRUE(editor_.plainText().contains("‹zant0000› 0  ‹SUM100›")) << "the MOX-III tokens are empty: "
                                                                      << editor_.plainText().toStdString();
}

// Code 5 is refused here only because clinicalReview is still unset. Once a writer is registered,
// the same code builds.
TEST_F(NarrativeReportTest, CodesItDoesNotBuildLeaveEverythingAsItWas) {
  editor_.setPlainText("what the user had");
  for (int code : {0, 1, 3, 5, 6, 8}) EXPECT_FALSE(build(code)) << code;
  EXPECT_EQ(editor_.plainText(), "what the user had");
  EXPECT_TRUE(prompter_.asked().empty());
  EXPECT_FALSE(CanBuildNarrative(kClinicalReviewReport, registry_.writers));
  registry_.writers.clinicalReview = [](NarrativeContext& c) { c.sink.addParagraph("CR0035"); };
  EXPECT_TRUE(CanBuildNarrative(kClinicalReviewReport, registry_.writers));
  EXPECT_TRUE(build(5));
  EXPECT_EQ(keysInReport(), QStringList({"CR0035"}));
}

// Failures are thrown, not told. The writer's own message comes through, and removing the database
// makes the store's open throw with the file's path in its text.
TEST_F(NarrativeReportTest, AFailureEndsTheBuildAndSaysWhatFailed) {
  registry_.writers.zantReport = [](NarrativeContext&) { throw std::runtime_error("the writer failed"); };
  try {
    build(4);
    ADD_FAILURE() << "built";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "the writer failed");
  }
  std::filesystem::remove(database_);
  try {
    build(7);
    ADD_FAILURE() << "built without its paragraphs";
  } catch (const std::exception& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromStdString(database_.string()))) << error.what();
  }
  EXPECT_TRUE(prompter_.asked().empty()) << "the caller tells the failure, once";
}

// Every block must carry proportional 150 % height, and no selection may be left behind.
TEST_F(NarrativeReportTest, TheReportIsShownAtOneAndAHalfLineSpacing) {
  build(7);
  for (QTextBlock block = editor_.document()->begin(); block.isValid(); block = block.next()) {
    EXPECT_EQ(block.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(block.blockFormat().lineHeight(), 150);
  }
  EXPECT_EQ(editor_.selectionLength(), 0);
}

// The cursor sits two past the start of " SUM135", right after the label's "S". charFormat there
// is the format of that "S", which must be red.
TEST_F(NarrativeReportTest, TraceModeShowsTheKeysInRed) {
  build(2, {.trace = true});
  const QString text = editor_.plainText();
  EXPECT_TRUE(text.startsWith(" ZANT0027‹ZANT0027›")) << text.toStdString();
  QTextCursor cursor(editor_.document());
  cursor.setPosition(int(text.indexOf(" SUM135")) + 2);
  EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
}

// In the first half the first key of each table must appear in dump order. In the second half code
// 4 is not a dump request for both batteries, so the ZANT frame is built with every addParagraph
// appending its whole table: tblZANT three times and tblSummary twice.
TEST_F(NarrativeReportTest, DumpModeListsTablesInsteadOfBuilding) {
  build(7, {.dump = true});
  const QString text = editor_.plainText();
  const QStringList tables = {"CR0035", "INTR1001", "REC000", "SUM100", "ZANT0025", "mox05"};
  qsizetype last = -1;
  for (const QString& first : tables) {
    const qsizetype at = text.indexOf("‹" + first + "›");
    EXPECT_GT(at, last) << first.toStdString() << " follows the table before it";
    last = at;
  }
  EXPECT_TRUE(text.contains("@FNAME")) << "no pass runs in a dump";

  registry_.writers.zantReport = [](NarrativeContext&) {};
  build(4, {.dump = true});
  const QStringList keys = keysInReport();
  EXPECT_EQ(keys.count("ZANT0025"), 3) << "tblZANT at each of its three requests";
  EXPECT_EQ(keys.count("SUM100"), 2) << "tblSummary at SUM100 and SUM135";
}

// Only the five narrative codes have a title. The Statistical report gives an empty string.
TEST(NarrativeTitle, EachCodesTitle) {
  EXPECT_EQ(NarrativeTitle(kMoxInterpretiveReport), "MOX Report");
  EXPECT_EQ(NarrativeTitle(kZantInterpretiveReport), "ZANT Report");
  EXPECT_EQ(NarrativeTitle(kClinicalReviewReport), "Clinical Review");
  EXPECT_EQ(NarrativeTitle(kClientReport), "Client Report");
  EXPECT_EQ(NarrativeTitle(kBothInterpretiveReport), "ZANT/MOX Report");
  EXPECT_EQ(NarrativeTitle(kStatisticalReport), "");
}

// The test programs check every report they build: a token left in the text
// fails the test that built it.
TEST_F(NarrativeReportTest, EveryReportATestBuildsIsChecked) {
  // The unreplaced token fails the report check without stopping the test, and the failure message
  // names report code 4.
  registry_.writers.zantReport = [](NarrativeContext& c) { c.sink.insertAfter("@NoSuchToken"); };
  EXPECT_NONFATAL_FAILURE(build(4), "report code 4");
}

}  // namespace
