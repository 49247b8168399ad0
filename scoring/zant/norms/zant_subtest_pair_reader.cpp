#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantSubtestPairs(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantSubtestPairsHeader)) return kNormFileMalformed;
  // The column heading runs over two lines; the second is passed over too.
  if (!cursor.NextLine()) return kNormFileMalformed;
  int dataRows = 0;
  for (int32_t rowSlot : kZantNormFileSubtestOrder) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) break;
    const std::optional<std::string_view> values = AfterTabs(*line, kZantSubtestPairsSkippedFields);
    if (!values) continue;
    ++dataRows;
    NormRow row(*values);
    // Stored by slot number, so the triangles follow the slot order, not the file's.
    for (int32_t columnSlot : kZantNormFileSubtestOrder) {
      norms.subtestPairSigs[rowSlot][columnSlot] = row.NextDecimal();
    }
  }
  return dataRows > 0 ? kNormsLoaded : kNormFileMalformed;
}
