#pragma once

#include <filesystem>

// Writes the base-rate database `target` afresh from the schema script and the
// model of base_rate_model.h: both tables, rows "R0" to "R40". The file is
// replaced whole or not at all, so a program reading the old one never sees
// half a database. Throws DbError when the database cannot be written.
void WriteBaseRateDatabase(const std::filesystem::path& schemaScript, const std::filesystem::path& target);
