/*
 * Fills the Digit Symbol cut-point table from text. For each procedure in turn it finds that
 * procedure's header, then reads a fixed number of rows, each giving one integer per AgeGroup
 * after a leading word.
 */
#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantDigitSymbolCuts(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  for (int32_t procedure = 0; procedure < kZantDigitSymbolProcedureCount; ++procedure) {
    // Each section's header is searched for after the previous section's last row.
    if (!cursor.SkipPastHeader(kZantDigitSymbolHeaders[procedure])) return kNormFileMalformed;
    for (int32_t cut = 0; cut < kZantDigitSymbolCutCount; ++cut) {
      const std::optional<std::string_view> line = cursor.NextLine();
      // A short file fails here, but the cut points already stored stay in norms.
      if (!line) return kNormFileMalformed;
      NormRow row(*line);
      row.SkipWords(kZantDigitSymbolSkippedWords);
      for (int32_t ageGroup = 0; ageGroup < kAgeGroupCount; ++ageGroup) {
        norms.digitSymbolCuts[procedure][cut][ageGroup] = row.NextInteger();
      }
    }
  }
  return kNormsLoaded;
}
