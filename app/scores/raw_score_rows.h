#pragma once

#include "kestrin32.h"

class TableRecordset;

// Fill TestDate, the age field and ScoresString of a row of tblZantRawScores
// or tblMoxRawScores that is being added or edited, from the scoring library
// and the demographics screen's date box: the date as the box shows it when
// the library finds it valid, else the empty mask of the date format in force.
void ZantFillDatabaseFields(TableRecordset& row);
void MoxFillDatabaseFields(TableRecordset& row);

// The number of raw-score slots stored per battery.
inline constexpr int kZantScoreSlots = K32_ZANT_SLOT_DIGIT_SPAN_TOTAL + 1;
inline constexpr int kMoxScoreSlots = 53;

class QString;

// Rewrites the case's row of the battery from the scoring library, for a
// stored case whose date of testing the library finds valid; otherwise writes
// nothing. False (the user has been told) when the case has no row; DbError
// when the row could not be written.
bool ZantUpdateDatabaseRawScores();
bool MoxUpdateDatabaseRawScores();

// Writes the TestDate of both raw-score rows of the stored case; nothing for a
// new case. DbError when they could not be written or a row is missing.
void UpdateZantAndMoxTestDates(const QString& zantDateText, const QString& moxDateText);

// Whether the library holds any ZANT-III raw score (slots 0 to 20), or any
// MOX-III detail score (0 to 52).
bool AnyZantScoreEntered();
bool AnyMoxScoreEntered();
