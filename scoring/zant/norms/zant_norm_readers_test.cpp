#include "zant/norms/zant_norm_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/sum_norm_record_cases.h"

namespace {

const std::string kZantFixtures = TORVA_SOURCE_DIR "/scoring/zant/norms/testdata/";

// Reads a fixture as the file `name` of the norm folder would be read.
NormLoadResult ReadFixture(std::string_view name, const std::string& fixture, ZantNorms& norms) {
  for (const ZantNormFile& file : kZantNormFiles) {
    if (file.name == name) return ReadZantNormFile(file, kZantFixtures + fixture, norms);
  }
  ADD_FAILURE() << "no norm file " << name;
  return kNormsLoaded;
}

NormLoadResult ReadFixtureAs(ZantNormFileKind kind, int32_t target, const std::string& fixture, ZantNorms& norms) {
  return ReadZantNormFile(ZantNormFile{"", kind, target}, kZantFixtures + fixture, norms);
}

TEST(ZantNormReaders, EveryKindNeedsItsRowsOrHeader) {
  // An empty file has no header and no rows, whatever its kind.
  for (const ZantNormFile& file : kZantNormFiles) {
    ZantNorms norms;
    EXPECT_EQ(ReadZantNormText(file, "", norms), kNormFileMalformed) << file.name;
    EXPECT_EQ(ReadZantNormText(file, "\r\n\n\r", norms), kNormFileMalformed) << file.name;
  }
}

TEST(ZantNormReaders, UnreadableFileIsNotOpened) {
  ZantNorms norms;
  EXPECT_EQ(ReadFixture("SEM.TXT", "no_such_file.txt", norms), kNormFileNotOpened);
  EXPECT_EQ(ReadZantNormFile(kZantNormFiles[0], kZantFixtures, norms), kNormFileNotOpened) << "a folder";
}

TEST(ZantNormReaders, SubtestNormRowsGoByPosition) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("NORM_LNS.TXT", "norm_ln.txt", norms), kNormsLoaded);
  const auto& table = norms.subtestNorms[kZantSlotLN];
  ASSERT_EQ(table.size(), 22u);
  // The first word of each row names a wrong raw score; the position counts.
  EXPECT_EQ(table[0].scaled[0], 1);
  EXPECT_EQ(table[0].reference, 1);
  // The empty line does not count; the short row leaves its other entries MISSING.
  EXPECT_EQ(table[1].scaled[2], 2);
  EXPECT_EQ(table[1].scaled[3], MISSING);
  EXPECT_EQ(table[1].reference, MISSING);
  // A word that is no number leaves its entry MISSING and shifts nothing.
  EXPECT_EQ(table[2].scaled[5], 3);
  EXPECT_EQ(table[2].scaled[6], MISSING);
  EXPECT_EQ(table[2].scaled[7], 3);
  EXPECT_EQ(table[2].reference, 4);
  EXPECT_EQ(table[21].scaled[12], 11);
  // Other subtests stay without a table.
  EXPECT_TRUE(norms.subtestNorms[kZantSlotAR].empty());
}

TEST(ZantNormReaders, ShortSubtestNormFileIsMalformedButKeepsItsRows) {
  ZantNorms norms;
  EXPECT_EQ(ReadFixture("NORM_LNS.TXT", "norm_ln_short.txt", norms), kNormFileMalformed);
  const auto& table = norms.subtestNorms[kZantSlotLN];
  ASSERT_EQ(table.size(), 22u);
  EXPECT_EQ(table[20].scaled[0], 11);
  EXPECT_EQ(table[21].scaled[0], MISSING);
}

TEST(ZantNormReaders, CompositeRecords) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("CONFPSI.TXT", "conf_psi.txt", norms), kNormsLoaded);
  const auto& table = norms.compositeNorms[kZantPSI];
  ASSERT_EQ(table.size(), 39u);
  ExpectSumNormRecords(table, {
      {2, 45, "<1", "41-57", "40-58"},
      {20, 100, "50", "93-107", "92-108"},
      {3, 48, "<1", "44-60", "43-61"},
      {21, 103, "<1", "96-110", "95-111"},
      {4, 50, "12", "46-62", "45-63"},
      {36, 150, ">99", "140-155", "139-156"},
      {37, 152, ">99", "142-157", "141-158"},
      // A single record on its line; a word longer than 15 characters is cut.
      {38, 155, "99", "145-160-and-a-l", "144-161"},
      // A record with only two words keeps the others empty.
      {5, 52, "", "", ""},
      // The record of sum 0 on the "4" line is skipped.
      {0, MISSING, "", "", ""},
      {6, MISSING, "", "", ""},
  });
}

