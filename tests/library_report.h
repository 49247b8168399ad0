#pragma once

// A narrative report of the case in the scoring library, built with the
// program's paragraphs and writers. Included by the end-to-end tests only.

#include <gtest/gtest.h>

#include "library/library_score_source.h"
#include "library/scoring_library.h"
#include "narrative_registry.h"
#include "narrative_report.h"
#include "rich_text_editor.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"

struct LibraryReportRequest {
  int code = 7;  // 2, 5 (the Clinical Review) or 7
  NarrativeOptions options = {};
  bool trace = false;  // each paragraph follows its key
  // The batteries ticked; by default the ZANT-III for every code but 2.
  bool zant = true;
  bool mox = true;
};

// The report's text. The library's options of the ability-memory comparison
// are set as the program keeps them, equal to the narrative options; the
// build asks nothing.
inline QString LibraryReport(const LibraryReportRequest& request, const PhraseSource& phrases) {
  K32(SetMoxOptionValue)(3, request.options.moxMemAbility);
  K32(SetMoxOptionValue)(4, request.options.zantAbilityIndex);
  const LibraryScoreSource scores;
  RichTextEditor editor;
  ScriptedPrompter prompter;
  const ReportSelection selection{.cancelled = false,
                                  .reportType = request.code == 5 ? ReportSelection::kClinicalReviewChoice
                                                                  : ReportSelection::kInterpretiveChoice,
                                  .zant = request.zant && request.code != 2,
                                  .mox = request.mox};
  const NarrativeSources sources{.scores = scores, .phrases = phrases, .selection = selection, .options = request.options};
  EXPECT_TRUE(BuildNarrativeReport({.code = ReportCode(request.code),
                                    .paragraphDatabase = TORVA_BIN_DIR "/ReptData.mdb",
                                    .baseRateDatabase = TORVA_BIN_DIR "/ZantMoxNewTables.mdb",
                                    .modes = {.trace = request.trace}},
                                   editor, sources, RegisteredNarrative(), prompter));
  EXPECT_TRUE(prompter.asked().empty()) << prompter.texts().join('\n').toStdString();
  return editor.plainText();
}
