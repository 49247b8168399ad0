/*
 * Checks the MOX-III loader from end to end: the step order and file names, a full load of the
 * generated folder, the partial store a failing step leaves behind, the replacement and release of
 * the store, and the code each kind of damaged file gives. The fixture works on a copy of the
 * generated folder, so a test may delete or overwrite files, and it unloads in TearDown. The last
 * test calls the reader directly on mutated text with a fresh MoxNorms each round, so no file or
 * global store is involved.
 */
#include "mox/norms/mox_norm_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "mox/norms/mox_norm_lookups.h"
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"
#include "state/library_state.h"
#include "testing/byte_mutation.h"
#include "testing/norm_folder_copy.h"

namespace {

namespace fs = std::filesystem;

// The folder the build fills with the synthetic norm files.
const fs::path kGeneratedMoxFolder = GeneratedNormFolder("moxdata");

// Counts lines with NormTextCursor rather than by newline characters, so the eight-line threshold
// below is measured the way the cursor splits the text.
int CountLines(std::string_view text) {
  NormTextCursor cursor(text);
  int count = 0;
  while (cursor.NextLine()) ++count;
  return count;
}

TEST(MoxNormSteps, SixtyNineStepsInTheirOrder) {
  // By step number from 1; "" for the two steps without a file.
  const char* const expected[kMoxNormStepCount] = {
      "LMITS.TXT",   "FACETS.TXT",   "VPALRN.TXT",  "FPCI14.TXT",  "",           "SPTS.TXT",     "LMDTS.TXT",
      "FC2TS.TXT",   "VPA2CTS.TXT",  "FPCD14.TXT",  "LMDVPA.TXT",  "LMI1TS.TXT", "LMLSLP.TXT",   "VPAATS.TXT",
      "VPALSP.TXT",  "LMPR.TXT",     "VPAPR.TXT",   "INFOTS.TXT",  "LMIGU.TXT",  "WLA1TS.TXT",   "WLLRNTS.TXT",
      "WLLSP.TXT",   "WLPRO.TXT",    "WLRETRO.TXT", "VRIAETS.TXT", "SPNFTS.TXT", "SPNBTS.TXT",   "S18WTS.TXT",
      "",            "LMDGU.TXT",    "FACEPR.TXT",  "FPCPR.TXT",   "WL2TS.TXT",  "WL2RCGTS.TXT", "WLPR.TXT",
      "VRDAETS.TXT", "VR2RTOT.TXT",  "VRCPAETS.TXT", "VRDSCTS.TXT", "VRPR.TXT",  "AUDIMM.TXT",   "VISIMM.TXT",
      "IMM.TXT",     "AUDDEL.TXT",   "VISDEL.TXT",  "DELREC.TXT",  "GMI.TXT",    "WMI.TXT",      "PROCCOMP.TXT",
      "TAB_F1.TXT",  "TAB_F2.TXT",   "TAB_F3.TXT",  "TAB_F4.TXT",  "TAB_B1.TXT", "TAB_B2.TXT",   "TAB_B3.TXT",
      "TAB_B4.TXT",  "TAB_B5.TXT",   "TAB_B6.TXT",  "TAB_C1.TXT",  "TAB_C2.TXT", "TAB_C3.TXT",   "TAB_B7.TXT",
      "TAB_B8.TXT",  "TAB_B9.TXT",   "TAB_C4.TXT",  "TAB_C5.TXT",  "TAB_C6.TXT", "TM3_5.TXT",
  };
  // Step i + 1 sits at index i; the message gives the step number from 1, as the expected list
  // counts them.
  for (int32_t i = 0; i < kMoxNormStepCount; ++i) {
    EXPECT_EQ(MoxNormStepFileName(kMoxNormSteps[i]), expected[i]) << "step " << i + 1;
  }
}

// A copy of the generated folder that a test may damage.
class MoxNormLoader : public ::testing::Test {
 protected:
  // Later tests read the same global state, so every test's store is released here.
  void TearDown() override { UnloadMoxNorms(); }

  // Loads through LoaderPath and not path(), because the loader appends each file name to the
  // folder as it stands, and the bare path fails at the first file, as the separator test shows.
  NormLoadResult Load() { return LoadMoxNorms(copy_.LoaderPath().c_str()); }

