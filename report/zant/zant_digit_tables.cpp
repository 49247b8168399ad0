// The digit span discrepancies and the optional procedures of Digit Symbol.

#include "kestrin32.h"
#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "zant_sections.h"

// Each of the three rows pairs a fixed label with two texts fetched by getter name: a score,
// called with the row's args, and a cumulative frequency, called with no arguments. The table is
// drawn, then two footnotes keyed to the labels' one and two asterisks print at size 10, and only
// then is the font reset.
void ReportZantDigitSpanDiscrepanciesTable(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportZantDigitSpanDiscrepanciesTable!");
  // Header and body formats give the same widths and differ only in the sign before the two
  // numeric columns: ^ in the header and > in the body.
  ReportTable table{.headerFormat = QStringLiteral("<+3240|^+900|^+1800;"),
                    .bodyFormat = QStringLiteral("<+3240|>+900|>+1800;"),
                    .headerText = QStringLiteral("Subtest Level|Raw Score|Cumulative Percentage;"),
                    .title = QStringLiteral("Digit Span Discrepancies")};
  // The args go only to the score getter; the frequency getter never receives arguments.
  struct Line {
    const char* label;
    const char* score;
    std::vector<int> args;
    const char* frequency;
  };
  // The first two rows read stored raw scores by slot; the third calls a difference getter with an
  // empty argument list.
  const Line lines[] = {
      {"Longest Digit Span Forward*",
       "GetZantRawScore",
       {K32_ZANT_SLOT_LONGEST_SPAN_FORWARD},
       "GetZantLongestDigSpanForwardFrequency"},
      {"Longest Digit Span Backward*",
       "GetZantRawScore",
       {K32_ZANT_SLOT_LONGEST_SPAN_BACKWARD},
       "GetZantLongestDigSpanBackwardFrequency"},
      {"Digits Forward - Backward**", "GetZantLongestDigSpanDiff", {}, "GetZantLongestDigSpanDiffFrequency"},
  };
  for (const Line& line : lines) {
    report.step(where, [&] {
      table.rows << RowText({{QLatin1String(line.label), 0},
                             {report.text(where, line.score, line.args), 4},
                             {report.text(where, line.frequency), 4}});
    });
  }
  report.step(where, [&] { ReportDrawTable(report, table); });
  printdoc::PrintDocument& doc = report.doc;
  report.step(where, [&] {
    doc.setFontSize(10);
    // These asterisk counts match the suffixes on the row labels above, so a renamed label must
    // keep its asterisks.
    doc.printParagraph(QStringLiteral("* A low cumulative percentage reflects a relatively high span capacity."));
    doc.printParagraph(QStringLiteral("** A low cumulative percentage reflects a higher scatter."));
  });
  report.step(where, [&] { ReportResetFont(doc); });
}

// A row is added for every procedure even when its raw score is missing, which leaves blank cells.
// The explanatory block prints only when all three have a raw score, under a right margin narrowed
// to 3240 and then restored.
void ReportZantDigitSymbolOptionalProceduresTable(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportZantDigitSymbolOptionalProceduresTable!");
  ReportTable table{.headerFormat = QStringLiteral("<+3600|^+900|^+1440;"),
                    .bodyFormat = QStringLiteral("<+3600|>+900|>+1440;"),
                    .headerText = QStringLiteral("Optional Procedure|Raw Score|Cumulative Percentage;"),
                    .title = QStringLiteral("Digit Symbol Optional Procedures")};
  // Each entry holds a label, the raw-score slot passed to GetZantRawScore, and the getter that
  // turns that score into a cumulative percentage.
  const std::tuple<const char*, int, const char*> procedures[] = {
      {"Incidental Learning - Pairing", 3, "GetZantDigSymPairingCumPercent"},
      {"Incidental Learning - Free Recall", 4, "GetZantDigSymFreeRecallCumPercent"},
      {"Copy", 5, "GetZantDigSymCopyCumPercent"},
  };
  // Counts procedures with a non-empty raw score; the test below compares it with 3, the number of
  // entries in procedures.
  int present = 0;
  for (const auto& [label, slot, percentGetter] : procedures) {
    report.step(where, [&] {
      // An empty raw score skips the percentage lookup entirely, so the percent getter is only
      // called when a score exists.
      const QString raw = report.text(where, "GetZantRawScore", {slot});
      // The cumulative percentage is looked up by the raw score itself.
      const QString percent = raw.isEmpty() ? QString() : report.text(where, percentGetter, {LeadingNumber(raw)});
      if (!raw.isEmpty()) ++present;
      table.rows << RowText({{QLatin1String(label), 0}, {raw, 4}, {percent, 5}});
    });
  }
  report.step(where, [&] { ReportDrawTable(report, table); });
  printdoc::PrintDocument& doc = report.doc;
  if (present == 3) {
    // The margin is read outside the steps and put back in a step of its own, so the narrowed
    // value does not stay set after this section.
    const double rightMargin = doc.rightMargin();
    report.step(where, [&] {
      doc.setRightMargin(3240);
      doc.setFontSize(10);
      doc.printTextBlock(QStringLiteral(
          "Individuals from the standardization sample represented by the percentages in the Cumulative Percentage "
          "column received scores equal to or less than the raw scores indicated."));
    });
    report.step(where, [&] { doc.setRightMargin(rightMargin); });
  }
  report.step(where, [&] { ReportResetFont(doc); });
}
