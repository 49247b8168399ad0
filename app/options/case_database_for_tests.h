#pragma once

#include <filesystem>
#include <optional>

#include "case_database_builder.h"
#include "database.h"
#include "temp_dir.h"

// A case database as installed (the administrator's rows included), made
// afresh in a temporary folder and opened for the test.
class InstalledCaseDatabase {
 public:
  InstalledCaseDatabase() {
    const std::filesystem::path data = std::filesystem::path(TORVA_SOURCE_DIR) / "data" / "db";
    CreateCaseDatabaseIfMissing(file(), data / "schema.sql", data / "installed_rows.sql");
    db_.emplace(Database::open(file(), OpenMode::Exclusive));
  }

  Database& db() { return *db_; }
  std::filesystem::path file() const { return dir_ / "TORVA.MDB"; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::optional<Database> db_;
};
