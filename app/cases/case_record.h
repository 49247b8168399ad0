#pragma once

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class Database;

// The tables that hold one row of every stored case, created with the case.
inline constexpr std::array<const char*, 5> kCaseTables = {"tblCaseData", "tblExaminer", "tblOptions",
                                                           "tblZantRawScores", "tblMoxRawScores"};

// The id of the next stored case: the largest id stored in any case table + 1
// (1 when there is none); nullopt when that would reach the new-case id 32000.
std::optional<std::int16_t> NextCaseID(Database& db);

// The case tables (of kCaseTables) that have no row of the case.
QStringList MissingCaseRows(Database& db, std::int16_t caseId);

// Stores the new case in hand: its rows of the five case tables, from the
// scoring library, the demographics screen's birth date and the option values
// in force, in one transaction. On success gCaseID holds the new id. On any
// failure nothing is stored, gCaseID stays the new-case id, the user is told
// and the answer is false.
bool CreateDatabaseCaseRecord();
