/*
 * Checks the MOX-III norm readers against small fixture files under testdata, many of whose values
 * encode their own position so that each expectation shows where a value landed. Most tests go
 * through ReadMoxNormFile or ReadMoxNormText with the step that owns a real file name, so the
 * fixture fills that step's table in a MoxNorms, while a few call a reader directly. Besides where
 * values land, the tests fix the failure rules: empty or short text, values outside a table, and
 * that rows stored before a failure stay while later rows keep MISSING.
 */
#include "mox/norms/mox_norm_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/sum_norm_record_cases.h"
#include "testing/whole_file.h"

namespace {

// TORVA_SOURCE_DIR is joined to the literal at compile time, so it must expand to a string
// literal, and the fixtures are found whatever the working directory.
const std::string kMoxFixtures = TORVA_SOURCE_DIR "/scoring/mox/norms/testdata/";

std::string Fixture(const std::string& name) { return ReadWholeFile(kMoxFixtures + name); }

// The step that reads the file `name` of the norm folder.
MoxNormStep StepOf(std::string_view name) {
  // Looks the step up by the file name it reads, so a test names a norm file rather than a table
  // and index.
  for (const MoxNormStep& step : kMoxNormSteps) {
    if (MoxNormStepFileName(step) == name) return step;
  }
  // ADD_FAILURE marks the test failed without stopping it, and the first step is returned only so
  // that the caller still has a value.
  ADD_FAILURE() << "no step reads " << name;
  return kMoxNormSteps[0];
}

// Reads a fixture as the file `name` of the norm folder would be read.
NormLoadResult ReadAs(std::string_view name, const std::string& fixture, MoxNorms& norms) {
  // The fixture's path replaces the norm folder's file, so the file name only chooses which step,
  // and so which table, receives the fixture.
  return ReadMoxNormFile(StepOf(name), kMoxFixtures + fixture, norms);
}

// Steps with an empty file name read nothing and succeed, so they are passed over. Every other
// reader must fail both on no text and on text of line breaks alone, because none can find its
// header or its lines there.
TEST(MoxNormReaders, EveryFileNeedsItsHeaderOrLines) {
  for (const MoxNormStep& step : kMoxNormSteps) {
    if (MoxNormStepFileName(step).empty()) continue;
    MoxNorms norms;
    EXPECT_EQ(ReadMoxNormText(step, "", norms), kNormFileMalformed) << MoxNormStepFileName(step);
    EXPECT_EQ(ReadMoxNormText(step, "\r\n\n\r", norms), kNormFileMalformed) << MoxNormStepFileName(step);
  }
}

// These two steps read no file, so the missing path is never opened, they report success, and
// their table stays empty.
TEST(MoxNormReaders, StepsWithoutAFileOrWithABadIndex) {
  MoxNorms norms;
  EXPECT_EQ(ReadMoxNormFile({MoxNormTable::kPrimary, kMoxPrimaryLetterNumber}, "/nonexistent", norms), kNormsLoaded);
  EXPECT_EQ(ReadMoxNormFile({MoxNormTable::kSupplemental, kMoxSupplementalDigitSpan}, "/nonexistent", norms),
            kNormsLoaded);
  EXPECT_TRUE(norms.primaryNorms[kMoxPrimaryLetterNumber].empty());
  // An index out of range is refused before any file is opened.
  const MoxNormStep badSteps[] = {{MoxNormTable::kPrimary, 11},         {MoxNormTable::kAuditory, -1},
                                  {MoxNormTable::kSupplemental, 23},    {MoxNormTable::kIndex, 8},
                                  {MoxNormTable::kPredictedIndexes, 3}, {MoxNormTable::kSimpleCuts, -1}};
  for (const MoxNormStep& step : badSteps) {
    EXPECT_EQ(ReadMoxNormFile(step, "/nonexistent", norms), kNormFileMalformed) << step.target;
  }
  // An empty fixture name leaves the fixture folder itself as the path, and it cannot be read as a
  // file either.
  EXPECT_EQ(ReadAs("TAB_F3.TXT", "no_such_file.txt", norms), kNormFileNotOpened);
  EXPECT_EQ(ReadAs("TAB_F3.TXT", "", norms), kNormFileNotOpened) << "a folder";
}

// One fixture lists its raw scores from high to low and the other from low to high. Both must give
// the same table, because each line goes to row raw - minRaw, whatever its position.
TEST(MoxNormReaders, ScaledScoreRowsGoByTheRawScoreTheyName) {
  std::vector<ScaledScoreRow> descending;
  std::vector<ScaledScoreRow> ascending;
  ASSERT_EQ(ReadMoxScaledScores(Fixture("scaled_descending.txt"), -2, 2, descending), kNormsLoaded);
  ASSERT_EQ(ReadMoxScaledScores(Fixture("scaled_ascending.txt"), -2, 2, ascending), kNormsLoaded);
  ASSERT_EQ(descending.size(), 5u);
  for (std::size_t row = 0; row < descending.size(); ++row) {
    EXPECT_EQ(descending[row].scaled, ascending[row].scaled) << row;
    EXPECT_EQ(descending[row].reference, ascending[row].reference) << row;
  }
  // Row 0 is raw score -2; a cell holds 100 (raw + 3) + AgeGroup.
  EXPECT_EQ(descending[0].scaled[0], 100);
  // The reference cell uses 99 in place of an AgeGroup: 100 * (-2 + 3) + 99 = 199. Row 4 is raw 2,
  // so AgeGroup 12 gives 100 * 5 + 12 = 512.
  EXPECT_EQ(descending[0].reference, 199);
  EXPECT_EQ(descending[4].scaled[12], 512);
  // The short line of raw score 0 leaves its other cells MISSING.
  EXPECT_EQ(descending[2].scaled[4], 304);
  EXPECT_EQ(descending[2].scaled[5], MISSING);
  EXPECT_EQ(descending[2].reference, MISSING);
}

TEST(MoxNormReaders, ScaledScoreLinesMustCoverTheRangeAndStayInIt) {
  std::vector<ScaledScoreRow> table;
  EXPECT_EQ(ReadMoxScaledScores(Fixture("scaled_raw_out_of_range.txt"), -2, 2, table), kNormFileMalformed);
  // Indexing rows 1 and 3 relies on the reader sizing the table to the five rows before it fails.
  // Row 1 (raw -1) holds 100 * 2 + 0 = 200.
  EXPECT_EQ(table[1].scaled[0], 200) << "the rows before the failure stay";
  EXPECT_EQ(table[3].scaled[0], MISSING) << "the rows after it are not read";

  std::string text = Fixture("scaled_descending.txt");
  // rfind finds the start of the last line naming raw -2, which is the descending fixture's last
  // line, so cutting there leaves four lines for a five-row range.
  text.resize(text.rfind("-2\t"));
  EXPECT_EQ(ReadMoxScaledScores(text, -2, 2, table), kNormFileMalformed) << "a line missing";
}

TEST(MoxNormReaders, HeaderInsideAWordOfTheTitleCountsThere) {
  // "FIRST" holds "RS": the column heading is then read as the first line, and
  // its first word names no raw score.
  std::vector<ScaledScoreRow> table;
  // The header search matches anywhere in the text, not only a whole word.
  EXPECT_EQ(ReadMoxScaledScores(Fixture("scaled_header_in_title.txt"), -2, 2, table), kNormFileMalformed);
}

TEST(MoxNormReaders, InformationPercentagesAreRoundedAndGoByLine) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("INFOTS.TXT", "information.txt", norms), kNormsLoaded);
  const auto& table = norms.supplementalNorms[kMoxSupplementalInformation];
  ASSERT_EQ(table.size(), 15u);
  // The proportions 0.29, 0.57, 0.58, 1.00, 0.004, 0.006, 0.995, 0.5, 0.49, 0.51, 0.01, 0.99, 0.10:
  // rounded, not truncated after the multiplication (0.29 * 100 falls just below 29); halves go up.
  const int32_t expected[kAgeGroupCount] = {29, 57, 58, 100, 0, 1, 100, 50, 49, 51, 1, 99, 10};
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    // Example: 0.004 becomes 0.4 and rounds to 0, 0.006 becomes 0.6 and rounds to 1, and 0.5
    // becomes 50.
    EXPECT_EQ(table[0].scaled[ageGroup], expected[ageGroup]) << ageGroup;
  }
  EXPECT_EQ(table[0].reference, 75);
  // Each line's position gives its raw score, not the number it names.
  EXPECT_EQ(table[13].scaled[0], 29);
  // The short last line leaves its other cells MISSING.
  EXPECT_EQ(table[14].scaled[3], 100);
  EXPECT_EQ(table[14].scaled[4], MISSING);
  EXPECT_EQ(table[14].reference, MISSING);
}