TEST(ZantNormReaders, CompositeSumAboveTheLargestIsMalformed) {
  // The same lines hold sum 39: beyond PSI (38), within VIQ (114).
  ZantNorms psi;
  EXPECT_EQ(ReadFixtureAs(ZantNormFileKind::kCompositeNorms, kZantPSI, "conf_sum_39.txt", psi), kNormFileMalformed);
  EXPECT_EQ(psi.compositeNorms[kZantPSI][38].score, 155) << "records before the failure stay";
  EXPECT_EQ(psi.compositeNorms[kZantPSI][2].score, MISSING) << "records after it are not read";
  ZantNorms viq;
  EXPECT_EQ(ReadFixtureAs(ZantNormFileKind::kCompositeNorms, kZantVIQ, "conf_sum_39.txt", viq), kNormsLoaded);
  EXPECT_EQ(viq.compositeNorms[kZantVIQ][39].score, 158);
}

TEST(ZantNormReaders, SecondFullScaleFileWritesIntoTheFirstFilesTable) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("CONFFSI1.TXT", "conf_fsi_first.txt", norms), kNormsLoaded);
  ASSERT_EQ(ReadFixture("CONFFSI2.TXT", "conf_fsi_second.txt", norms), kNormsLoaded);
  const auto& table = norms.compositeNorms[kZantFSIQ];
  ASSERT_EQ(table.size(), 210u);
  EXPECT_EQ(table[11].score, 45);
  EXPECT_EQ(table[150].score, 128);
  EXPECT_EQ(table[150].percentile, "97");
}

TEST(ZantNormReaders, HeaderFoundInATitleLineCountsThere) {
  // The title holds the header text, so the real column heading is read as the
  // first row (Vocabulary) and every row after it moves down by one.
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("SEM.TXT", "sem_header_in_title.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotVO][0], 16.0) << "\"16-17\" reads as 16";
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotVO][1], 18.0);
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotVO][2], 18.0) << "a missing word repeats the previous";
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotSI][0], 1.00);
}

TEST(ZantNormReaders, SemRowsToleratedMissing) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("SEM.TXT", "sem_twenty_rows.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotVO][12], 1.12);
  // The row without a TAB is a missing row; the next row keeps its own position.
  EXPECT_EQ(norms.subtestSems[kZantSlotSI][0], MISSING_DOUBLE);
  // A short row repeats its last decimal; the empty lines after it do not count.
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotAR][2], 1.30);
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotAR][12], 1.30);
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotDSP][0], 4.00);
  EXPECT_DOUBLE_EQ(norms.subtestSems[kZantSlotOA][12], 14.12);
  EXPECT_DOUBLE_EQ(norms.compositeSems[kZantVIQ][0], 15.00);
  EXPECT_DOUBLE_EQ(norms.compositeSems[kZantWMI][12], 20.12);
  // Twenty rows: PSI has none.
  EXPECT_EQ(norms.compositeSems[kZantPSI][0], MISSING_DOUBLE);
}

TEST(ZantNormReaders, FileWithoutAnyDataRowIsMalformed) {
  ZantNorms norms;
  EXPECT_EQ(ReadFixture("SEM.TXT", "sem_no_rows.txt", norms), kNormFileMalformed);
  EXPECT_EQ(ReadFixture("DIFF3.TXT", "diff_no_rows.txt", norms), kNormFileMalformed);
  EXPECT_EQ(ReadZantSubtestPairs("VOCABU-LARY\nVO SI\nVocabulary\tVO 1 2\n", norms), kNormFileMalformed);
  EXPECT_EQ(ReadZantSubtestPairs("VOCABU-LARY\nVO SI\n", norms), kNormFileMalformed);
}

