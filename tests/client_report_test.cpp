// The Client report end to end, headless: the scoring library with the
// program folder's norms and paragraphs, the registered writer, a complete
// client with a referral.

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "chart_row.h"
#include "client_report.h"
#include "composite_classification.h"
#include "library/library_score_source.h"
#include "library_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "percentile_words.h"
#include "qt_test_app.h"
#include "recording_paragraph_sink.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "zant_numbers.h"

namespace {

// Builds a report of the code for the client now in the library.
QString Report(int code, const NarrativeSources& sources) {
  RichTextEditor editor;
  ScriptedPrompter prompter;
  EXPECT_TRUE(BuildNarrativeReport({.code = ReportCode(code),
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb",
                                    .modes = {}},
                                   editor, sources, RegisteredNarrative(), prompter));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  return editor.plainText();
}

// The line of the text that begins so; empty when there is none.
QString LineStarting(const QString& text, const QString& start) {
  for (const QString& line : text.split(u'\n')) {
    if (line.startsWith(start)) return line.trimmed();
  }
  return {};
}

// The words the Client report tells a score's range in, by the range's name.
QString PlainWords(const QString& score) {
  const std::pair<const char*, const char*> kWords[] = {
      {"Extremely Low", "well below average"}, {"Borderline", "below average"},
      {"Low Average", "a little below average"}, {"Average", "average"},
      {"High Average", "a little above average"}, {"Superior", "above average"},
      {"Very Superior", "well above average"}};
  for (const auto& [name, words] : kWords) {
    if (CompositeClassification(LeadingNumber(score)) == name) return QString::fromLatin1(words);
  }
  return {};
}

// The chart lines of the text: those that end in a band's share of people,
// split at the double tabs into the cells and the band's label.
std::vector<QStringList> ChartLines(const QString& text) {
  std::vector<QStringList> lines;
  for (const QString& line : text.split(u'\n')) {
    if (line.endsWith("in 100 people)")) lines.push_back(line.split("\t\t"));
  }
  return lines;
}

TEST(ClientReportEndToEnd, ACompleteClientsReportReadsWhole) {
  ASSERT_NO_FATAL_FAILURE(SetCompleteClient(0.5));
  K32(SetCaseExaminer)("Dana Whitfield");
  K32(SetCaseExaminerTitle)("Licensed Psychologist");
  const LibraryScoreSource scores;
  TablePhraseSource phrases;
  phrases.setText("GetReferralReasons", "language problems")
      .setText("GetReferralName", "Dr. Morgan Hale")
      .setText("GetReferralRelationship", "physician")
      .setText("GetReferralRelationshipWords", "physician")
      .setText("GetReasonLanguage", "X")
      .setText("GetReferralLanguage", "expressive language")
      .setText("GetReferralNeurological", "memory")
      .setText("GetReferralPhysical", "head injury")
      .setText("GetReferralSocial", "anxiety")
      .setText("GetReferralVocational", "return to work")
      .setText("GetReferralSchool", "reading");
  const NarrativeSources sources{.scores = scores, .phrases = phrases,
                                 .selection = {.cancelled = false, .reportType = 2, .zant = true, .mox = true}};
  EXPECT_EQ(NarrativeTitle(kClientReport), "Client Report");

  RichTextEditor editor;
  ScriptedPrompter prompter;
  ASSERT_TRUE(BuildNarrativeReport({.code = kClientReport,
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = {},
                                    .modes = {}},
                                   editor, sources, RegisteredNarrative(), prompter));
  const QString text = editor.plainText();
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  EXPECT_FALSE(text.contains('@')) << text.toStdString();
  EXPECT_TRUE(text.contains("Dr. Morgan Hale, your physician, asked for this testing")) << text.toStdString();

  // Each chart line is marked in the columns whose score falls in its band.
  const auto classOf = [&](const char* getter, int which) {
    return CompositeClassification(LeadingNumber(scores.text(getter, {which})));
  };
  const QStringList zantClasses = {classOf("GetZantCompositeIQIndex", 0), classOf("GetZantCompositeIQIndex", 1)};
  const QStringList moxClasses = {classOf("GetMoxPrimaryIndex", 7), classOf("GetMoxPrimaryIndex", 2),
                                  classOf("GetMoxPrimaryIndex", 6)};
  const std::vector<QStringList> lines = ChartLines(text);
  ASSERT_EQ(lines.size(), 14u) << text.toStdString();
  int marks = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QStringList& line = lines[i];
    const QStringList& classes = i < 7 ? zantClasses : moxClasses;
    ASSERT_EQ(line.size(), classes.size() + 1) << line.join('|').toStdString();
    // The label reads "90-109 Average (about ...)": the class stands between the range and the share.
    const QString label = line.last().section(' ', 1).section(" (", 0, 0);
    for (int column = 0; column < classes.size(); ++column) {
      EXPECT_EQ(line[column], classes[column] == label ? "√" : "") << line.join('|').toStdString();
      marks += line[column].isEmpty() ? 0 : 1;
    }
  }
  EXPECT_EQ(marks, 5);

