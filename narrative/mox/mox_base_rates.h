#pragma once

#include <filesystem>
#include <string>

#include "mox_narrative_state.h"
#include "prompter.h"
#include "table_recordset.h"

// A directional base rate from a table of the base-rate database: the value
// of the column in the row of the difference ("R" and min(|difference|, 40)).
// A row that is not there, or any other failure, shows "Error: <what> (MOX
// base rate)" and gives -1.
int GetMoxBaseRate(TableRecordset& table, int difference, const std::string& column, Prompter& prompter);

// Reads the eight directional base rates of the state's index scores. The
// database is opened read only for this and closed again; a missing or
// damaged database throws DbError naming the file.
void ReadMoxBaseRates(const std::filesystem::path& database, MoxNarrativeState& state, Prompter& prompter);
