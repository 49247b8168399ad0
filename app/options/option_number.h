#pragma once

#include <QStringView>

#include <cstdint>

// The numeric value of a text as an option value: its leading number (leading
// blanks, an optional sign, digits with an optional fraction and exponent; no
// number gives 0), rounded to the nearest whole number, halves away from zero.
// A value outside the 16-bit range fits no option and gives 0. The locale
// plays no part: "." is the only decimal point.
std::int16_t OptionNumber(QStringView text);
