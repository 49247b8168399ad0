#pragma once

#include <QString>

#include <span>
#include <string_view>
#include <vector>

#include "report_table.h"

class ReportContext;

// A table column filled from a library getter: the getter's text for the
// row's arguments, after `leadingBlanks` blanks and followed by `blanks`
// blanks. A missing score leaves only the blanks.
struct ScoreColumn {
  std::string_view getter;
  int blanks = 0;
  int leadingBlanks = 0;
};

// The cells of one row: each column's getter called with `args`.
std::vector<RowCell> ScoreCells(ReportContext& report, const QString& where, std::span<const ScoreColumn> columns,
                                const std::vector<int>& args);
