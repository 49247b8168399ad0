#include "case_database_builder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "database.h"
#include "database_file_builder.h"
#include "db_error.h"

bool CreateCaseDatabaseIfMissing(const std::filesystem::path& target, const std::filesystem::path& schemaScript,
                                 const std::filesystem::path& rowsScript) {
  if (std::filesystem::exists(target)) return false;

  const std::filesystem::path building = BuildDatabaseBeside(target, [&](Database& db) {
    db.runScriptFile(schemaScript);
    db.runScriptFile(rowsScript);
  });
  // Client data: the file is for its owner only from the moment it has its name
  // (should this fail, the program still sets the mode at start-up).
  std::error_code modeError;
  std::filesystem::permissions(building, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               modeError);
  // link() refuses to replace a file, so a database that appeared meanwhile is kept.
  bool made = link(building.c_str(), target.c_str()) == 0;
  int linkError = errno;
  std::filesystem::remove(building);
  if (!made && linkError != EEXIST) {
    throw DbError("The database " + target.string() + " could not be made: " + std::strerror(linkError));
  }
  return made;
}
