#include "core/index_checks.h"
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

namespace {

using CompositePercentiles = std::array<std::vector<int32_t>, kMoxAuditoryCompositeCount>;

// The position of a composite's value in its table, or nothing outside its range.
std::optional<std::size_t> PositionOf(int32_t composite, int32_t value) {
  const MoxCompositeInfo& range = kMoxAuditoryComposites[composite];
  if (!InRange(value, range.minValue, range.maxValue)) return std::nullopt;
  return static_cast<std::size_t>(value - range.minValue);
}

}  // namespace

NormLoadResult ReadMoxProcessComposites(std::string_view text, CompositePercentiles& percentiles) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxIndexNormsHeader)) return kNormFileMalformed;
  // The column heading under the header line.
  if (!cursor.NextLine()) return kNormFileMalformed;
  for (int32_t composite = 0; composite < kMoxAuditoryCompositeCount; ++composite) {
    const MoxCompositeInfo& range = kMoxAuditoryComposites[composite];
    const std::size_t size = static_cast<std::size_t>(range.maxValue - range.minValue) + 1;
    if (percentiles[composite].size() != size) percentiles[composite].assign(size, MISSING);
  }
  std::vector<int32_t>& retrieval = percentiles[kMoxRetrievalComposite];
  while (const std::optional<std::string_view> line = cursor.NextLine()) {
    // The number of fields tells the two kinds of line apart; a main line
    // whose Retrieval percentile is 0 is still a main line.
    const int fields = CountNormWords(*line);
    if (fields == 0) continue;
    NormRow row(*line);
    if (fields == kMoxProcessContinuationFields) {
      const int32_t value = row.NextInteger();
      const int32_t percentile = row.NextInteger();
      const std::optional<std::size_t> at = PositionOf(kMoxRetrievalComposite, value);
      if (!at) return kNormFileMalformed;
      retrieval[*at] = percentile;
    } else if (fields == kMoxProcessMainFields) {
      // a: a value of the first three composites, b, c, d: their percentiles; e: a Retrieval value, f: its percentile.
      int32_t words[kMoxProcessMainFields];
      for (int32_t& word : words) word = row.NextInteger();
      std::optional<std::size_t> at[kMoxAuditoryCompositeCount];
      for (int32_t composite = 0; composite < kMoxRetrievalComposite; ++composite) at[composite] = PositionOf(composite, words[0]);
      at[kMoxRetrievalComposite] = PositionOf(kMoxRetrievalComposite, words[4]);
      // The whole line is checked before any of it is stored.
      for (const std::optional<std::size_t>& position : at) {
        if (!position) return kNormFileMalformed;
      }
      for (int32_t composite = 0; composite < kMoxRetrievalComposite; ++composite) {
        percentiles[composite][*at[composite]] = words[1 + composite];
      }
      retrieval[*at[kMoxRetrievalComposite]] = words[5];
    } else {
      return kNormFileMalformed;
    }
  }
  return kNormsLoaded;
}