TEST(MoxNormReaders, DiscriminationPercentagesHaveNoHeader) {
  MoxNorms norms;
  const std::string text = Fixture("discrimination.txt");
  // Without a header, the fixture's first line is already the row of raw score 0.
  ASSERT_EQ(ReadMoxNormText(StepOf("VRDSCTS.TXT"), text, norms), kNormsLoaded);
  const auto& table = norms.supplementalNorms[kMoxSupplementalDiscrimination];
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[0].scaled[0], 0);
  // 0.312 gives 31.2 and rounds down, while 0.705 gives 70.5 and rounds up to 71.
  EXPECT_EQ(table[3].scaled[12], 31) << "0.312";
  EXPECT_EQ(table[7].scaled[5], 71) << "0.705";
  EXPECT_EQ(table[7].reference, 75);
  // Searching from size - 2 skips the final line break and finds the one before the last line.
  // Adding 1 keeps that break, so the text ends after line seven. For "a\nb\n", rfind('\n', 2) is
  // 1, which leaves "a\n". The reader needs eight lines for raw scores 0 to 7.
  const std::string sevenLines = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
  EXPECT_EQ(ReadMoxNormText(StepOf("VRDSCTS.TXT"), sevenLines, norms), kNormFileMalformed);
}

TEST(MoxNormReaders, IndexNormRecords) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("DELREC.TXT", "index_norms.txt", norms), kNormsLoaded);
  const auto& table = norms.indexNorms[5];
  // DELREC.TXT fills index 5, whose sums run 0 to 19, giving 20 records.
  ASSERT_EQ(table.size(), 20u);
  // Each case is a sum with the index score and the percentile, 90 % and 95 % words expected at
  // that sum.
  ExpectSumNormRecords(table, {
      {12, 85, "16", "80-90", "78-92"},
      {13, 90, ">99", "85-95", "84-96"},
      {14, 95, "<1", "90-100", "89-101"},
      // A qualifier keeps its meaning.
      {15, 100, ">99", "95-105", "94-106"},
      {16, 105, "<1", "100-110", "99-111"},
      {17, 110, "<5", "105-115", "104-116"},
      {18, 115, ">50", "110-120", "109-121"},
      // A word longer than 15 characters is cut.
      {3, 60, "50", "55-65-and-a-lon", "54-66"},
      // A record with two words keeps the others empty.
      {4, 65, "", "", ""},
      {19, 120, "99", "115-125", "114-126"},
      // The line of sum 0 and the note are skipped.
      {0, MISSING, "", "", ""},
      {1, MISSING, "", "", ""},
  });
}

