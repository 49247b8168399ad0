#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

namespace {

// Reads one block of seven words into the entries of (table, slot); "." stores MISSING.
void ReadBlock(std::string_view words, int32_t table, int32_t slot, ZantNorms& norms) {
  NormRow row(words);
  for (int32_t entry : kZantMeanDiffWordEntries) {
    norms.meanDiffs[table][slot][entry] = row.NextDecimal(MissingDecimal::kRepeatPrevious, true);
  }
}

}  // namespace

NormLoadResult ReadZantMeanDiffs(std::string_view text, int32_t firstTable, bool twoColumns, ZantNorms& norms) {
  const int32_t columns = twoColumns ? 2 : 1;
  const int32_t sections = twoColumns ? 2 : 1;
  if (firstTable < 0 || firstTable + sections * columns > kZantMeanTableCount) return kNormFileMalformed;
  NormTextCursor cursor(text);
  int dataRows = 0;
  for (int32_t section = 0; section < sections; ++section) {
    // The next section's header is searched for only after this section's last row.
    if (!cursor.SkipPastHeader(kZantMeanDiffHeader)) return kNormFileMalformed;
    const int32_t tableA = firstTable + section * columns;
    for (int32_t position = 0; position < kZantMeanDiffSectionRows; ++position) {
      const std::optional<std::string_view> line = cursor.NextLine();
      if (!line) break;
      const std::optional<std::string_view> blockA = AfterTabs(*line, 1);
      if (!blockA) continue;
      ++dataRows;
      const int32_t slot = kZantNormFileSubtestOrder[position];
      ReadBlock(*blockA, tableA, slot, norms);
      if (!twoColumns) continue;
      // A row that ends before its second block leaves that block MISSING.
      if (const std::optional<std::string_view> blockB = AfterTabs(*line, kZantMeanDiffBlockBTab)) {
        ReadBlock(*blockB, tableA + 1, slot, norms);
      }
    }
  }
  return dataRows > 0 ? kNormsLoaded : kNormFileMalformed;
}
