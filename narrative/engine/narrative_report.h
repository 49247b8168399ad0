#pragma once

#include <QString>

#include <filesystem>
#include <memory>

#include "narrative_registry.h"
#include "narrative_sources.h"
#include "report_codes.h"
#include "report_modes.h"

class Prompter;
class RichTextEditor;

// The narrative reports (report_codes.h): the three Interpretive reports, the
// Clinical Review and the Client report.
//
// Building one: the editor is emptied, the paragraphs are appended by the
// frame and the registered writers, the tokens are replaced by the code's
// passes in their order, runs of empty lines are cut to one, and the whole
// text gets 150 % line spacing. The states are fresh for every report.
// Nothing yields to window events while a report is built, so the user cannot
// change or close the window meanwhile.
struct NarrativeReportRequest {
  ReportCode code = kNoReport;
  std::filesystem::path paragraphDatabase;  // ReptData.mdb, opened for this report only
  std::filesystem::path baseRateDatabase;   // ZantMoxNewTables.mdb, read by the MOX-III part
  ReportModes modes;
};

// Whether the code is one the registered writers can build: the Interpretive
// reports always, the Clinical Review and the Client report once their writers
// are registered.
bool CanBuildNarrative(ReportCode code, const NarrativeWriters& writers);

// The title of the code's report window, which " for " and the client's full
// name follow ("ZANT/MOX Report"); empty for a code that is not narrative.
QString NarrativeTitle(ReportCode code);

// Builds the report of the code into the editor; false, with the editor as it
// was, for a code that CanBuildNarrative() refuses. A failure of the build
// (the paragraph database missing or damaged, a writer or a pass failing)
// throws, its text saying what failed; the editor then holds a part of the
// report, not to be shown. Messages during the build (a failed replacement)
// go through the prompter and the build goes on; the keys the paragraph
// database lacks are told in one message at the end, and so are the history
// answers that could not be read, each of which costs only the paragraph
// entries that need it.
// The line spacing of the report on screen: 150 % over the whole text.
inline constexpr int kDisplayLineSpacing = 150;
void SetDisplayLineSpacing(RichTextEditor& editor);
// The line spacing of the whole text in percent (0: single spacing).
void SetWholeTextLineSpacing(RichTextEditor& editor, int percent);

// The line spacing of the printed and saved report: single spacing.
inline constexpr int kPrintedLineSpacing = 0;

// The report as it is printed and saved: a copy with the whole text at the
// printed spacing. The report on screen, its view and its undo steps stay as
// they are.
std::unique_ptr<RichTextEditor> PrintedCopy(const RichTextEditor& report);

bool BuildNarrativeReport(const NarrativeReportRequest& request, RichTextEditor& editor,
                          const NarrativeSources& sources, const NarrativeRegistry& registry, Prompter& prompter);
