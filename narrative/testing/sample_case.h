#pragma once

#include <memory>

#include "narrative_registry.h"
#include "narrative_sources.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

// A made-up client with scores of both batteries, for the sample report and
// the benchmark: the library's values as a table, a few history answers, the
// MOX-III interpretation, and a writer that stands in for the ZANT-III
// interpretation by filling the state the summary and the score tokens read
// (it appends nothing). The MOX-III part reads the program folder's base rates.
class SampleCase {
 public:
  SampleCase();

  const NarrativeSources& sources() const { return *sources_; }
  const NarrativeRegistry& registry() const { return registry_; }

 private:
  TableScoreSource scores_;
  TablePhraseSource phrases_;
  FixedClock clock_;
  std::unique_ptr<NarrativeSources> sources_;
  NarrativeRegistry registry_;
};
