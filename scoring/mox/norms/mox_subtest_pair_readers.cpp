#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

namespace {

// Row r holds the values of every column but r, in ascending order: above the
// diagonal the .15 values, below it the .05 values. The diagonal keeps MISSING.
template <class SquareTable>
NormLoadResult ReadPairSigs(std::string_view text, SquareTable& sigs) {
  const std::size_t size = sigs.size();
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxSubtestPairsHeader)) return kNormFileMalformed;
  for (std::size_t rowIndex = 0; rowIndex < size; ++rowIndex) {
    const std::optional<std::string_view> line = cursor.NextLine();
    if (!line) return kNormFileMalformed;
    // Without the TAB there is no telling the label from the values.
    const std::optional<std::string_view> values = AfterTabs(*line, 1);
    if (!values) return kNormFileMalformed;
    NormRow row(*values);
    for (std::size_t column = 0; column < size; ++column) {
      if (column != rowIndex) sigs[rowIndex][column] = row.NextDecimal(MissingDecimal::kMissing);
    }
  }
  return kNormsLoaded;
}

}  // namespace

NormLoadResult ReadMoxPrimaryPairSigs(std::string_view text, Grid<double, kMoxPrimaryCount, kMoxPrimaryCount>& sigs) {
  return ReadPairSigs(text, sigs);
}

NormLoadResult ReadMoxCombinedPairSigs(std::string_view text,
                                       Grid<double, kMoxCombinedSubtestCount, kMoxCombinedSubtestCount>& sigs) {
  return ReadPairSigs(text, sigs);
}
