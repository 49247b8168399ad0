/*
 * Tests the loader end to end on a copy of the generated norm folder. It covers a full load, the
 * trailing-separator rule, stopping at the first failing file while earlier tables are kept, and
 * replacing and releasing the store. It also checks that damaged or mutated files give a code
 * without a crash. Each fixture test works on its own copy and unloads in TearDown.
 */
#include "zant/norms/zant_norm_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "state/library_state.h"
#include "testing/byte_mutation.h"
#include "testing/norm_folder_copy.h"
#include "zant/norms/zant_norm_files.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant/norms/zant_norm_readers.h"

namespace {

namespace fs = std::filesystem;

// The folder the build fills with the synthetic norm files.
const fs::path kGeneratedZantFolder = GeneratedNormFolder("zantdata");

// A copy of the generated folder that a test may damage.
class ZantNormLoader : public ::testing::Test {
 protected:
  // Unloading after each test keeps one test's store from answering the lookups of the next.
  void TearDown() override { UnloadZantNorms(); }

  // Uses LoaderPath, the form the loader accepts; the plain folder_ path lacks the trailing
  // separator and fails, as a test below shows.
  NormLoadResult Load() { return LoadZantNorms(copy_.LoaderPath().c_str()); }

  NormFolderCopy copy_{"zantdata"};
  // Declared after copy_, so copy_ is built first and the reference is valid for the fixture's
  // life.
  const fs::path& folder_ = copy_.path();
};

TEST_F(ZantNormLoader, GeneratedFolderLoadsEveryTable) {
  ASSERT_EQ(LoadZantNorms((kGeneratedZantFolder.string() + "/").c_str()), kNormsLoaded);
  // One cell from the table of each kind of file.
  EXPECT_NE(LookupZantScaledScore(kZantSlotAR, 10, 0), MISSING);
  EXPECT_NE(LookupZantScaledScore(kZantSlotVO, 10, 12), MISSING);
  EXPECT_NE(LookupZantCompositeScore(kZantFSIQ, 11), MISSING);
  EXPECT_NE(LookupZantCompositeScore(kZantFSIQ, 209), MISSING);
  EXPECT_NE(LookupZantCompositeScore(kZantPSI, 38), MISSING);
  EXPECT_NE(LookupZantScatterFreq(8, 0), MISSING_DOUBLE);
  EXPECT_NE(LookupZantCompositeSem(kZantPSI, 12), MISSING_DOUBLE);
  EXPECT_NE(LookupZantMeanDiffSig(0, kZantSlotVO, 0), MISSING_DOUBLE);
  EXPECT_NE(LookupZantMeanDiffSig(7, kZantSlotOA, 1), MISSING_DOUBLE);
  EXPECT_NE(LookupZantMeanDiffSig(8, kZantSlotSS, 1), MISSING_DOUBLE);
  EXPECT_NE(LookupZantDigitSymbolCut(kZantDigitSymbolCopy, 5, 12), MISSING);
  EXPECT_NE(LookupZantCompositeDiffSig(6, 12, 0), MISSING_DOUBLE);
  EXPECT_NE(LookupZantCompositeDiffFreq(6, 40), MISSING_DOUBLE);
  EXPECT_NE(LookupZantSubtestPairSig(kZantSlotOA, kZantSlotPC), MISSING_DOUBLE);
  EXPECT_NE(LookupZantSpanFreq(12, 1, 0), MISSING_DOUBLE);
  EXPECT_NE(LookupZantSpanDiffFreq(12, -6), MISSING_DOUBLE);
}

TEST_F(ZantNormLoader, FolderWithoutItsSeparatorFailsAtTheFirstFile) {
  // Without the trailing separator the joined name names no file, so the very first file fails to
  // open and nothing is stored.
  EXPECT_EQ(LoadZantNorms(folder_.string().c_str()), kNormFileNotOpened);
  EXPECT_EQ(LookupZantScaledScore(kZantSlotAR, 10, 0), MISSING);
}

TEST_F(ZantNormLoader, FirstFileMissingReadsNothing) {
  fs::remove(folder_ / "NORM_ARI.TXT");
  EXPECT_EQ(Load(), kNormFileNotOpened);
  // NORM_ARI.TXT comes first in kZantNormFiles, so BD's table, which is read later, must stay
  // empty.
  EXPECT_EQ(LookupZantScaledScore(kZantSlotBD, 10, 0), MISSING) << "no later file is read";
}

TEST_F(ZantNormLoader, FailureKeepsWhatWasReadBefore) {
  fs::remove(folder_ / "SEM.TXT");
  // SEM.TXT is the 24th file: the subtest norms and scatter before it are kept, while SEM and the
  // mean-difference files after it stay MISSING.
  EXPECT_EQ(Load(), kNormFileNotOpened);
  EXPECT_NE(LookupZantScaledScore(kZantSlotVO, 10, 0), MISSING);
  EXPECT_NE(LookupZantScatterFreq(0, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantSubtestSem(kZantSlotVO, 0), MISSING_DOUBLE);
  EXPECT_EQ(LookupZantMeanDiffSig(0, kZantSlotVO, 0), MISSING_DOUBLE);
}

TEST_F(ZantNormLoader, NewLoadReplacesTheStoreAndUnloadReleasesIt) {
  ASSERT_EQ(Load(), kNormsLoaded);
  fs::remove(folder_ / "NORM_BLD.TXT");
  // A failing second load still replaces the store: AR, from the first file, is read again, but
  // FSIQ, whose files come after BLD, is gone along with the old store.
  EXPECT_EQ(Load(), kNormFileNotOpened);
  EXPECT_NE(LookupZantScaledScore(kZantSlotAR, 10, 0), MISSING);
  EXPECT_EQ(LookupZantCompositeScore(kZantFSIQ, 110), MISSING) << "the earlier store is gone";
  UnloadZantNorms();
  // Unloading leaves a null pointer, on which every lookup answers MISSING.
  EXPECT_EQ(GlobalState().zantNorms, nullptr);
  EXPECT_EQ(LookupZantScaledScore(kZantSlotAR, 10, 0), MISSING);
}

TEST_F(ZantNormLoader, DamagedFilesGiveTheirCodeAndNoCrash) {
  // What a copy cut to half its length gives: the kinds that need all their
  // rows (or a later section) fail; the others read the rows they find.
  const struct {
    const char* name;
    NormLoadResult truncated;
  } files[] = {
      {"NORM_ARI.TXT", kNormFileMalformed}, {"NORM_BLD.TXT", kNormFileMalformed}, {"NORM_COM.TXT", kNormFileMalformed},
      {"NORM_DAS.TXT", kNormFileMalformed}, {"NORM_DS.TXT", kNormFileMalformed},  {"NORM_INF.TXT", kNormFileMalformed},
      {"NORM_LNS.TXT", kNormFileMalformed}, {"NORM_MR.TXT", kNormFileMalformed},  {"NORM_OA.TXT", kNormFileMalformed},
      {"NORM_PA.TXT", kNormFileMalformed},  {"NORM_PIC.TXT", kNormFileMalformed}, {"NORM_SIM.TXT", kNormFileMalformed},
      {"NORM_SYS.TXT", kNormFileMalformed}, {"NORM_VOC.TXT", kNormFileMalformed},
      {"CONFVIQ.TXT", kNormsLoaded},        {"CONFPIQ.TXT", kNormsLoaded},        {"CONFFSI1.TXT", kNormsLoaded},
      {"CONFFSI2.TXT", kNormsLoaded},       {"CONFVCI.TXT", kNormsLoaded},        {"CONFPOI.TXT", kNormsLoaded},
      {"CONFWMI.TXT", kNormsLoaded},        {"CONFPSI.TXT", kNormsLoaded},
      {"SCATTER.TXT", kNormFileMalformed},  {"SEM.TXT", kNormsLoaded},
      {"DIFF1.TXT", kNormFileMalformed},    {"DIFF2.TXT", kNormFileMalformed},   {"DIFF3.TXT", kNormsLoaded},
      {"A11.TXT", kNormFileMalformed},      {"B1.TXT", kNormFileMalformed},      {"B2.TXT", kNormFileMalformed},
      {"B4.TXT", kNormsLoaded},             {"B6.TXT", kNormFileMalformed},      {"B7.TXT", kNormFileMalformed},
  };
  // The table must name every file of kZantNormFiles in the same order, so that index i matches
  // the loader's order.
  ASSERT_EQ(std::size(files), kZantNormFiles.size());
  std::mt19937 random(20240229);
  for (std::size_t i = 0; i < std::size(files); ++i) {
    ASSERT_EQ(kZantNormFiles[i].name, files[i].name) << "in loading order";
    const fs::path path = folder_ / files[i].name;
    const std::string good = ReadWholeFile(path);
    // The noise has the length of the good file, so only the content differs, not the size.
    std::string noise(good.size(), '\0');
    for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
    const struct {
      const char* damage;
      std::string bytes;
      NormLoadResult code;
    } copies[] = {
        {"truncated", good.substr(0, good.size() / 2), files[i].truncated},
        {"random bytes", noise, kNormFileMalformed},
        {"empty", "", kNormFileMalformed},
    };
    for (const auto& copy : copies) {
      WriteWholeFile(path, copy.bytes);
      // The files before i are intact, so the load reaches file i and answers that file's expected
      // code.
      EXPECT_EQ(Load(), copy.code) << files[i].name << " " << copy.damage;
      // For i > 0, NORM_ARI.TXT was read before the damaged file, and its cell must survive the
      // failure.
      if (i > 0) {
        EXPECT_NE(LookupZantScaledScore(kZantSlotAR, 10, 0), MISSING) << "the files before stay read";
      }
    }
    // Restoring the file means each later iteration fails only at its own file.
    WriteWholeFile(path, good);
  }
}

TEST(ZantNormReadersOnMutatedFiles, AnyBytesGiveACodeAndNoCrash) {
  // Every generated file with bytes overwritten, inserted and removed at random
  // places: the reader answers a code and writes nowhere outside its tables.
  std::mt19937 random(7);
  for (const ZantNormFile& file : kZantNormFiles) {
    const std::string good = ReadWholeFile(kGeneratedZantFolder / file.name);
    for (int round = 0; round < 40; ++round) {
      const std::string text = MutateBytes(good, 1 + round % 8, random);
      ZantNorms norms;
      const NormLoadResult result = ReadZantNormText(file, text, norms);
      // Mutated text may parse or not, so either code passes; any other code, such as
      // kNormsOutOfMemory, fails the test.
      EXPECT_TRUE(result == kNormsLoaded || result == kNormFileMalformed) << file.name << " " << result;
    }
  }
}

}  // namespace
