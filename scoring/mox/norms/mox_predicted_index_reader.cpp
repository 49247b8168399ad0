#include "core/index_checks.h"
#include "core/numeric_text.h"
#include "mox/norms/mox_norm_readers.h"
#include "norms/norm_text.h"

NormLoadResult ReadMoxPredictedIndexes(std::string_view text,
                                       Grid<int32_t, kMoxIndexCount, kMoxMaxAbilityScore + 1>& predicted) {
  NormTextCursor cursor(text);
  if (!cursor.SkipPastHeader(kMoxPredictedIndexesHeader)) return kNormFileMalformed;
  while (const std::optional<std::string_view> line = cursor.NextLine()) {
    NormRow row(*line);
    for (int32_t panel = 0; panel < kMoxPredictedPanelsPerLine; ++panel) {
      // A line may end after its first panel.
      const std::optional<std::string_view> scoreWord = row.NextWord();
      if (!scoreWord) break;
      // The ability score is the position of the panel's values.
      const std::optional<int32_t> abilityScore = ParseLeadingInteger(*scoreWord);
      if (!abilityScore || !InRange(*abilityScore, 0, kMoxMaxAbilityScore)) return kNormFileMalformed;
      for (int32_t index = 0; index < kMoxIndexCount; ++index) predicted[index][*abilityScore] = row.NextInteger();
      // The panel repeats its ability score.
      row.SkipWords(1);
    }
  }
  return kNormsLoaded;
}
