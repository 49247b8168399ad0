// The composite and subtest score tables and the table of composite differences.

#include <array>
#include <utility>

#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "score_row.h"
#include "zant_layout.h"
#include "zant_sections.h"

namespace {

// The column order decides the order of the cells in each composite row. The index columns are the
// IQ columns without the classification, apart from the score column's 4 blanks instead of 5.
constexpr ScoreColumn kIqColumns[] = {
    {.getter = "GetZantCompositeName"},
    {.getter = "GetZantCompositeSumScaledScores", .blanks = 4},
    {.getter = "GetZantCompositeIQIndex", .blanks = 5},
    {.getter = "GetZantCompositeConfInterval", .blanks = 6},
    {.getter = "GetZantCompositePR", .blanks = 4},
    {.getter = "GetZantCompositeClassification"},
};

constexpr ScoreColumn kIndexColumns[] = {
    {.getter = "GetZantCompositeName"},
    {.getter = "GetZantCompositeSumScaledScores", .blanks = 4},
    {.getter = "GetZantCompositeIQIndex", .blanks = 4},
    {.getter = "GetZantCompositeConfInterval", .blanks = 6},
    {.getter = "GetZantCompositePR", .blanks = 4},
};

// The name column is indented by four blanks, which SubtestRows repeats when it renames Digit
// Symbol.
constexpr ScoreColumn kSubtestColumns[] = {
    {.getter = "GetZantSubtestName", .leadingBlanks = 4},
    {.getter = "GetZantRawScore", .blanks = 8},
    {.getter = "GetZantScaledScore", .blanks = 8},
    {.getter = "GetZantPR", .blanks = 3},
    {.getter = "GetZantRefGroup", .blanks = 8},
};

// What the composite substitutions and prorations add to the IQ note, by flag.
constexpr std::array<const char*, 5> kFlagSentences = {
    " VIQ score is prorated.",
    " PIQ score is prorated.",
    " Letter-Number Sequencing has been substituted for Digit Span.",
    " Symbol Search has been substituted for Digit Symbol.",
    " Object Assembly has been used to calculate PIQ score.",
};

// The pairs of the difference table, in its order.
constexpr std::array<std::pair<int, int>, 7> kDifferencePairs = {
    {{zant::VIQ, zant::PIQ}, {zant::VCI, zant::POI}, {zant::VCI, zant::WMI}, {zant::POI, zant::PSI}, {zant::VCI, zant::PSI}, {zant::POI, zant::WMI}, {zant::WMI, zant::PSI}}};

// Starts from a bare "*" and replaces it with the VIQ–PIQ sentence only when both composites have
// an IQ score, then appends one sentence per nonzero flag in flag order. The result stays exactly
// "*" only when neither part applies, which is what the caller tests. When flags are set but the
// pair is missing, the leading "*" stays in front of the sentences.
QString IqNote(ReportContext& report, const QString& where) {
  const bool both = !report.text(where, "GetZantCompositeIQIndex", {zant::VIQ}).isEmpty() &&
                    !report.text(where, "GetZantCompositeIQIndex", {zant::PIQ}).isEmpty();
  QString note = QStringLiteral("*");
  if (both) {
    // A level of ".05*" is chopped to ".05" and printed as " (p<.05, Freq = …)"; the level "ns"
    // gets no "p<", giving " (ns, Freq = …)".
    QString level = report.text(where, "GetZantCompositeDiffSignificanceLevel", {zant::VIQ, zant::PIQ});
    if (level.contains(u'*')) level.chop(1);
    note = QStringLiteral("Difference between VIQ and PIQ = ") +
           report.text(where, "GetZantCompositeDifference", {zant::VIQ, zant::PIQ}) +
           (level == QStringLiteral("ns") ? QStringLiteral(" (") : QStringLiteral(" (p<")) + level +
           QStringLiteral(", Freq = ") + report.text(where, "GetZantCompositeDiffFrequency", {zant::VIQ, zant::PIQ}) +
           QStringLiteral(").");
  }
  // Flag numbers are positions in kFlagSentences, queried 0 through 4.
  for (int flag = 0; flag < static_cast<int>(kFlagSentences.size()); ++flag) {
    if (report.number(where, "GetZantFlag", {flag}) != 0) note += QLatin1String(kFlagSentences[flag]);
  }
  return note;
}

// Every slot gets a row, even one with no scaled score, unlike the rows of the mean table.
QStringList SubtestRows(ReportContext& report, const QString& where, const std::array<int, 7>& subtestSlots) {
  QStringList rows;
  for (int slot : subtestSlots) {
    std::vector<RowCell> cells = ScoreCells(report, where, kSubtestColumns, {slot});
    if (slot == zant::DigitSymbolCoding) cells[0].text = QStringLiteral("    ") + kDigitSymbolCoding;
    rows << RowText(cells);
  }
  return rows;
}

}  // namespace

// The header needs the interval label from option 4, so it is built inside a step. Rows for VIQ,
// PIQ and FSIQ follow, then the note prints under a right margin narrowed to 2160 and restored in
// a final step.
void ReportZantIqScoresTable(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportZantIqScoresTable");
  ReportTable table{.headerFormat = QStringLiteral("<+1440|^+900|^+900|^+1440|^+900|^+2160;"),
                    .bodyFormat = QStringLiteral("<+1440|>+900|>+900|>+1440|>+900|<+2160;"),
                    .title = QStringLiteral("IQ Scores Summary")};
  report.step(where, [&] {
    table.headerText = QStringLiteral("Scale|Sum of SS|IQ Score|") + IntervalHeader(report.text(where, "GetZantOption", {4})) +
                       QStringLiteral("|PR|Qualitative Description;");
  });
  for (int composite : {zant::VIQ, zant::PIQ, zant::FSIQ}) {
    report.step(where, [&] { table.rows << RowText(ScoreCells(report, where, kIqColumns, {composite})); });
  }
  report.step(where, [&] { ReportDrawTable(report, table); });
  report.step(where, [&] { ReportResetFont(report.doc); });

  printdoc::PrintDocument& doc = report.doc;
  // Read before the narrowing step, so the restore at the end puts back the margin the page had
  // before.
  const double rightMargin = doc.rightMargin();
  report.step(where, [&] {
    doc.setRightMargin(2160);
    const QString note = IqNote(report, where);
    // A note of just "*" means there is nothing to say, so no block prints.
    if (note != QStringLiteral("*")) doc.printTextBlock(note);
  });
  report.step(where, [&] { doc.setRightMargin(rightMargin); });
}

