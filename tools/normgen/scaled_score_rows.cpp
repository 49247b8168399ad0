/*
 * Builds one row per raw score of the model, each holding the scaled score the model gives at
 * every age group and for the reference group.
 */
#include "scaled_score_rows.h"

void FillScaledScoreRows(const norm_model::RawScoreModel& model, std::vector<ScaledScoreRow>& rows) {
  rows.assign(static_cast<std::size_t>(model.maxRaw - model.minRaw) + 1, ScaledScoreRow());
  for (int32_t raw = model.minRaw; raw <= model.maxRaw; ++raw) {
    // The row index is raw minus minRaw, so a model that starts at 0 puts raw score i in row i.
    ScaledScoreRow& row = rows[raw - model.minRaw];
    for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
      row.scaled[ageGroup] = norm_model::ScaledScore(model, raw, ageGroup);
    }
    row.reference = norm_model::ScaledScore(model, raw, -1);
  }
}
