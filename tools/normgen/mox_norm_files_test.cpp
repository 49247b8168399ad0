/*
 * Checks the MOX-III norm files written into the build folder against the tables that
 * BuildMoxSyntheticNorms returns. The files are read in two ways. A fixture loads them through
 * LoadMoxNorms into the global library state, and its tests compare tables and query cells through
 * the lookups. Other tests read the raw text with ReadWholeFile and check line counts, headings,
 * CRLF endings and the order fields are stored in. The last test builds the texts again and
 * compares them with the files on disk, so files left over from an older build fail it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated_files_testing.h"
#include "mox/norms/mox_norm_loader.h"
#include "mox/norms/mox_norm_lookups.h"
#include "mox_norm_file_texts.h"
#include "mox_synthetic_norms.h"
#include "norms/norm_text.h"
#include "state/library_state.h"

namespace {

// Every file test below reads from this one folder, so each test expects WriteMoxNormFiles to have
// filled it first.
const std::string kGeneratedMoxFolder = TORVA_BIN_DIR "/moxdata/";

// Collects every line that NormTextCursor yields, in order, so that index 0 is the first line of
// the file.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  NormTextCursor cursor(text);
  while (const auto line = cursor.NextLine()) lines.emplace_back(*line);
  return lines;
}

// Splits on every TAB and keeps empty fields, so n TABs give n + 1 fields: "a\t\tb" gives "a", "",
// "b". A line with no TAB gives one field, which is empty for an empty line.
std::vector<std::string> TabFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    fields.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

// Each test gets norms freshly loaded from the generated folder. UnloadMoxNorms runs after each
// one, so no test sees tables left by another.
class GeneratedMoxNorms : public ::testing::Test {
 protected:
  // ASSERT stops the test as soon as loading fails, before any test body can read an empty global
  // state.
  void SetUp() override { ASSERT_EQ(LoadMoxNorms(kGeneratedMoxFolder.c_str()), kNormsLoaded); }
  void TearDown() override { UnloadMoxNorms(); }

  // This reference is only valid between SetUp and TearDown.
  const MoxNorms& Loaded() { return *GlobalState().moxNorms; }
};

TEST_F(GeneratedMoxNorms, EveryTableReadsBackAsGenerated) {
  const MoxSyntheticNorms generated = BuildMoxSyntheticNorms();
  const MoxNorms& expected = generated.tables;
  const MoxNorms& loaded = Loaded();
  // ASSERT inside the lambda returns from the lambda only. A size mismatch therefore skips that
  // table's cells while the other tables are still compared.
  auto sameRows = [](const std::vector<ScaledScoreRow>& read, const std::vector<ScaledScoreRow>& made,
                     const std::string& where) {
    ASSERT_EQ(read.size(), made.size()) << where;
    for (std::size_t row = 0; row < read.size(); ++row) {
      EXPECT_TRUE(SameCells(read[row].scaled, made[row].scaled, where + " row " + std::to_string(row)));
      EXPECT_EQ(read[row].reference, made[row].reference) << where << " row " << row;
    }
  };
  for (int32_t i = 0; i < kMoxPrimaryCount; ++i) sameRows(loaded.primaryNorms[i], expected.primaryNorms[i], "primary " + std::to_string(i));
  for (int32_t i = 0; i < kMoxAuditoryCount; ++i) sameRows(loaded.auditoryNorms[i], expected.auditoryNorms[i], "auditory " + std::to_string(i));
  for (int32_t i = 0; i < kMoxSupplementalCount; ++i) {
    sameRows(loaded.supplementalNorms[i], expected.supplementalNorms[i], "supplemental " + std::to_string(i));
  }
  // Index records are compared by position, which runs from the lowest sum of the index upward.
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    const auto& records = loaded.indexNorms[index];
    ASSERT_EQ(records.size(), expected.indexNorms[index].size()) << index;
    // The loop covers the loaded count, which the ASSERT above has already matched to the expected
    // count.
    for (std::size_t sum = 0; sum < records.size(); ++sum) {
      const SumNormRecord& want = expected.indexNorms[index][sum];
      EXPECT_EQ(records[sum].score, want.score) << index << " sum " << sum;
      EXPECT_EQ(records[sum].percentile, want.percentile) << index << " sum " << sum;
      EXPECT_EQ(records[sum].interval90, want.interval90) << index << " sum " << sum;
      EXPECT_EQ(records[sum].interval95, want.interval95) << index << " sum " << sum;
    }
  }
  EXPECT_TRUE(SameCells(loaded.compositePercentiles, expected.compositePercentiles, "compositePercentiles"));
  EXPECT_TRUE(SameCells(loaded.indexPairSigs, expected.indexPairSigs, "indexPairSigs"));
  EXPECT_TRUE(SameCells(loaded.indexPairFreqs, expected.indexPairFreqs, "indexPairFreqs"));
  EXPECT_TRUE(SameCells(loaded.primaryPairSigs, expected.primaryPairSigs, "primaryPairSigs"));
  EXPECT_TRUE(SameCells(loaded.combinedPairSigs, expected.combinedPairSigs, "combinedPairSigs"));
  EXPECT_TRUE(SameCells(loaded.predictedIndexes, expected.predictedIndexes, "predictedIndexes"));
  EXPECT_TRUE(SameCells(loaded.predictedSigs, expected.predictedSigs, "predictedSigs"));
  EXPECT_TRUE(SameCells(loaded.simpleSigs, expected.simpleSigs, "simpleSigs"));
  EXPECT_TRUE(SameCells(loaded.predictedCuts, expected.predictedCuts, "predictedCuts"));
  EXPECT_TRUE(SameCells(loaded.simpleCuts, expected.simpleCuts, "simpleCuts"));
  EXPECT_TRUE(SameCells(loaded.primarySems, expected.primarySems, "primarySems"));
  EXPECT_TRUE(SameCells(loaded.indexSems, expected.indexSems, "indexSems"));
}

TEST_F(GeneratedMoxNorms, SpotCellsThroughTheLookups) {
  // The average sum of each index is 100 at the 50th percentile.
  EXPECT_EQ(LookupMoxIndexScore(6, 50), 100);
  EXPECT_EQ(LookupMoxIndexPercentile(6, 50), "50");
  // Index 5 reaches 100 at sum 10 while index 6 needs 50, so the indexes differ in their count of
  // members.
  EXPECT_EQ(LookupMoxIndexScore(5, 10), 100);
  // Sum 5 is the lowest sum index 6 holds, so sum 4 just below has no record.
  EXPECT_EQ(LookupMoxIndexScore(6, 5), 40);
  EXPECT_EQ(LookupMoxIndexPercentile(6, 5), "<1") << "written <0.1";
  EXPECT_EQ(LookupMoxIndexPercentile(6, 95), ">99") << "written >99.9";
  EXPECT_EQ(LookupMoxIndexScore(6, 4), MISSING) << "below one scaled score a member";
  // Everyone scores at or below the top raw score.
  EXPECT_EQ(LookupMoxSupplementalScaledScore(0, 14, 0), 100);
  EXPECT_EQ(LookupMoxSupplementalRefScore(21, 7), 100);
  // The sums of two scaled scores start at 2; Retrieval is centred on 0.
  EXPECT_EQ(LookupMoxCompositePercentile(0, 1), MISSING);
  EXPECT_EQ(LookupMoxCompositePercentile(0, 20), 54);
  EXPECT_EQ(LookupMoxCompositePercentile(3, 0), 57);
  // 100 + r * (score - 100) is exactly 100 at score 100 for any correlation r.
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 6, 100), 100);
  EXPECT_EQ(LookupMoxPredictedIndexAt(2, 6, 39), MISSING) << "below the range of composite scores";
  // The .05 value lies below the diagonal and is the larger one.
  EXPECT_GT(LookupMoxPrimaryPairSig(2, 7, 0), LookupMoxPrimaryPairSig(2, 7, 1));
  EXPECT_GT(LookupMoxSubtestPairSig(4, 19, 0), LookupMoxSubtestPairSig(4, 19, 1));
  // Every pair of indexes differs by at least 0, so a difference of 0 has a cumulative frequency
  // of 100 percent.
  EXPECT_DOUBLE_EQ(LookupMoxIndexDiffFreq(0, 0), 100.0);
}

TEST(GeneratedMoxNormFiles, PredictedIndexRisesWithTheAbilityScore) {
  const MoxSyntheticNorms norms = BuildMoxSyntheticNorms();
  for (int32_t ability = 0; ability < kMoxAbilityCount; ++ability) {
    for (int32_t index = 0; index < kMoxIndexCount; ++index) {
      const auto& predicted = norms.tables.predictedIndexes[ability][index];
      // The values should never fall as the ability score rises, because the correlation
      // multiplying score - 100 is positive.
      for (int32_t score = kMoxLowestPredictedAbility + 1; score <= kMoxMaxAbilityScore; ++score) {
        EXPECT_LE(predicted[score - 1], predicted[score]) << ability << " " << index << " " << score;
      }
      EXPECT_GT(predicted[kMoxMaxAbilityScore], predicted[kMoxLowestPredictedAbility] + 30) << ability << " " << index;
      EXPECT_EQ(predicted[100], 100);
    }
  }
  // Every ability score in the files lies within the arrays, 0 to 155.
  for (const char* name : {"TAB_B1.TXT", "TAB_B2.TXT", "TAB_B3.TXT"}) {
    const std::vector<std::string> lines = LinesOf(ReadWholeFile(kGeneratedMoxFolder + name));
    for (std::size_t line = 4; line < lines.size(); ++line) {
      const std::vector<std::string> fields = TabFields(lines[line]);
      // 20 fields hold two panels of 10 fields. A line with one panel is left when the count of
      // ability scores is odd.
      ASSERT_TRUE(fields.size() == 10 || fields.size() == 20) << name << " line " << line;
      for (std::size_t panel = 0; panel < fields.size(); panel += 10) {
        const int score = std::stoi(fields[panel]);
        EXPECT_TRUE(score >= 0 && score <= kMoxMaxAbilityScore) << name << " " << score;
        EXPECT_EQ(fields[panel + 9], fields[panel]) << "a panel repeats its score";
      }
    }
  }
}

// The line of a file that holds its header text first, counted from 0: the
// column heading, never the notice or the title above it. -1 for the file without header.
int HeaderLine(MoxNormFileKind kind) {
  // Only this value decides whether a file is searched for its header at all.
  switch (kind) {
    case MoxNormFileKind::kDiscriminationPercentages: return -1;
    case MoxNormFileKind::kPredictedIndexes: return 3;  // the second line of a two-line heading
    default: return 2;
  }
}

std::string_view HeaderOf(MoxNormFileKind kind) {
  switch (kind) {
    case MoxNormFileKind::kScaledScores:
    case MoxNormFileKind::kInformationPercentages: return kMoxScaledScoresHeader;
    case MoxNormFileKind::kIndexNorms:
    case MoxNormFileKind::kProcessComposites: return kMoxIndexNormsHeader;
    case MoxNormFileKind::kIndexPairSigs: return kMoxIndexPairSigsHeader;
    case MoxNormFileKind::kIndexPairFreqs: return kMoxIndexPairFreqsHeader;
    case MoxNormFileKind::kPrimaryPairSigs:
    case MoxNormFileKind::kCombinedPairSigs: return kMoxSubtestPairsHeader;
    case MoxNormFileKind::kPredictedIndexes: return kMoxPredictedIndexesHeader;
    case MoxNormFileKind::kAbilityMemorySigs: return kMoxAbilityMemorySigsHeader;
    case MoxNormFileKind::kAbilityMemoryCuts: return kMoxAbilityMemoryCutsHeader;
    case MoxNormFileKind::kSems: return kMoxSemsHeader;
    case MoxNormFileKind::kDiscriminationPercentages: break;
  }
  return {};
}

// Raw scores run over an inclusive range; minRaw 0 and maxRaw 25 give 26 rows. Any table other
// than primary or auditory is taken as supplemental.
int RangeRows(const MoxNormStep& step) {
  const int32_t t = step.target;
  switch (step.table) {
    case MoxNormTable::kPrimary: return kMoxPrimarySubtests[t].maxRaw - kMoxPrimarySubtests[t].minRaw + 1;
    case MoxNormTable::kAuditory: return kMoxAuditoryScores[t].maxRaw - kMoxAuditoryScores[t].minRaw + 1;
    default: return kMoxSupplementalScores[t].maxRaw - kMoxSupplementalScores[t].minRaw + 1;
  }
}

// The lines a file holds: its heading lines and exactly the data lines its reader takes.
int ExpectedLines(const MoxNormStep& step) {
  switch (MoxNormStepFileKind(step)) {
    case MoxNormFileKind::kScaledScores:
    // Three heading lines, then one line for each raw score.
    case MoxNormFileKind::kInformationPercentages: return 3 + RangeRows(step);
    // The discrimination file has only data lines.
    case MoxNormFileKind::kDiscriminationPercentages: return RangeRows(step);
    // Sums run from the member count, where each member has the lowest scaled score of 1, up to
    // maxSum. For example, 3 members and maxSum 57 give 55 data lines, 58 lines in all.
    case MoxNormFileKind::kIndexNorms: return 3 + kMoxIndexes[step.target].maxSum - MoxIndexMemberCount(step.target) + 1;
    case MoxNormFileKind::kProcessComposites: return 4 + 39;  // every Retrieval value on a line of its own
    // Each age group has a .15 line and a .05 line.
    case MoxNormFileKind::kIndexPairSigs: return 3 + 2 * kAgeGroupCount;
    // Differences from 0 to kMoxMaxIndexDiff inclusive; a maximum of 40 gives 41 lines.
    case MoxNormFileKind::kIndexPairFreqs: return 3 + kMoxMaxIndexDiff + 1;
    case MoxNormFileKind::kPrimaryPairSigs: return 3 + kMoxPrimaryCount;
    case MoxNormFileKind::kCombinedPairSigs: return 3 + kMoxCombinedSubtestCount;
    // Two panels share a line, so n ability scores take (n + 1) / 2 lines, rounded up: 57 scores
    // need 29 lines.
    case MoxNormFileKind::kPredictedIndexes: return 4 + (kMoxMaxAbilityScore - kMoxLowestPredictedAbility + 2) / 2;
    // Each index has a .05 line and a .01 line.
    case MoxNormFileKind::kAbilityMemorySigs: return 3 + 2 * kMoxIndexCount;
    case MoxNormFileKind::kAbilityMemoryCuts: return 3 + kMoxIndexCount;
    case MoxNormFileKind::kSems: return 3 + 2 * kMoxPrimaryCount + 1 + kMoxIndexCount;
  }
  return 0;
}

TEST(GeneratedMoxNormFiles, LayoutsHeadersAndLineCounts) {
  for (const MoxNormStep& step : kMoxNormSteps) {
    const std::string name(MoxNormStepFileName(step));
    // The steps that have no file return an empty name and are skipped.
    if (name.empty()) continue;
    const std::string text = ReadWholeFile(kGeneratedMoxFolder + name);
    EXPECT_EQ(CountCrLfLines(text), ExpectedLines(step)) << name;
    // The size guard keeps substr in range. A text shorter than two characters compares "" with
    // "\r\n" and fails.
    EXPECT_EQ(text.size() >= 2 ? text.substr(text.size() - 2) : "", "\r\n") << name << " ends its last line";
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << name << " has no empty line";
    const MoxNormFileKind kind = MoxNormStepFileKind(step);
    const std::vector<std::string> lines = LinesOf(text);
    if (HeaderLine(kind) < 0) continue;
    // No title holds the header text, not even inside a word.
    int found = -1;
    // The search stops at the first match, so a match on any earlier line fails the check below.
    for (std::size_t line = 0; line < lines.size() && found < 0; ++line) {
      if (lines[line].find(HeaderOf(kind)) != std::string::npos) found = static_cast<int>(line);
    }
    EXPECT_EQ(found, HeaderLine(kind)) << name;
  }
}

TEST(GeneratedMoxNormFiles, StorageOrders) {
  // TAB_F1.TXT: per age band a .15 line opened by two words, then a .05 line by none.
  const std::vector<std::string> f1 = LinesOf(ReadWholeFile(kGeneratedMoxFolder + "TAB_F1.TXT"));
  for (std::size_t line = 3; line < f1.size(); ++line) {
    const std::vector<std::string> fields = TabFields(f1[line]);
    ASSERT_EQ(fields.size(), 2u + kMoxIndexPairCount) << line;
    const bool first = (line - 3) % 2 == 0;
    EXPECT_EQ(fields[1], first ? ".15" : ".05") << line;
    EXPECT_EQ(CountNormWords(fields[0]), first ? 2 : 0) << line;
  }
  // TAB_F2.TXT: differences from 40 down to 0.
  const std::vector<std::string> f2 = LinesOf(ReadWholeFile(kGeneratedMoxFolder + "TAB_F2.TXT"));
  EXPECT_EQ(TabFields(f2[3])[0], "40");
  EXPECT_EQ(TabFields(f2.back())[0], "0");
  // The pair files leave out the diagonal: a label and one value fewer than rows.
  for (const auto& [name, rows] : {std::pair{"TAB_F3.TXT", kMoxPrimaryCount}, {"TAB_F4.TXT", kMoxCombinedSubtestCount}}) {
    const std::vector<std::string> lines = LinesOf(ReadWholeFile(kGeneratedMoxFolder + name));
    for (std::size_t line = 3; line < lines.size(); ++line) {
      EXPECT_EQ(TabFields(lines[line]).size(), static_cast<std::size_t>(rows)) << name << " line " << line;
    }
  }
  // The critical values of the ability-memory files: a .05 line, then a .01 line, values after the third TAB.
  const std::vector<std::string> b4 = LinesOf(ReadWholeFile(kGeneratedMoxFolder + "TAB_B4.TXT"));
  // The first field is empty on each .01 line, so only the .05 line of a pair carries the words
  // that open it.
  for (std::size_t line = 3; line < b4.size(); ++line) {
    const std::vector<std::string> fields = TabFields(b4[line]);
    ASSERT_EQ(fields.size(), 3u + kAgeGroupCount) << line;
    EXPECT_EQ(fields[1], (line - 3) % 2 == 0 ? ".05" : ".01") << line;
    EXPECT_EQ(fields[0].empty(), (line - 3) % 2 == 1) << line;
  }
  // The cut points run from 25 % down to 1 %.
  const std::vector<std::string> b7 = LinesOf(ReadWholeFile(kGeneratedMoxFolder + "TAB_B7.TXT"));
  // The heading lists the columns in the reverse of the order kCutPercents keeps.
  EXPECT_EQ(TabFields(b7[2])[1], "25%");
  EXPECT_EQ(TabFields(b7[2]).back(), "1%");
  // A larger share of the sample reaches a smaller discrepancy, so the 25 % cut is below the 1 %
  // cut.
  EXPECT_LT(std::stoi(TabFields(b7[3])[1]), std::stoi(TabFields(b7[3]).back()));
  // Raw-to-scaled files list the highest raw score first.
  const std::vector<std::string> slope = LinesOf(ReadWholeFile(kGeneratedMoxFolder + "LMLSLP.TXT"));
  EXPECT_EQ(TabFields(slope[3])[0], "25");
  EXPECT_EQ(TabFields(slope.back())[0], "-25");
}

TEST(GeneratedMoxNormFiles, ProcessCompositeMainAndContinuationLines) {
  const std::vector<std::string> lines = LinesOf(ReadWholeFile(kGeneratedMoxFolder + "PROCCOMP.TXT"));
  int main = 0;
  int continuation = 0;
  // Data follows the four heading lines that ExpectedLines counts for this kind.
  for (std::size_t line = 4; line < lines.size(); ++line) {
    const int fields = CountNormWords(lines[line]);
    EXPECT_TRUE(fields == kMoxProcessMainFields || fields == kMoxProcessContinuationFields) << line;
    if (fields == kMoxProcessMainFields) {
      EXPECT_EQ(continuation, 0) << "continuation lines come last";
      ++main;
    } else {
      ++continuation;
    }
  }
  // Together these give the 39 data lines that ExpectedLines counts for this file.
  EXPECT_EQ(main, 37);
  EXPECT_EQ(continuation, 2);
}

TEST(GeneratedMoxNormFiles, FilesAreTheSameOnEveryRun) {
  const MoxSyntheticNorms first = BuildMoxSyntheticNorms();
  const MoxSyntheticNorms second = BuildMoxSyntheticNorms();
  // Building twice must give the same bytes, and those bytes must equal the file in the folder.
  for (const MoxNormStep& step : kMoxNormSteps) {
    const std::string name(MoxNormStepFileName(step));
    if (name.empty()) continue;
    const std::string text = MoxNormFileText(step, first);
    EXPECT_EQ(text, MoxNormFileText(step, second)) << name;
    EXPECT_EQ(text, ReadWholeFile(kGeneratedMoxFolder + name)) << name << " in the program folder";
  }
}

}  // namespace
