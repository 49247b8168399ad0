#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading one line of a score import file: the comma-separated lines that the
// scoring library's data export writes (60 fields for ZANT-III, 173 for
// MOX-III, every field followed by a comma).

// Whether a line holds nothing but commas and blanks: the empty rows a
// spreadsheet writes after its last row, never a client.
bool HoldsNoFields(const QString& line);

// Splits the line at each delimiter into `count` fields: field j (from 1) is
// the text between the (j - 1)-th and the j-th delimiter, and the text after
// the last one is dropped. Every empty field from field 10 on becomes "-1".
// False when the line holds another number of delimiters than `count`.
bool Parse(const QString& line, QChar delimiter, int count, QStringList* fields);

// The numbers (from 1) of the fields that hold raw scores.
QList<int> ZantScoreFields();
QList<int> MoxScoreFields();

// The number of the first raw-score field that is not a whole number (a
// minus sign allowed: learning slopes and contrasts fall below zero); 0 when
// there is none.
int FirstBadScoreField(const QStringList& fields, const QList<int>& scoreFields);

// The ZANT-III ScoresString of a line: each subtest's raw score in its slot.
// The digit-span total cannot be split into its forward and backward scores,
// so slots 10, 11 and 20 stay empty, as do the slots the line does not hold.
QString ScoreString_ZANT(const QStringList& fields);
// The MOX-III ScoresString of a line: the line holds sums of detail scores,
// from which the detail scores cannot be recovered, so every slot stays empty.
QString ScoreString_MOX(const QStringList& fields);

// A date field (YYYYMMDD) as a date text in the date format (date_formats.h),
// or an age field (YYYMMDD) as an age text
// ("45 years, 3 months, 2 days", zero parts included); the empty text for
// any other field.
QString ImportDateToText(const QString& field, int dateFormat);
