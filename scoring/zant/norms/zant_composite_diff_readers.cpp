/*
 * Reads the two composite-difference norm files into ZantNorms: each AgeGroup and level's critical
 * value for every composite pair, and each difference's frequency for every pair. Either reader
 * returns malformed when the header is absent or the lines run out, leaving the rows read so far
 * already written.
 */
#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantCompositeDiffSigs(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantCompositeDiffSigsHeader)) return kNormFileMalformed;
  // Each AgeGroup has its .15 row (level 1) before its .05 row (level 0).
  constexpr int32_t kLevelOrder[] = {1, 0};
  for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
    for (int32_t level : kLevelOrder) {
      const std::optional<std::string_view> line = cursor.NextLine();
      if (!line) return kNormFileMalformed;
      NormRow row(*line);
      // The label words at the start of a row are passed over, so the pair values begin at the
      // first number.
      row.SkipWords(kZantCompositeDiffSigsSkippedWords);
      for (int32_t pair = 0; pair < kZantCompositePairCount; ++pair) {
        norms.compositeDiffSigs[pair][ageGroup][level] = row.NextDecimal();
      }
    }
  }
  return kNormsLoaded;
}

NormLoadResult ReadZantCompositeDiffFreqs(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantCompositeDiffFreqsHeader)) return kNormFileMalformed;
  // Rows run from the largest difference down to 0, so the first line after the header fills index
  // kZantMaxCompositeDiff.
  for (int32_t difference = kZantMaxCompositeDiff; difference >= 0; --difference) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    NormRow row(*line);
    row.SkipWords(kZantCompositeDiffFreqsSkippedWords);
    for (int32_t pair = 0; pair < kZantCompositePairCount; ++pair) {
      norms.compositeDiffFreqs[pair][difference] = row.NextDecimal();
    }
  }
  return kNormsLoaded;
}
