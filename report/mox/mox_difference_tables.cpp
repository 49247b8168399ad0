// The differences between pairs of primary indexes, and the ability-memory
// differences of each primary index from the ZANT-III IQ score chosen as the
// ability measure, by the predicted and by the simple-difference method.

#include <array>
#include <vector>

#include "ability_memory_source.h"
#include "mox_layout.h"
#include "mox_sections.h"
#include "report_context.h"
#include "report_page.h"
#include "report_table.h"
#include "score_row.h"

namespace {

// The two primary index numbers go to the pair getters as {a, b} in this order, and a's score
// fills the first score column. For example, the AD-ARD pair reads GetMoxPrimaryIndexDiff with
// {mox::AD, mox::ARD}.
struct IndexPair {
  int a;
  int b;
  const char* label;
};

// These are the rows of the primary index difference table, in printed order. A pair is left out
// when either of its two scores is empty.
constexpr IndexPair kIndexPairs[] = {
    {mox::AI, mox::VI, "Auditory Immediate-Visual Immediate"},
    {mox::AI, mox::AD, "Auditory Immediate-Auditory Delayed"},
    {mox::VI, mox::VD, "Visual Immediate-Visual Delayed"},
    {mox::AD, mox::ARD, "Auditory Delayed-Auditory Rec. Delayed"},
    {mox::AD, mox::VD, "Auditory Delayed-Visual Delayed"},
    {mox::IMM, mox::GM, "Immediate Memory-General Memory"},
    {mox::IMM, mox::WM, "Immediate Memory-Working Memory"},
    {mox::GM, mox::WM, "General Memory-Working Memory"},
};

// This note is printed under the primary index difference table only when the table has at least
// one row.
const QString kIndexDifferenceNote = QStringLiteral(
    "Individuals from the standardization sample represented by the percentages in the "
    "Cumulative Percentage column received scores that were greater than or equal to the "
    "absolute value of the amount shown in the Difference column. "
    "In contrast, cumulative percentages reported in the narrative text of the "
    "interpretative report represent the percentage of those individuals in the "
    "standardization sample whose scores were significantly different in a "
    "particular direction. See page 7.9 in the Writer documentation for an "
    "elaborated explanation of bi-directional versus uni-directional cumulative "
    "percentages.");

// The ZANT-III composites that can stand for ability, by MOX-III option 4.
constexpr std::array<const char*, 3> kAbilityNames = {"VIQ", "PIQ", "FSIQ"};

// How an ability-memory table reads and describes one method.
struct AbilityMemoryTableForm {
  // The suffix placed after the getter name in a failure warning, as in "The scoring library
  // failed in <getter>. in ReportMoxAMDiffPredicted".
  QString where;
  QString title;
  QString headerFormat;
  QString bodyFormat;
  // This follows the ability name in the header text, so its column count must match the formats.
  // The predicted form has one "Pred." column more than the simple form.
  QString headerAfterAbility;  // the header after "ZANT-III <ability>"
  AbilityMemoryMethod method;
  QString baseRateNote;
  QString significanceEnd;  // what follows the level in the "*" note
};

// The form is built once, on the first call. Its formats hold seven columns, one more than the
// simple method, because MethodColumns adds a predicted column for this method.
const AbilityMemoryTableForm& PredictedMethod() {
  static const AbilityMemoryTableForm method{
      .where = QStringLiteral(" in ReportMoxAMDiffPredicted"),
      .title = QStringLiteral("Ability-Memory Differences - Predicted Memory Method"),
      .headerFormat = QStringLiteral("<+2640|^+900|^+900|^+900|^+900|^+900|^+1440;"),
      .bodyFormat = QStringLiteral("<+2640|>+900|>+900|>+900|>+900|^+900|>+1440;"),
      .headerAfterAbility = QStringLiteral("|MOX-III Index|Pred.|Diff.|Signif.|Cumulative Percentage;"),
      .method = AbilityMemoryMethod::Predicted,
      .baseRateNote = QStringLiteral(
          "Individuals from the standardization sample represented by the percentages in the "
          "Cumulative Percentage column received MOX-III Index scores that were lower than "
          "their MOX-III Predicted Index scores by the specified amount or more."),
      .significanceEnd = QStringLiteral(" level"),
  };
  return method;
}

// This form differs from the predicted one in significanceEnd. Here the star note ends with a full
// stop, and the tests check for both endings.
const AbilityMemoryTableForm& SimpleMethod() {
  static const AbilityMemoryTableForm method{
      .where = QStringLiteral(" in ReportMoxAMDiffSimple"),
      .title = QStringLiteral("Ability-Memory Differences - Simple Difference Method"),
      .headerFormat = QStringLiteral("<+2640|^+900|^+900|^+900|^+900|^+1440;"),
      .bodyFormat = QStringLiteral("<+2640|>+900|>+900|>+900|^+900|>+1440;"),
      .headerAfterAbility = QStringLiteral("|MOX-III Index|Diff.|Signif.|Cumulative Percentage;"),
      .method = AbilityMemoryMethod::Simple,
      .baseRateNote = QStringLiteral(
          "Individuals from the standardization sample represented by the percentages in the "
          "Cumulative Percentage column received MOX-III Index scores that were lower than "
          "their ZANT-III IQ score by the specified amount or more."),
      .significanceEnd = QStringLiteral(" level."),
  };
  return method;
}

// The columns after the ability and the index score: the method's values as
// the narrative reports read them.
std::vector<ScoreColumn> MethodColumns(AbilityMemoryMethod method) {
  // The getters are chosen by method. The simple method has no predicted getter, and MethodColumns
  // leaves out that column by testing for an empty name.
  const AbilityMemoryGetters& getters = AbilityMemoryGettersOf(method);
  std::vector<ScoreColumn> columns;
  // blanks is the number of spaces padded after a value. Differences and scores get 4 ("12    "),
  // base rates get 6, and the significance cell gets none (".05*").
  if (!getters.predicted.empty()) columns.push_back({.getter = getters.predicted, .blanks = 4});
  columns.push_back({.getter = getters.difference, .blanks = 4});
  columns.push_back({.getter = getters.significance});
  columns.push_back({.getter = getters.baseRate, .blanks = 6});
  return columns;
}

// Nothing without an ability measure (option 4 names none, or its score is
// missing); otherwise a row for each index with a score. The first failure
// stops the table, and what was printed stays.
void AbilityMemoryTable(ReportContext& report, const AbilityMemoryTableForm& method) {
  // The whole table is one step, so the first failing getter ends it. Whatever ReportDrawTable or
  // the note had already printed stays on the page.
  report.step(method.where, [&] {
    const ScoreSource& scores = report.scores();
    const double ability = scores.number("GetMoxOptionValue", {4});
    // Option 4 is an index into kAbilityNames. Values outside 0 to 2, such as 3 or -999, print
    // nothing at all, not even the title. A fraction such as 1.5 passes this check and truncates
    // to 1 (PIQ).
    if (ability < 0 || ability >= static_cast<double>(kAbilityNames.size())) return;
    const int abilityComposite = static_cast<int>(ability);
    // The ability score is read once and repeated in the first cell of every row. An empty score
    // means there is no ability measure, and the table is not printed.
    const QString abilityScore = scores.text("GetZantCompositeIQIndex", {abilityComposite});
    if (abilityScore.isEmpty()) return;

    // With option 4 at 2, the header reads "Primary Indexes|ZANT-III FSIQ" followed by the
    // method's own columns.
    ReportTable table{.headerFormat = method.headerFormat,
                      .bodyFormat = method.bodyFormat,
                      .headerText = QStringLiteral("Primary Indexes|ZANT-III ") +
                                    QLatin1String(kAbilityNames[static_cast<std::size_t>(abilityComposite)]) +
                                    method.headerAfterAbility,
                      .title = method.title};
    const std::vector<ScoreColumn> columns = MethodColumns(method.method);
    // Rows follow the order of kMoxIndexLabels, and each position is the index passed to every
    // getter of its row.
    for (int index = 0; index < static_cast<int>(kMoxIndexLabels.size()); ++index) {
      const QString indexScore = scores.text("GetMoxPrimaryIndex", {index});
      if (indexScore.isEmpty()) continue;
      // Each row holds the ability score, the index score, and then the method's columns, all read
      // with {index}.
      std::vector<RowCell> cells = {{abilityScore, 4}, {indexScore, 4}};
      for (RowCell& cell : ScoreCells(scores, columns, {index})) cells.push_back(std::move(cell));
      table.rows << LabelledRow(QLatin1String(kMoxIndexLabels[static_cast<std::size_t>(index)]), std::move(cells));
    }
    // The table is drawn even when no index had a score. The notes below are printed only when
    // rows exist.
    ReportDrawTable(report, table);
    ReportResetFont(report.doc);
    if (table.rows.isEmpty()) return;
    report.doc.printParagraph(method.baseRateNote);
    // The star note is printed when any row's text contains '*', which a significance cell such as
    // ".01*" supplies. The level shown in the note comes from option 3.
    if (table.rows.join(QString()).contains(u'*')) {
      report.doc.printParagraph(QStringLiteral("* significant at the ") + scores.text("GetMoxOption", {3}) +
                                method.significanceEnd);
    }
  });
}

}  // namespace

