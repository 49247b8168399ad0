// The Client report end to end, headless: the scoring library with the
// program folder's norms and paragraphs, the registered writer, a complete
// client with a referral.

#include <QStringList>
#include <gtest/gtest.h>

#include "client_report.h"
#include "composite_classification.h"
#include "library/library_score_source.h"
#include "library_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "recording_paragraph_sink.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"

namespace {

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
      .setText("GetReasonLanguage", "X")
      .setText("GetReferralLanguage", "expressive language")
      .setText("GetReferralNeurological", "memory")
      .setText("GetReferralPhysical", "head injury")
      .setText("GetReferralSocial", "anxiety")
      .setText("GetReferralVocational", "return to work")
      .setText("GetReferralSchool", "reading");
  const NarrativeSources sources{.scores = scores, .phrases = phrases,
                                 .selection = {.cancelled = false, .reportType = 2, .zant = true, .mox = true}};
  EXPECT_EQ(NarrativeTitle(kClientReportCode), "Client Report");

  RichTextEditor editor;
  ScriptedPrompter prompter;
  ASSERT_TRUE(BuildNarrativeReport({.code = kClientReportCode,
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = {},
                                    .modes = {}},
                                   editor, sources, RegisteredNarrative(), prompter));
  const QString text = editor.plainText();
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  EXPECT_FALSE(text.contains('@')) << text.toStdString();
  EXPECT_TRUE(text.contains("Dr. Morgan Hale (physician)")) << text.toStdString();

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

  // No token of the pass is given an empty value but the chart cells and the
  // middle initial, which the client need not have.
  RecordingParagraphSink values;
  NarrativeStates states;
  ClientReportPass().run({sources, states, RegisteredNarrative().writers}, values);
  for (const RecordingParagraphSink::Step& step : values.recorded()) {
    if (step.text.startsWith("@TOK") || step.text.startsWith("@l") || step.text == "@MI") continue;
    EXPECT_FALSE(step.value.isEmpty()) << step.text.toStdString();
  }
}

}  // namespace