TEST(ZantNormReaders, ScatterShortRowsFillZeroAndAMissingRowIsMalformed) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("SCATTER.TXT", "scatter_short_row.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.scatterFreqs[0][18], 0.1);
  EXPECT_DOUBLE_EQ(norms.scatterFreqs[1][18], 0.2);
  EXPECT_DOUBLE_EQ(norms.scatterFreqs[2][18], 0.0) << "no repeat in the scatter file";
  EXPECT_DOUBLE_EQ(norms.scatterFreqs[8][17], 17.8);
  EXPECT_DOUBLE_EQ(norms.scatterFreqs[4][0], 0.4);

  ZantNorms shortFile;
  EXPECT_EQ(ReadFixture("SCATTER.TXT", "scatter_missing_row.txt", shortFile), kNormFileMalformed);
  EXPECT_DOUBLE_EQ(shortFile.scatterFreqs[0][1], 1.0) << "rows before the failure stay";
}

TEST(ZantNormReaders, MeanDifferenceBlocks) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("DIFF2.TXT", "diff_two_sections.txt", norms), kNormsLoaded);
  const auto& d = norms.meanDiffs;
  // Word order .15, .05, cuts; "." stores MISSING.
  EXPECT_DOUBLE_EQ(d[4][kZantSlotVO][1], 1.15);
  EXPECT_EQ(d[4][kZantSlotVO][0], MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(d[4][kZantSlotVO][2], 1.01);
  EXPECT_DOUBLE_EQ(d[4][kZantSlotVO][6], 1.25);
  EXPECT_EQ(d[5][kZantSlotVO][1], MISSING_DOUBLE);
  EXPECT_EQ(d[5][kZantSlotVO][6], MISSING_DOUBLE);
  // A short block repeats its own last word; a row that ends before block B leaves it MISSING.
  EXPECT_DOUBLE_EQ(d[4][kZantSlotSI][2], 2.01);
  EXPECT_DOUBLE_EQ(d[4][kZantSlotSI][6], 2.01);
  EXPECT_EQ(d[5][kZantSlotSI][1], MISSING_DOUBLE);
  // Block B begins after the ninth TAB and repeats within itself only.
  EXPECT_DOUBLE_EQ(d[5][kZantSlotAR][1], 53.15);
  EXPECT_DOUBLE_EQ(d[5][kZantSlotAR][0], 53.05);
  EXPECT_DOUBLE_EQ(d[5][kZantSlotAR][6], 53.05);
  // The row without a TAB is missing; rows go by file order (DS is slot 20, CD slot 2).
  EXPECT_EQ(d[4][kZantSlotDSP][1], MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(d[4][kZantSlotINF][1], 5.15);
  EXPECT_DOUBLE_EQ(d[5][kZantSlotDSY][0], 59.05);
  EXPECT_DOUBLE_EQ(d[5][kZantSlotOA][3], 64.02);
  // The second section fills tables 6 and 7.
  EXPECT_DOUBLE_EQ(d[6][kZantSlotVO][1], 101.15);
  EXPECT_DOUBLE_EQ(d[7][kZantSlotOA][4], 164.05);
  // Entry 7 is never filled; the tables of DIFF1 stay untouched.
  EXPECT_EQ(d[6][kZantSlotVO][7], MISSING_DOUBLE);
  EXPECT_EQ(d[0][kZantSlotVO][1], MISSING_DOUBLE);
}

TEST(ZantNormReaders, MeanDifferenceSecondSectionMustFollow) {
  ZantNorms norms;
  EXPECT_EQ(ReadFixture("DIFF1.TXT", "diff_second_header_missing.txt", norms), kNormFileMalformed);
  EXPECT_DOUBLE_EQ(norms.meanDiffs[1][kZantSlotOA][1], 64.15) << "the first section stays";
}

TEST(ZantNormReaders, OneColumnMeanDifferenceFillsTableEight) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("DIFF3.TXT", "diff_two_sections.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.meanDiffs[8][kZantSlotVO][1], 1.15);
  EXPECT_EQ(norms.meanDiffs[8][kZantSlotVO][0], MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(norms.meanDiffs[8][kZantSlotOA][0], 14.05);
}

TEST(ZantNormReaders, DigitSymbolSections) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("A11.TXT", "a11.txt", norms), kNormsLoaded);
  EXPECT_EQ(norms.digitSymbolCuts[kZantPairing][0][0], 0);
  EXPECT_EQ(norms.digitSymbolCuts[kZantFreeRecall][3][7], 1307);
  EXPECT_EQ(norms.digitSymbolCuts[kZantDigitSymbolCopy][5][12], 2512);

  // The second header keeps its historical spelling; the usual spelling is not found.
  ZantNorms spelledRight;
  EXPECT_EQ(ReadFixture("A11.TXT", "a11_header_spelled_right.txt", spelledRight), kNormFileMalformed);
  EXPECT_EQ(spelledRight.digitSymbolCuts[kZantPairing][5][12], 512);
  ZantNorms missingRow;
  EXPECT_EQ(ReadFixture("A11.TXT", "a11_missing_row.txt", missingRow), kNormFileMalformed);
}

