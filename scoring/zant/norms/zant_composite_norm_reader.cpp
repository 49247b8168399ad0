#include "core/numeric_text.h"
#include "norms/norm_text.h"
#include "norms/percentile_word.h"
#include "zant/norms/zant_norm_readers.h"

namespace {

constexpr int kRecordsPerLine = 2;

// A record's text keeps at most kZantNormTextLength characters of its word; an absent word leaves it empty.
void StoreText(std::string& text, std::optional<std::string_view> word) {
  if (word) text.assign(word->substr(0, kZantNormTextLength));
  else text.clear();
}

}  // namespace

NormLoadResult ReadZantCompositeNorms(std::string_view text, int32_t composite, ZantNorms& norms) {
  const int32_t maxSum = GetZantCompositeMaxSum(composite);
  if (IsMissing(maxSum)) return kNormFileMalformed;
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kZantCompositeNormsHeader)) return kNormFileMalformed;
  // A second file of the same composite writes into the records of the first.
  std::vector<ZantCompositeNormRecord>& table = norms.compositeNorms[composite];
  if (table.empty()) table.resize(maxSum + 1);
  while (const std::optional<std::string_view> line = cursor.NextLine()) {
    NormRow row(*line);
    for (int record = 0; record < kRecordsPerLine; ++record) {
      // A record the line lacks reads as sum 0 and is skipped like one.
      const std::optional<std::string_view> sumWord = row.NextWord();
      const int32_t sum = sumWord ? ParseLeadingInteger(*sumWord).value_or(0) : 0;
      const int32_t score = row.NextInteger();
      const std::optional<std::string_view> percentile = row.NextWord();
      const std::optional<std::string_view> interval90 = row.NextWord();
      const std::optional<std::string_view> interval95 = row.NextWord();
      if (sum <= 0) continue;
      if (sum > maxSum) return kNormFileMalformed;
      ZantCompositeNormRecord& entry = table[sum];
      entry.score = score;
      entry.percentile = percentile ? NormalizePercentileWord(*percentile, kZantNormTextLength) : std::string();
      StoreText(entry.interval90, interval90);
      StoreText(entry.interval95, interval95);
    }
  }
  return kNormsLoaded;
}
