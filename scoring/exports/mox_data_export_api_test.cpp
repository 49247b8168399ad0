/*
 * Tests ExportMoxData through the loaded library. Each export writes one comma-separated line of
 * 173 fields: case details, dates and age, raw, scaled and reference-group texts for the 11
 * primary subtests, then the ability name and score, index and ability-memory texts, and auditory
 * and supplemental scores. The full-case test builds its expected line from the library's own
 * getters, so it checks field order and formatting rather than the scores. Tests without loaded
 * norms use the start-up case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data_export_test.h"
#include "kestrin_library.h"
#include "mox_case_api.h"

namespace {

using namespace mox_case_api;
namespace fs = std::filesystem;

class MoxDataExportApi : public DataExportTest {
 protected:
  MoxDataExportApi() : DataExportTest("ExportMoxData", "mox_export") {}

  // Exports to a fresh file and returns its fields.
  std::vector<std::string> ExportedFields() {
    // Mode w starts the file over, so exactly one newline means the export wrote a single line.
    const std::string path = PathOf("MOX.DAT");
    EXPECT_EQ(Export(path, "w"), 0);
    const std::string line = ReadAll(path);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.back(), '\n');
    return ExportedLineFields(line);
  }
};

// Start-up values: birth 14 September 1939, test 1 January 1972, age 32 years
// 3 months 18 days, sex 1, ability FSIQ without a score; every other field empty.
const std::string kMoxStartUpLine =
    ",,,,19390914,19720101,0320318,M,,,," + std::string(33, ',') + "FSIQ,," + std::string(127, ',') + "\n";

// The start-up line has 11 leading fields, 33 empty subtest fields, FSIQ with an empty score at 44
// and 45, and then 127 empty fields, for 173 in all. The second export, with mode a, must add an
// identical line after the first.
TEST_F(MoxDataExportApi, LineRightAfterLoad) {
  const std::string path = PathOf("MOX.DAT");
  ASSERT_EQ(Export(path, "w"), 0);
  EXPECT_EQ(ReadAll(path), kMoxStartUpLine);
  ASSERT_EQ(Export(path, "a"), 0);
  EXPECT_EQ(ReadAll(path), kMoxStartUpLine + kMoxStartUpLine);
}

// A complete case: every detail score at about half its maximum.
void SetCompleteCase() {
  // Each detail is set to half its maximum, rounded up: 25 gives 13 and 7 gives 4. The 53 maxima
  // line up with details 0 to 52.
  const int32_t max[53] = {14, 25, 7,  25, 8,  25, 8,  48, 8,  8,  8,  8,  64, 12, 12, 12, 12, 12,
                           12, 21, 16, 16, 40, 16, 14, 25, 7,  25, 8,  30, 48, 8,  24, 64, 12, 24,
                           48, 7,  10, 10, 18, 34, 32, 10, 10, 18, 34, 32, 10, 10, 18, 34, 32};
  for (int32_t detail = 0; detail < 53; ++detail) ASSERT_EQ(SetDetail(detail, (max[detail] + 1) / 2), 1);
  // These 20 raw scores fill the Zant slots that the ability composite is computed from.
  const int raws[20] = {15, 35, 70, 10, 5, 80, 18, 34, 11, 13, 8, 7, 14, 11, 17, 30, 10, 28, 6, 5};
  for (int32_t slot = 0; slot < 20; ++slot) {
    ASSERT_EQ(K32Call<int32_t>("SetZantRawScore", slot, std::to_string(raws[slot]).c_str()), 1);
  }
}

std::string Text(const char* getter, int32_t index) { return K32CallText(getter, index); }

TEST_F(MoxDataExportApi, LineOfAFullCase) {
  LoadGeneratedZantNorms();
  LoadGeneratedMoxNorms();
  // Born 10 March 1960 and tested 20 June 2000, the age field reads 0400310: 40 years, 3 months,
  // 10 days. The start-up case gives 0320318 the same way.
  StartCase();  // born 10 March 1960, tested 20 June 2000
  K32Call("SetCaseFirstName", "Annabel");
  K32Call("SetCaseMiddleInitial", "Q");
  K32Call("SetCaseLastName", "Lee");
  K32Call("SetCaseID", "C-0042");
  K32Call("SetCaseSexValue", int32_t{0});
  K32Call("SetCaseExaminer", "Dr. Rowe");
  K32Call("SetCaseEducation", "12 years");
  K32Call("SetCaseEthnicity", "Other");
  SetCompleteCase();
  // Sex value 0 exports as F, while the start-up sex 1 exports as M.
  std::string expected = "Annabel,Q,Lee,C-0042,19600310,20000620,0400310,F,Dr. Rowe,12 years,Other,";
  for (int32_t subtest = 0; subtest < 11; ++subtest) {
    for (const char* getter : {"GetMoxPrimaryRawScore", "GetMoxPrimaryScaledScore", "GetMoxPrimaryRefGroup"}) {
      const std::string value = Text(getter, subtest);
      EXPECT_NE(value, "") << getter << " " << subtest;
      expected += value + ",";
    }
  }
  // The test expects the ability field to read FSIQ, with the score of composite 2 beside it.
  const std::string fsiq = Text("GetZantCompositeIQIndex", 2);
  ASSERT_NE(fsiq, "");
  expected += "FSIQ," + fsiq + ",";
  for (int32_t index = 0; index < 8; ++index) {
    for (const char* getter : {"GetMoxPrimaryIndex", "GetMoxPrimaryIndexPredMemPred", "GetMoxPrimaryIndexPredMemSigLevel"}) {
      const std::string value = Text(getter, index);
      EXPECT_NE(value, "") << getter << " " << index;
      expected += value + ",";
    }
  }
  // The simple-difference block repeats each index score beside its level, which makes two fields
  // per index against three in the predicted block.
  for (int32_t index = 0; index < 8; ++index) {
    expected += Text("GetMoxPrimaryIndex", index) + "," + Text("GetMoxPrimaryIndexSimpDiffSigLevel", index) + ",";
  }
  for (int32_t score = 0; score < 6; ++score) {
    for (const char* getter : {"GetMoxAuditoryRawScore", "GetMoxAuditoryScaledScore", "GetMoxAuditoryRefGroup"}) {
      const std::string value = Text(getter, score);
      EXPECT_NE(value, "") << getter << " " << score;
      expected += value + ",";
    }
  }
  for (int32_t score = 0; score < 23; ++score) {
    // Supplemental scores 0 and 21 are read through the PR getters, and every other score through
    // the plain ones.
    const bool percentages = score == 0 || score == 21;
    const char* getters[3] = {"GetMoxSupplementalRawScore",
                              percentages ? "GetMoxSupplementalScaledScorePR" : "GetMoxSupplementalScaledScore",
                              percentages ? "GetMoxSupplementalRefGroupPR" : "GetMoxSupplementalRefGroup"};
    for (const char* getter : getters) {
      const std::string value = Text(getter, score);
      EXPECT_NE(value, "") << getter << " " << score;
      EXPECT_NE(value, "NA") << getter << " " << score;
      expected += value + ",";
    }
  }
  const std::string path = PathOf("MOX.DAT");
  ASSERT_EQ(Export(path, "w"), 0);
  EXPECT_EQ(ReadAll(path), expected + "\n");
  // The field count is 11 + 33 + 2 + 24 + 16 + 18 + 69 = 173.
  EXPECT_EQ(ExportedFields().size(), 173u);
}

TEST_F(MoxDataExportApi, AbilityScoreOnlyBesideAnAbilityName) {
  LoadGeneratedZantNorms();
  LoadGeneratedMoxNorms();
  StartCase();
  SetCompleteCase();
  const struct {
    int32_t option;
    std::string name;
    int32_t composite;  // whose score field 46 holds; -1: none
  } cases[] = {{0, "VIQ", 0}, {1, "PIQ", 1}, {2, "FSIQ", 2}, {3, "", -1}, {-1, "", -1}, {7, "", -1}};
  for (const auto& c : cases) {
    SetMoxOption(4, c.option);
    const std::vector<std::string> fields = ExportedFields();
    ASSERT_EQ(fields.size(), 173u);
    EXPECT_EQ(fields[44], c.name) << "option " << c.option;
    EXPECT_EQ(fields[45], c.composite < 0 ? "" : Text("GetZantCompositeIQIndex", c.composite)) << "option " << c.option;
    // Comparing two bools with EXPECT_NE requires the score to be empty exactly when there is no
    // composite.
    EXPECT_NE(fields[45] == "", c.composite >= 0) << "option " << c.option;
    // The index scores stay; the ability-memory texts need an ability.
    EXPECT_NE(fields[46], "");
    EXPECT_EQ(fields[47] == "", c.composite < 0) << "predicted index, option " << c.option;
    EXPECT_EQ(fields[71] == "", c.composite < 0) << "simple-difference level, option " << c.option;
  }
}

TEST_F(MoxDataExportApi, DatesAndAgeWithAMissingPartLeaveTheirFieldEmpty) {
  // With the test month cleared, the birth date stays, but the test date and the age that needs it
  // are both empty.
  K32Call("SetMoxDateOfTestMonth", "");
  std::vector<std::string> fields = ExportedFields();
  ASSERT_EQ(fields.size(), 173u);
  EXPECT_EQ(fields[4], "19390914");
  EXPECT_EQ(fields[5], "") << "test month missing";
  EXPECT_EQ(fields[6], "") << "so is the age";
  // After ResetDemografData the birth date is empty. Setting month 2 then gives 19720201, with the
  // year and day as they were at start-up.
  K32Call("ResetDemografData");
  K32Call("SetMoxDateOfTestMonth", "2");
  fields = ExportedFields();
  EXPECT_EQ(fields[4], "");
  EXPECT_EQ(fields[5], "19720201");
  EXPECT_EQ(fields[6], "");
}

TEST_F(MoxDataExportApi, SeparatorsInsideTextFieldsBecomeBlanks) {
  K32Call("SetCaseFirstName", "Ann, Marie");
  // Each comma, carriage return and line feed becomes one blank. That turns "7\r\n8" into "7  8",
  // and the comma in "Ann, Marie" sits beside an existing space.
  K32Call("SetCaseID", "7\r\n8");
  K32Call("SetCaseExaminer", "Rowe,\nPhD");
  const std::vector<std::string> fields = ExportedFields();
  ASSERT_EQ(fields.size(), 173u);
  EXPECT_EQ(fields[0], "Ann  Marie");
  EXPECT_EQ(fields[3], "7  8");
  EXPECT_EQ(fields[8], "Rowe  PhD");
}

TEST_F(MoxDataExportApi, ModesAndFailures) {
  // Modes w, a, wb and at+ are accepted. Modes r, r+ and wx, an empty mode and a null mode return
  // -1 and leave no file behind.
  const struct {
    std::string name;
    const char* mode;
    int16_t result;
  } cases[] = {
      {"w", "w", 0},         {"a", "a", 0},          {"wb", "wb", 0},  {"at+", "at+", 0},
      {"r", "r", -1},        {"r+", "r+", -1},       {"wx", "wx", -1}, {"empty", "", -1},
      {"null", nullptr, -1},
  };
  for (const auto& c : cases) {
    const std::string path = PathOf("mode_" + c.name);
    EXPECT_EQ(K32Call<int16_t>("ExportMoxData", path.c_str(), c.mode), c.result) << c.name;
    EXPECT_EQ(fs::exists(path), c.result == 0) << c.name << ": a refused mode opens nothing";
  }
  EXPECT_EQ(K32Call<int16_t>("ExportMoxData", static_cast<const char*>(nullptr), "w"), -1);
  // A path inside a missing folder, and a path that names a folder, both fail to open.
  EXPECT_EQ(Export(PathOf("no_such_folder/MOX.DAT"), "w"), -1);
  EXPECT_EQ(Export(folder_.string(), "a"), -1) << "a folder is no file";
  // Opens, but the data cannot be written: the failure shows when the file is flushed and closed.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(Export("/dev/full", "w"), -1);
  }
}

}  // namespace
