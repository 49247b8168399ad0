// The MOX-III detail scores as entered, on two pages that follow the two
// raw-score screens: each frame's caption, then a row for each entry box
// labelled as the screen labels it.

#include <utility>
#include <vector>

#include "codes.h"
#include "mox_sections.h"
#include "report_context.h"
#include "report_page.h"
#include "report_table.h"

namespace {

const QString kScoreFormat = QStringLiteral("+<5040|>+1800;");
const QString kDetailIndent = QStringLiteral("      ");

// The design scores of the second screen's grid come in three runs, each
// under a sub-heading of its own.
constexpr std::pair<int, const char*> kSubHeadings[] = {{38, "Immediate"}, {43, "Delayed"}, {48, "Direct Copy"}};

const char* SubHeadingBefore(int detailScore) {
  for (const auto& [first, heading] : kSubHeadings) {
    if (first == detailScore) return heading;
  }
  return nullptr;
}

// The page's title, its spacing and the tables' rules; the base font then
// clears the spacing, so the rows below have none.
void OpenPage(ReportContext& report, const QString& where, const QString& title, double spacing) {
  printdoc::PrintDocument& doc = report.doc;
  report.step(where, [&] {
    doc.newPage();
    doc.printParagraph(QStringLiteral(" "));
    ReportTableTitle(doc, title);
  });
  report.step(where, [&] {
    doc.setLeftIndent(0);
    doc.setRightIndent(0);
    doc.setSpaceBefore(spacing);
    doc.setSpaceAfter(spacing);
    doc.setTableBorder(printdoc::kBorderHeaderRow);
    doc.setAlignment(kTableAlignment);
    ReportResetFont(doc);
  });
}

// One-row tables of the client's particulars, each row a bold header row.
void InformationRows(ReportContext& report, const QString& where, const QString& format, const QStringList& rows) {
  for (const QString& row : rows) {
    report.step(where, [&] { report.doc.addTableRows(format, row, QString(), std::nullopt, std::nullopt, false); });
  }
}

// The score table: a gray row for each frame, then its detail scores. The
// frame without boxes (Visual Reproduction I, whose designs are entered
// under section 17) points there instead.
void ScoreTable(ReportContext& report, const QString& where, const std::vector<RawScoreFrame>& frames) {
  ReportTable table{.headerFormat = kScoreFormat,
                    .bodyFormat = kScoreFormat,
                    .headerText = QStringLiteral("Subtest|Raw Score      ;")};
  const auto add = [&](const QString& row, bool group) {
    table.rows << row;
    table.groupRows.push_back(group);
  };
  for (const RawScoreFrame& frame : frames) {
    add(frame.caption.trimmed() + QStringLiteral(" | ;"), true);
    if (frame.labels.empty()) add(kDetailIndent + QStringLiteral("See section 17| ;"), false);
    for (const RawScoreLabel& label : frame.labels) {
      if (const char* heading = SubHeadingBefore(label.slot)) add(QLatin1String(heading) + QStringLiteral("| ;"), false);
      add(RowText({{kDetailIndent + label.text.trimmed(), 0},
                   {report.text(where, "GetMoxDetailScore", {label.slot}), 10}}),
          false);
    }
  }
  DrawRuledRows(report, table, 0, where);
  report.step(where, [&] { ReportResetFont(report.doc); });
}

}  // namespace

void ReportMoxDataTablePart1(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxDataTablePart1");
  OpenPage(report, where, QStringLiteral("MOX-III Raw Scores - Part 1"), 25);
  QStringList rows;
  report.step(where, [&] {
    rows = {RowText({{QStringLiteral("Name: ") + report.text(where, "GetCaseFullName"), 0},
                     {QStringLiteral("Age: ") + report.text(where, "GetMoxAge"), 0}}),
            RowText({{QStringLiteral("Examiner: ") + report.text(where, "GetCaseExaminer"), 0},
                     {QStringLiteral("Sex: ") + report.text(where, "GetCaseSex"), 0}}),
            RowText({{QStringLiteral("Date Tested: ") + report.date(where, "GetMoxDateOfTest"), 0},
                     {QStringLiteral("Date of Birth: ") + report.date(where, "GetCaseDateOfBirth"), 0}})};
  });
  InformationRows(report, where, QStringLiteral("<+3600|<+3240;"), rows);
  ScoreTable(report, where, report.inputs.moxRawScoreFrames1);
}

void ReportMoxDataTablePart2(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxDataTablePart2");
  OpenPage(report, where, QStringLiteral("MOX-III Raw Scores - Part 2"), 10);
  // One cell, written without the closing ";".
  InformationRows(report, where, QStringLiteral("<+6840;"),
                  {QStringLiteral("Name: ") + report.text(where, "GetCaseFullName")});
  ScoreTable(report, where, report.inputs.moxRawScoreFrames2);
}

void ReportMoxDataTables(ReportContext& report) {
  ReportMoxDataTablePart1(report);
  ReportMoxDataTablePart2(report);
}