TEST(MoxNormReaders, IndexSumAboveTheLargestIsMalformed) {
  MoxNorms norms;
  EXPECT_EQ(ReadAs("DELREC.TXT", "index_sum_above.txt", norms), kNormFileMalformed);
  // The line of sum 20 exceeds index 5's largest sum of 19, so records up to sum 18 are stored and
  // sum 19, which comes after it, stays MISSING.
  EXPECT_EQ(norms.indexNorms[5][18].score, 115) << "the records before the failure stay";
  EXPECT_EQ(norms.indexNorms[5][19].score, MISSING);
  // The same lines suit an index whose largest sum is 38.
  EXPECT_EQ(ReadAs("AUDIMM.TXT", "index_sum_above.txt", norms), kNormsLoaded);
  // Under index 0 the same sum-20 line is stored, at row 20.
  EXPECT_EQ(norms.indexNorms[0][20].score, 125);
}

TEST(MoxNormReaders, ProcessCompositeLinesAreToldApartByTheirFieldCount) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("PROCCOMP.TXT", "process_composites.txt", norms), kNormsLoaded);
  const auto& p = norms.compositePercentiles;
  // Retrieval's values start at -19, so value v sits at row v + 19, while the first three
  // composites are indexed by the value itself.
  auto retrieval = [&](int32_t value) { return p[kMoxRetrievalComposite][value + 19]; };
  EXPECT_EQ(p[0][0], 1);
  EXPECT_EQ(p[1][0], 2);
  EXPECT_EQ(p[2][0], 3);
  EXPECT_EQ(retrieval(-19), 4);
  // A main line whose Retrieval percentile is 0 is still a main line.
  EXPECT_EQ(p[0][5], 10);
  EXPECT_EQ(p[2][5], 12);
  // Lines are classed by their count of numbers, not their values. Retrieval value 5, which no
  // line names, stays MISSING.
  EXPECT_EQ(retrieval(-2), 0);
  EXPECT_EQ(retrieval(5), MISSING);
  EXPECT_EQ(p[2][38], 99);
  EXPECT_EQ(retrieval(17), 96);
  // Lines of two numbers continue the Retrieval column.
  EXPECT_EQ(retrieval(-4), 23);
  EXPECT_EQ(retrieval(19), 99);
  EXPECT_EQ(p[0][19], MISSING);
  EXPECT_EQ(p[0][1], MISSING);
}