TEST(ZantNormReaders, CompositeDifferenceRowOrders) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("B1.TXT", "b1.txt", norms), kNormsLoaded);
  // Each age group's .15 row (level 1) comes before its .05 row (level 0).
  EXPECT_DOUBLE_EQ(norms.compositeDiffSigs[0][0][1], 0.0);
  EXPECT_DOUBLE_EQ(norms.compositeDiffSigs[3][0][0], 50.3);
  EXPECT_DOUBLE_EQ(norms.compositeDiffSigs[6][12][1], 12.6);
  EXPECT_DOUBLE_EQ(norms.compositeDiffSigs[6][12][0], 62.6);

  ASSERT_EQ(ReadFixture("B2.TXT", "b2.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.compositeDiffFreqs[0][40], 40.0);
  EXPECT_DOUBLE_EQ(norms.compositeDiffFreqs[4][17], 17.4);
  EXPECT_DOUBLE_EQ(norms.compositeDiffFreqs[6][0], 0.6);
}

TEST(ZantNormReaders, SubtestPairsAreStoredBySlot) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("B4.TXT", "b4.txt", norms), kNormsLoaded);
  const auto& pairs = norms.subtestPairSigs;
  // File row 1 is VO (slot 1), column 8 is PC (slot 0), column 9 CD (slot 2), column 4 DS (slot 20).
  EXPECT_DOUBLE_EQ(pairs[kZantSlotVO][kZantSlotPC], 108.0);
  EXPECT_DOUBLE_EQ(pairs[kZantSlotPC][kZantSlotVO], 801.0);
  EXPECT_DOUBLE_EQ(pairs[kZantSlotDSY][kZantSlotDSP], 904.0);
  EXPECT_DOUBLE_EQ(pairs[kZantSlotOA][kZantSlotOA], 1414.0) << "the diagonal is stored too";
  // The SI row has one TAB only: a missing row.
  EXPECT_EQ(pairs[kZantSlotSI][kZantSlotVO], MISSING_DOUBLE);
  EXPECT_DOUBLE_EQ(pairs[kZantSlotAR][kZantSlotSI], 302.0);
}

TEST(ZantNormReaders, LongestSpanSections) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("B6.TXT", "b6.txt", norms), kNormsLoaded);
  const auto& spans = norms.spanFreqs;
  EXPECT_DOUBLE_EQ(spans[0][9][0], 9.00);
  EXPECT_DOUBLE_EQ(spans[0][9][1], 59.00);
  EXPECT_DOUBLE_EQ(spans[6][0][1], 50.06);
  EXPECT_DOUBLE_EQ(spans[7][9][0], 9.07);
  EXPECT_DOUBLE_EQ(spans[12][2][1], 52.12);
  EXPECT_EQ(spans[3][1][0], MISSING_DOUBLE) << "no row for a span of 1";

  ZantNorms missing;
  EXPECT_EQ(ReadFixture("B6.TXT", "b6_missing_span2.txt", missing), kNormFileMalformed);
}

TEST(ZantNormReaders, SpanDifferenceRows) {
  ZantNorms norms;
  ASSERT_EQ(ReadFixture("B7.TXT", "b7.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.spanDiffFreqs[0][13], 107.00) << "difference 7";
  EXPECT_DOUBLE_EQ(norms.spanDiffFreqs[12][0], 94.12) << "difference -6";
  EXPECT_DOUBLE_EQ(norms.spanDiffFreqs[5][6], 100.05) << "difference 0";
}

}  // namespace
