/*
 * Writes the check mark into row ScoreBand(score) - 1 of the given column.
 */
#include "score_band_chart.h"

#include "mox_rule.h"

void MarkScoreBand(std::int16_t score, ScoreBandChart& chart, int column) {
  chart.cells[ScoreBand(score) - 1][column] = kScoreBandMark;
}