// Follows the IQ table's pattern for VCI, POI, WMI and PSI, with no note afterwards.
void ReportZantIndexScoresTable(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportZantIndexScoresTable");
  ReportTable table{.headerFormat = QStringLiteral("<3000|^+900|^+900|^+1530|^+900;"),
                    .bodyFormat = QStringLiteral("<+3000|>+900|>+900|>+1530|>+900;"),
                    .title = QStringLiteral("Index Scores Summary")};
  report.step(where, [&] {
    table.headerText = QStringLiteral(" |Sum of SS|Index Score|") + IntervalHeader(report.text(where, "GetZantOption", {4})) +
                       QStringLiteral("|PR;");
  });
  for (int composite : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
    report.step(where, [&] { table.rows << RowText(ScoreCells(report, where, kIndexColumns, {composite})); });
  }
  report.step(where, [&] { ReportDrawTable(report, table); });
  report.step(where, [&] { ReportResetFont(report.doc); });
}

// Draws two tables in turn. Only the verbal table carries the title, and each table asks for 5040
// of room just before it is drawn.
void ReportZantSubtestScoresTable(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportZantSubtestScoresTable");
  const QString headerFormat = QStringLiteral("<+3600|^+1080|^+1080|^+720|^+1080;");
  const QString bodyFormat = QStringLiteral("<+3600|>+1080|>+1080|>+720|>+1080;");
  const std::pair<const char*, const std::array<int, 7>*> scales[] = {{"Verbal Subtests", &kVerbalSlots},
                                                                      {"Performance Subtests", &kPerformanceSlots}};
  bool first = true;
  for (const auto& [scale, subtestSlots] : scales) {
    ReportTable table{.headerFormat = headerFormat,
                      .bodyFormat = bodyFormat,
                      .headerText = QLatin1String(scale) + QStringLiteral("|Raw Score|Age SS|PR|Ref  SS;"),
                      .title = first ? QStringLiteral("Subtest Scores Summary") : QString()};
    report.step(where, [&] { table.rows = SubtestRows(report, where, *subtestSlots); });
    report.gReportRoomNeeded = 5040;
    report.step(where, [&] { ReportDrawTable(report, table); });
    first = false;
  }
  report.step(where, [&] { ReportResetFont(report.doc); });
}

// Works through seven fixed pairs and skips any pair where either composite has no score. Any
// significance level containing * turns on the footnote, whose level text comes from option 5.
// When no pair is left, nothing is printed at all, not even the explanatory paragraph.
void ReportZantCompositeDiff(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportZantCompositeDiff");
  ReportTable table{.headerFormat = QStringLiteral("<+4500|^+780|^+780|^+780|^+900|^+1440;"),
                    .bodyFormat = QStringLiteral("<+4500|>+780|>+780|>+780|^+900|>+1440;"),
                    .headerText = QStringLiteral(
                        "Discrepancy Comparisons|Score 1|Score 2|Diff.|Signif.|Cumulative Percentage;"),
                    .title = QStringLiteral("IQ and Index Differences")};
  bool footnote = false;
  for (const auto& [a, b] : kDifferencePairs) {
    // The init-captures copy the pair's two composites into the lambda.
    report.step(where, [&, a = a, b = b] {
      const QString scoreA = report.text(where, "GetZantCompositeIQIndex", {a});
      const QString scoreB = report.text(where, "GetZantCompositeIQIndex", {b});
      if (scoreA.isEmpty() || scoreB.isEmpty()) return;
      // Only VIQ–PIQ has a fixed name; every other pair asks the library for its name.
      const QString name = a == zant::VIQ && b == zant::PIQ ? QStringLiteral("Verbal IQ-Performance IQ")
                                                  : report.text(where, "GetZantCompositeDifferenceName", {a, b});
      const QString level = report.text(where, "GetZantCompositeDiffSignificanceLevel", {a, b});
      if (level.contains(u'*')) footnote = true;
      table.rows << RowText({{name, 0},
                             {scoreA, 4},
                             {scoreB, 4},
                             {report.text(where, "GetZantCompositeDifference", {a, b}), 4},
                             {level, 4},
                             {report.text(where, "GetZantCompositeDiffFrequency", {a, b}), 6}});
    });
  }
  // Returning here also skips the font reset and both paragraphs.
  if (table.rows.isEmpty()) return;
  report.step(where, [&] { ReportDrawTable(report, table); });
  report.step(where, [&] { ReportResetFont(report.doc); });
  report.step(where, [&] {
    report.doc.printParagraph(QStringLiteral(
        "Individuals from the standardization sample represented by the percentages in the Cumulative Percentage "
        "column received scores that were greater than or equal to the absolute value of the amount shown in the "
        "Difference column."));
  });
  if (footnote) {
    report.step(where, [&] {
      report.doc.printParagraph(QStringLiteral("* significant at the ") + report.text(where, "GetZantOption", {5}) +
                                QStringLiteral(" level"));
    });
  }
}
