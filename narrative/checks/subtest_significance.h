#pragma once

#include <QString>

// Whether a subtest lies significantly apart from the mean of its index's
// subtests: "S" when the absolute difference reaches the slot's critical value
// at the chosen level (.15 when atFifteen, else .05), "NS" when it is smaller
// or the slot has no critical value.
QString SubtestDiffSignificance(int slot, float difference, bool atFifteen);
