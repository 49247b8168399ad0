/*
 * Reads one subtest's norm file into its raw-score table, sizing the table to the slot's maximum
 * raw score plus one before any row is written.
 */
#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantSubtestNorms(std::string_view text, int32_t slot, ZantNorms& norms) {
  if (!IsZantSubtestSlot(slot)) return kNormFileMalformed;
  const int32_t maxRawScore = GetZantMaxRawScore(slot);
  std::vector<ZantSubtestNormRow>& table = norms.subtestNorms[slot];
  // A table already sized is kept, so reading again overwrites rows in place.
  if (table.empty()) table.resize(maxRawScore + 1);
  NormTextCursor cursor(text);
  // The row's position gives its raw score; the raw score it names is ignored.
  for (int32_t rawScore = 0; rawScore <= maxRawScore; ++rawScore) {
    const std::optional<std::string_view> line = cursor.NextLine();
    // Too few lines fails; rows read before stay, later ones keep MISSING.
    if (!line) return kNormFileMalformed;
    NormRow row(*line);
    row.SkipWords(1);
    ZantSubtestNormRow& entry = table[rawScore];
    for (int32_t& scaled : entry.scaled) scaled = row.NextInteger();
    entry.reference = row.NextInteger();
  }
  return kNormsLoaded;
}
