#pragma once

#include <filesystem>
#include <fstream>

#include "case_database_builder.h"
#include "temp_dir.h"

// A program folder of its own in a temporary folder: links to everything the
// build assembled in the program folder, and a fresh case database as installed.
class ProgramFolder {
 public:
  ProgramFolder() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(TORVA_BIN_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name == "TORVA.MDB" || name == "TORVA.lock" || name == "torva") continue;
      fs::create_symlink(entry.path(), dir_ / name);
    }
    const fs::path data = fs::path(TORVA_SOURCE_DIR) / "data" / "db";
    CreateCaseDatabaseIfMissing(database(), data / "schema.sql", data / "installed_rows.sql");
  }

  QString path() const { return QString::fromStdString(dir_.path().string()); }
  std::filesystem::path database() const { return dir_ / "TORVA.MDB"; }
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }

  void overwrite(const std::string& name, const std::string& content) {
    std::filesystem::remove(file(name));
    std::ofstream(file(name), std::ios::binary) << content;
  }

 private:
  TempDir dir_;
};
