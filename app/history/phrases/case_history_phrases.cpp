#include "history/phrases/case_history_phrases.h"

#include "screens/history/case_history.h"

HistoryPhraseSource CaseHistoryPhrases(const ReportSelection& selection, const ScoreSource& scores) {
  return HistoryPhraseSource(CaseHistoryAnswers(), selection, scores);
}
