#pragma once

#include <QString>

#include <filesystem>
#include <string>

#include "mox_narrative_state.h"
#include "table_recordset.h"

// A directional base rate from a table of the base-rate database: the value
// of the column in the row of the difference ("R" and min(|difference|, 40)).
// A row that is not there, a value that is no whole number or no percentage
// from 0 to 100, or any other failure gives -1 and says in `fault` what is
// wrong.
int GetMoxBaseRate(TableRecordset& table, int difference, const std::string& column, QString* fault);

// Reads the eight directional base rates of the state's index scores. The
// database is opened read only for this and closed again. A base rate that
// cannot be read is -1 (the report says it is not available); a database that
// is missing, empty, unreadable or not one, or that lacks a table, column or
// key index, gives -1 for all eight. The result is then the one message naming
// the database and what is wrong with it, else empty.
QString ReadMoxBaseRates(const std::filesystem::path& database, MoxNarrativeState& state);
