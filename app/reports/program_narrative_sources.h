#pragma once

#include <memory>

#include "library/library_score_source.h"
#include "narrative_sources.h"

// The options in force, as the narrative reports read them.
NarrativeOptions ProgramNarrativeOptions();

// What the program's narrative reports read: the scoring library, the history
// answers as the history screens hold them (loading the screens that are not
// loaded), the report dialog's choice, the options in force, today's date and
// the recommendations ticked for the case.
class ProgramNarrativeSources {
 public:
  ProgramNarrativeSources();
  ~ProgramNarrativeSources();

  const NarrativeSources& sources() const { return *sources_; }

 private:
  LibraryScoreSource scores_;
  std::unique_ptr<PhraseSource> phrases_;
  std::unique_ptr<TickedRecommendations> recommendations_;
  SystemClock clock_;
  std::unique_ptr<NarrativeSources> sources_;
};
