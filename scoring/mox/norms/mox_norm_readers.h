#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "norms/norm_load_result.h"
#include "mox/norms/mox_norm_files.h"
#include "mox/norms/mox_norms.h"

// The readers of the MOX-III norm file kinds. Each takes a file's whole text
// and writes what it finds into its table; a reader that fails leaves what it
// stored before the failure. Every reader is safe on any bytes: a value that
// gives a row or a position outside its table fails the file with
// kNormFileMalformed, and nothing is read past the end of a line or the text.
// Where a line has fewer values than its kind needs, the cells of the missing
// values stay MISSING.

// Raw-to-scaled file: after the header "RS", maxRaw - minRaw + 1 lines of a raw
// score, 13 scaled scores by AgeGroup and the reference-group score, stored in
// the row of the raw score the line names, whatever its position.
NormLoadResult ReadMoxScaledScores(std::string_view text, int32_t minRaw, int32_t maxRaw,
                                   std::vector<ScaledScoreRow>& table);

// INFOTS.TXT: after the header "RS", one line per raw score 0 to 14 in order: a
// raw score (ignored), then 13 cumulative proportions by AgeGroup and one of the
// reference group, each stored as a percentage rounded to the nearest integer.
NormLoadResult ReadMoxInformationPercentages(std::string_view text, std::vector<ScaledScoreRow>& table);
// VRDSCTS.TXT: as INFOTS.TXT without header and raw-score column, raw scores 0 to 7.
NormLoadResult ReadMoxDiscriminationPercentages(std::string_view text, std::vector<ScaledScoreRow>& table);

// Index norm file: after the header "SUM_SS", to the end of the text, lines of
// a sum of scaled scores, the index score, a percentile word and the 90 % and
// 95 % interval words. Lines whose sum is below 1 (or no number) are skipped; a
// sum above `maxSum` is malformed.
NormLoadResult ReadMoxIndexNorms(std::string_view text, int32_t maxSum, std::vector<SumNormRecord>& table);

// PROCCOMP.TXT: after the header "SUM_SS" and one more line, to the end of the
// text: main lines of six numbers (a value with the percentiles of the first
// three composites at it, then a Retrieval value and its percentile) and
// continuation lines of two (a further Retrieval value and its percentile).
// A line of any other length, or a value outside its composite's range, is malformed.
NormLoadResult ReadMoxProcessComposites(
    std::string_view text, std::array<std::vector<int32_t>, kMoxAuditoryCompositeCount>& percentiles);

// TAB_F1.TXT: 26 lines, a .15 and a .05 line for each AgeGroup, with 8 critical
// values by index pair after 3 (.15) or 1 (.05) words.
NormLoadResult ReadMoxIndexPairSigs(std::string_view text,
                                    Grid<double, kMoxIndexPairCount, kAgeGroupCount, kMoxLevelCount>& sigs);

// TAB_F2.TXT: 41 lines for the differences 40 down to 0, each a word and 8
// cumulative percentages by index pair.
NormLoadResult ReadMoxIndexPairFreqs(std::string_view text, Grid<double, kMoxIndexPairCount, kMoxMaxIndexDiff + 1>& freqs);

// TAB_F3.TXT (11 rows) and TAB_F4.TXT (24 rows): each row a label up to its
// first TAB and the values of every other column in ascending order; the
// diagonal is not in the file. A row without its TAB is malformed.
NormLoadResult ReadMoxPrimaryPairSigs(std::string_view text, Grid<double, kMoxPrimaryCount, kMoxPrimaryCount>& sigs);
NormLoadResult ReadMoxCombinedPairSigs(std::string_view text,
                                       Grid<double, kMoxCombinedSubtestCount, kMoxCombinedSubtestCount>& sigs);

// Predicted-index file of one ability: to the end of the text, lines of one or
// two panels, each an ability score 0 to 155, the 8 predicted index scores and
// the ability score again. An ability score outside 0 to 155 is malformed.
NormLoadResult ReadMoxPredictedIndexes(std::string_view text,
                                       Grid<int32_t, kMoxIndexCount, kMoxMaxAbilityScore + 1>& predicted);

// Ability-memory critical values of one ability and method: 16 lines, a .05
// and a .01 line for each index, with 13 values by AgeGroup after the third TAB.
NormLoadResult ReadMoxAbilityMemorySigs(std::string_view text,
                                        Grid<double, kMoxIndexCount, kAgeGroupCount, kMoxLevelCount>& sigs);

// Ability-memory cut points of one ability and method: 8 lines by index, a
// label up to the first TAB, then the differences of 25 % down to 1 %, stored
// in reverse so that column 0 holds the 1 % difference.
NormLoadResult ReadMoxAbilityMemoryCuts(std::string_view text,
                                        Grid<int32_t, kMoxIndexCount, kMoxAbilityMemoryCutCount>& cuts);

// TM3_5.TXT: for each primary subtest a line passed over and a value line,
// then a line passed over and a value line for each index (31 lines); a value
// line is a label up to its first TAB and 13 SEMs by AgeGroup.
NormLoadResult ReadMoxSems(std::string_view text, Grid<double, kMoxPrimaryCount, kAgeGroupCount>& primarySems,
                           Grid<double, kMoxIndexCount, kAgeGroupCount>& indexSems);

// Reads one step's file text into its table of the store: kNormFileMalformed
// for a step whose index is out of range, kNormsOutOfMemory when a table
// cannot be had. A step without a file reads nothing and succeeds.
NormLoadResult ReadMoxNormText(const MoxNormStep& step, std::string_view text, MoxNorms& norms);

// Reads the file at `path` for one step.
NormLoadResult ReadMoxNormFile(const MoxNormStep& step, const std::string& path, MoxNorms& norms);
