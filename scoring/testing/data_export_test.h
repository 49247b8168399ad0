#pragma once

// The fixture of the data-export tests: a temporary folder to export into,
// the battery's export called by name, and the fields of an exported line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kestrin_library.h"
#include "temp_folder.h"
#include "whole_file.h"

class DataExportTest : public ::testing::Test {
 protected:
  // `exportName` is the battery's export ("ExportZantData", "ExportMoxData").
  DataExportTest(const char* exportName, const std::string& folderPrefix)
      : exportName_(exportName), temp_(folderPrefix) {}

  std::string PathOf(const std::string& name) const { return temp_.PathOf(name); }
  static std::string ReadAll(const std::string& path) { return ReadWholeFile(path); }
  int16_t Export(const std::string& path, const char* mode) const {
    return K32Call<int16_t>(exportName_, path.c_str(), mode);
  }

  const char* const exportName_;
  TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.path();
};

// The fields of an exported line, without the comma after the last one and the
// line feed; every field ends with a comma.
inline std::vector<std::string> ExportedLineFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else if (c != '\n') {
      field += c;
    }
  }
  EXPECT_EQ(field, "") << "every field ends with a comma";
  return fields;
}
