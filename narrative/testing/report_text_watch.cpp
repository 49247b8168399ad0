// Linked into every test program that builds reports: each report built
// while a test runs is checked for what no printed report may hold, and a
// finding fails that test. The linker routes every call of the report
// builder through here (--wrap), so the program itself holds no hook.

#include <gtest/gtest.h>

#include "narrative_report.h"
#include "report_text_check.h"
#include "rich_text_editor.h"

bool RealBuildNarrativeReport(const NarrativeReportRequest& request, RichTextEditor& editor,
                              const NarrativeSources& sources, const NarrativeRegistry& registry, Prompter& prompter)
    __asm__("__real_" BUILD_NARRATIVE_REPORT);

bool CheckedBuildNarrativeReport(const NarrativeReportRequest& request, RichTextEditor& editor,
                                 const NarrativeSources& sources, const NarrativeRegistry& registry,
                                 Prompter& prompter) __asm__("__wrap_" BUILD_NARRATIVE_REPORT);

bool CheckedBuildNarrativeReport(const NarrativeReportRequest& request, RichTextEditor& editor,
                                 const NarrativeSources& sources, const NarrativeRegistry& registry,
                                 Prompter& prompter) {
  const bool built = RealBuildNarrativeReport(request, editor, sources, registry, prompter);
  // Dump mode lists the paragraph tables as stored, tokens and all.
  if (!built || request.modes.dump || UncheckedReports::active()) return built;
  for (const QString& finding : ReportTextFindings(editor.plainText())) {
    ADD_FAILURE() << "report code " << request.code << ": " << finding.toStdString();
  }
  return built;
}
