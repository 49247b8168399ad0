#pragma once

#include "clock.h"
#include "narrative_options.h"
#include "phrase_source.h"
#include "report_selection.h"
#include "score_source.h"
#include "ticked_recommendations.h"

// The batteries a report was asked for, by its code or the report dialog,
// that have no score recorded (battery_scores.h). The report says once that
// none was recorded and leaves everything else of them out: the build takes
// them out of the selection and out of an Interpretive report's code.
struct UnscoredBatteries {
  bool zant = false;
  bool mox = false;
};

// Everything a narrative report reads about the case: the scoring library's
// getters, the history answers, the report dialog's choice, the options, the
// date and the ticked recommendations. Only the scores have no default.
//
//   TableScoreSource scores;
//   NarrativeSources sources{.scores = scores, .selection = {.cancelled = false, .zant = true}};
struct NarrativeSources {
  static const EmptyPhraseSource kNoHistory;
  static const SystemClock kSystemClock;
  static const NoTickedRecommendations kNothingTicked;

  const ScoreSource& scores;
  const PhraseSource& phrases = kNoHistory;
  ReportSelection selection = {};
  NarrativeOptions options = {};
  const Clock& clock = kSystemClock;
  const TickedRecommendations& recommendations = kNothingTicked;
  UnscoredBatteries unscored = {};

  // The same sources with other history answers.
  NarrativeSources withPhrases(const PhraseSource& answers) const {
    return {.scores = scores, .phrases = answers, .selection = selection, .options = options, .clock = clock,
            .recommendations = recommendations, .unscored = unscored};
  }
};
