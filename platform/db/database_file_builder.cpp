/*
 * Builds a database under a temporary name beside the target in one transaction, and
 * ReplaceDatabaseFile then renames it over the target, removing the temporary file when any step
 * fails.
 */
#include "database_file_builder.h"

#include <unistd.h>

#include <string>

#include "database.h"

std::filesystem::path BuildDatabaseBeside(const std::filesystem::path& target,
                                          const std::function<void(Database&)>& fill) {
  std::filesystem::path building = target;
  building += ".building-" + std::to_string(getpid());
  std::filesystem::remove(building);
  try {
    // Scoped inside the try so the connection is closed before the path is returned and renamed.
    Database db = Database::open(building, OpenMode::Create);
    Transaction transaction(db);
    fill(db);
    transaction.commit();
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(building, ignored);
    throw;
  }
  return building;
}

void ReplaceDatabaseFile(const std::filesystem::path& target, const std::function<void(Database&)>& fill) {
  const std::filesystem::path building = BuildDatabaseBeside(target, fill);
  try {
    std::filesystem::rename(building, target);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(building, ignored);
    throw;
  }
}
