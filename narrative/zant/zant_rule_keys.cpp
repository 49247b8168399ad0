#include "zant_rule_keys.h"

QStringList ZantRuleKeys() {
  QStringList keys;
  AddOverallKeys(keys);
  AddSequenceKeys(keys);
  AddSectionKeys(keys);
  AddIndexSectionKeys(keys);
  AddProfileKeys(keys);
  keys.removeDuplicates();
  return keys;
}
