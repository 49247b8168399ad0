#pragma once

#include "narrative_context.h"

// The summary of an Interpretive report (code 2, 4 or 7), from tblSummary,
// which it leaves current: the heading, then for ZANT-III the FSIQ, scale and
// index paragraphs, for both batteries the memory paragraphs and the ability
// compared with memory. It stores the FSIQ it reads in the ZANT-III state.
// An error shows "Error writing summary" and the summary goes on.
void WriteSummary(int code, NarrativeContext& context);

// The ability-memory paragraph for the two states (1 equal, 2 ability higher,
// 3 ability lower), "sum2200" to "sum2280"; empty when a state is not
// determined.
QString AbilityMemoryKey(int iqVsImmediate, int iqVsGeneral);
// The number of that pair's paragraph, 2200 to 2280, which the MOX-III part
// writes under "MOX" and the summary under "sum"; 0 when a state is not
// determined.
int AbilityMemoryKeyNumber(int iqVsImmediate, int iqVsGeneral);
