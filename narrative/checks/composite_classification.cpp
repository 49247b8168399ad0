#include "composite_classification.h"

namespace {

struct ClassBand {
  double lowest;
  const char* text;
};

// From the top down: the first band whose lowest score is reached.
constexpr ClassBand kBands[] = {
    {.lowest = 130, .text = "Very Superior"}, {.lowest = 120, .text = "Superior"},
    {.lowest = 110, .text = "High Average"},  {.lowest = 90, .text = "Average"},
    {.lowest = 80, .text = "Low Average"},    {.lowest = 70, .text = "Borderline"},
};

}  // namespace

QString CompositeClassification(double score) {
  for (const ClassBand& band : kBands) {
    if (score >= band.lowest) return QLatin1String(band.text);
  }
  return QStringLiteral("Extremely Low");
}
