/*
 * Checks the ZANT-III files already written to the build's zantdata folder in three ways. It loads
 * them through the library and compares every table with a fresh BuildZantSyntheticNorms. It looks
 * up known cells through the lookup functions. It checks the raw text layout. The fixture loads
 * the norms before each test and unloads them after, so Loaded() is valid only inside a fixture
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "generated_files_testing.h"
#include "state/library_state.h"
#include "zant/norms/zant_norm_loader.h"
#include "zant/norms/zant_norm_lookups.h"
#include "zant_norm_file_texts.h"
#include "zant_synthetic_norms.h"

namespace {

// TORVA_BIN_DIR is joined to the literal at compile time; the trailing slash lets file names be
// appended directly.
const std::string kGeneratedZantFolder = TORVA_BIN_DIR "/zantdata/";

class GeneratedZantNorms : public ::testing::Test {
 protected:
  // ASSERT_EQ in SetUp ends the test before any table is read if loading fails.
  void SetUp() override { ASSERT_EQ(LoadZantNorms(kGeneratedZantFolder.c_str()), kNormsLoaded); }
  void TearDown() override { UnloadZantNorms(); }

  // Reads the table that LoadZantNorms left in the library's global state.
  const ZantNorms& Loaded() { return *GlobalState().zantNorms; }
};

TEST_F(GeneratedZantNorms, EveryTableReadsBackAsGenerated) {
  const ZantSyntheticNorms generated = BuildZantSyntheticNorms();
  const ZantNorms& expected = generated.tables;
  for (int32_t slot = 0; slot < kZantSlotCount; ++slot) {
    const auto& rows = Loaded().subtestNorms[slot];
    // The row counts are checked first, so the loop below never indexes past the expected table.
    ASSERT_EQ(rows.size(), expected.subtestNorms[slot].size()) << "slot " << slot;
    for (std::size_t raw = 0; raw < rows.size(); ++raw) {
      const std::string where = "slot " + std::to_string(slot) + " raw " + std::to_string(raw);
      // SameCells names the first differing age group in its message.
      EXPECT_TRUE(SameCells(rows[raw].scaled, expected.subtestNorms[slot][raw].scaled, where));
      EXPECT_EQ(rows[raw].reference, expected.subtestNorms[slot][raw].reference) << where;
    }
  }
  for (int32_t composite = 0; composite < kZantCompositeCount; ++composite) {
    const auto& records = Loaded().compositeNorms[composite];
    // A composite's table covers sums from 0 up, so the sums of both Full Scale files are compared
    // together here.
    ASSERT_EQ(records.size(), expected.compositeNorms[composite].size()) << composite;
    for (std::size_t sum = 0; sum < records.size(); ++sum) {
      const auto& want = expected.compositeNorms[composite][sum];
      EXPECT_EQ(records[sum].score, want.score) << composite << " sum " << sum;
      EXPECT_EQ(records[sum].percentile, want.percentile) << composite << " sum " << sum;
      EXPECT_EQ(records[sum].interval90, want.interval90) << composite << " sum " << sum;
      EXPECT_EQ(records[sum].interval95, want.interval95) << composite << " sum " << sum;
    }
  }
  // SameCells recurses through nested arrays of any depth, so one call compares a whole table.
  EXPECT_TRUE(SameCells(Loaded().subtestSems, expected.subtestSems, "subtestSems"));
  EXPECT_TRUE(SameCells(Loaded().compositeSems, expected.compositeSems, "compositeSems"));
  EXPECT_TRUE(SameCells(Loaded().scatterFreqs, expected.scatterFreqs, "scatterFreqs"));
  EXPECT_TRUE(SameCells(Loaded().meanDiffs, expected.meanDiffs, "meanDiffs"));
  EXPECT_TRUE(SameCells(Loaded().digitSymbolCuts, expected.digitSymbolCuts, "digitSymbolCuts"));
  EXPECT_TRUE(SameCells(Loaded().compositeDiffSigs, expected.compositeDiffSigs, "compositeDiffSigs"));
  EXPECT_TRUE(SameCells(Loaded().compositeDiffFreqs, expected.compositeDiffFreqs, "compositeDiffFreqs"));
  EXPECT_TRUE(SameCells(Loaded().subtestPairSigs, expected.subtestPairSigs, "subtestPairSigs"));
  EXPECT_TRUE(SameCells(Loaded().spanFreqs, expected.spanFreqs, "spanFreqs"));
  EXPECT_TRUE(SameCells(Loaded().spanDiffFreqs, expected.spanDiffFreqs, "spanDiffFreqs"));
}

TEST_F(GeneratedZantNorms, SpotCellsThroughTheLookups) {
  // The average sum of each composite is 100 at the 50th percentile.
  EXPECT_EQ(LookupZantCompositeScore(kZantFSIQ, 110), 100);
  EXPECT_EQ(LookupZantCompositePercentile(kZantFSIQ, 110), "50");
  EXPECT_EQ(LookupZantCompositeScore(kZantPSI, 20), 100);
  EXPECT_EQ(LookupZantCompositeScore(kZantVIQ, 114), 155);
  EXPECT_EQ(LookupZantCompositePercentile(kZantVIQ, 114), ">99");
  EXPECT_EQ(LookupZantCompositeScore(kZantVIQ, 6), 40);
  EXPECT_EQ(LookupZantCompositePercentile(kZantVIQ, 6), "<1");
  // VIQ's lowest sum is 6, one per member, so sum 5 has no record.
  EXPECT_EQ(LookupZantCompositeScore(kZantVIQ, 5), MISSING) << "below the smallest sum";
  // CONFFSI2.TXT's sums land in the same table.
  EXPECT_EQ(LookupZantCompositeScore(kZantFSIQ, 209), 155);
  // Raw score 0 and the largest raw score sit at the ends of the scale.
  EXPECT_EQ(LookupZantScaledScore(kZantSlotVO, 0, 3), 1);
  EXPECT_EQ(LookupZantScaledScore(kZantSlotVO, 66, 3), 19);
  EXPECT_EQ(LookupZantRefScore(kZantSlotVO, 66), 19);
  // The .05 value lies below the diagonal and is the larger one.
  EXPECT_GT(LookupZantSubtestPairSig(kZantSlotOA, kZantSlotPC), LookupZantSubtestPairSig(kZantSlotPC, kZantSlotOA));
  // Level 0 is expected to be larger, since a .05 critical value needs a wider difference than a
  // .15 one.
  EXPECT_GT(LookupZantMeanDiffSig(7, kZantSlotVO, 0), LookupZantMeanDiffSig(7, kZantSlotVO, 1));
  // Table 0 is "6 VERBAL", which leaves PC out of its group.
  EXPECT_EQ(LookupZantMeanDiffSig(0, kZantSlotPC, 0), MISSING_DOUBLE) << "PC is in no verbal group";
  // Every case has a difference of at least 0, so the cumulative percentage there is 100.
  EXPECT_DOUBLE_EQ(LookupZantCompositeDiffFreq(0, 0), 100.0);
  EXPECT_DOUBLE_EQ(LookupZantScatterFreq(7, 0), 100.0);
  EXPECT_EQ(LookupZantSpanFreq(5, 0, 1), MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(LookupZantSpanFreq(5, 1, 9), 0.0) << "no backward span of 9";
  EXPECT_EQ(GetZantPairingBandText(3, 0), "1%");
  EXPECT_EQ(GetZantPairingBandText(3, 18), ">50%");
}

TEST(GeneratedZantNormFiles, LayoutsAndLineCounts) {
  // Lines of each file: the rows, plus the title and heading lines of the files that have them.
  const struct {
    const char* name;
    int lines;
  } files[] = {
      {"NORM_ARI.TXT", 23},  {"NORM_BLD.TXT", 69},  {"NORM_COM.TXT", 34}, {"NORM_DAS.TXT", 134},
      {"NORM_DS.TXT", 31},   {"NORM_INF.TXT", 29},  {"NORM_LNS.TXT", 22}, {"NORM_MR.TXT", 27},
      {"NORM_OA.TXT", 53},   {"NORM_PA.TXT", 23},   {"NORM_PIC.TXT", 26}, {"NORM_SIM.TXT", 34},
      {"NORM_SYS.TXT", 61},  {"NORM_VOC.TXT", 67},
      {"CONFVIQ.TXT", 3 + 55},  {"CONFPIQ.TXT", 3 + 46},  {"CONFFSI1.TXT", 3 + 50}, {"CONFFSI2.TXT", 3 + 50},
      {"CONFVCI.TXT", 3 + 28},  {"CONFPOI.TXT", 3 + 28},  {"CONFWMI.TXT", 3 + 28},  {"CONFPSI.TXT", 3 + 19},
      {"SCATTER.TXT", 3 + 19},  {"SEM.TXT", 3 + 21},      {"DIFF1.TXT", 1 + 2 * (2 + 14)},
      {"DIFF2.TXT", 1 + 2 * (2 + 14)}, {"DIFF3.TXT", 1 + 2 + 14}, {"A11.TXT", 2 + 3 * (1 + 6)},
      {"B1.TXT", 3 + 26},       {"B2.TXT", 3 + 41},       {"B4.TXT", 4 + 14},       {"B6.TXT", 2 + 2 * (1 + 9)},
      {"B7.TXT", 3 + 14},
  };
  for (const auto& f : files) {
    const std::string text = ReadWholeFile(kGeneratedZantFolder + f.name);
    EXPECT_EQ(CountCrLfLines(text), f.lines) << f.name;
    // The size guard keeps substr from running on text shorter than two characters; such text
    // fails the comparison.
    EXPECT_EQ(text.size() >= 2 ? text.substr(text.size() - 2) : "", "\r\n") << f.name << " ends its last line";
    // Two CR LF pairs in a row would mean an empty line, which a reader could take as a record.
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << f.name << " has no empty line";
    EXPECT_EQ(text.find("\n\r\n"), std::string::npos) << f.name;
  }
  // The composite files end with their last record: nothing after the table.
  const std::string viq = ReadWholeFile(kGeneratedZantFolder + "CONFVIQ.TXT");
  // rfind starts before the final CR LF and so finds the start of the last line. VIQ has sums 6 to
  // 114, so count 109 gives leftCount 55, and the last line holds sum 60 alone.
  EXPECT_EQ(viq.substr(viq.rfind("\r\n", viq.size() - 3) + 2, 3), "60\t");
  // The Free Recall heading keeps its historical spelling.
  EXPECT_NE(ReadWholeFile(kGeneratedZantFolder + "A11.TXT").find("\r\nInsidental Learning-Free Recall\t"),
            std::string::npos);
}

// Builds the norms twice to show the build is deterministic, and compares against disk to show the
// files in the folder match the current build.
TEST(GeneratedZantNormFiles, FilesAreTheSameOnEveryRun) {
  const ZantSyntheticNorms first = BuildZantSyntheticNorms();
  const ZantSyntheticNorms second = BuildZantSyntheticNorms();
  for (const ZantNormFile& file : kZantNormFiles) {
    const std::string text = ZantNormFileText(file, first);
    EXPECT_EQ(text, ZantNormFileText(file, second)) << file.name;
    EXPECT_EQ(text, ReadWholeFile(kGeneratedZantFolder + std::string(file.name)))
        << file.name << " in the program folder";
  }
}

}  // namespace
