/*
 * Gathers the keys of every rule table into one list, each adder appending its own, then drops
 * repeats.
 */
#include "zant_rule_keys.h"

QStringList ZantRuleKeys() {
  QStringList keys;
  AddOverallKeys(keys);
  AddSequenceKeys(keys);
  AddSectionKeys(keys);
  AddIndexSectionKeys(keys);
  AddProfileKeys(keys);
  AddScoreNoteKeys(keys);
  keys.removeDuplicates();
  return keys;
}
