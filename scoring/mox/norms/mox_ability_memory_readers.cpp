/*
 * Parses the ability-memory critical-value and cut-point files into fixed grids. Each reader first
 * skips past its header text, then consumes exactly as many lines as the grid needs. A missing
 * header, a missing line, or a line with too few TABs gives kNormFileMalformed, and any lines
 * after the needed ones are never read.
 */
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

// Reads kMoxIndexCount times kMoxLevelCount lines. Each line holds one value for every AgeGroup.
NormLoadResult ReadMoxAbilityMemorySigs(std::string_view text,
                                        Grid<double, kMoxIndexCount, kAgeGroupCount, kMoxLevelCount>& sigs) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxAbilityMemorySigsHeader)) return kNormFileMalformed;
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    // Each index has its lines of both levels, the .05 line first.
    for (int32_t line = 0; line < kMoxLevelCount; ++line) {
      const std::optional<std::string_view> text = cursor.NextLine();
      if (!text) return kNormFileMalformed;
      // The values follow the third TAB; empty fields before it count.
      const std::optional<std::string_view> values = AfterTabs(*text, kMoxAbilityMemorySigsSkippedTabs);
      if (!values) return kNormFileMalformed;
      NormRow row(*values);
      // kMoxAbilityMemorySigsLevelOrder is {1, 0}, so the first line of an index goes to level 1
      // and the second to level 0.
      const int32_t level = kMoxAbilityMemorySigsLevelOrder[line];
      for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
        sigs[index][ageGroup][level] = row.NextDecimal(MissingDecimal::kMissing);
      }
    }
  }
  return kNormsLoaded;
}

// Reads one line per index and skips the text before its first TAB.
NormLoadResult ReadMoxAbilityMemoryCuts(std::string_view text,
                                        Grid<int32_t, kMoxIndexCount, kMoxAbilityMemoryCutCount>& cuts) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxAbilityMemoryCutsHeader)) return kNormFileMalformed;
  for (int32_t index = 0; index < kMoxIndexCount; ++index) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    const std::optional<std::string_view> values = AfterTabs(*line, 1);
    if (!values) return kNormFileMalformed;
    NormRow row(*values);
    // The words come in the reverse of the column order, so the first word fills column 8 and the
    // ninth fills column 0.
    for (int32_t column : kMoxAbilityMemoryCutColumns) cuts[index][column] = row.NextInteger();
  }
  return kNormsLoaded;
}
