/*
 * Picks the significance text of a difference. Its absolute value is compared first with the
 * lenient and then with the strict critical value, and the label of the chosen level gets a star.
 */
#include "significance_text.h"

#include <cmath>

#include "missing.h"

std::string SignificanceLevelText(double difference, double strictCritical, double lenientCritical,
                                  const SignificanceLevels& labels, int32_t chosenLevel) {
  if (IsMissing(difference) || IsMissing(strictCritical) || IsMissing(lenientCritical)) return {};
  // The sign is dropped, so -7.5 and 7.5 give the same text.
  const double size = std::fabs(difference);
  if (size < lenientCritical) return "ns";
  if (size < strictCritical) return std::string(labels.lenientLabel) + (chosenLevel == 1 ? "*" : "");
  return std::string(labels.strictLabel) + (chosenLevel == 0 ? "*" : "");
}
