#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

#include "narrative_sources.h"
#include "narrative_states.h"
#include "paragraph_sink.h"
#include "prompter.h"
#include "token_target.h"

struct NarrativeContext;
struct NarrativeWriters;

// What a token pass and the index checks read: the case, the states the
// writers filled, and the routines registered in the writer slots.
struct PassInputs {
  const NarrativeSources& sources;
  const NarrativeStates& states;
  const NarrativeWriters& writers;
};

// A writer: appends its paragraphs to context.sink, reading the case from
// context.sources and filling its part of context.states.
using NarrativeWriter = std::function<void(NarrativeContext&)>;

// The slots that later work fills with its writers and checks. Each slot has a
// default that does nothing or answers "not known", so the frame builds before
// the work behind a slot is there.
struct NarrativeWriters {
  // The introduction's three writers, called with tblIntroduction current.
  NarrativeWriter introductionReferral = [](NarrativeContext&) {};
  NarrativeWriter introductionBackground = [](NarrativeContext&) {};
  NarrativeWriter introductionTestSession = [](NarrativeContext&) {};

  // The battery interpretations, called with tblZANT (tblMOX) current after
  // the part's opening paragraph "zant0000" ("mox05"). Empty until the
  // interpretation is registered: the report then leaves the part out.
  NarrativeWriter zantReport;
  NarrativeWriter moxReport;

  // The whole Clinical Review and the Client report, with their
  // own token replacement. Empty until registered: the code is not offered.
  NarrativeWriter clinicalReview;
  NarrativeWriter clientReport;

  // CheckFSIQ: 1 yes, 2 maybe, 0 no.
  std::function<int(const PassInputs&)> checkFSIQ = [](const PassInputs&) { return 0; };
  // CompositeClassification: the class text of a composite score.
  std::function<QString(int score)> compositeClassification = [](int) { return QString(); };
  // GetVIQRangeText: the class of the VIQ, or "NO_VIQ_RANGE" when it is missing.
  std::function<QString(const PassInputs&)> viqRangeText = [](const PassInputs&) { return QString(); };
};

// One report being built: where its paragraphs go and where its tokens are
// replaced (the report editor; a recording in tests), what it reads, the
// states the writers fill (fresh for every report) and the slots' writers.
// Messages go through the prompter.
struct NarrativeContext {
  ParagraphSink& sink;
  TokenTarget& tokens;
  const NarrativeSources& sources;
  NarrativeStates& states;
  const NarrativeWriters& writers;
  Prompter& prompter;
  // The base-rate database ZantMoxNewTables.mdb, which the MOX-III part opens
  // read only for the time it reads it.
  std::filesystem::path baseRateDatabase = {};
  // What was wrong with the report's data (a damaged base-rate database), one
  // message each, told after the build as missing paragraphs are.
  QStringList dataFaults = {};

  PassInputs inputs() const { return {sources, states, writers}; }
};
