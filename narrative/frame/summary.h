#pragma once

#include <QStringList>

#include "narrative_context.h"
#include "report_codes.h"

// The summary of an Interpretive report, from tblSummary,
// which it leaves current: the heading, then for ZANT-III the FSIQ, scale and
// index paragraphs, each as the ZANT-III part decided it (its state) and with
// the cautions the part gives for the score it presents, for the
// MOX-III the memory paragraphs (mox_summary.h) and, for both batteries, the
// ability compared with memory. It only reads the interpretations' states; the
// ZANT-III paragraphs are left out when that part could not read its scores.
// An error shows "Error writing summary" and the summary goes on.
void WriteSummary(ReportCode code, NarrativeContext& context);

// The keys of the ZANT-III part of the summary.
QStringList ZantSummaryKeys();
