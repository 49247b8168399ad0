#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The Client report's chart: seven score bands (rows 1 below 70, 2 70-79,
// 3 80-89, 4 90-109, 5 110-119, 6 120-129, 7 130 and above) by up to three
// scores (columns), each cell empty or the mark.
struct ScoreBandChart {
  std::array<std::array<QString, 3>, 7> cells;  // [row - 1][column]
  const QString& cell(int row, int column) const { return cells[row - 1][column]; }
};

// The mark of a score's band: a check mark, which the report fonts draw.
inline const QString kScoreBandMark = QStringLiteral("\u221A");

// Puts the mark into the cell of the score's band in the column (0-based);
// nothing else of the chart changes.
void MarkScoreBand(std::int16_t score, ScoreBandChart& chart, int column);