TEST(MoxNormReaders, ProcessCompositeLineOfAnotherLengthOrOutOfRangeIsMalformed) {
  for (const char* fixture : {"process_composites_four_fields.txt", "process_composites_out_of_range.txt"}) {
    MoxNorms norms;
    EXPECT_EQ(ReadAs("PROCCOMP.TXT", fixture, norms), kNormFileMalformed) << fixture;
    EXPECT_EQ(norms.compositePercentiles[0][0], 1) << "the lines before stay";
    // A bad line is checked in full before any of its numbers is stored.
    EXPECT_EQ(norms.compositePercentiles[1][6], MISSING) << "nothing of the bad line is stored";
  }
}

TEST(MoxNormReaders, IndexPairCriticalValuesInterleaveTheLevels) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_F1.TXT", "index_pair_sigs.txt", norms), kNormsLoaded);
  // Level 1 (.15) from the first line of each AgeGroup, level 0 (.05) from the second.
  EXPECT_DOUBLE_EQ(norms.indexPairSigs[0][0][1], 1000);
  EXPECT_DOUBLE_EQ(norms.indexPairSigs[0][0][0], 500);
  EXPECT_DOUBLE_EQ(norms.indexPairSigs[7][3][1], 1037);
  EXPECT_DOUBLE_EQ(norms.indexPairSigs[7][3][0], 537);
  EXPECT_DOUBLE_EQ(norms.indexPairSigs[4][12][0], 624);
  std::string text = Fixture("index_pair_sigs.txt");
  text.resize(text.rfind("\t.05"));
  EXPECT_EQ(ReadMoxNormText(StepOf("TAB_F1.TXT"), text, norms), kNormFileMalformed) << "the last line missing";
}

TEST(MoxNormReaders, IndexPairBaseRatesRunFromTheLargestDifference) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_F2.TXT", "index_pair_freqs.txt", norms), kNormsLoaded);
  // Each cell holds 10 * difference + pair + 0.5, and the first line is the difference of 40: pair
  // 3 gives 400 + 3 + 0.5 = 403.5. Pair 2 at 17 gives 172.5.
  EXPECT_DOUBLE_EQ(norms.indexPairFreqs[0][40], 400.5);
  EXPECT_DOUBLE_EQ(norms.indexPairFreqs[3][40], 403.5);
  EXPECT_DOUBLE_EQ(norms.indexPairFreqs[7][0], 7.5);
  EXPECT_DOUBLE_EQ(norms.indexPairFreqs[2][17], 172.5);
}