  // The charts' lines, their headings included, are marked as chart rows, and
  // nothing else is.
  QStringList rows;
  for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
    if (IsChartRow(block.blockFormat())) rows << block.text();
  }
  EXPECT_EQ(rows.size(), 16);
  EXPECT_EQ(rows, text.split(u'\n').filter(QStringLiteral("\t")));

  // No token of the pass is given an empty value but the chart cells, the
  // middle initial, which the client need not have, and the lists of scores
  // told as estimates or as uneven and of difficulties noted during testing,
  // which no paragraph asks for when empty.
  RecordingParagraphSink values;
  NarrativeStates states;
  ClientReportPass().run({sources, states, RegisteredNarrative().writers}, values);
  for (const RecordingParagraphSink::Step& step : values.recorded()) {
    if (step.text.startsWith("@TOK") || step.text.startsWith("@l") || step.text == "@MI") continue;
    if (step.text == "@ESTIMATED_SCORES" || step.text.startsWith("@UNEVEN_") || step.text == "@TESTING_DIFFICULTIES") {
      continue;
    }
    EXPECT_FALSE(step.value.isEmpty()) << step.text.toStdString();
  }
}

}  // namespace

namespace {

// Clients from the library at both ends of the range, with a memory index
// the library cannot compute, and at the youngest and oldest ages of the norms.
struct LibraryClient {
  const char* name;
  double zantShare;  // of each raw score's largest value; 0: the fairly able client
  double moxShare;
  int birthYear;     // tested in June 2000
  int clearedDetail = -1;  // a MOX-III detail score not given
};
const LibraryClient kLibraryClients[] = {
    {"FSIQ near 50", 0.2, 0.25, 1960},
    {"FSIQ near 140", 0.85, 0.9, 1960},
    {"working memory not computed", 0, 0.5, 1960, 19},
    {"immediate memory not computed", 0, 0.5, 1960, 1},
    {"aged 16", 0, 0.5, 1984},
    {"aged 89", 0, 0.5, 1911},
};

void SetLibraryClient(const LibraryClient& client) {
  ASSERT_NO_FATAL_FAILURE(SetCompleteClient(client.moxShare));
  if (client.zantShare > 0) {
    ASSERT_NO_FATAL_FAILURE(SetZantShare(client.zantShare));
  }
  K32(SetCaseDateOfBirthYear)(std::to_string(client.birthYear).c_str());
  if (client.clearedDetail >= 0) {
    ASSERT_EQ(K32(SetMoxDetailScore)(client.clearedDetail, ""), 1);
  }
}

// The three memory lines of the Client report, by their index number.
const std::pair<int, const char*> kMemoryLines[] = {
    {7, "Working Memory ("}, {2, "Immediate Memory ("}, {6, "General Memory ("}};

TEST(ClientReportEndToEnd, ScoresInTheClientsWordsMeanWhatTheLibrarySays) {
  for (const LibraryClient& client : kLibraryClients) {
    SCOPED_TRACE(client.name);
    ASSERT_NO_FATAL_FAILURE(SetLibraryClient(client));
    const LibraryScoreSource scores;
    const NarrativeSources sources{.scores = scores,
                                   .selection = {.cancelled = false, .reportType = 2, .zant = true, .mox = true}};
    const QString text = Report(kClientReport, sources);

    // "<1" and ">99" keep their meaning; the FSIQ's rank is told as a count of people.
    EXPECT_FALSE(text.contains("<1") || text.contains(">99")) << text.toStdString();
    const QString fsiq = scores.text("GetZantCompositePR", {zant::FSIQ});
    EXPECT_TRUE(text.contains("Full Scale IQ combines the Verbal IQ and the Performance IQ into one score. It is " +
                              PlainWords(scores.text("GetZantCompositeIQIndex", {zant::FSIQ})) + " for your age: " +
                              PercentileShareWords(fsiq) + " people your age scored the same as you or lower."))
        << text.toStdString();

    // The range names stand in the one sentence that explains them and in the
    // charts' keys, not in the score lines.
    for (const QString& line : text.split(u'\n')) {
      if (line.endsWith("in 100 people)") || line.startsWith("Each score also falls in a range with a name.")) continue;
      for (const char* name : {"Extremely Low", "Borderline", "Low Average", "High Average", "Superior"}) {
        EXPECT_FALSE(line.contains(name)) << name << ": " << line.toStdString();
      }
    }
    // No history: no section of the client's background or referral.
    for (const char* absent : {"Why You Were Tested", "not reported", "not recorded"}) {
      EXPECT_FALSE(text.contains(absent)) << absent;
    }

    // Each memory index: its class and rank, or one line that it could not be worked out.
    int present = 0;
    for (const auto& [index, name] : kMemoryLines) {
      const QString line = LineStarting(text, name);
      const QString score = scores.text("GetMoxPrimaryIndex", {index});
      if (score.isEmpty()) {
        EXPECT_TRUE(line.endsWith("could not be worked out, because one or more of its tasks were not given or could "
                                  "not be scored."))
            << line.toStdString();
        continue;
      }
      ++present;
      const QString share = PercentileShareWords(scores.text("GetMoxPrimaryIndexPercentile", {index}));
      EXPECT_TRUE(line.endsWith(
          QStringLiteral("): %1; %2 people your age scored the same or lower.").arg(PlainWords(score), share)))
          << line.toStdString();
    }
    EXPECT_EQ(int(text.count(u'√')), 2 + present + 2) << "the VIQ and PIQ, each memory score, and each chart's key";

    // Every age of the norms reads right.
    EXPECT_TRUE(text.contains("Age when tested: " + scores.text("GetZantAge"))) << text.toStdString();
    EXPECT_FALSE(text.contains("adult", Qt::CaseInsensitive)) << text.toStdString();
  }
}

// Several referral reasons: each ticked reason's list, with the typed other
// text, in the Interpretive report's introduction and in the Client report,
// and no check-list label with slashes in a sentence.
TEST(ReferralEndToEnd, EachTickedReasonsDetailsReachBothReports) {
  ASSERT_NO_FATAL_FAILURE(SetLibraryClient(kLibraryClients[0]));
  const LibraryScoreSource scores;
  TablePhraseSource phrases;
  phrases.setText("GetReferralReasons", "school-related problems, social/emotional problems and "
                                        "vocational/rehabilitation/legal issues")
      .setText("GetReferralName", "Dr. Morgan Hale")
      .setText("GetReasonSchool", "X")
      .setText("GetReferralSchool", "academic problems and reading delays")
      .setText("GetReasonSocial", "X")
      .setText("GetReferralSocial", "family problems")
      .setText("GetReasonVocational", "X")
      .setText("GetReferralVocational", "vocational planning and a claim for lost wages")
      .setText("GetEthnicity", "Hispanic");
  const struct {
    int code;
    int reportType;
    const char* section;
    const char* next;
  } reports[] = {{7, 0, "Reason for Referral", "Background Information"},
                 {kClientReport, 2, "Why You Were Tested", "Thinking Skills"}};
  for (const auto& report : reports) {
    SCOPED_TRACE(report.code);
    const NarrativeSources sources{.scores = scores, .phrases = phrases,
                                   .selection = {.cancelled = false, .reportType = report.reportType, .zant = true,
                                                 .mox = true}};
    const QString text = Report(report.code, sources);
    const qsizetype from = text.indexOf(report.section);
    ASSERT_GE(from, 0) << text.toStdString();
    const QString section = text.mid(from, text.indexOf(report.next, from) - from);
    for (const char* detail : {"academic problems and reading delays", "family problems",
                               "vocational planning and a claim for lost wages",
                               "school-related problems; social or emotional problems; and vocational, rehabilitation "
                               "or legal issues"}) {
      EXPECT_TRUE(section.contains(detail)) << detail << ": " << section.toStdString();
    }
    EXPECT_FALSE(section.contains(u'/')) << section.toStdString();
  }
}

// The Interpretive report's introduction for a case whose history screens
// were never stored: no fact from the screens' design values, no heading with
// nothing under it, and one sentence that the background was not recorded.
TEST(InterpretiveIntroductionEndToEnd, AHistoryNeverTakenGivesOneSentence) {
  for (const LibraryClient& client : kLibraryClients) {
    SCOPED_TRACE(client.name);
    ASSERT_NO_FATAL_FAILURE(SetLibraryClient(client));
    const LibraryScoreSource scores;
    const NarrativeSources sources{.scores = scores,
                                   .selection = {.cancelled = false, .reportType = 0, .zant = true, .mox = true}};
    const QString report = Report(7, sources);
    const QString introduction = report.left(report.indexOf("Intellectual Functioning"));
    EXPECT_TRUE(introduction.contains("Background Information\nNo personal, educational, health or work history was "
                                      "recorded for Ann."))
        << introduction.toStdString();
    for (const char* absent : {"Reason for Referral", "Behavior During Testing", "medical", "ethnic", "adult"}) {
      EXPECT_FALSE(introduction.contains(absent, Qt::CaseInsensitive)) << absent << ": " << introduction.toStdString();
    }
  }
}

// The Clinical Review at the youngest and oldest ages of the norms: the norms
// compare a client with people of the same age, never with "adults".
TEST(ClinicalReviewEndToEnd, EveryAgeOfTheNormsReadsRight) {
  for (const LibraryClient& client : kLibraryClients) {
    if (client.birthYear == 1960) continue;
    SCOPED_TRACE(client.name);
    ASSERT_NO_FATAL_FAILURE(SetLibraryClient(client));
    const LibraryScoreSource scores;
    TablePhraseSource phrases;
    phrases.setText("GetNotEmployedReason", "student").setText("GetReasonSchool", "X");
    phrases.setClientAge(scores.leadingNumber("GetZantAge"));
    const NarrativeSources sources{.scores = scores, .phrases = phrases,
                                   .selection = {.cancelled = false, .reportType = 1, .zant = true, .mox = true}};
    const QString text = Report(5, sources);
    EXPECT_TRUE(text.contains("Age at the ZANT-III testing: " + scores.text("GetZantAge"))) << text.toStdString();
    EXPECT_FALSE(text.contains("adult", Qt::CaseInsensitive)) << text.toStdString();
    // A student over 50: the note on what the norms compare her with.
    EXPECT_EQ(text.contains("compare her with people of her own age"), scores.leadingNumber("GetZantAge") > 50);
  }
}

}  // namespace
