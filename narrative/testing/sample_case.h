#pragma once

#include <memory>

#include "narrative_registry.h"
#include "narrative_sources.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

// A made-up client with scores of both batteries, for the sample report and
// the benchmark: the library's values as a table (the ZANT-III values of the
// example client), history answers, and the program's registered writers and
// passes. The MOX-III part reads the program folder's base rates.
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
