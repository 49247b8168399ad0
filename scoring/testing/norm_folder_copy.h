#pragma once

// A copy of one of the norm folders that the build generates into the program
// folder, in a temporary folder of its own that goes when the test ends. Tests
// remove, damage or replace its files; the generated folder stays as it is.

#include <filesystem>
#include <string>

#include "temp_folder.h"
#include "whole_file.h"

// The program folder's generated norm folder `name` ("zantdata", "moxdata").
inline std::filesystem::path GeneratedNormFolder(const std::string& name) {
  return std::filesystem::path(TORVA_BIN_DIR) / name;
}

class NormFolderCopy {
 public:
  explicit NormFolderCopy(const std::string& name) : temp_(name) {
    std::filesystem::copy(GeneratedNormFolder(name), temp_.path(), std::filesystem::copy_options::recursive);
  }

  const std::filesystem::path& path() const { return temp_.path(); }
  // The folder as the loaders take it: its path ending in the separator.
  std::string LoaderPath() const { return temp_.path().string() + "/"; }

  std::string Read(const std::string& fileName) const { return ReadWholeFile(temp_.path() / fileName); }
  void Write(const std::string& fileName, const std::string& bytes) const {
    WriteWholeFile(temp_.path() / fileName, bytes);
  }

 private:
  TempFolder temp_;
};
