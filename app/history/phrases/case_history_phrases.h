#pragma once

#include <memory>

#include "history/phrases/history_phrase_source.h"

// The phrase source of a narrative report on the case in hand: the history
// answers as the history screens hold them (screens not loaded are loaded and
// read first), the report dialog's choice and the scoring library. Needs the
// program's screen manager.
std::unique_ptr<HistoryPhraseSource> CaseHistoryPhrases(const ReportSelection& selection, const ScoreSource& scores);
