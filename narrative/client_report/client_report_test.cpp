// The Client report on the recording sink: its paragraphs and blank lines for
// each case of batteries and scores, its token values, its charts, and how it
// stops at an error.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "client_report.h"
#include "composite_classification.h"
#include "qt_test_app.h"
#include "recording_paragraph_sink.h"
#include "score_band_chart.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "table_score_source.h"
#include "zant_numbers.h"

namespace {

// Builds a fresh context for every write around one recording sink, table-backed sources and a
// scripted prompter, so each test sets scores and phrases and then reads back the recorded steps.
class ClientReportTest : public ::testing::Test {
 protected:
  ClientReportTest() {
    writers.compositeClassification = [](int score) { return CompositeClassification(score); };
    // The lambda captures this and reads fsiqCheck when it is called, so a test can change the
    // field between writes.
    writers.checkFSIQ = [this](const PassInputs&) { return fsiqCheck; };
    // Both dates are valid and both ages are set, so by default each battery's section can appear;
    // tests that call scores.clear() must restore the validity they need.
    scores.setNumber("IsZantDateOfTestValid", {}, 1).setNumber("IsMoxDateOfTestValid", {}, 1);
    scores.setText("GetZantAge", {}, "34 years, 2 months").setText("GetMoxAge", {}, "34 years, 3 months");
  }
  // The ZANT-III composites VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI; 0 is missing.
  void setComposites(std::array<int, 7> values) {
    // Array slot i is stored as composite number i; a value of 0 or less stores nothing, so the
    // score reads as missing.
    for (int composite = 0; composite < 7; ++composite) {
      if (values[composite] > 0) {
        scores.setText("GetZantCompositeIQIndex", {composite}, QString::number(values[composite]));
        // The percentile is half the score, rounded down by integer division: 104 gives "52",
        // which is the expected @VIQPR.
        scores.setText("GetZantCompositePR", {composite}, QString::number(values[composite] / 2));
      }
    }
  }
  // The MOX-III indexes WM, IMM, GM; 0 is missing.
  void setMox(int wm, int imm, int gm) {
    for (auto [index, value] : {std::pair{7, wm}, {2, imm}, {6, gm}}) {
      if (value > 0) {
        scores.setText("GetMoxPrimaryIndex", {index}, QString::number(value));
        // The percentile is a third of the index, rounded down: WM 102 gives "34" and GM 88 gives
        // "29", as the token tests expect.
        scores.setText("GetMoxPrimaryIndexPercentile", {index}, QString::number(value / 3));
      }
    }
  }
  bool write(bool zant, bool mox) {
    // Clearing the sink makes each write's steps stand alone, since several tests call write more
    // than once.
    sink.clear();
    const NarrativeSources sources{.scores = scores, .phrases = phrases,
                                   .selection = {.cancelled = false, .reportType = 2, .zant = zant, .mox = mox},
                                   .clock = clock};
    // Fresh states on every write keep the interpretation of one write from carrying into the
    // next.
    NarrativeStates states;
    // The sink serves both as the paragraph target and as the token target, so appended keys and
    // token replacements land in one recorded sequence.
    NarrativeContext context{.sink = sink, .tokens = sink, .sources = sources, .states = states, .writers = writers,
                             .prompter = prompter};
    return WriteClientReport(context);
  }
  // The steps before the first token.
  QStringList paragraphs() const {
    QStringList steps;
    for (const RecordingParagraphSink::Step& step : sink.recorded()) {
      // Every paragraph is appended before the first token replacement, so breaking at the first
      // Token step leaves exactly the paragraph steps.
      if (step.kind == RecordingParagraphSink::Kind::Token) break;
      steps << step.text;
    }
    return steps;
  }
  QString token(const QString& name) const {
    for (const RecordingParagraphSink::Step& step : sink.recorded()) {
      // The first match wins. A token never replaced records a failure and returns an empty
      // string, so an expectation of "" cannot pass silently.
      if (step.kind == RecordingParagraphSink::Kind::Token && step.text == name) return step.value;
    }
    ADD_FAILURE() << name.toStdString() << " was not replaced";
    return {};
  }

