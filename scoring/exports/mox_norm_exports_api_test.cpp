/*
 * Tests the raw norm lookups against the norm files in the program folder. Whenever no store is
 * loaded, each lookup returns -999: at first, after an unload, and after a failed load. With the
 * store loaded, the tests check orderings and the -999 results for out-of-range arguments rather
 * than exact values. The first test expects that nothing in the process has loaded the norms yet.
 */
#include <gtest/gtest.h>

#include "kestrin_library.h"

namespace {

// The string literals join, so the macro's folder gets /moxdata/ appended at compile time.
const char* const kMoxFolder = TORVA_BIN_DIR "/moxdata/";

double PrimaryIndexDiff(int32_t pair, int32_t ageGroup, int32_t level) {
  return K32Call<double>("GetMoxNormPrimaryIndexDiff", pair, ageGroup, level);
}
double PrimaryDiffSig(int32_t a, int32_t b, int32_t level) {
  return K32Call<double>("GetMoxNormPrimaryDiffSig", a, b, level);
}
double PredSimpDiffSig(int32_t ability, int32_t index, int32_t ageGroup, int32_t level, int32_t method) {
  return K32Call<double>("GetMoxNormPredSimpDiffSig", ability, index, ageGroup, level, method);
}
int32_t PredSimpDiffPercentage(int32_t ability, int32_t index, int32_t column, int32_t method) {
  return K32Call<int32_t>("GetMoxNormPredSimpDiffPercentage", ability, index, column, method);
}

TEST(MoxNormsApi, BeforeAnyLoadEveryValueIsMissing) {
  EXPECT_EQ(PrimaryIndexDiff(0, 0, 0), -999.0);
  EXPECT_EQ(PrimaryDiffSig(2, 7, 1), -999.0);
  EXPECT_EQ(PredSimpDiffSig(2, 6, 0, 0, 1), -999.0);
  EXPECT_EQ(PredSimpDiffPercentage(2, 6, 0, 1), -999);
}

TEST(MoxNormsApi, ProgramFolderNormsLoadAndAnswer) {
  ASSERT_EQ(K32Call<NormLoadResult>("LoadMoxDataFiles", kMoxFolder), K32_NORMS_LOADED);
  // Loading again replaces the store.
  ASSERT_EQ(K32Call<NormLoadResult>("LoadMoxDataFiles", kMoxFolder), K32_NORMS_LOADED);

  // Either order of a subtest pair reads the same cell; the .05 value is the larger.
  EXPECT_EQ(PrimaryDiffSig(3, 3, 1), -999.0);
  EXPECT_NE(PrimaryDiffSig(2, 7, 1), -999.0);
  EXPECT_EQ(PrimaryDiffSig(7, 2, 1), PrimaryDiffSig(2, 7, 1));
  EXPECT_EQ(PrimaryDiffSig(7, 2, 0), PrimaryDiffSig(2, 7, 0));
  EXPECT_GT(PrimaryDiffSig(2, 7, 0), PrimaryDiffSig(2, 7, 1));
  // Level 2 and subtest 11 fall outside the table.
  EXPECT_EQ(PrimaryDiffSig(2, 7, 2), -999.0);
  EXPECT_EQ(PrimaryDiffSig(2, 11, 1), -999.0);

  EXPECT_GT(PrimaryIndexDiff(0, 0, 0), PrimaryIndexDiff(0, 0, 1));
  EXPECT_GT(PrimaryIndexDiff(0, 0, 1), 0.0);
  // Pair 8, age group 13 and level -1 each fall outside the index-pair table.
  EXPECT_EQ(PrimaryIndexDiff(8, 0, 0), -999.0);
  EXPECT_EQ(PrimaryIndexDiff(0, 13, 0), -999.0);
  EXPECT_EQ(PrimaryIndexDiff(0, 0, -1), -999.0);

  // Level 0 is .01, level 1 .05; the simple difference has the larger critical values.
  EXPECT_GT(PredSimpDiffSig(2, 6, 5, 0, 1), PredSimpDiffSig(2, 6, 5, 1, 1));
  EXPECT_GT(PredSimpDiffSig(2, 6, 5, 1, 0), PredSimpDiffSig(2, 6, 5, 1, 1));
  // Ability 3 has no values here, and level 2 is out of range.
  EXPECT_EQ(PredSimpDiffSig(3, 6, 5, 1, 1), -999.0);
  EXPECT_EQ(PredSimpDiffSig(2, 6, 5, 2, 1), -999.0);

  // Column 0 is the difference only 1 % reach, column 8 the one 25 % reach.
  EXPECT_GT(PredSimpDiffPercentage(2, 6, 0, 1), PredSimpDiffPercentage(2, 6, 8, 1));
  EXPECT_GT(PredSimpDiffPercentage(2, 6, 8, 1), 0);
  EXPECT_EQ(PredSimpDiffPercentage(3, 6, 0, 1), -999);
  // Column 9 lies past the last column, 8.
  EXPECT_EQ(PredSimpDiffPercentage(2, 6, 9, 0), -999);

  K32Call("UnloadMoxDataFiles");
  EXPECT_EQ(PrimaryDiffSig(2, 7, 1), -999.0);
  EXPECT_EQ(PredSimpDiffPercentage(2, 6, 0, 1), -999);
  // A second unload on an empty store is called only to show that it is harmless.
  K32Call("UnloadMoxDataFiles");
}

TEST(MoxNormsApi, MissingFolderFailsAtTheFirstFile) {
  EXPECT_EQ(K32Call<NormLoadResult>("LoadMoxDataFiles", "/nonexistent/moxdata/"), K32_NORM_FILE_NOT_OPENED);
  // A null folder fails the same way as a missing one, and the store stays empty afterwards.
  EXPECT_EQ(K32Call<NormLoadResult>("LoadMoxDataFiles", static_cast<const char*>(nullptr)), K32_NORM_FILE_NOT_OPENED);
  EXPECT_EQ(PrimaryIndexDiff(0, 0, 0), -999.0);
}

}  // namespace
