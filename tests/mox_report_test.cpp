// The MOX-III Interpretive report end to end, headless: the scoring library
// with the program folder's norms, paragraphs and base rates, the registered
// writers and passes, a complete client.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "library/library_score_source.h"
#include "library_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"

namespace {

TEST(MoxReportEndToEnd, ACompleteClientsReportsLeaveNoTokenAndFindEveryParagraph) {
  struct Case {
    double share;
    NarrativeOptions options;
  };
  const Case cases[] = {
      {0.5, {}},
      {0.8, {.zantAbilityIndex = 0, .memoryMethod = true}},
      {0.3, {.moxIndexTestDiff = 1, .moxMemAbility = 1, .zantAbilityIndex = 3}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SetCompleteClient(c.share));
    const LibraryScoreSource scores;
    ASSERT_FALSE(scores.text("GetMoxPrimaryIndex", {6}).isEmpty()) << "a complete client";
    for (int code : {2, 7}) {
      for (bool trace : {false, true}) {
        RichTextEditor editor;
        ScriptedPrompter prompter;
        const NarrativeSources sources{.scores = scores, .options = c.options};
        const bool built = BuildNarrativeReport(
            {.code = ReportCode(code),
             .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
             .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb",
             .modes = {.trace = trace}},
            editor, sources, RegisteredNarrative(), prompter);
        const QString text = editor.plainText();
        EXPECT_TRUE(built) << c.share << " code " << code;
        EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
        EXPECT_FALSE(text.contains('@')) << c.share << " code " << code << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("MOX-III")) << text.toStdString();
        EXPECT_EQ(text.contains(" MOX6000"), trace);
      }
    }
  }
}

}  // namespace
