#pragma once

#include <cstdint>
#include <string>

// The significance text of a difference tested at two levels: "ns" below the
// lenient critical value, the lenient label below the strict one, else the
// strict label. A difference equal to a critical value reaches it. The label
// of the level the user chose (`chosenLevel`: 0 strict, 1 lenient) carries a
// "*"; any other value marks neither. The empty text when the difference or
// either critical value is MISSING.
struct SignificanceLevels {
  const char* strictLabel;   // level 0, e.g. ".05"
  const char* lenientLabel;  // level 1, e.g. ".15"
};

// The levels of the score-pair comparisons of both batteries.
inline constexpr SignificanceLevels kLevels05And15 = {".05", ".15"};

std::string SignificanceLevelText(double difference, double strictCritical, double lenientCritical,
                                  const SignificanceLevels& labels, int32_t chosenLevel);
