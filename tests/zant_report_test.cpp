// The ZANT-III Interpretive report end to end, headless: the scoring library
// with the program folder's norms and paragraphs, the registered writers and
// passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "library/library_score_source.h"
#include "library_client.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "qt_test_app.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"

namespace {

// The client's ZANT-III raw scores, those of the slots named left out.
void SetZantRawScores(std::initializer_list<int> leftOut) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  for (int slot = 0; slot < 20; ++slot) {
    if (std::find(leftOut.begin(), leftOut.end(), slot) != leftOut.end()) continue;
    ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(kZantRawScores[slot]).c_str()), 1) << slot;
  }
}

TEST(ZantReportEndToEnd, ClientsReportsLeaveNoTokenAndFindEveryParagraph) {
  struct Case {
    const char* client;
    std::initializer_list<int> leftOut;
  };
  // Slots 16 and 15 are Letter-Number Sequencing and Symbol Search; 1, 6 and
  // 12 Vocabulary, Similarities and Information.
  const Case cases[] = {
      {"every subtest", {}},
      {"no Letter-Number Sequencing or Symbol Search", {16, 15}},
      {"no verbal comprehension subtest", {1, 6, 12}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SetZantRawScores(c.leftOut));
    const LibraryScoreSource scores;
    for (bool trace : {false, true}) {
      RichTextEditor editor;
      ScriptedPrompter prompter;
      const NarrativeSources sources{.scores = scores};
      const bool built = BuildNarrativeReport({.code = kZantInterpretiveReport,
                                               .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                               .baseRateDatabase = {},
                                               .modes = {.trace = trace}},
                                              editor, sources, RegisteredNarrative(), prompter);
      const QString text = editor.plainText();
      EXPECT_TRUE(built) << c.client;
      EXPECT_TRUE(prompter.asked().empty()) << c.client << ": " << prompter.texts().join('\n').toStdString();
      EXPECT_FALSE(text.contains('@')) << c.client << ": " << text.toStdString();
      EXPECT_TRUE(text.contains("Intellectual Functioning")) << text.toStdString();
      EXPECT_EQ(text.contains(" ZANT260"), trace) << c.client;
    }
  }
}

}  // namespace
