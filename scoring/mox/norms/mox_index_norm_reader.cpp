#include "core/numeric_text.h"
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"
#include "norms/percentile_word.h"

namespace {

// A record's text keeps at most kMoxNormTextLength characters of its word; an absent word leaves it empty.
std::string TextOf(std::optional<std::string_view> word) {
  return word ? std::string(word->substr(0, kMoxNormTextLength)) : std::string();
}

}  // namespace

NormLoadResult ReadMoxIndexNorms(std::string_view text, int32_t maxSum, std::vector<SumNormRecord>& table) {
  if (IsMissing(maxSum) || maxSum < 0) return kNormFileMalformed;
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxIndexNormsHeader)) return kNormFileMalformed;
  const std::size_t recordCount = static_cast<std::size_t>(maxSum) + 1;
  if (table.size() != recordCount) table.assign(recordCount, SumNormRecord());
  while (const std::optional<std::string_view> line = cursor.NextLine()) {
    NormRow row(*line);
    // A line that does not begin with a number reads as sum 0 and is skipped like one.
    const std::optional<std::string_view> sumWord = row.NextWord();
    const int32_t sum = sumWord ? ParseLeadingInteger(*sumWord).value_or(0) : 0;
    if (sum < 1) continue;
    if (sum > maxSum) return kNormFileMalformed;
    SumNormRecord& record = table[static_cast<std::size_t>(sum)];
    record.score = row.NextInteger();
    const std::optional<std::string_view> percentile = row.NextWord();
    record.percentile = percentile ? NormalizeQualifiedPercentileWord(*percentile, kMoxNormTextLength) : std::string();
    record.interval90 = TextOf(row.NextWord());
    record.interval95 = TextOf(row.NextWord());
  }
  return kNormsLoaded;
}
