/*
 * Tests check the comma-separated line that ExportZantData writes, through the DataExportTest
 * helpers Export, PathOf, ReadAll and ExportedLineFields. Each export writes one line of 60
 * fields. The line holds 11 case fields, the 7 composite scores, and then raw score, scaled score
 * and reference group for each of 14 subtests. The tests cover the line before and after a case is
 * entered, the accepted open modes, failures to open or write, the handling of missing dates, and
 * separators inside text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data_export_test.h"
#include "kestrin_library.h"
#include "zant_case_api.h"

namespace {

using namespace zant_case_api;
namespace fs = std::filesystem;

class ZantDataExportApi : public DataExportTest {
 protected:
  // Passes the export's name and the name of the folder the fixture works in.
  ZantDataExportApi() : DataExportTest("ExportZantData", "zant_export") {}
};

// The line of the start-up values: birth 14 September 1939, test 31 December
// 1960, age 21 years 3 months 17 days, sex 1; every other field empty.
const std::string kZantStartUpLine = ",,,,19390914,19601231,0210317,M,,,," + std::string(49, ',') + "\n";

// With no case started, the line holds the start-up values in kZantStartUpLine.
TEST_F(ZantDataExportApi, LineRightAfterLoad) {
  const std::string path = PathOf("ZANT.DAT");
  ASSERT_EQ(Export(path, "w"), 0);
  EXPECT_EQ(ReadAll(path), kZantStartUpLine);
}

TEST_F(ZantDataExportApi, LineOfAFullCase) {
  LoadGeneratedZantNorms();
  // Born 10 March 1960 and tested 20 June 2000, the age field reads "0400310": three digits of
  // years, then two of months and two of days.
  StartZantCase();  // born 10 March 1960, tested 20 June 2000
  K32Call("SetCaseFirstName", "Annabel");
  K32Call("SetCaseMiddleInitial", "Q");
  K32Call("SetCaseLastName", "Lee");
  K32Call("SetCaseID", "C-0042");
  // Sex value 0 prints "F". The start-up line's value 1 prints "M".
  K32Call("SetCaseSexValue", int32_t{0});
  K32Call("SetCaseExaminer", "Dr. Rowe");
  K32Call("SetCaseEducation", "12 years");
  K32Call("SetCaseEthnicity", "Other");
  // Slots 18 and 19 get 5 and the rest get 9. Slot 20 is not set here, yet its raw field is
  // expected to read "18".
  for (int32_t slot = 0; slot < 20; ++slot) SetRaw(slot, slot == 18 || slot == 19 ? 5 : 9);

  const std::string path = PathOf("ZANT.DAT");
  ASSERT_EQ(Export(path, "w"), 0);
  std::string expected = "Annabel,Q,Lee,C-0042,19600310,20000620,0400310,F,Dr. Rowe,12 years,Other,";
  for (int32_t composite = 0; composite < 7; ++composite) {
    const std::string score = K32CallText("GetZantCompositeIQIndex", composite);
    EXPECT_NE(score, "") << composite;
    expected += score + ",";
  }
  // The order of this list is the order of the subtest triplets in the line, not the slot order.
  for (int32_t slot : {0, 1, 2, 6, 7, 8, 9, 20, 12, 13, 14, 15, 16, 17}) {
    const std::string scaled = K32CallText("GetZantScaledScore", slot);
    const std::string reference = K32CallText("GetZantRefGroup", slot);
    EXPECT_NE(scaled, "") << slot;
    EXPECT_NE(reference, "") << slot;
    expected += (slot == 20 ? "18" : "9") + std::string(",") + scaled + "," + reference + ",";
  }
  EXPECT_EQ(ReadAll(path), expected + "\n");
}

TEST_F(ZantDataExportApi, AppendAddsLinesAndWriteReplaces) {
  const std::string path = PathOf("ZANT.DAT");
  // "a" adds a line to what the file holds, and "w" replaces its contents.
  ASSERT_EQ(Export(path, "a"), 0);
  ASSERT_EQ(Export(path, "a"), 0);
  EXPECT_EQ(ReadAll(path), kZantStartUpLine + kZantStartUpLine);
  ASSERT_EQ(Export(path, "w"), 0);
  EXPECT_EQ(ReadAll(path), kZantStartUpLine);
}

TEST_F(ZantDataExportApi, OnlyWriteAndAppendModes) {
  const struct {
    const char* mode;
    int16_t result;
  } cases[] = {{"w", 0}, {"a", 0}, {"wb", 0}, {"at+", 0}, {"r", -1}, {"r+", -1}, {"wx", -1}, {"", -1}};
  for (const auto& c : cases) {
    const std::string path = PathOf(std::string("mode_") + std::to_string(&c - cases));
    EXPECT_EQ(Export(path, c.mode), c.result) << "'" << c.mode << "'";
    EXPECT_EQ(fs::exists(path), c.result == 0) << "'" << c.mode << "': a refused mode opens nothing";
  }
  // A null mode or a null path returns -1, and the null-mode path is never created.
  EXPECT_EQ(K32Call<int16_t>("ExportZantData", PathOf("null_mode").c_str(), static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(K32Call<int16_t>("ExportZantData", static_cast<const char*>(nullptr), "w"), -1);
  EXPECT_FALSE(fs::exists(PathOf("null_mode")));
}

TEST_F(ZantDataExportApi, FailuresAreReported) {
  // A missing folder is not created, and a folder or an empty path cannot be opened as the file.
  EXPECT_EQ(Export(PathOf("no_such_folder/ZANT.DAT"), "w"), -1);
  EXPECT_FALSE(fs::exists(PathOf("no_such_folder")));
  EXPECT_EQ(Export(folder_.string(), "a"), -1) << "a folder is no file";
  EXPECT_EQ(Export("", "w"), -1);
  // Read-only for every user, root included.
  if (fs::exists("/proc/sys/kernel/osrelease")) {
    EXPECT_EQ(Export("/proc/sys/kernel/osrelease", "a"), -1);
  }
  // Opens, but the data cannot be written: the failure shows when the file is flushed and closed.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(Export("/dev/full", "w"), -1);
  }
}

TEST_F(ZantDataExportApi, ReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  fs::create_directory(PathOf("locked"));
  // Dropping write permission on the folder makes creating the file fail. Full permissions are
  // restored afterwards so the folder is writable again.
  fs::permissions(PathOf("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(Export(PathOf("locked/ZANT.DAT"), "w"), -1);
  fs::permissions(PathOf("locked"), fs::perms::owner_all);
}

TEST_F(ZantDataExportApi, DatesAndAgeWithAMissingPartLeaveTheirFieldEmpty) {
  const std::string path = PathOf("ZANT.DAT");
  // An empty test day leaves the test date empty, and the age with it, while the birth date still
  // prints.
  K32Call("SetZantDateOfTestDay", "");
  ASSERT_EQ(Export(path, "w"), 0);
  std::vector<std::string> fields = ExportedLineFields(ReadAll(path));
  ASSERT_EQ(fields.size(), 60u);
  EXPECT_EQ(fields[4], "19390914");
  EXPECT_EQ(fields[5], "") << "test day missing";
  EXPECT_EQ(fields[6], "") << "so is the age";

  // A test before the birth leaves only the years of the age missing.
  K32Call("SetZantDateOfTestDay", "31");
  // A test year of 1930 lies before the 1939 birth, so the test date prints but the age stays
  // empty.
  K32Call("SetZantDateOfTestYear", "1930");
  ASSERT_EQ(Export(path, "w"), 0);
  fields = ExportedLineFields(ReadAll(path));
  EXPECT_EQ(fields[5], "19301231");
  EXPECT_EQ(fields[6], "");

  // Parts are printed from their 16-bit values, zero-padded.
  K32Call("ResetDemografData");
  // Each part is printed from its 16-bit value, padded to 4, 2 and 2 digits: 801 becomes "0801", 2
  // becomes "02", and -3 prints as "-3". No age is given for that date.
  K32Call("SetCaseDateOfBirthYear", "801");
  K32Call("SetCaseDateOfBirthMonth", "2");
  K32Call("SetCaseDateOfBirthDay", "-3");
  ASSERT_EQ(Export(path, "w"), 0);
  fields = ExportedLineFields(ReadAll(path));
  EXPECT_EQ(fields[4], "080102-3");
  EXPECT_EQ(fields[6], "") << "an invalid birth date has no age";
}

TEST_F(ZantDataExportApi, SeparatorsInsideTextFieldsBecomeBlanks) {
  // Each comma, CR or LF becomes one blank, so "\r\n" turns into two blanks. The line then has
  // exactly one newline and still 60 fields.
  K32Call("SetCaseFirstName", "Ann, Marie");
  K32Call("SetCaseLastName", "Lee\r\nSmith");
  K32Call("SetCaseEducation", "BA,MA");
  K32Call("SetCaseEthnicity", "a\nb");
  const std::string path = PathOf("ZANT.DAT");
  ASSERT_EQ(Export(path, "w"), 0);
  const std::string text = ReadAll(path);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 0);
  const std::vector<std::string> fields = ExportedLineFields(text);
  ASSERT_EQ(fields.size(), 60u);
  EXPECT_EQ(fields[0], "Ann  Marie");
  EXPECT_EQ(fields[2], "Lee  Smith");
  EXPECT_EQ(fields[9], "BA MA");
  EXPECT_EQ(fields[10], "a b");
  // Sex is not set in this test and keeps its start-up "M".
  EXPECT_EQ(fields[7], "M");
}

}  // namespace
