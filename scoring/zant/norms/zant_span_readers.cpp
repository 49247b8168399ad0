/*
 * Reads the B6 and B7 span tables: B6 repeats a header plus span rows per section, each section
 * covering its own run of AgeGroups; B7 has one header and rows from difference 7 down to -6.
 */
#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantLongestSpans(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  for (std::size_t section = 0; section < kZantLongestSpanFirstAgeGroup.size(); ++section) {
    // Each section needs its own header; a later section without one fails, keeping the sections
    // already read.
    if (!cursor.SkipPastHeader(kZantLongestSpansHeader)) return kNormFileMalformed;
    const int32_t firstAgeGroup = kZantLongestSpanFirstAgeGroup[section];
    const int32_t lastAgeGroup = firstAgeGroup + kZantLongestSpanAgeGroupCount[section] - 1;
    for (int32_t span : kZantLongestSpanRows) {
      const std::optional<std::string_view> line = cursor.NextLine();
      if (!line) return kNormFileMalformed;
      NormRow row(*line);
      row.SkipWords(kZantLongestSpansSkippedWords);
      for (int32_t ageGroup = firstAgeGroup; ageGroup <= lastAgeGroup; ++ageGroup) {
        // For each AgeGroup, the forward then the backward percentage, so a row holds the
        // section's AgeGroups in pairs.
        for (double& percentage : norms.spanFreqs[ageGroup][span]) percentage = row.NextDecimal();
      }
    }
  }
  return kNormsLoaded;
}

NormLoadResult ReadZantSpanDiffs(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantSpanDiffsHeader)) return kNormFileMalformed;
  for (int32_t difference = kZantHighestSpanDiff; difference >= kZantLowestSpanDiff; --difference) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    NormRow row(*line);
    row.SkipWords(kZantSpanDiffsSkippedWords);
    for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
      // The difference shifts by 6 to an index: 7 lands at 13, -6 at 0.
      norms.spanDiffFreqs[ageGroup][difference - kZantLowestSpanDiff] = row.NextDecimal();
    }
  }
  return kNormsLoaded;
}
