#pragma once

#include <vector>

#include "page.h"
#include "report_inputs.h"
#include "screens/scores/score_layout.h"

class Prompter;
class ScoreSource;

// The Statistical report's inputs from the case in hand: the options in force,
// the age captions by the age label's rule, the dialog's choice, the version,
// today's date, the program's report texts and the raw-score screens' labels.
ReportInputs ProgramReportInputs(const ScoreSource& scores, Prompter& prompter, const ReportSelection& selection,
                                 printdoc::PageSize pageSize);

// A raw-score screen's frames as the report labels its raw-score pages: each
// frame's caption with the label of every box, by slot.
std::vector<RawScoreFrame> RawScoreFramesOf(const std::vector<ScoreFrame>& frames);