  TableScoreSource scores;
  TablePhraseSource phrases;
  // The fixed date is what @REPORTDATE shows as "03/07/2024".
  FixedClock clock{QDate(2024, 3, 7)};
  NarrativeWriters writers;
  // 1 is the default; tests set 0 or 2 to steer which FSIQ paragraphs the writer picks.
  int fsiqCheck = 1;
  RecordingParagraphSink sink;
  ScriptedPrompter prompter;
};

TEST_F(ClientReportTest, EachChoiceOfBatteries) {
  setComposites({104, 96, 100, 108, 99, 103, 95});
  setMox(102, 91, 88);
  // The ZANT-III section is shared by both cases that include it. The MOX-III section follows it
  // when both are chosen.
  const QStringList zantPart = {LF, LF, "CL109", LF, LF, "CL110", LF, LF, "CL115", LF, LF, "CL116", LF, LF,
                                "CL120", "CL128", "CL121", "CL123", "CL137"};
  const QStringList moxPart = {LF, LF, "CL130", LF, LF, "CL131", LF, "CL146", LF, "CL148", LF, "CL150", LF, "CL132"};
  struct Case {
    bool zant, mox;
    QStringList steps;
  };
  // Each choice opens with its own key and a different key after CL103. With neither battery
  // chosen, only CL103 and the closing CL135 remain after the blank lines.
  const Case cases[] = {
      {true, false, QStringList{"CL040", LF, LF, "CL103", "CL104"} + zantPart + QStringList{"CL135"}},
      {true, true, QStringList{"CL041", LF, LF, "CL103", "CL107"} + zantPart + moxPart + QStringList{"CL135"}},
      {false, true, QStringList{"CL042", LF, LF, "CL103", "CL105"} + moxPart + QStringList{"CL135"}},
      {false, false, {LF, LF, "CL103", "CL135"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(write(c.zant, c.mox));
    EXPECT_EQ(paragraphs(), c.steps) << c.zant << c.mox;
  }
  // @AGE follows the chosen batteries: the MOX-III age alone, the ZANT-III age when both are
  // chosen, and empty when neither is.
  write(false, true);
  EXPECT_EQ(token("@AGE"), "34 years, 3 months");
  write(true, true);
  EXPECT_EQ(token("@AGE"), "34 years, 2 months");
  write(false, false);
  EXPECT_EQ(token("@AGE"), "");
  // None of these writes fails, so the prompter is never asked.
  EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(ClientReportTest, TheReferralWithTheClientKeys) {
  phrases.setText("GetReferralReasons", "language problems")
      .setText("GetReferralName", "Dr. Lee")
      .setText("GetReasonLanguage", "X")
      .setText("GetReferralLanguage", "expressive language");
  write(false, true);
  const QStringList steps = paragraphs();
  // The referral keys follow the MOX-only opening directly, and three blank lines close them.
  EXPECT_EQ(steps.mid(0, 13), QStringList({"CL042", LF, LF, "CL103", "CL105", LF, LF, "CL1001", "CL1010", "CL1003", LF,
                                           LF, LF}));
  EXPECT_EQ(token("@REFERRAL_NAME"), "Dr. Lee");
  EXPECT_EQ(token("@REFERRAL_LANGUAGE"), "expressive language");
  // A referral field never set replaces its token with empty text.
  EXPECT_EQ(token("@REFERRAL_RELATIONSHIP"), "");
}

// Every ticked reason's list reaches the client, typed other texts included,
// and the screens' labels read as words.
TEST_F(ClientReportTest, EachTickedReasonGivesItsDetails) {
  // The expected values show how the labels become words: "/" becomes "or" or a comma, "re:"
  // becomes "regarding", and "(s)" becomes "s".
  phrases.setText("GetReferralReasons", "social/emotional problems, vocational/rehabilitation/legal issues and "
                                        "neurological problems")
      .setText("GetReasonSocial", "X")
      .setText("GetReferralSocial", "family problems and a move abroad")
      .setText("GetReasonVocational", "X")
      .setText("GetReferralVocational", "competency re: criminal court proceedings")
      .setText("GetReasonNeurological", "X")
      .setText("GetReferralNeurological", "suspected/known alcohol use and psychiatric disorder(s)")
      .setText("GetReferralSchool", "reading");  // its reason is not ticked
  write(false, true);
  const QStringList steps = paragraphs();
  // The referral is found by its key, not by position, so the heading steps before it do not
  // matter here.
  const qsizetype at = steps.indexOf("CL1001");
  ASSERT_GE(at, 0);
  EXPECT_EQ(steps.mid(at, 5), QStringList({"CL1001", "CL1030", "CL1006", "CL1007", "CL1012"}));
  const std::pair<const char*, const char*> values[] = {
      {"@REFERRAL_REASON", "social or emotional problems; vocational, rehabilitation or legal issues; and neurological "
                           "problems"},
      {"@REFERRAL_SOCIAL", "family problems and a move abroad"},
      {"@REFERRAL_VOCATIONAL", "competency regarding criminal court proceedings"},
      {"@REFERRAL_NEUROLOGICAL", "suspected or known alcohol use and psychiatric disorders"},
  };
  for (const auto& [name, value] : values) EXPECT_EQ(token(name), value) << name;
}

// Without a valid test date a battery's section has no score to show: its
// heading and explanations are left out with it.
TEST_F(ClientReportTest, AnInvalidTestDateLeavesOutTheSection) {
  setComposites({104, 96, 100, 108, 99, 103, 95});
  setMox(102, 91, 88);
  // Both dates are invalid after the scores were set, so neither section appears even though every
  // score exists.
  scores.setNumber("IsZantDateOfTestValid", {}, 0).setNumber("IsMoxDateOfTestValid", {}, 0);
  write(true, true);
  EXPECT_EQ(paragraphs(), QStringList({"CL041", LF, LF, "CL103", "CL107", "CL135"}));
}

// A memory index the library cannot compute has its own line; the chart
// stands while it has a score to mark. With no scale at all the ZANT-III
// section keeps its heading over the indexes but says nothing of the scales.
TEST_F(ClientReportTest, MissingScoresGetTheirOwnLines) {
  const struct {
    const char* name;
    std::array<int, 3> mox;  // WM, IMM, GM
    QStringList lines;
  } cases[] = {
      {"all three", {102, 91, 88}, {"CL146", LF, "CL148", LF, "CL150", LF, "CL132"}},
      {"no working memory", {0, 91, 88}, {"CL147", LF, "CL148", LF, "CL150", LF, "CL132"}},
      {"general memory alone", {0, 0, 88}, {"CL147", LF, "CL149", LF, "CL150", LF, "CL132"}},
      {"none", {0, 0, 0}, {"CL147", LF, "CL149", LF, "CL151"}},
  };
  for (const auto& c : cases) {
    // clear() also drops the fixture's ages and validity. Only the MOX-III date is restored, since
    // only MOX-III is written.
    scores.clear();
    scores.setNumber("IsMoxDateOfTestValid", {}, 1);
    setMox(c.mox[0], c.mox[1], c.mox[2]);
    write(false, true);
    const QStringList steps = paragraphs();
    // The comparison starts two steps after CL131, skipping the key and the blank line that
    // follows it.
    const qsizetype at = steps.indexOf("CL131");
    ASSERT_GE(at, 0) << c.name;
    EXPECT_EQ(steps.mid(at + 2), c.lines + QStringList{"CL135"}) << c.name;
  }

  scores.clear();
  scores.setNumber("IsZantDateOfTestValid", {}, 1);
  // Only VCI and PSI are given: no VIQ, PIQ or FSIQ.
  setComposites({0, 0, 0, 108, 0, 0, 95});
  write(true, false);
  // Skipping five steps drops the report's opening, so the comparison starts at the section's
  // blank lines.
  EXPECT_EQ(paragraphs().mid(5), QStringList({LF, LF, "CL109", LF, LF, "CL110", LF, LF, "CL115", LF, LF, "CL116",
                                              "CL143", "CL144", "CL135"}));
}

// The steps after CL120: the chart or blank lines, the FSIQ and the index paragraphs.
TEST_F(ClientReportTest, ScalesFullScaleAndIndexes) {
  struct Case {
    const char* name;
    std::array<int, 7> composites;  // VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI
    int fsiqCheck;
    QStringList afterCL120;
  };
  const Case cases[] = {
      {"FSIQ yes, four indexes", {104, 96, 100, 108, 99, 103, 95}, 1, {"CL128", "CL121", "CL123", "CL137"}},
      {"FSIQ maybe", {104, 96, 100, 108, 99, 103, 95}, 2, {"CL128", "CL121", "CL123", "CL137"}},
      // No subtest has a score here, so the caution names a part not given.
      {"FSIQ no", {124, 86, 100, 108, 99, 103, 95}, 0, {"CL128", "CL124", "CL123", "CL137"}},
      {"no PIQ, no FSIQ", {95, 0, 0, 108, 0, 103, 0}, 0, {LF, LF, "CL134", "CL144", "CL145"}},
      {"no VIQ, no FSIQ", {0, 95, 0, 0, 99, 0, 95}, 0, {LF, LF, "CL136", "CL142", "CL143"}},
      {"no FSIQ with both scales", {95, 88, 0, 0, 0, 0, 0}, 0, {"CL128", "CL134", "CL136"}},
      {"POI missing", {104, 96, 100, 108, 0, 103, 95}, 1, {"CL128", "CL121", "CL123", "CL140"}},
      {"PSI missing", {104, 96, 100, 108, 99, 103, 0}, 1, {"CL128", "CL121", "CL123", "CL141"}},
      {"VCI missing", {104, 96, 100, 0, 99, 103, 95}, 1, {"CL128", "CL121", "CL123", "CL139"}},
      {"WMI missing", {104, 96, 100, 108, 99, 0, 95}, 1, {"CL128", "CL121", "CL123", "CL138"}},
      {"POI and VCI only", {104, 96, 100, 108, 99, 0, 0}, 1, {"CL128", "CL121", "CL123", "CL142", "CL144"}},
  };
  // Each case starts from empty scores with only the ZANT-III date valid, so missing composites
  // really read as missing.
  for (const Case& c : cases) {
    scores.clear();
    scores.setNumber("IsZantDateOfTestValid", {}, 1);
    setComposites(c.composites);
    fsiqCheck = c.fsiqCheck;
    write(true, false);
    const QStringList steps = paragraphs();
    const qsizetype at = steps.indexOf("CL120");
    ASSERT_GE(at, 0) << c.name;
    EXPECT_EQ(steps.mid(at + 1), c.afterCL120 + QStringList{"CL135"}) << c.name;
  }
}

// The ZANT-III scores are weighed as the interpretation weighs them: an FSIQ
// that fails its check is put down to uneven parts only where a part is
// uneven, and an IQ or index is told as an estimate or as too uneven to
// describe the skills on its own where it is one.
TEST_F(ClientReportTest, ScoresAreToldAsEstimatesOrAsUnevenWhereTheInterpretationDoesNotReadThemAsOne) {
  const auto scaled = [this](std::initializer_list<std::pair<int, const char*>> changed) {
    // Every listed subtest slot gets "10", so all are given and equal; the changed pairs then
    // override single slots.
    for (int slot : {0, 1, 2, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 20}) scores.setText("GetZantScaledScore", {slot}, "10");
    for (auto [slot, text] : changed) scores.setText("GetZantScaledScore", {slot}, text);
  };
  // Vocabulary 16, Information 13, Similarities 4 each lie apart from their mean of 11.
  const std::initializer_list<std::pair<int, const char*>> verbalComprehensionApart = {
      {zant::Vocabulary, "16"}, {zant::Information, "13"}, {zant::Similarities, "4"}};
  struct Case {
    const char* name;
    std::function<void()> change;
    QStringList notes;  // the caution and note keys, in order
    std::map<QString, QString> lists;
  };
  const Case cases[] = {
      {"every subtest 10", [&] { scaled({}); }, {"CL121"}, {}},
      {"VIQ and PIQ rarely far apart",
       [&] {
         scaled({});
         // Only the VIQ–PIQ difference is marked rare, and no scale is uneven, so just the
         // uneven-parts FSIQ caution appears and all three lists stay empty.
         scores.setText("GetZantCompositeDiffFrequency", {zant::VIQ, zant::PIQ}, "3.5%");
         fsiqCheck = 0;
       },
       {"CL122"}, {}},
      {"the VCI subtests apart",
       [&] {
         // The spread VCI subtests make both the VCI and the VIQ uneven, and with the failed check
         // the FSIQ is put down to uneven parts.
         scaled(verbalComprehensionApart);
         fsiqCheck = 0;
       },
       {"CL122", "CL127", "CL152"},
       {{"@UNEVEN_SCALES", "your Verbal IQ"}, {"@UNEVEN_INDEXES", "your Verbal Comprehension Index"}}},
      {"the VCI and the PSI subtests apart",
       [&] {
         scaled(verbalComprehensionApart);
         // A Coding of 4 against a Symbol Search of 15 makes the PSI uneven too, so both IQs and
         // both indexes are listed, joined with "and".
         scores.setText("GetZantScaledScore", {zant::DigitSymbolCoding}, "4");
         scores.setText("GetZantScaledScore", {zant::SymbolSearch}, "15");
         fsiqCheck = 0;
       },
       {"CL122", "CL129", "CL153"},
       {{"@UNEVEN_SCALES", "your Verbal IQ and your Performance IQ"},
        {"@UNEVEN_INDEXES", "your Verbal Comprehension Index and your Processing Speed Index"}}},
      {"Comprehension not given: the VIQ prorated",
       [&] {
         // An empty scaled score reads as a subtest not given. The FSIQ check still passes, yet
         // the FSIQ is listed as an estimate after the estimated VIQ.
         scaled({{zant::Comprehension, ""}});
         scores.setNumber("GetZantFlag", {0}, 1);
       },
       {"CL121", "CL126"}, {{"@ESTIMATED_SCORES", "your Verbal IQ and your Full Scale IQ"}}},
      {"Similarities not given: the VIQ prorated and its check failed for that only",
       [&] {
         // The check fails, but no part is uneven, so the caution that names a part not given
         // appears instead of the uneven-parts one.
         scaled({{zant::Similarities, ""}});
         scores.setNumber("GetZantFlag", {0}, 1);
         fsiqCheck = 0;
       },
       {"CL124", "CL126"}, {{"@ESTIMATED_SCORES", "your Verbal IQ and your Full Scale IQ"}}},
      {"Block Design not given, Object Assembly in its place",
       [&] {
         scaled({{zant::BlockDesign, ""}});
         scores.setNumber("GetZantFlag", {4}, 1);
       },
       {"CL121", "CL126"}, {{"@ESTIMATED_SCORES", "your Performance IQ and your Full Scale IQ"}}},
  };
  // Only these caution and note keys are compared, so the rest of the section cannot disturb a
  // case.
  const QStringList noteKeys = {"CL121", "CL122", "CL124", "CL125", "CL126", "CL127", "CL129", "CL152", "CL153"};
  for (const Case& c : cases) {
    scores.clear();
    scores.setNumber("IsZantDateOfTestValid", {}, 1);
    setComposites({104, 96, 100, 108, 99, 103, 95});
    // This resets the check before each change, so a case that sets 0 does not leak into the next.
    fsiqCheck = 1;
    c.change();
    write(true, false);
    QStringList notes = paragraphs();
    notes.removeIf([&](const QString& key) { return !noteKeys.contains(key); });
    EXPECT_EQ(notes, c.notes) << c.name;
    for (const char* token : {"@ESTIMATED_SCORES", "@UNEVEN_SCALES", "@UNEVEN_INDEXES"}) {
      const auto listed = c.lists.find(token);
      // A list token absent from the case's map must be empty. this-> reaches the member, since
      // the loop variable shadows it.
      EXPECT_EQ(this->token(token), listed == c.lists.end() ? QString() : listed->second) << c.name << " " << token;
    }
  }
}

TEST_F(ClientReportTest, MarkScoreBandAtEveryEdge) {
  // Each pair holds a score and its expected row, taken at the lowest and highest score of each
  // band, plus 0 and 160 at the extremes.
  const std::pair<int, int> edges[] = {{0, 1},   {69, 1},  {70, 2},  {79, 2},  {80, 3},  {89, 3},  {90, 4},
                                       {109, 4}, {110, 5}, {119, 5}, {120, 6}, {129, 6}, {130, 7}, {160, 7}};
  for (const auto& [score, row] : edges) {
    ScoreBandChart chart;
    // Marking column 2 only checks that exactly one cell, at the expected row in that column,
    // holds the mark and every other cell stays empty.
    MarkScoreBand(std::int16_t(score), chart, 2);
    for (int r = 1; r <= 7; ++r) {
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(chart.cell(r, column), r == row && column == 2 ? "\u221A" : "") << score << " row " << r;
      }
    }
  }
}

TEST_F(ClientReportTest, TheChartsMarkEachScoresBand) {
  // The scores sit on band edges: 69 and 130 for the VIQ and PIQ chart, 70 and 129 for the MOX-III
  // chart, with IMM missing.
  setComposites({69, 130, 98, 100, 100, 100, 100});
  setMox(70, 0, 129);
  write(true, true);
  QStringList marked;
  for (const RecordingParagraphSink::Step& step : sink.recorded()) {
    if (step.kind != RecordingParagraphSink::Kind::Token) continue;
    if (!step.text.startsWith("@TOK") && !step.text.startsWith("@l")) continue;
    // Empty cells are skipped, so only the marked cells remain, in the order they were replaced.
    if (!step.value.isEmpty()) marked << step.text + " = " + step.value;
  }
  // VIQ 69 in row 1 and PIQ 130 in row 7; WM 70 in row 2, GM 129 in row 6 and
  // no mark for the missing immediate memory.
  EXPECT_EQ(marked, QStringList({"@TOK11 = √", "@TOK27 = √", "@l12 = √", "@l36 = √"}));
}

TEST_F(ClientReportTest, ValuesAndMissingScores) {
  // VIQ, POI and PSI are present, and the other composites are missing; on MOX-III only WM and GM
  // are present.
  setComposites({104, 0, 0, 0, 99, 0, 95});
  setMox(102, 0, 88);
  scores.setText("GetCaseFirstName", {}, "Ann").setText("GetCaseExaminerTitle", {}, "Psychologist");
  // A date of "2/26/2024" comes out padded as "02/26/2024"; sex value 2 gives "her" and "Ms." in
  // the expected values.
  scores.setText("GetZantDateOfTest", {}, "2/26/2024").setNumber("GetCaseSexValue", {}, 2);
  write(true, true);
  const std::pair<const char*, const char*> values[] = {
      {"@FNAME", "Ann"},          {"@REPORTDATE", "03/07/2024"}, {"@him", "her"},
      {"@Mr.", "Ms."},            {"@ZANTTestDate", "02/26/2024"}, {"@EXAMINER_TITLE", "Psychologist"},
      {"@VIQPR", "52"},           {"@VIQRANGE", "Average"},       {"@VRANGE", "Average"},
      {"@VIQPEOPLE", "about 52 in 100"},
      {"@POIRANGE", "Average"},   {"@POIPR", "49"},               {"@PSIPR", "47"},
      {"@WM_CLASS", "Average"},   {"@WMPR", "34"},                {"@GM_CLASS", "Low Average"},
      {"@GMPR", "29"},
      {"@VIQWORDS", "average"},   {"@POIPEOPLE", "about 49 in 100"}, {"@PSIPEOPLE", "about 47 in 100"},
      {"@WMWORDS", "average"},    {"@WMPEOPLE", "about 34 in 100"},  {"@GMWORDS", "a little below average"},
      {"@GMPEOPLE", "about 29 in 100"},
      // A missing score gives its tokens no text; no paragraph asks for them.
      {"@FSIQRANGE", ""}, {"@PRANGE", ""},  {"@FSIQPR", ""}, {"@FSIQPEOPLE", ""},
      {"@PIQPR", ""},     {"@PIQRANGE", ""}, {"@VCIRANGE", ""}, {"@VCIPR", ""},
      {"@WMIRANGE", ""},  {"@WMIPR", ""},    {"@IMM_CLASS", ""}, {"@IMMPR", ""},
      {"@FSIQWORDS", ""}, {"@PIQWORDS", ""}, {"@VCIWORDS", ""}, {"@VCIPEOPLE", ""},
      {"@IMMWORDS", ""},  {"@IMMPEOPLE", ""},
  };
  for (const auto& [name, value] : values) EXPECT_EQ(token(name), QString::fromUtf8(value)) << name;
}

// Each score's place among people of the client's age, in the plain words
// the report explains the range names with, at each edge of the ranges.
TEST_F(ClientReportTest, ScoresInPlainWordsAtEveryRangeEdge) {
  // These are the lowest and highest scores of each band, plus 45 below the first band, checked
  // against the band words in order.
  const std::pair<int, const char*> edges[] = {
      {45, "well below average"},     {69, "well below average"}, {70, "below average"},
      {79, "below average"},          {80, "a little below average"}, {89, "a little below average"},
      {90, "average"},                {109, "average"},           {110, "a little above average"},
      {120, "above average"},         {129, "above average"},     {130, "well above average"},
  };
  for (const auto& [score, words] : edges) {
    scores.clear();
    // The same score goes to the FSIQ and to WM, so the ZANT-III and MOX-III paths are checked
    // against one table.
    setComposites({0, 0, score, 0, 0, 0, 0});
    setMox(score, 0, 0);
    write(true, true);
    EXPECT_EQ(token("@FSIQWORDS"), words) << score;
    EXPECT_EQ(token("@WMWORDS"), words) << score;
  }
}

// The library's "<1" and ">99" keep their meaning in the client's words.
TEST_F(ClientReportTest, PercentilesBeyondTheTableInWords) {
  setComposites({52, 55, 50, 60, 58, 62, 61});
  // The bound texts overwrite the numeric percentiles that setComposites stored.
  scores.setText("GetZantCompositePR", {zant::FSIQ}, "<1").setText("GetZantCompositePR", {zant::VIQ}, ">99");
  // A "<0.1" bound reads as "below 0.1" and, counted per thousand, as "fewer than 1 in 1,000".
  scores.setText("GetZantCompositePR", {zant::PIQ}, "<0.1");
  write(true, false);
  const std::pair<const char*, const char*> values[] = {
      {"@FSIQPR", "below 1"},   {"@FSIQPEOPLE", "fewer than 1 in 100"},
      {"@VIQPR", "above 99"},   {"@VIQPEOPLE", "more than 99 in 100"},
      {"@PIQPR", "below 0.1"},  {"@PIQPEOPLE", "fewer than 1 in 1,000"},
  };
  for (const auto& [name, value] : values) EXPECT_EQ(token(name), QString::fromUtf8(value)) << name;
}

// The report stops at its first error: what was appended stays, no token is
// replaced, and the box names the report.
TEST_F(ClientReportTest, StopsAtTheFirstError) {
  setComposites({104, 96, 100, 108, 99, 103, 95});
  // The failing getter is first called after the section's opening paragraphs, so those steps stay
  // recorded and no token step follows.
  scores.failOn("IsZantDateOfTestValid");
  EXPECT_FALSE(write(true, false));
  EXPECT_EQ(sink.steps(), QStringList({"CL040", LF, LF, "CL103", "CL104", LF, LF, "CL109", LF, LF, "CL110"}));
  // One error gives exactly one box.
  ASSERT_EQ(prompter.asked().size(), 1u);
  // The message carries the text, a critical icon, an OK button, no default button and the window
  // title.
  const Message expected{"Error: The scoring library failed in IsZantDateOfTestValid. (writing Client report)",
                         MessageIcon::Critical, MessageButtons::Ok, std::nullopt, "Report Error"};
  EXPECT_EQ(prompter.asked()[0], expected);

  // A token value that fails ends the replacement there.
  prompter.clear();
  scores.clear();
  // With the date invalid, the ZANT-III section is skipped, so the failing getter is reached only
  // while replacing tokens; the row just before @ZANTTestDate in the pass is the last one
  // replaced.
  scores.setNumber("IsZantDateOfTestValid", {}, 0).failOn("GetZantDateOfTest");
  EXPECT_FALSE(write(true, false));
  EXPECT_EQ(sink.steps().last(), "@Mr. = Ms.") << "the token before the test date is the last replaced";
  // The box text names the getter that failed and the report.
  EXPECT_EQ(prompter.texts(), QStringList({"Error: The scoring library failed in GetZantDateOfTest. (writing Client report)"}));
}

}  // namespace
