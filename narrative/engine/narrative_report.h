#pragma once

#include <QString>

#include <filesystem>

#include "narrative_registry.h"
#include "narrative_sources.h"
#include "report_modes.h"

class Prompter;
class RichTextEditor;

// The narrative report codes: 2 MOX-III Interpretive, 4 ZANT-III
// Interpretive, 7 Interpretive for both batteries, 5 Clinical Review, 6 Client.
// (Code 3, the Statistical report, is not narrative.)
//
// Building one: the editor is emptied, the paragraphs are appended by the
// frame and the registered writers, the tokens are replaced by the code's
// passes in their order, and the whole text gets 150 % line spacing. The
// states are fresh for every report. Nothing yields to window events while a
// report is built, so the user cannot change or close the window meanwhile.
struct NarrativeReportRequest {
  int code = 0;
  std::filesystem::path paragraphDatabase;  // ReptData.mdb, opened for this report only
  ReportModes modes;
};

struct NarrativeReportResult {
  // The editor holds a finished report, to be shown under NarrativeCaption().
  bool built = false;
  // The dispatcher's result: -1 when the build ended normally (also for a code
  // it does not build), 0 after an error, which has been shown as
  // "Error: <what> (displaying report)".
  int flag = -1;
};

// Whether the code is one the registered writers can build: 2, 4 and 7
// always, 5 and 6 once their writers are registered.
bool CanBuildNarrative(int code, const NarrativeWriters& writers);

// The window caption of the code's report, to be followed by the client's full name.
QString NarrativeCaption(int code);

NarrativeReportResult BuildNarrativeReport(const NarrativeReportRequest& request, RichTextEditor& editor,
                                           const NarrativeSources& sources, const NarrativeRegistry& registry,
                                           Prompter& prompter);
