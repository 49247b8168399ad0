// The raw scores as entered, on a page of their own, labelled as the ZANT-III
// raw-score screen labels them.

#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "zant_sections.h"

namespace {

const QString kWhere = QStringLiteral(" in ReportZantDataTable");

// The longest spans are labelled under a heading on the screen; the page
// names them in full.
QString ItemLabel(const RawScoreLabel& label) {
  const bool longestSpan = label.slot == 18 || label.slot == 19;
  return QStringLiteral("      ") + (longestSpan ? QStringLiteral("Longest Digit ") : QString()) +
         label.text.trimmed();
}

}  // namespace

void ReportZantDataTable(ReportContext& report) {
  printdoc::PrintDocument& doc = report.doc;
  report.step(kWhere, [&] {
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
      {QStringLiteral("Name: ") + report.text(kWhere, "GetCaseFullName"),
       QStringLiteral("Age: ") + report.text(kWhere, "GetZantAge")},
      {QStringLiteral("Examiner: ") + report.text(kWhere, "GetCaseExaminer"),
       QStringLiteral("Sex: ") + report.text(kWhere, "GetCaseSex")},
      {QStringLiteral("Date Tested: ") + report.date(kWhere, "GetZantDateOfTest"),
       QStringLiteral("Date of Birth: ") + report.date(kWhere, "GetCaseDateOfBirth")},
  };
  bool append = false;
  for (const auto& [left, right] : info) {
    report.step(kWhere, [&] {
      doc.addTableRows(infoFormat, RowText({{left, 0}, {right, 0}}), QString(), std::nullopt, std::nullopt, append);
      append = true;
    });
  }

  const QString scoreFormat = QStringLiteral("<+4320|>+2520;");
  report.step(kWhere, [&] {
    doc.addTableRows(scoreFormat, QStringLiteral("Subtest|Raw Score            ;"), QString(), std::nullopt,
                     std::nullopt, true);
    doc.setTableBorder(printdoc::kBorderBodyRows);
  });
  const std::optional<printdoc::Rgb> frameShade =
      report.options().grayBars ? std::optional<printdoc::Rgb>(printdoc::kLightGray) : std::nullopt;
  for (const RawScoreFrame& frame : report.inputs.zantRawScoreFrames) {
    report.step(kWhere, [&] {
      doc.addTableRows(scoreFormat, QString(), frame.caption.trimmed() + QStringLiteral(" | ;"), std::nullopt,
                       frameShade, true);
    });
    for (const RawScoreLabel& label : frame.labels) {
      report.step(kWhere, [&] {
        const QString raw = report.text(kWhere, "GetZantRawScore", {label.slot});
        doc.addTableRows(scoreFormat, QString(), RowText({{ItemLabel(label), 0}, {raw, 15}}), std::nullopt,
                         std::nullopt, true);
      });
    }
  }
  report.step(kWhere, [&] {
    doc.setTableBorder(printdoc::kBorderClosingRow);
    doc.addTableRows(scoreFormat, QString(), kClosingRow, std::nullopt, std::nullopt, true);
  });
  report.step(kWhere, [&] { ReportResetFont(doc); });
}
