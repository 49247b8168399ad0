#pragma once

#include <QString>

// A percentile rank as the scoring library writes it ("50", "<1", ">99",
// "<0.1", ">99.9"), in the words a sentence of the report uses. A bound keeps
// its meaning: "<1" is below 1, never 1. The empty text stays empty.

// The rank itself: "50", "below 1", "above 99.9".
QString PercentileRankWords(const QString& rank);

// The rank as a number to compare with a cut-off; a bound gives the middle of
// what lies beyond it ("<1" 0.5, ">99" 99.5), so that it compares on its own
// side of every whole rank. The empty text gives 0.
double PercentileRankNumber(const QString& rank);

// How many people of the norm sample scored at or below the client:
// "about 50 in 100", "fewer than 1 in 100", "more than 99 in 100",
// "fewer than 1 in 1,000", "more than 999 in 1,000".
QString PercentileShareWords(const QString& rank);

// A base rate as the library writes it ("12.3%"), for "found in ... of the
// norm sample": "about 12.3%"; a rate that rounds to 0 is below one unit of
// its last decimal, "less than 0.1%". The empty text stays empty.
QString BaseRateWords(const QString& rate);