TEST(MoxNormReaders, PairCriticalValuesSkipTheDiagonal) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_F3.TXT", "primary_pair_sigs.txt", norms), kNormsLoaded);
  // Row r, column c holds r * 100 + c: the values after the diagonal move one column on.
  EXPECT_DOUBLE_EQ(norms.primaryPairSigs[2][7], 207);
  EXPECT_DOUBLE_EQ(norms.primaryPairSigs[7][2], 702);
  // Row 0 has no diagonal before its values, so its tenth value lands in column 10. Row 10's
  // diagonal is its last column, so its last value lands in column 9.
  EXPECT_DOUBLE_EQ(norms.primaryPairSigs[0][10], 10);
  EXPECT_DOUBLE_EQ(norms.primaryPairSigs[10][9], 1009);
  for (int32_t i = 0; i < kMoxPrimaryCount; ++i) EXPECT_EQ(norms.primaryPairSigs[i][i], MISSING_DOUBLE) << i;

  ASSERT_EQ(ReadAs("TAB_F4.TXT", "combined_pair_sigs.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.combinedPairSigs[3][22], 322);
  EXPECT_DOUBLE_EQ(norms.combinedPairSigs[23][0], 2300);
  EXPECT_EQ(norms.combinedPairSigs[12][12], MISSING_DOUBLE);
}

TEST(MoxNormReaders, PairRowWithoutItsTabIsMalformed) {
  MoxNorms norms;
  EXPECT_EQ(ReadAs("TAB_F3.TXT", "primary_pair_row_without_tab.txt", norms), kNormFileMalformed);
  // Row 3 is stored and row 4 lacks its TAB, so rows from 4 on stay MISSING.
  EXPECT_DOUBLE_EQ(norms.primaryPairSigs[3][0], 300);
  EXPECT_EQ(norms.primaryPairSigs[4][0], MISSING_DOUBLE) << "the line is not read on into the next";
  EXPECT_EQ(norms.primaryPairSigs[5][0], MISSING_DOUBLE);
  // The combined file needs 24 rows, not 11.
  EXPECT_EQ(ReadAs("TAB_F4.TXT", "primary_pair_sigs.txt", norms), kNormFileMalformed);
}

TEST(MoxNormReaders, PredictedIndexPanels) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_B1.TXT", "predicted_one_panel_last.txt", norms), kNormsLoaded);
  const auto& fsiq = norms.predictedIndexes[2];
  EXPECT_EQ(fsiq[0][0], 0);
  // Each cell holds 10 * ability score + index: 10 * 100 + 7 = 1007 and 10 * 155 + 3 = 1553.
  EXPECT_EQ(fsiq[7][100], 1007);
  EXPECT_EQ(fsiq[3][155], 1553);
  EXPECT_EQ(fsiq[6][2], 26) << "the last line holds one panel";
  EXPECT_EQ(fsiq[0][3], MISSING);
  EXPECT_EQ(norms.predictedIndexes[0][7][100], MISSING) << "TAB_B1.TXT is the FSIQ's";

  MoxNorms above;
  EXPECT_EQ(ReadAs("TAB_B1.TXT", "predicted_score_above.txt", above), kNormFileMalformed) << "156";
  // The line of 155 comes before the line of 156, so its panel is stored before the failure.
  EXPECT_EQ(above.predictedIndexes[2][0][155], 1550);
}