  NormFolderCopy copy_{"moxdata"};
  // Members are built in declaration order, so folder_ binds to the path of a copy_ that already
  // exists; swapping these two members would break that.
  const fs::path& folder_ = copy_.path();
};

TEST_F(MoxNormLoader, GeneratedFolderLoadsEveryTable) {
  // Reads the untouched generated folder directly and appends the separator by hand.
  ASSERT_EQ(LoadMoxNorms((kGeneratedMoxFolder.string() + "/").c_str()), kNormsLoaded);
  // One cell of each table, the first and the last of each vocabulary.
  EXPECT_NE(LookupMoxPrimaryScaledScore(0, 40, 0), MISSING);
  EXPECT_NE(LookupMoxPrimaryRefScore(10, 54), MISSING);
  EXPECT_NE(LookupMoxAuditoryScaledScore(1, -25, 12), MISSING);
  EXPECT_NE(LookupMoxAuditoryScaledScore(5, 100, 0), MISSING);
  EXPECT_NE(LookupMoxSupplementalScaledScore(0, 14, 0), MISSING);
  EXPECT_NE(LookupMoxSupplementalScaledScore(6, -12, 0), MISSING);
  EXPECT_NE(LookupMoxSupplementalRefScore(21, 7), MISSING);
  EXPECT_NE(LookupMoxSupplementalRefScore(22, 100), MISSING);
  EXPECT_NE(LookupMoxIndexScore(0, 20), MISSING);
  EXPECT_NE(LookupMoxIndexScore(7, 38), MISSING);
  EXPECT_NE(LookupMoxCompositePercentile(0, 20), MISSING);
  EXPECT_NE(LookupMoxCompositePercentile(3, 19), MISSING);
  EXPECT_NE(LookupMoxIndexPairSig(7, 12, 0), MISSING_DOUBLE);
  EXPECT_NE(LookupMoxIndexDiffFreq(7, 40), MISSING_DOUBLE);
  EXPECT_NE(LookupMoxPrimaryPairSig(0, 10, 0), MISSING_DOUBLE);
  EXPECT_NE(LookupMoxSubtestPairSig(0, 23, 1), MISSING_DOUBLE);
  // Checks every ability at a high corner and a low corner of its predicted-index and
  // ability-memory tables, so an ability left unfilled shows up.
  for (int32_t ability = 0; ability < kMoxAbilityCount; ++ability) {
    EXPECT_NE(LookupMoxPredictedIndexAt(ability, 7, 155), MISSING);
    EXPECT_NE(LookupMoxAbilityMemorySig(ability, 7, 12, 0, 1), MISSING_DOUBLE);
    EXPECT_NE(LookupMoxAbilityMemorySig(ability, 0, 0, 1, 0), MISSING_DOUBLE);
    EXPECT_NE(LookupMoxAbilityMemoryCut(ability, 7, 8, 1), MISSING);
    EXPECT_NE(LookupMoxAbilityMemoryCut(ability, 0, 0, 0), MISSING);
  }
  EXPECT_NE(LookupMoxPrimarySem(10, 12), MISSING_DOUBLE);
  EXPECT_NE(LookupMoxIndexSem(7, 12), MISSING_DOUBLE);
}

TEST_F(MoxNormLoader, FolderWithoutItsSeparatorFailsAtTheFirstFile) {
  // Without the separator, the first file name is glued onto the folder's last component, so step
  // 1 cannot open its file and not even the first table is filled.
  EXPECT_EQ(LoadMoxNorms(folder_.string().c_str()), kNormFileNotOpened);
  EXPECT_EQ(LookupMoxPrimaryScaledScore(0, 40, 0), MISSING);
}

TEST_F(MoxNormLoader, MissingFileStopsTheLoadAtItsStep) {
  // TAB_F3.TXT is step 52: steps 1-51 have filled their tables, steps 53-69 have not run.
  fs::remove(folder_ / "TAB_F3.TXT");
  EXPECT_EQ(Load(), kNormFileNotOpened);
  EXPECT_NE(LookupMoxPrimaryScaledScore(0, 40, 0), MISSING);
  EXPECT_NE(LookupMoxIndexPairSig(0, 0, 0), MISSING_DOUBLE) << "step 50";
  EXPECT_NE(LookupMoxIndexDiffFreq(0, 0), MISSING_DOUBLE) << "step 51";
  // Steps 52 and later stay MISSING because the load stops at the failing step, even though their
  // own files are intact.
  EXPECT_EQ(LookupMoxPrimaryPairSig(0, 1, 1), MISSING_DOUBLE) << "step 52";
  EXPECT_EQ(LookupMoxSubtestPairSig(0, 1, 1), MISSING_DOUBLE) << "step 53";
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 0, 100), MISSING) << "step 54";
  EXPECT_EQ(LookupMoxPrimarySem(0, 0), MISSING_DOUBLE) << "step 69";
}

