#pragma once

#include <QString>

#include <span>
#include <string_view>
#include <vector>

#include "report_table.h"

class ReportContext;
class ScoreSource;

// A table column filled from a library getter: the getter's text for the
// row's arguments, after `leadingBlanks` blanks and followed by `blanks`
// blanks. A missing score leaves only the blanks.
struct ScoreColumn {
  std::string_view getter;
  int blanks = 0;
  int leadingBlanks = 0;
};

// The cells of one row: each column's getter called with `args`. A failing
// getter is warned of and leaves its cell blank.
std::vector<RowCell> ScoreCells(ReportContext& report, const QString& where, std::span<const ScoreColumn> columns,
                                const std::vector<int>& args);

// The same cells read straight from the library: a failing getter throws, for
// writers that stop at their first failure.
std::vector<RowCell> ScoreCells(const ScoreSource& scores, std::span<const ScoreColumn> columns,
                                const std::vector<int>& args);

// A row of a label followed by its score cells.
QString LabelledRow(const QString& label, std::vector<RowCell> cells);

// The header of an interval column by the interval option's text: "95%"
// names the 95 % intervals, anything else the 90 % ones.
QString IntervalHeader(const QString& levelText);
