#pragma once

#include <vector>

#include "history/history_row.h"
#include "history/phrases/phrase_getter.h"
#include "phrase_source.h"
#include "report_selection.h"
#include "score_source.h"

// The phrase getters over the history answers of one case: what the
// narrative writers read of the background history, by getter name.
//
// It answers from the answers it was given, so a report reads the history as
// it stood when the report was asked for. A screen whose row was never stored
// gives nothing: its getters answer as unanswered. GetClientAge reads the age of
// ZANT-III when the report includes it, else that of MOX-III.
//
//   HistoryPhraseSource phrases(CaseHistoryAnswers(), gReportSelection, library);
//   NarrativeSources sources{.scores = library, .phrases = phrases, ...};
class HistoryPhraseSource : public PhraseSource {
 public:
  HistoryPhraseSource(HistoryAnswers answers, const ReportSelection& selection, const ScoreSource& scores);

  const HistoryAnswers& answers() const { return answers_; }

 protected:
  QString getText(std::string_view getter) const override;
  bool getTruth(std::string_view getter) const override;
  int getClientAge() const override;
  std::optional<int> getHighestEducation(EducationRow row) const override;
  bool getHistoryTaken(HistoryPart part) const override;

 private:
  HistoryAnswers answers_;
  ReportSelection selection_;
  const ScoreSource& scores_;
};

// Every text getter and every caution test, each once.
const std::vector<PhraseGetter>& HistoryPhraseGetters();
const std::vector<TruthGetter>& HistoryTruthGetters();
