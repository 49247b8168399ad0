#pragma once

#include <QString>

// The class of a ZANT-III IQ or index score: "Extremely Low" below 70,
// "Borderline" 70-79, "Low Average" 80-89, "Average" 90-109, "High Average"
// 110-119, "Superior" 120-129, "Very Superior" 130 and above (each bound
// inclusive from below, so 0, a missing score, is "Extremely Low").
QString CompositeClassification(double score);
