#pragma once

#include <QByteArray>
#include <QString>

// Texts of the score export files.

// An age text of the scoring library ("45 years, 3 months, 2 days") as
// years, months and days digits run together, three, two and two
// ("0450302"); a part the text does not name counts as zero.
QString AgeTextToDigits(const QString& ageText);

// A field as written to an export line: as it stands, or, when it holds a
// comma, a double quote, a CR or an LF, in double quotes with each double
// quote doubled.
QByteArray QuotedField(const QByteArray& field);

// Whether every character of the text has a Latin-1 byte.
bool IsLatin1Text(const QString& text);
