// Each subtest against the mean of the subtests: against the overall mean in
// one table, or against the verbal and the performance means in two.

#include <vector>

#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "score_row.h"
#include "zant_layout.h"
#include "zant_sections.h"

namespace {

const QString kMeanTableWhere = QStringLiteral(" in ReportZantSubtestMeanTable");
const QString kTitle = QStringLiteral("Differences Between Subtest and Mean of Subtest Scores");
const QString kHeaderFormat = QStringLiteral("<+2880|^+1080|^+1080|^+1080|^+1080|^+720|^+1440;");
const QString kBodyFormat = QStringLiteral("<+2880|>+1080|>+1080|>+1080|^+1080|^+720|>+1440;");
const QString kColumns = QStringLiteral("|Scaled Score|Mean Score|Diff.|Signif.|S/W|Cumulative Percentage;");

// This order fixes the indices that Rows reads: cell 4 is the significance text and cell 5 is the
// S/W text.
constexpr ScoreColumn kMeanColumns[] = {
    {.getter = "GetZantSubtestName", .leadingBlanks = 2},
    {.getter = "GetZantScaledScore", .blanks = 8},
    {.getter = "GetZantMean", .blanks = 6},
    {.getter = "GetZantDiffMean", .blanks = 5},
    {.getter = "GetZantSigDiffLevel"},
    {.getter = "GetZantStrengthWeakness"},
    {.getter = "GetZantFreq", .blanks = 6},
};

// One table's rows and what its notes need to know.
struct MeanRows {
  QStringList rows;
  bool significant = false;        // a difference is marked significant: footnote
  bool strengthOrWeakness = false;  // an S or W is shown
};

// Builds one row per slot and ORs the two note flags over all rows. A slot with no scaled score
// gets its name and six empty cells and nothing more is fetched for it, so it never sets a flag.
MeanRows Rows(ReportContext& report, const std::vector<int>& subtestSlots) {
  MeanRows result;
  for (int slot : subtestSlots) {
    report.step(kMeanTableWhere, [&] {
      if (report.text(kMeanTableWhere, "GetZantScaledScore", {slot}).isEmpty()) {
        result.rows << QStringLiteral("  ") + report.text(kMeanTableWhere, "GetZantSubtestName", {slot}) +
                           QStringLiteral("| | | | | | ;");
        return;
      }
      std::vector<RowCell> cells = ScoreCells(report, kMeanTableWhere, kMeanColumns, {slot});
      // The replacement keeps the two leading blanks that the name column gets from leadingBlanks.
      if (slot == zant::DigitSymbolCoding) cells[0].text = QStringLiteral("  ") + kDigitSymbolCoding;
      if (cells[4].text.contains(u'*')) result.significant = true;
      if (cells[5].text.contains(u'S') || cells[5].text.contains(u'W')) result.strengthOrWeakness = true;
      result.rows << RowText(cells);
    });
  }
  return result;
}

// marked only decides whether the letters are spelled out: StrengthNote("Verbal Mean", true) gives
// "Difference from Verbal Mean used to determine strengths (S) and weaknesses (W)."
QString StrengthNote(const char* mean, bool marked) {
  return QStringLiteral("Difference from ") + QLatin1String(mean) +
         (marked ? QStringLiteral(" used to determine strengths (S) and weaknesses (W).")
                 : QStringLiteral(" used to determine strengths and weaknesses."));
}

// The scatter of a scale's subtests, when the library has one for it.
void ScatterNote(ReportContext& report, int scale) {
  // Nothing prints when the scatter text is empty or when the table number for the scale is
  // missing. The frequency part alone is dropped when its text is empty, so scatter 6,
  // significance S and frequency 12 give "Scatter = 6 (S, Freq = 12)."
  const QString scatter = report.text(kMeanTableWhere, "GetZantScatter", {scale});
  if (scatter.isEmpty()) return;
  if (report.number(kMeanTableWhere, "GetAverageScoresAndSubtestsTable", {scale}) == kMissingNumber) return;
  const QString frequency = report.text(kMeanTableWhere, "GetZantScatterFreq", {scale});
  report.doc.printParagraph(QStringLiteral("Scatter = ") + scatter + QStringLiteral(" (") +
                            report.text(kMeanTableWhere, "GetZantScatterSig", {scale}) +
                            (frequency.isEmpty() ? QString() : QStringLiteral(", Freq = ") + frequency) +
                            QStringLiteral(")."));
}

// Concatenates the given scales in the order listed, so verbal then performance yields all 14
// slots with the verbal ones first.
std::vector<int> Slots(std::initializer_list<const std::array<int, 7>*> scales) {
  std::vector<int> subtestSlots;
  for (const auto* scale : scales) subtestSlots.insert(subtestSlots.end(), scale->begin(), scale->end());
  return subtestSlots;
}

// The performance table of the two-table form: it keeps its own room and
// repeats the title only when it starts a new page.
void PerformanceTable(ReportContext& report, const MeanRows& rows) {
  printdoc::PrintDocument& doc = report.doc;
  report.step(kMeanTableWhere, [&] {
    // The room request is set only for this check and cleared afterwards, so the value is not left
    // set.
    report.gReportRoomNeeded = 4500;
    if (RoomRunsOut(report, report.gReportRoomNeeded)) {
      doc.newPage();
      ReportTableTitle(doc, kTitle);
    }
    report.gReportRoomNeeded = 0;
  });
  report.step(kMeanTableWhere, [&] { doc.printParagraph(QString()); });
  DrawRuledRows(report,
                {.headerFormat = kHeaderFormat,
                 .bodyFormat = kBodyFormat,
                 .headerText = QStringLiteral("Performance Subtests") + kColumns,
                 .rows = rows.rows},
                20, kMeanTableWhere);
}

}  // namespace

