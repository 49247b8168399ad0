/*
 * Strips "*", reads the leading number and accepts a positive level up to the chosen one.
 */
#include "composite_significance.h"

#include "score_source.h"

bool ReachesChosenLevel(const QString& levelText, int compositeDiff) {
  const double level = LeadingDecimal(QString(levelText).remove(u'*').trimmed());
  const double chosen = compositeDiff != 0 ? 0.15 : 0.05;
  return level > 0 && level <= chosen + 1e-9;
}
