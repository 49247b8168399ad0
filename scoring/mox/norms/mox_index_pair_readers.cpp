/*
 * Parses the index-pair critical values and discrepancy frequencies. Each reader skips past its
 * header and then reads a fixed number of lines. It drops a set number of leading words from each
 * line and spreads the remaining decimals across every index pair. A missing header or line gives
 * kNormFileMalformed.
 */
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

// Two lines per AgeGroup. The first drops 3 words and fills level 1; the second drops 1 word and
// fills level 0, following kMoxIndexPairSigsSkippedWords and kMoxIndexPairSigsLevelOrder.
NormLoadResult ReadMoxIndexPairSigs(std::string_view text,
                                    Grid<double, kMoxIndexPairCount, kAgeGroupCount, kMoxLevelCount>& sigs) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxIndexPairSigsHeader)) return kNormFileMalformed;
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    // Each AgeGroup has its lines of both levels, the .15 line first.
    for (int32_t line = 0; line < kMoxLevelCount; ++line) {
      const std::optional<std::string_view> text = cursor.NextLine();
      if (!text) return kNormFileMalformed;
      NormRow row(*text);
      row.SkipWords(kMoxIndexPairSigsSkippedWords[line]);
      const int32_t level = kMoxIndexPairSigsLevelOrder[line];
      for (int32_t pair = 0; pair < kMoxIndexPairCount; ++pair) {
        sigs[pair][ageGroup][level] = row.NextDecimal(MissingDecimal::kMissing);
      }
    }
  }
  return kNormsLoaded;
}

// Reads kMoxMaxIndexDiff + 1 lines. The first line fills the column for the largest difference and
// the last fills the column for difference 0.
NormLoadResult ReadMoxIndexPairFreqs(std::string_view text,
                                     Grid<double, kMoxIndexPairCount, kMoxMaxIndexDiff + 1>& freqs) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxIndexPairFreqsHeader)) return kNormFileMalformed;
  // The largest difference comes first.
  for (int32_t difference = kMoxMaxIndexDiff; difference >= 0; --difference) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    NormRow row(*line);
    // One label word precedes the values on every line.
    row.SkipWords(kMoxIndexPairFreqsSkippedWords);
    for (int32_t pair = 0; pair < kMoxIndexPairCount; ++pair) {
      freqs[pair][difference] = row.NextDecimal(MissingDecimal::kMissing);
    }
  }
  return kNormsLoaded;
}
