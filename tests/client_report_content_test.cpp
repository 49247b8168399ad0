// What the Client report tells of the ZANT-III scores of clients scored by the
// real library, against the Interpretive report of the same client: a score
// the interpretation does not read as one score is told as too uneven to
// describe the skills on its own, and a score computed without all of its
// subtests as an estimate.

#include <gtest/gtest.h>

#include <algorithm>

#include "client_report.h"
#include "library/library_score_source.h"
#include "library_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"
#include "zant_scaled_client.h"

namespace client_content {
namespace {

// The report of the code for the ZANT-III client in the library, in trace
// mode: each paragraph follows its key.
QString TracedReport(int code) {
  const LibraryScoreSource scores;
  RichTextEditor editor;
  ScriptedPrompter prompter;
  const NarrativeSources sources{
      .scores = scores,
      .selection = {.cancelled = false, .reportType = ReportSelection::kInterpretiveChoice, .zant = true, .mox = false}};
  EXPECT_TRUE(BuildNarrativeReport({.code = ReportCode(code),
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = {},
                                    .modes = {.trace = true}},
                                   editor, sources, RegisteredNarrative(), prompter));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  return editor.plainText();
}

TEST(ClientReportLibraryContent, ScoresTheInterpretationDoesNotReadAsOneAreToldSoInPlainWords) {
  // Order VO SI AR DS IN CO LN, PC CD BD MR PA SS OA.
  Scaled scattered = Even(10, 10);
  scattered[0] = 16, scattered[4] = 13, scattered[1] = 4;  // Vocabulary, Information, Similarities apart
  scattered[8] = 4, scattered[12] = 15;                     // Digit Symbol-Coding and Symbol Search apart
  Scaled noComprehension = Even(10, 10);
  noComprehension[5] = 0;
  Scaled noSimilaritiesNoBlockDesign = Even(10, 10);
  noSimilaritiesNoBlockDesign[1] = noSimilaritiesNoBlockDesign[9] = 0;
  struct Case {
    const char* name;
    Scaled scaled;
    // The keys of the Interpretive report that decide, and what the Client
    // report says with its keys.
    QStringList interpretive;
    QStringList clientReport;
  };
  const Case cases[] = {
      {"every subtest 10", Even(10, 10), {" ZANT1030"}, {" CL121"}},
      {"scattered", scattered,
       {" ZANT2310", " zant700", " ZANT8095", " ZANT8098"},
       {" CL122", " CL129Your results on the tasks that make up your Verbal IQ and your Performance IQ were quite "
                  "uneven",
        " CL153Your results on the tasks within your Verbal Comprehension Index and your Processing Speed Index were "
        "very different from one another."}},
      {"Comprehension not given", noComprehension, {" ZANT2570"},
       {" CL121", " CL126One more thing to know: not all of the usual tasks for your Verbal IQ and your Full Scale IQ "
                  "were given. These scores were worked out from the tasks you did, so they are estimates."}},
      {"Similarities and Block Design not given", noSimilaritiesNoBlockDesign, {" ZANT2570", " ZANT2574", " ZANT2310"},
       {" CL124Your Full Scale IQ", "But some of the tasks that usually go into it were not given.",
        " CL126One more thing to know: not all of the usual tasks for your Verbal IQ, your Performance IQ and your "
        "Full Scale IQ were given."}},
  };
  const QStringList cautions = {" CL122", " CL124", " CL125", " CL126", " CL127", " CL129", " CL152", " CL153"};
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    const QString interpretive = TracedReport(4);
    for (const QString& key : c.interpretive) EXPECT_TRUE(interpretive.contains(key)) << c.name << ": " << key.toStdString();
    const QString client = TracedReport(kClientReport);
    for (const QString& phrase : c.clientReport) {
      EXPECT_TRUE(client.contains(phrase)) << c.name << ": " << phrase.toStdString() << "\n" << client.toStdString();
    }
    // No caution but those of the case.
    for (const QString& key : cautions) {
      const bool expected = std::any_of(c.clientReport.begin(), c.clientReport.end(),
                                        [&](const QString& phrase) { return phrase.startsWith(key); });
      EXPECT_EQ(client.contains(key), expected) << c.name << ": " << key.toStdString();
    }
  }
}

}  // namespace
}  // namespace client_content
