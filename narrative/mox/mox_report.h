#pragma once

#include <QStringList>

#include "narrative_context.h"

// The MOX-III part of an Interpretive report with the MOX-III, written with
// tblMOX current after its opening paragraph "mox05": the state is read from
// the library, the options and the base-rate database, then the cautionary
// paragraphs and the rules follow. A failure ends the report's build: a
// missing or damaged base-rate database names the file.
void WriteMoxReport(NarrativeContext& context);

// The rule base, after the cautionary part: working memory, immediate and
// general memory with the ability against them, learning, modality-specific
// memory, retention and retrieval, with their blank lines and, in trace mode,
// every rule's label.
void MoxInterpretation(const MoxNarrativeState& state, ParagraphSink& sink);

// Every key of tblMOX that the MOX-III part can append, mox05 included.
QStringList MoxReachableKeys();
