#pragma once

#include <filesystem>

// Makes the case database `target` by running the schema script and then the
// installed-rows script, unless a file of that name exists already: an
// existing database is never touched. The file appears whole or not at all.
// True when the file was made; DbError when a script fails.
bool CreateCaseDatabaseIfMissing(const std::filesystem::path& target, const std::filesystem::path& schemaScript,
                                 const std::filesystem::path& rowsScript);
