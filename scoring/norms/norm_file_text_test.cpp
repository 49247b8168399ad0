/*
 * Tests ReadNormFileText on real files in a temporary folder: exact bytes, empty files, paths that
 * cannot be opened or read, and the byte limit.
 */
#include "norms/norm_file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/temp_folder.h"
#include "testing/whole_file.h"

namespace {

class NormFileText : public ::testing::Test {
 protected:
  // Writes the bytes under `name` in the test folder and answers the path the reader is given.
  std::string Write(const std::string& name, const std::string& bytes) {
    WriteWholeFile(folder_ / name, bytes);
    return temp_.PathOf(name);
  }

  TempFolder temp_{"norm_file_text"};
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(NormFileText, ReadsEveryByte) {
  // The explicit length keeps the embedded NUL, where a C string would end.
  const std::string bytes("a\0b\r\n\xff", 6);
  std::string text;
  ASSERT_EQ(ReadNormFileText(Write("f.txt", bytes), text), kNormsLoaded);
  EXPECT_EQ(text, bytes);
  ASSERT_EQ(ReadNormFileText(Write("empty.txt", ""), text), kNormsLoaded);
  EXPECT_EQ(text, "");
}

TEST_F(NormFileText, MissingFileOrFolderCannotBeOpened) {
  std::string text = "old";
  EXPECT_EQ(ReadNormFileText((folder_ / "absent.txt").string(), text), kNormFileNotOpened);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ReadNormFileText(folder_.string(), text), kNormFileNotOpened);
  EXPECT_EQ(ReadNormFileText("", text), kNormFileNotOpened);
}

TEST_F(NormFileText, TextBeyondTheLimitIsRefusedAsOutOfMemory) {
  std::string text;
  const std::string path = Write("big.txt", std::string(100, 'x'));
  // The first chunk holds all 100 bytes, and 100 exceeds the 99 left under the limit, so the text
  // is refused; with a limit of 100 it fits exactly.
  EXPECT_EQ(ReadNormFileText(path, text, 99), kNormsOutOfMemory);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ReadNormFileText(path, text, 100), kNormsLoaded);
  // A device that never ends stops at the limit.
  EXPECT_EQ(ReadNormFileText("/dev/zero", text, 1 << 20), kNormsOutOfMemory);
}

}  // namespace
