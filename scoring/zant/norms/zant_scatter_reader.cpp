/*
 * Reads the scatter file into scatterFreqs, rows running from scatter 18 down to 0; a line missing
 * before scatter 0 fails, keeping the rows already stored.
 */
#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantScatter(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantScatterHeader)) return kNormFileMalformed;
  for (int32_t scatter = kZantMaxScatter; scatter >= 0; --scatter) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    NormRow row(*line);
    row.SkipWords(kZantScatterSkippedWords);
    for (int32_t table = 0; table < kZantMeanTableCount; ++table) {
      // Words a short row lacks store 0, not MISSING.
      norms.scatterFreqs[table][scatter] = row.NextDecimal(MissingDecimal::kZero);
    }
  }
  return kNormsLoaded;
}
