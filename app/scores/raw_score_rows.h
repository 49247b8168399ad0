#pragma once

class TableRecordset;

// Fill TestDate, the age field and ScoresString of a row of tblZantRawScores
// or tblMoxRawScores that is being added or edited, from the scoring library
// and the demographics screen's date box: the date as the box shows it when
// the library finds it valid, else the empty mask of the date format in force.
void ZantFillDatabaseFields(TableRecordset& row);
void MoxFillDatabaseFields(TableRecordset& row);

// The number of raw-score slots stored per battery.
inline constexpr int kZantScoreSlots = 21;
inline constexpr int kMoxScoreSlots = 53;
