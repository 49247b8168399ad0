#pragma once

#include <filesystem>
#include <functional>

class Database;

// Makes a new database file beside `target` (named after it, with
// ".building-" and the process id), fills it in one transaction and closes
// it, so that the caller can then put it in the target's place in one step
// and no reader ever sees half a database. On any failure the new file is
// removed and the failure thrown on. Returns the new file's path.
std::filesystem::path BuildDatabaseBeside(const std::filesystem::path& target,
                                          const std::function<void(Database&)>& fill);

// Makes the database `target` afresh with BuildDatabaseBeside and puts it in
// the target's place in one step, replacing any older file. On any failure
// the target stays as it was and no new file is left.
void ReplaceDatabaseFile(const std::filesystem::path& target, const std::function<void(Database&)>& fill);
