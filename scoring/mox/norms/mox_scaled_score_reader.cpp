#include "core/index_checks.h"
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

NormLoadResult ReadMoxScaledScores(std::string_view text, int32_t minRaw, int32_t maxRaw,
                                   std::vector<ScaledScoreRow>& table) {
  if (IsMissing(minRaw) || IsMissing(maxRaw) || minRaw > maxRaw) return kNormFileMalformed;
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxScaledScoresHeader)) return kNormFileMalformed;
  const std::size_t rowCount = static_cast<std::size_t>(maxRaw - minRaw) + 1;
  if (table.size() != rowCount) table.assign(rowCount, ScaledScoreRow());
  for (std::size_t line = 0; line < rowCount; ++line) {
    const std::optional<std::string_view> text = cursor.NextLine();
    if (!text) return kNormFileMalformed;
    NormRow row(*text);
    // The raw score a line names picks its row, so lines may come in any order;
    // one outside the range has no row.
    const int32_t rawScore = row.NextInteger();
    if (!InRange(rawScore, minRaw, maxRaw)) return kNormFileMalformed;
    ScaledScoreRow& entry = table[static_cast<std::size_t>(rawScore - minRaw)];
    for (int32_t& scaled : entry.scaled) scaled = row.NextInteger();
    entry.reference = row.NextInteger();
  }
  return kNormsLoaded;
}
