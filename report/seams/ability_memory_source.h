#pragma once

#include <QString>

#include <string_view>

#include "score_source.h"

// The ability-memory comparison of one MOX-III primary index, by either
// method, as the scoring library gives it. The Statistical report's
// ability-memory tables print these values and the narrative reports describe
// them, so both always say the same of a case.

enum class AbilityMemoryMethod {
  Predicted,  // the memory score predicted from the ability score against the memory score
  Simple,     // the ability score against the memory score
};

// The library's getters of a method, each called with the index.
struct AbilityMemoryGetters {
  std::string_view predicted;     // the predicted memory score; empty for the simple method
  std::string_view difference;    // ability (or predicted) score minus memory score
  std::string_view significance;  // "ns", ".05" or ".01", the chosen level marked "*"
  std::string_view baseRate;      // the base-rate band: "NA", "10%", "15-20%", ">25%"
};
const AbilityMemoryGetters& AbilityMemoryGettersOf(AbilityMemoryMethod method);

struct AbilityMemoryDifference {
  QString predicted;  // empty for the simple method
  QString difference;
  QString significance;
  QString baseRate;

  // The library compared the two: there is an ability score, a memory score and
  // critical values for them.
  bool known() const { return !difference.isEmpty() && !significance.isEmpty(); }
  // Significant at the level chosen in the options. The library marks that
  // level with "*"; an unmarked ".01" is beyond the chosen lenient level too.
  bool significant() const;
  // The memory score is below the ability (or predicted) score.
  bool memoryLower() const { return LeadingNumber(difference) > 0; }
};

// The comparison of primary index 0 to 7 with the ability score the library's
// options choose.
AbilityMemoryDifference ReadAbilityMemoryDifference(const ScoreSource& scores, AbilityMemoryMethod method, int index);
