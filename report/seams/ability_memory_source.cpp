/*
 * Maps a comparison method to the scoring library's getter names and reads one index's comparison
 * through them. AbilityMemoryGettersOf returns one of two static getter sets.
 * ReadAbilityMemoryDifference calls each getter with the index, skipping the predicted one when it
 * is empty, as for Simple.
 */
#include "ability_memory_source.h"

const AbilityMemoryGetters& AbilityMemoryGettersOf(AbilityMemoryMethod method) {
  static constexpr AbilityMemoryGetters kPredicted{.predicted = "GetMoxPrimaryIndexPredMemPred",
                                                   .difference = "GetMoxPrimaryIndexPredMemDiff",
                                                   .significance = "GetMoxPrimaryIndexPredMemSigLevel",
                                                   .baseRate = "GetMoxPrimaryIndexPredMemFreq"};
  static constexpr AbilityMemoryGetters kSimple{.predicted = {},
                                                .difference = "GetMoxPrimaryIndexSimpDiffDiff",
                                                .significance = "GetMoxPrimaryIndexSimpDiffSigLevel",
                                                .baseRate = "GetMoxPrimaryIndexSimpDiffFreq"};
  // Any method other than Predicted gets the simple getters.
  return method == AbilityMemoryMethod::Predicted ? kPredicted : kSimple;
}

bool AbilityMemoryDifference::significant() const {
  // A '*' anywhere marks the chosen level, as in ".05*". A bare ".01" also counts as significant,
  // while a bare ".05" or "ns" does not.
  return significance.contains(u'*') || significance == u".01";
}

AbilityMemoryDifference ReadAbilityMemoryDifference(const ScoreSource& scores, AbilityMemoryMethod method, int index) {
  const AbilityMemoryGetters& getters = AbilityMemoryGettersOf(method);
  AbilityMemoryDifference read;
  // For Simple, predicted stays an empty QString.
  if (!getters.predicted.empty()) read.predicted = scores.text(getters.predicted, {index});
  read.difference = scores.text(getters.difference, {index});
  read.significance = scores.text(getters.significance, {index});
  read.baseRate = scores.text(getters.baseRate, {index});
  return read;
}
