/*
 * Builds the case's phrase source from the history answers, the report choice and the scores.
 */
#include "history/phrases/case_history_phrases.h"

#include "screens/history/case_history.h"

std::unique_ptr<HistoryPhraseSource> CaseHistoryPhrases(const ReportSelection& selection, const ScoreSource& scores) {
  return std::make_unique<HistoryPhraseSource>(CaseHistoryAnswers(), selection, scores);
}
