#include "graph_geometry.h"

#include <cmath>
#include <utility>

float ScoreY(const PlotBox& box, const GraphScale& scale, float score) {
  return box.bottom() - (score - scale.base) * box.height / scale.span + scale.offset;
}

ScoreMark MarkFor(const PlotBox& box, const GraphScale& scale, float x, float score, float standardError) {
  ScoreMark mark;
  mark.x = x;
  mark.y = ScoreY(box, scale, score);
  const float half = standardError * box.height / scale.span;
  mark.upper = mark.y - half;
  mark.lower = mark.y + half;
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

std::vector<AxisLabel> AxisLabels(const PlotBox& box, int first, int step, int count, int twoDigitsBelow,
                                  float xOffset) {
  std::vector<AxisLabel> labels;
  for (int n = 1; n <= count; ++n) {
    const int value = first + (n - 1) * step;
    AxisLabel label;
    label.text = u' ' + QString::number(value) + (value < twoDigitsBelow ? QStringLiteral("  ") : QString());
    label.x = box.left - xOffset;
    label.top = box.bottom() - 270 - static_cast<float>(n - 1) * box.height / static_cast<float>(count);
    labels.push_back(label);
  }
  return labels;
}

}  // namespace

// The composite bands end at the line of 79 (not 80), and so on.
std::vector<QRectF> CompositeBands(const PlotBox& box) {
  return Bands(box, kCompositeScale, {{70, 79}, {90, 109}, {120, 129}});
}

std::vector<QRectF> ScaledBands(const PlotBox& box) {
  return Bands(box, kScaledBandScale, {{4, 5.8f}, {8, 11.9f}, {14, 15.8f}});
}

std::vector<AxisLabel> CompositeAxisLabels(const PlotBox& box) { return AxisLabels(box, 45, 5, 23, 100, 500); }

std::vector<AxisLabel> ScaledAxisLabels(const PlotBox& box) { return AxisLabels(box, 1, 1, 19, 10, 360); }

QString ReportParenthesize(const QString& text) {
  return text.isEmpty() ? QString() : QStringLiteral(" (") + text + u')';
}
