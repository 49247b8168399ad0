// The raw scores as entered, on a page of their own, labelled as the ZANT-III
// raw-score screen labels them.

#include "kestrin32.h"
#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "zant_sections.h"

namespace {

const QString kDataTableWhere = QStringLiteral(" in ReportZantDataTable");

// The longest spans are labelled under a heading on the screen; the page
// names them in full.
QString ItemLabel(const RawScoreLabel& label) {
  const bool longestSpan =
      label.slot == K32_ZANT_SLOT_LONGEST_SPAN_FORWARD || label.slot == K32_ZANT_SLOT_LONGEST_SPAN_BACKWARD;
  return QStringLiteral("      ") + (longestSpan ? QStringLiteral("Longest Digit ") : QString()) + label.text.trimmed();
}

}  // namespace

// Starts on a new page and prints three two-cell rows of case details, then a header row. For each
// input frame it adds a caption row followed by one row per label with that slot's raw score, and
// it ends with kClosingRow.
void ReportZantDataTable(ReportContext& report) {
  printdoc::PrintDocument& doc = report.doc;
  report.step(kDataTableWhere, [&] {
    doc.newPage();
    doc.printParagraph(QStringLiteral(" "));
    ReportTableTitle(doc, QStringLiteral("ZANT-III Raw Scores"));
    doc.setLeftIndent(0);
    doc.setRightIndent(0);
    doc.setSpaceBefore(25);
    doc.setSpaceAfter(25);
    doc.setTableBorder(printdoc::kBorderHeaderRow);
    doc.setAlignment(kTableAlignment);
    ReportResetFont(doc);
  });

  const QString infoFormat = QStringLiteral("<+3600|<+3240;");
  const std::pair<QString, QString> info[] = {
      {QStringLiteral("Name: ") + report.text(kDataTableWhere, "GetCaseFullName"),
       QStringLiteral("Age: ") + report.text(kDataTableWhere, "GetZantAge")},
      {QStringLiteral("Examiner: ") + report.text(kDataTableWhere, "GetCaseExaminer"),
       QStringLiteral("Sex: ") + report.text(kDataTableWhere, "GetCaseSex")},
      {QStringLiteral("Date Tested: ") + report.date(kDataTableWhere, "GetZantDateOfTest"),
       QStringLiteral("Date of Birth: ") + report.date(kDataTableWhere, "GetCaseDateOfBirth")},
  };
  // The first info row passes false as the last argument; every later addTableRows call on this
  // page passes true.
  bool append = false;
  for (const auto& [left, right] : info) {
    report.step(kDataTableWhere, [&] {
      doc.addTableRows(infoFormat, RowText({{left, 0}, {right, 0}}), QString(), std::nullopt, std::nullopt, append);
      append = true;
    });
  }

  const QString scoreFormat = QStringLiteral("<+4320|>+2520;");
  report.step(kDataTableWhere, [&] {
    doc.addTableRows(scoreFormat, QStringLiteral("Subtest|Raw Score            ;"), QString(), std::nullopt,
                     std::nullopt, true);
    // The border setting switches after the header row so that it covers the frame and label rows,
    // and it switches again just before the closing row.
    doc.setTableBorder(printdoc::kBorderBodyRows);
  });
  // When the grayBars option is on, shading goes only to the frame caption rows; label rows always
  // pass no shade.
  const std::optional<printdoc::Rgb> frameShade =
      report.options().grayBars ? std::optional<printdoc::Rgb>(printdoc::kLightGray) : std::nullopt;
  for (const RawScoreFrame& frame : report.inputs.zantRawScoreFrames) {
    report.step(kDataTableWhere, [&] {
      // Caption rows carry the trimmed caption and an empty score cell.
      doc.addTableRows(scoreFormat, QString(), frame.caption.trimmed() + QStringLiteral(" | ;"), std::nullopt,
                       frameShade, true);
    });
    for (const RawScoreLabel& label : frame.labels) {
      report.step(kDataTableWhere, [&] {
        const QString raw = report.text(kDataTableWhere, "GetZantRawScore", {label.slot});
        doc.addTableRows(scoreFormat, QString(), RowText({{ItemLabel(label), 0}, {raw, 15}}), std::nullopt,
                         std::nullopt, true);
      });
    }
  }
  report.step(kDataTableWhere, [&] {
    doc.setTableBorder(printdoc::kBorderClosingRow);
    doc.addTableRows(scoreFormat, QString(), kClosingRow, std::nullopt, std::nullopt, true);
  });
  report.step(kDataTableWhere, [&] { ReportResetFont(doc); });
}
