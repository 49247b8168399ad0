#include <cmath>
#include <limits>

#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

namespace {

// A cumulative proportion as a whole percentage. Rounded, not truncated: the
// product of a binary fraction such as 0.29 and 100 falls just below 29.
int32_t PercentOfProportion(double proportion) {
  if (IsMissing(proportion)) return MISSING;
  const double percent = std::round(proportion * 100.0);
  if (percent >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (percent <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(percent);
}

// The rows of one percentage table, one line per raw score from 0 in order.
NormLoadResult ReadPercentageRows(NormTextCursor& cursor, bool rawScoreColumn, int32_t score,
                                  std::vector<ScaledScoreRow>& table) {
  const MoxRawScoreInfo& range = kMoxSupplementalScores[score];
  const std::size_t rowCount = static_cast<std::size_t>(range.maxRaw - range.minRaw) + 1;
  if (table.size() != rowCount) table.assign(rowCount, ScaledScoreRow());
  for (ScaledScoreRow& entry : table) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    NormRow row(*line);
    // The line's position gives its raw score; the number it names is not used.
    if (rawScoreColumn) row.SkipWords(1);
    for (int32_t& percent : entry.scaled) percent = PercentOfProportion(row.NextDecimal(MissingDecimal::kMissing));
    entry.reference = PercentOfProportion(row.NextDecimal(MissingDecimal::kMissing));
  }
  return kNormsLoaded;
}

}  // namespace

NormLoadResult ReadMoxInformationPercentages(std::string_view text, std::vector<ScaledScoreRow>& table) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxScaledScoresHeader)) return kNormFileMalformed;
  return ReadPercentageRows(cursor, true, kMoxSupplementalInformation, table);
}

NormLoadResult ReadMoxDiscriminationPercentages(std::string_view text, std::vector<ScaledScoreRow>& table) {
  // No header: the rows are the first lines of the file.
  NormTextCursor cursor(text);
  return ReadPercentageRows(cursor, false, kMoxSupplementalDiscrimination, table);
}