// With the zantStrengthWeakness option at 0, all 14 subtests go into one table against the overall
// mean. Otherwise a verbal table is followed by a performance table, each with its own strength
// note, scatter note (scale 0, then scale 1) and significance footnote. The footnote level comes
// from option 6 and is fetched once for both tables.
void ReportZantSubtestMeanTable(ReportContext& report) {
  printdoc::PrintDocument& doc = report.doc;
  const bool overall = report.options().zantStrengthWeakness == 0;
  const QString level = report.text(kMeanTableWhere, "GetZantOption", {6});

  const MeanRows first = Rows(report, overall ? Slots({&kVerbalSlots, &kPerformanceSlots}) : Slots({&kVerbalSlots}));
  // Only the two-table form asks for room before the verbal table.
  if (!overall) report.gReportRoomNeeded = 4860;
  report.step(kMeanTableWhere, [&] {
    ReportDrawTable(report, {.headerFormat = kHeaderFormat,
                             .bodyFormat = kBodyFormat,
                             .headerText = (overall ? QStringLiteral("Subtests") : QStringLiteral("Verbal Subtests")) +
                                           kColumns,
                             .title = kTitle,
                             .rows = first.rows});
  });
  report.step(kMeanTableWhere, [&] {
    doc.printParagraph(StrengthNote(overall ? "Overall Mean" : "Verbal Mean", first.strengthOrWeakness));
  });
  if (!overall) report.step(kMeanTableWhere, [&] { ScatterNote(report, 0); });
  // Printed only when some row's significance cell held a *.
  if (first.significant) {
    report.step(kMeanTableWhere, [&] {
      doc.printParagraph(QStringLiteral("* significant at the ") + level + QStringLiteral(" level. "));
    });
  }

  if (!overall) {
    // The performance rows are fetched only after all the verbal notes have printed.
    const MeanRows second = Rows(report, Slots({&kPerformanceSlots}));
    PerformanceTable(report, second);
    report.step(kMeanTableWhere,
                [&] { doc.printParagraph(StrengthNote("Performance Mean", second.strengthOrWeakness)); });
    report.step(kMeanTableWhere, [&] { ScatterNote(report, 1); });
    if (second.significant) {
      report.step(kMeanTableWhere, [&] {
        doc.printParagraph(QStringLiteral("* significant at the ") + level + QStringLiteral(" level."));
      });
    }
  }
  report.step(kMeanTableWhere, [&] { ReportResetFont(doc); });
}