// The second load fails at step 2 (FACETS.TXT). Step 1's table is back, but the index score that
// the first full load had filled is MISSING, so the new store replaced the old one and did not
// merge into it.
TEST_F(MoxNormLoader, NewLoadReplacesTheStoreAndUnloadReleasesIt) {
  ASSERT_EQ(Load(), kNormsLoaded);
  fs::remove(folder_ / "FACETS.TXT");
  EXPECT_EQ(Load(), kNormFileNotOpened);
  EXPECT_NE(LookupMoxPrimaryScaledScore(0, 40, 0), MISSING);
  EXPECT_EQ(LookupMoxIndexScore(0, 20), MISSING) << "the earlier store is gone";
  UnloadMoxNorms();
  EXPECT_EQ(GlobalState().moxNorms, nullptr);
  EXPECT_EQ(LookupMoxPrimaryScaledScore(0, 40, 0), MISSING);
  // A second unload only resets a pointer that is already empty.
  UnloadMoxNorms();
}

// What a copy cut to half its length gives: every kind that needs a fixed
// number of lines fails; the kinds read to the end of the file accept the
// lines they find, unless the line cut short breaks their own rule.
NormLoadResult TruncatedResult(MoxNormFileKind kind) {
  switch (kind) {
    case MoxNormFileKind::kIndexNorms:
    // These two kinds read to the end of the file; for every other kind a half file is malformed.
    case MoxNormFileKind::kPredictedIndexes: return kNormsLoaded;
    default: return kNormFileMalformed;
  }
}

TEST_F(MoxNormLoader, DamagedFilesGiveTheirCodeAndNoCrash) {
  // A fixed seed makes the noise, and so the expected codes, the same on every run.
  std::mt19937 random(20240229);
  for (const MoxNormStep& step : kMoxNormSteps) {
    const std::string name(MoxNormStepFileName(step));
    // The two steps without a file have nothing to damage.
    if (name.empty()) continue;
    const fs::path path = folder_ / name;
    const std::string good = ReadWholeFile(path);
    ASSERT_FALSE(good.empty()) << name;
    std::string noise(good.size(), '\0');
    // The noise is as long as the real file and draws each byte from 0 to 255, so it can hold
    // newlines and NUL bytes.
    for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
    const MoxNormFileKind kind = MoxNormStepFileKind(step);
    // Without a header, any eight lines of noise are eight rows of words that are no numbers.
    const NormLoadResult noiseResult =
        kind == MoxNormFileKind::kDiscriminationPercentages && CountLines(noise) >= 8 ? kNormsLoaded : kNormFileMalformed;
    const struct {
      const char* damage;
      std::string bytes;
      NormLoadResult code;
    } copies[] = {
        {"truncated", good.substr(0, good.size() / 2), TruncatedResult(kind)},
        {"random bytes", noise, noiseResult},
        {"empty", "", kNormFileMalformed},
    };
    // Each damage overwrites the same file in turn, and the loader walks again from step 1.
    for (const auto& copy : copies) {
      WriteWholeFile(path, copy.bytes);
      EXPECT_EQ(Load(), copy.code) << name << " " << copy.damage;
      // LMITS.TXT is step 1, so when it is damaged there is no earlier table to check.
      if (name != "LMITS.TXT") {
        // This primary scaled-score cell comes from step 1, as the replacement test shows when
        // step 2 fails.
        EXPECT_NE(LookupMoxPrimaryScaledScore(0, 40, 0), MISSING) << "the files before stay read";
      }
    }
    // The good file must be restored before the next step, because every load starts at step 1 and
    // would otherwise stop at this damaged file.
    WriteWholeFile(path, good);
  }
}

TEST(MoxNormReadersOnMutatedFiles, AnyBytesGiveACodeAndNoCrash) {
  // Every generated file with bytes overwritten, inserted and removed at random
  // places: the reader answers a code and writes nowhere outside its tables.
  std::mt19937 random(7);
  for (const MoxNormStep& step : kMoxNormSteps) {
    const std::string_view name = MoxNormStepFileName(step);
    if (name.empty()) continue;
    const std::string good = ReadWholeFile(kGeneratedMoxFolder / name);
    for (int round = 0; round < 40; ++round) {
      // The number of mutations cycles from 1 to 8 over the 40 rounds.
      const std::string text = MutateBytes(good, 1 + round % 8, random);
      // A fresh store each round keeps one round's partial writes out of the next round.
      MoxNorms norms;
      const NormLoadResult result = ReadMoxNormText(step, text, norms);
      // Text held in memory cannot fail to open, so only the loaded and malformed codes are
      // accepted.
      EXPECT_TRUE(result == kNormsLoaded || result == kNormFileMalformed) << name << " " << result;
    }
  }
}

}  // namespace
