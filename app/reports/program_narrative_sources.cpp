/*
 * Wires the program's narrative-report sources to their state. StoredRecommendations reads the
 * case's ticked recommendations through FillSelectedDocArray and gSelectedDocs.
 * ProgramNarrativeOptions copies the narrative settings out of gOptions. ProgramNarrativeSources
 * owns the score source, the phrases, the recommendations and the clock, then builds one
 * NarrativeSources from them.
 */
#include "reports/program_narrative_sources.h"

#include "history/phrases/case_history_phrases.h"
#include "options/option_set.h"
#include "recommendations/recommendations_data.h"
#include "reports/report_state.h"

namespace {

// The case's ticked recommendations as the case database holds them.
class StoredRecommendations : public TickedRecommendations {
 public:
  std::optional<QStringList> selectedKeys() const override {
    // A failed fill gives no list at all, which is not the same as an empty list; on success the
    // array as just filled is returned.
    if (!FillSelectedDocArray()) return std::nullopt;
    return gSelectedDocs;
  }
};

}  // namespace

NarrativeOptions ProgramNarrativeOptions() {
  // The page-header entry counts as on for any nonzero value; the other fields are copied
  // unchanged.
  return {.pageHeader = gOptions.reportHeadOptions[kPageHeader] != 0,
          .zantCompositeDiff = gOptions.zantCompositeDiff,
          .moxIndexTestDiff = gOptions.moxIndexTestDiff,
          .moxMemAbility = gOptions.moxMemAbility,
          .zantAbilityIndex = gOptions.zantAbilityIndex,
          .memoryMethod = gOptions.memoryMethod,
          .zantConfInterval = gOptions.zantConfInterval,
          .dateFormat = gOptions.dateFormat};
}

// The phrases are built from scores_, which is declared before phrases_ and so already exists when
// CaseHistoryPhrases receives it.
ProgramNarrativeSources::ProgramNarrativeSources()
    : phrases_(CaseHistoryPhrases(gReportSelection, scores_)),
      recommendations_(std::make_unique<StoredRecommendations>()) {
  // Built last, in the body, from members that all exist by now; the options are read once, as
  // they stand when this object is made.
  sources_ = std::make_unique<NarrativeSources>(NarrativeSources{
      .scores = scores_,
      .phrases = *phrases_,
      .selection = gReportSelection,
      .options = ProgramNarrativeOptions(),
      .clock = clock_,
      .recommendations = *recommendations_});
}

ProgramNarrativeSources::~ProgramNarrativeSources() = default;
