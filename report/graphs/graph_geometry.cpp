/*
 * Maps scores and percentiles to vertical positions in a plotting box, and derives the marks, gray
 * bands and axis labels the graph drawing code uses. All values are computed in float. Band
 * corners are rounded to whole twips, while marks and labels keep fractional positions.
 */
#include "graph_geometry.h"

#include <cmath>
#include <utility>

#include "score_source.h"

float ScoreY(const PlotBox& box, const GraphScale& scale, float score) {
  // Example: a box with top 2000 and height 7200 on the composite scale puts score 100 at 9200 -
  // (100 - 45) x 7200 / 110 = 5600.
  return box.bottom() - (score - scale.base) * box.height / scale.span + scale.offset;
}

float PercentileY(const PlotBox& box, float percentile) {
  // The rounding is applied after adding 4, so 2.5 gives 6.5 and rounds to 6, while 3.5 gives 7.5
  // and rounds to 8.
  const auto n = static_cast<float>(RoundHalfEven(percentile + 4));
  return box.bottom() - n * box.height / 99 + 250;
}

ScoreMark MarkFor(const PlotBox& box, const GraphScale& scale, float x, float score, float standardError) {
  ScoreMark mark;
  mark.x = x;
  mark.y = ScoreY(box, scale, score);
  // One standard error is converted to twips with ScoreY's factor; 3 on the composite scale in a
  // 7200 box gives about 196.4.
  const float half = standardError * box.height / scale.span;
  mark.upper = mark.y - half;
  mark.lower = mark.y + half;
  // Only scores strictly beyond a clip value lose that side's bar and cap; a score equal to the
  // clip value keeps both.
  if (score > scale.upperClip) {
    mark.upper = mark.y;
    mark.upperCap = false;
  }
  if (score < scale.lowerClip) {
    mark.lower = mark.y;
    mark.lowerCap = false;
  }
  return mark;
}

namespace {

QRectF Band(const PlotBox& box, const GraphScale& scale, float low, float high) {
  const double x1 = std::nearbyint(box.left);
  const double x2 = std::nearbyint(box.right());
  // The high score gives the top edge, since higher scores lie further up the page.
  const double y1 = std::nearbyint(ScoreY(box, scale, high));
  const double y2 = std::nearbyint(ScoreY(box, scale, low));
  return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

std::vector<QRectF> Bands(const PlotBox& box, const GraphScale& scale,
                          std::initializer_list<std::pair<float, float>> ranges) {
  std::vector<QRectF> bands;
  for (const auto& [low, high] : ranges) bands.push_back(Band(box, scale, low, high));
  return bands;
}

std::vector<AxisLabel> AxisLabels(const PlotBox& box, const std::vector<int>& values, int twoBlanksBelow,
                                  float xOffset) {
  std::vector<AxisLabel> labels;
  const auto count = static_cast<float>(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    AxisLabel label;
    // Each text starts with one blank; values below twoBlanksBelow also get two trailing blanks,
    // e.g. " 95  " against " 100".
    label.text = u' ' + QString::number(values[i]) + (values[i] < twoBlanksBelow ? QStringLiteral("  ") : QString());
    label.x = box.left - xOffset;
    // Labels step by height / count rather than by scale units. With 23 composite labels in 7200
    // twips each step is about 313, so the top label ends near, but not on, the 155 line.
    label.top = box.bottom() - 270 - static_cast<float>(i) * box.height / count;
    labels.push_back(label);
  }
  return labels;
}

std::vector<int> Steps(int first, int step, int last) {
  std::vector<int> values;
  // `last` is included when it is reached exactly: Steps(45, 5, 155) gives 23 values.
  for (int value = first; value <= last; value += step) values.push_back(value);
  return values;
}

}  // namespace

// The composite bands end at the line of 79 (not 80), and so on.
std::vector<QRectF> CompositeBands(const PlotBox& box) {
  return Bands(box, kCompositeScale, {{70, 79}, {90, 109}, {120, 129}});
}

std::vector<QRectF> ScaledBands(const PlotBox& box) {
  return Bands(box, kScaledBandScale, {{4, 5.8f}, {8, 11.9f}, {14, 15.8f}});
}

std::vector<AxisLabel> CompositeAxisLabels(const PlotBox& box) { return AxisLabels(box, Steps(45, 5, 155), 100, 500); }

std::vector<AxisLabel> ScaledAxisLabels(const PlotBox& box) { return AxisLabels(box, Steps(1, 1, 19), 10, 360); }

std::vector<AxisLabel> PercentileAxisLabels(const PlotBox& box) {
  std::vector<int> values = Steps(5, 5, 95);
  // With 1 and 99 added at the ends there are 21 labels, and 1 and 5 get the two trailing blanks.
  values.insert(values.begin(), 1);
  values.push_back(99);
  return AxisLabels(box, values, 10, 500);
}

QString ReportParenthesize(const QString& text) {
  return text.isEmpty() ? QString() : QStringLiteral(" (") + text + u')';
}
