/*
 * Checks the fixed MOX vocabulary tables against each other and against the norm-file names. Range
 * and sum getters must answer MISSING for an index outside their vocabulary. Index sums must match
 * their member bit masks, index pairs must be ordered and in range, and combined-subtest entries
 * must be in range and distinct. The norm steps must name exactly kMoxNormFileCount distinct
 * files.
 */
#include "mox/mox_vocabularies.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>

#include "mox/norms/mox_norm_files.h"

namespace {

// Each getter is evaluated once when the table is built; both in-range values and indexes just
// past the end or below zero are covered.
TEST(MoxVocabularies, RangeGettersAnswerMissingOutsideTheirVocabulary) {
  const struct {
    int32_t got;
    int32_t expected;
  } cases[] = {
      {GetMoxPrimaryMaxRawScore(0), 75},          {GetMoxPrimaryMaxRawScore(4), 21},
      {GetMoxPrimaryMaxRawScore(10), 54},         {GetMoxPrimaryMaxRawScore(11), MISSING},
      {GetMoxAuditoryMinRawScore(1), -25},        {GetMoxAuditoryMaxRawScore(1), 25},
      {GetMoxAuditoryMinRawScore(3), -8},         {GetMoxAuditoryMaxRawScore(5), 100},
      {GetMoxAuditoryMinRawScore(6), MISSING},    {GetMoxAuditoryMaxRawScore(-1), MISSING},
      {GetMoxSupplementalMinRawScore(4), -12},    {GetMoxSupplementalMinRawScore(7), 0},
      {GetMoxSupplementalMaxRawScore(11), 30},    {GetMoxSupplementalMaxRawScore(21), 7},
      {GetMoxSupplementalMaxRawScore(23), MISSING}, {GetMoxIndexMaxSum(2), 76},
      {GetMoxIndexMaxSum(6), 95},                 {GetMoxIndexMaxSum(8), MISSING},
      {GetMoxAuditoryCompositeMinSum(3), -19},    {GetMoxAuditoryCompositeMaxSum(3), 19},
      {GetMoxAuditoryCompositeMinSum(0), 0},      {GetMoxAuditoryCompositeMaxSum(4), MISSING},
  };
  // The case number in the message tells which row failed, since the rows carry no names.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(MoxVocabularies, IndexSumsAreSumsOfScaledScoresUpTo19Each) {
  for (const MoxIndexInfo& index : kMoxIndexes) {
    // A member bit stands for one primary subtest, and a scaled score tops out at 19, so an index
    // of three members must have a maxSum of 57.
    EXPECT_EQ(index.maxSum, 19 * static_cast<int32_t>(std::bitset<32>(index.members).count())) << index.name;
    // No member bit may lie at or above kMoxPrimaryCount.
    EXPECT_LT(index.members, 1u << kMoxPrimaryCount) << index.name;
  }
  for (const MoxIndexPairInfo& pair : kMoxIndexPairs) {
    // Each pair is stored once, with the lower index first.
    EXPECT_LT(pair.first, pair.second);
    EXPECT_LT(pair.second, kMoxIndexCount);
  }
  // A (primary, score) key that repeats makes the set smaller than the table, which fails the size
  // check below.
  std::set<std::pair<bool, int32_t>> entries;
  for (const MoxCombinedSubtestInfo& entry : kMoxCombinedSubtests) {
    EXPECT_LT(entry.score, entry.primary ? kMoxPrimaryCount : kMoxSupplementalCount);
    entries.insert({entry.primary, entry.score});
  }
  EXPECT_EQ(entries.size(), kMoxCombinedSubtests.size()) << "no entry twice";
}

TEST(MoxVocabularies, NormFileNames) {
  std::set<std::string_view> names;
  for (const MoxNormStep& step : kMoxNormSteps) {
    // Steps whose score has no file of its own give the empty name and are left out of the count.
    if (!MoxNormStepFileName(step).empty()) names.insert(MoxNormStepFileName(step));
  }
  // The 69 steps minus the two without a file leave 67 names, which also proves that no two steps
  // share a file.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kMoxNormFileCount)) << "67 different files";
  EXPECT_EQ(GetMoxPrimaryNormFileName(kMoxPrimaryLetterNumber), "");
  EXPECT_EQ(GetMoxPrimaryNormFileName(11), "");
  EXPECT_EQ(GetMoxSupplementalNormFileName(kMoxSupplementalDigitSpan), "");
  EXPECT_EQ(GetMoxSupplementalNormFileName(21), "VRDSCTS.TXT");
  EXPECT_EQ(GetMoxAuditoryNormFileName(-1), "");
  EXPECT_EQ(GetMoxIndexNormFileName(7), "WMI.TXT");
  // Ability 2 selects the third row of kMoxAbilityNormFiles, whose predicted-index file is
  // TAB_B1.TXT.
  EXPECT_EQ(GetMoxAbilityNormFileName(MoxNormTable::kPredictedIndexes, 2), "TAB_B1.TXT");
  EXPECT_EQ(GetMoxAbilityNormFileName(MoxNormTable::kSimpleCuts, 1), "TAB_C6.TXT");
  // An ability outside 0 to 2 gets the placeholder name rather than the empty one.
  EXPECT_EQ(GetMoxAbilityNormFileName(MoxNormTable::kPredictedSigs, 3), "None.TXT");
  EXPECT_EQ(GetMoxAbilityNormFileName(MoxNormTable::kPredictedSigs, -1), "None.TXT");
}

}  // namespace
