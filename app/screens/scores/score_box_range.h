#pragma once

#include <QString>

// The line that a refused entry adds under its message: the subtest, the
// score of the box and the scores it takes, all as the screen's captions give
// them. From the frame "8. Digit Span", the heading "Longest Digits" and the
// row "Forward (0, 2 to 9)": "Digit Span, Longest Digits Forward: valid scores
// are 0, 2 to 9." `heading` and `columnHead` may be null.
QString ScoreBoxRange(const char* frameCaption, const char* heading, const char* rowLabel, const char* columnHead);