// Each pair reads its own cells in its own step. A failing getter here costs one warning and an
// empty cell, and the row is still added.
void ReportMoxPrimaryIndexDifferences(ReportContext& report) {
  const QString where = QStringLiteral(" in ReportMoxPrimaryIndexDifferences");
  ReportTable table{
      .headerFormat = QStringLiteral("<+4140|^+900|^+900|^+900|^+900|^+1440;"),
      .bodyFormat = QStringLiteral("<+4140|>+900|>+900|>+900|^+900|>+1440;"),
      .headerText = QStringLiteral("Indexes|1st  Score|2nd Score|Diff.|Signif.|Cumulative Percentage;"),
      .title = QStringLiteral("Primary Index Differences")};
  // This flag is set once any pair's significance level carries a star. It decides whether the
  // star note is printed.
  bool significant = false;
  for (const IndexPair& pair : kIndexPairs) {
    report.step(where, [&] {
      const QString scoreA = report.text(where, "GetMoxPrimaryIndex", {pair.a});
      const QString scoreB = report.text(where, "GetMoxPrimaryIndex", {pair.b});
      if (scoreA.isEmpty() || scoreB.isEmpty()) return;
      const QString level = report.text(where, "GetMoxPrimaryIndexSigLevel", {pair.a, pair.b});
      significant = significant || level.contains(u'*');
      table.rows << RowText({{QLatin1String(pair.label), 0},
                             {scoreA, 4},
                             {scoreB, 4},
                             {report.text(where, "GetMoxPrimaryIndexDiff", {pair.a, pair.b}), 4},
                             {level, 0},
                             {report.text(where, "GetMoxPrimaryIndexFreq", {pair.a, pair.b}), 6}});
    });
  }
  report.step(where, [&] { ReportDrawTable(report, table); });
  report.step(where, [&] { ReportResetFont(report.doc); });
  // A table without rows gets no notes at all.
  if (table.rows.isEmpty()) return;
  report.step(where, [&] { report.doc.printParagraph(kIndexDifferenceNote); });
  if (significant) {
    report.step(where, [&] {
      // This table takes its significance level from option 2, while the ability-memory tables use
      // option 3.
      report.doc.printParagraph(QStringLiteral("* significant at the ") + report.text(where, "GetMoxOption", {2}) +
                                QStringLiteral(" level"));
    });
  }
}

void ReportMoxAMDiffPredicted(ReportContext& report) { AbilityMemoryTable(report, PredictedMethod()); }

void ReportMoxAMDiffSimple(ReportContext& report) { AbilityMemoryTable(report, SimpleMethod()); }
