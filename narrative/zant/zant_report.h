#pragma once

struct NarrativeContext;

// The ZANT-III part of an Interpretive report, with tblZANT current after its
// opening paragraph: fills the report's ZANT-III state from the scoring
// library, the index checks, the history and the options, then appends the
// rules' paragraphs. Every failure shows the part's error box and the part goes on.
void WriteZANTReport(NarrativeContext& context);
