#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "norms/norm_load_result.h"
#include "zant/norms/zant_norm_files.h"
#include "zant/norms/zant_norms.h"

// The readers of the ZANT-III norm file kinds. Each takes a file's whole text
// and writes what it finds into the store; a reader that fails leaves what it
// stored before the failure. Every reader is safe on any bytes: it answers
// kNormFileMalformed for content it cannot use and never writes outside a table.

// Subtest norm file of `slot`: the first M + 1 lines (M the slot's largest raw
// score) are the rows of raw scores 0 to M: a raw score (ignored), 13 scaled
// scores by AgeGroup, the reference-group scaled score. Fewer lines: malformed.
NormLoadResult ReadZantSubtestNorms(std::string_view text, int32_t slot, ZantNorms& norms);

// Composite norm file: after the header, records of five words (sum, score,
// percentile, 90 % and 95 % interval), one or two a line, to the end. Sums of
// 0 or less are skipped; a sum above the composite's largest sum is malformed.
NormLoadResult ReadZantCompositeNorms(std::string_view text, int32_t composite, ZantNorms& norms);

// SEM.TXT: 21 rows, the subtests in file order then the composites, each a
// label up to its first TAB and 13 SEMs. Missing rows are tolerated; a file
// with no row at all is malformed.
NormLoadResult ReadZantSems(std::string_view text, ZantNorms& norms);

// SCATTER.TXT: 19 rows for scatter 18 down to 0: two words, then 9 cumulative
// percentages by mean table. A missing row is malformed.
NormLoadResult ReadZantScatter(std::string_view text, ZantNorms& norms);

// DIFF1.TXT and DIFF2.TXT: two sections of 14 rows, each row holding the
// tables firstTable + 2s and firstTable + 2s + 1 for section s.
// DIFF3.TXT: one section of 14 rows holding table `firstTable`.
// Missing rows are tolerated; a file with no row at all is malformed.
NormLoadResult ReadZantMeanDiffs(std::string_view text, int32_t firstTable, bool twoColumns, ZantNorms& norms);

// A11.TXT: three sections of 6 rows (cut points for 1 ... 50 %), each a word
// and 13 raw-score cut points by AgeGroup.
NormLoadResult ReadZantDigitSymbolCuts(std::string_view text, ZantNorms& norms);

// B1.TXT: 26 rows, a .15 and a .05 row for each AgeGroup: two words, then 7
// critical values by composite pair.
NormLoadResult ReadZantCompositeDiffSigs(std::string_view text, ZantNorms& norms);

// B2.TXT: 41 rows for differences 40 down to 0: a word, then 7 cumulative
// percentages by composite pair.
NormLoadResult ReadZantCompositeDiffFreqs(std::string_view text, ZantNorms& norms);

// B4.TXT: after the header line and one more, 14 rows in file order: two
// TAB-separated fields, then 14 critical values for the columns in file order.
// Missing rows are tolerated; a file with no row at all is malformed.
NormLoadResult ReadZantSubtestPairs(std::string_view text, ZantNorms& norms);

// B6.TXT: two sections of 9 rows (spans 9 ... 2, 0): a word, then forward and
// backward percentages for AgeGroups 0-6, then 7-12.
NormLoadResult ReadZantLongestSpans(std::string_view text, ZantNorms& norms);

// B7.TXT: 14 rows for differences 7 down to -6: a word, then 13 percentages by AgeGroup.
NormLoadResult ReadZantSpanDiffs(std::string_view text, ZantNorms& norms);

// Reads one file's text with the reader of its kind; kNormsOutOfMemory when a
// table cannot be had.
NormLoadResult ReadZantNormText(const ZantNormFile& file, std::string_view text, ZantNorms& norms);

// Reads the file at `path` with the reader of its kind.
NormLoadResult ReadZantNormFile(const ZantNormFile& file, const std::string& path, ZantNorms& norms);