TEST(MoxNormReaders, AbilityMemoryCriticalValuesFollowTheThirdTab) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_C2.TXT", "ability_memory_sigs.txt", norms), kNormsLoaded);
  // TAB_C2.TXT: simple difference, VIQ. Level 1 (.05) first, then level 0 (.01).
  const auto& viq = norms.simpleSigs[0];
  EXPECT_DOUBLE_EQ(viq[0][0][1], 0.05);
  EXPECT_DOUBLE_EQ(viq[0][0][0], 0.01);
  // Each cell holds 100 * index + AgeGroup plus the level's fraction: index 3 at AgeGroup 4 at .01
  // gives 304.01. TAB_C2.TXT fills only the simple-difference grid.
  EXPECT_DOUBLE_EQ(viq[7][12][1], 712.05);
  EXPECT_DOUBLE_EQ(viq[3][4][0], 304.01);
  EXPECT_EQ(norms.predictedSigs[0][0][0][1], MISSING_DOUBLE);

  MoxNorms noTabs;
  EXPECT_EQ(ReadAs("TAB_C2.TXT", "ability_memory_sigs_no_tabs.txt", noTabs), kNormFileMalformed);
  // Index 0's two lines have their tabs and are read in full. Index 1's .05 line, which has none,
  // fails the file.
  EXPECT_DOUBLE_EQ(noTabs.simpleSigs[0][0][12][0], 12.01);
  EXPECT_EQ(noTabs.simpleSigs[0][1][0][1], MISSING_DOUBLE);
}

TEST(MoxNormReaders, AbilityMemoryHeaderInsideAWordOfTheTitle) {
  // "Meaningful" holds "Mean": the column heading becomes the first line, and
  // every line moves down by one.
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_B4.TXT", "ability_memory_sigs_header_in_title.txt", norms), kNormsLoaded);
  // The heading's word after the third TAB starts with 16, which is read as the number. The first
  // real .05 line then falls on level 0.
  EXPECT_DOUBLE_EQ(norms.predictedSigs[2][0][0][1], 16.0) << "\"16-17\"";
  EXPECT_DOUBLE_EQ(norms.predictedSigs[2][0][0][0], 0.05);
}

TEST(MoxNormReaders, AbilityMemoryCutPointsAreStoredInReverse) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TAB_B8.TXT", "ability_memory_cuts.txt", norms), kNormsLoaded);
  // TAB_B8.TXT: predicted method, VIQ. Column 0 is 1 %, column 8 is 25 %.
  const auto& viq = norms.predictedCuts[0];
  EXPECT_EQ(viq[0][0], 1);
  EXPECT_EQ(viq[0][8], 25);
  // Each cell holds 100 * index + percentage, and column 5 is 10 %, so index 5 gives 510. Column 4
  // is 5 %, so index 7 gives 705.
  EXPECT_EQ(viq[5][5], 510);
  EXPECT_EQ(viq[7][4], 705);
}

TEST(MoxNormReaders, SemLinesFollowTheirNameLines) {
  MoxNorms norms;
  ASSERT_EQ(ReadAs("TM3_5.TXT", "sems.txt", norms), kNormsLoaded);
  EXPECT_DOUBLE_EQ(norms.primarySems[0][0], 0.0);
  // A primary SEM is subtest + AgeGroup / 100, and an index SEM is 50 + index + AgeGroup / 100: 50
  // + 7 + 0.12 = 57.12.
  EXPECT_DOUBLE_EQ(norms.primarySems[4][7], 4.07);
  EXPECT_DOUBLE_EQ(norms.primarySems[10][12], 10.12);
  EXPECT_DOUBLE_EQ(norms.indexSems[0][0], 50.0);
  EXPECT_DOUBLE_EQ(norms.indexSems[7][12], 57.12);

  MoxNorms shortFile;
  EXPECT_EQ(ReadAs("TM3_5.TXT", "sems_thirty_lines.txt", shortFile), kNormFileMalformed);
  // With thirty lines the value line of index 7 is absent, and index 6's is read in full first.
  EXPECT_DOUBLE_EQ(shortFile.indexSems[6][0], 56.0);
  EXPECT_EQ(shortFile.indexSems[7][0], MISSING_DOUBLE);
}

}  // namespace
