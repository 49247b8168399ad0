/*
 * Reads SEM.TXT after its header: row positions 0 to 20 map first through
 * kZantNormFileSubtestOrder to subtest slots, then directly to the composites.
 */
#include "norms/norm_text.h"
#include "zant/norms/zant_norm_readers.h"

NormLoadResult ReadZantSems(std::string_view text, ZantNorms& norms) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantSemHeader)) return kNormFileMalformed;
  int dataRows = 0;
  for (int32_t position = 0; position < kZantSemRowCount; ++position) {
    const std::optional<std::string_view> line = cursor.NextLine();
    // Running out of lines ends reading early and keeps what was stored.
    if (!line) break;
    // A row without its label TAB is a missing row.
    const std::optional<std::string_view> values = AfterTabs(*line, 1);
    if (!values) continue;
    ++dataRows;
    auto& sems = position < kZantSubtestCount ? norms.subtestSems[kZantNormFileSubtestOrder[position]]
                                              : norms.compositeSems[position - kZantSubtestCount];
    NormRow row(*values);
    // A short row repeats its last decimal into the remaining AgeGroups.
    for (double& sem : sems) sem = row.NextDecimal();
  }
  // Only a file with no TAB-holding row is malformed.
  return dataRows > 0 ? kNormsLoaded : kNormFileMalformed;
}
