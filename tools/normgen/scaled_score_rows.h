#pragma once

#include <vector>

#include "norm_model.h"
#include "norms/norm_rows.h"

// A raw-to-scaled table by point 3 of the model: one row a raw score from the
// model's smallest to its largest, with the scaled score at each AgeGroup and
// that of the reference group.
void FillScaledScoreRows(const norm_model::RawScoreModel& model, std::vector<ScaledScoreRow>& rows);
