#pragma once

#include <QStringList>

#include <optional>

#include "narrative_context.h"
#include "recording_paragraph_sink.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

// One client for a test of the ZANT-III interpretation: the library's values
// and the history as tables, options, a recording sink, a scripted prompter
// and a fresh report state.
struct ZantTestCase {
  TableScoreSource scores;
  TablePhraseSource phrases;
  NarrativeOptions options;
  RecordingParagraphSink sink;
  ScriptedPrompter prompter;
  NarrativeStates states;
  NarrativeWriters writers;
  std::optional<NarrativeSources> sources;

  NarrativeContext context() {
    sources.emplace(NarrativeSources{.scores = scores, .phrases = phrases, .options = options});
    return NarrativeContext{.sink = sink,
                            .tokens = sink,
                            .sources = *sources,
                            .states = states,
                            .writers = writers,
                            .prompter = prompter};
  }
  ZantNarrativeState& state() { return states.zant; }
};
