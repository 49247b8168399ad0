#pragma once

#include <QRectF>
#include <QString>

#include <vector>

// The geometry of the profile graphs, in twips on the page. Positions are
// worked out in single precision, as the graphs have always placed them.

// The plotting box.
struct PlotBox {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  float bottom() const { return top + height; }
  float right() const { return left + width; }
};

// A vertical scale: a score s lies at bottom - (s - base) x height / span + offset.
// Scores above the upper clip value or below the lower one have no bar beyond
// their mark on that side.
struct GraphScale {
  float base = 0;
  float span = 1;
  float offset = 0;
  float upperClip = 0;
  float lowerClip = 0;
};

// IQ, index and MOX-III index scores: 45 at the bottom edge, 155 at the top.
inline constexpr GraphScale kCompositeScale{.base = 45, .span = 110, .offset = 0, .upperClip = 150, .lowerClip = 50};
// The marks of the ZANT-III subtest graphs: scaled scores 1 to 19, 135 twips lower.
inline constexpr GraphScale kZantSubtestScale{.base = 0, .span = 19, .offset = 135, .upperClip = 18, .lowerClip = 2};
// The bands of the scaled-score graphs sit 200 twips lower.
inline constexpr GraphScale kScaledBandScale{.base = 0, .span = 19, .offset = 200, .upperClip = 18, .lowerClip = 2};

float ScoreY(const PlotBox& box, const GraphScale& scale, float score);

// The percentile scale of the auditory composites: a percentile p lies at
// bottom - n x height / 99 + 250, n being p + 4 rounded half to even.
float PercentileY(const PlotBox& box, float percentile);

// A score's mark: the bar of one standard error either side, its caps and the
// tick at the score.
struct ScoreMark {
  float x = 0;
  float y = 0;
  float upper = 0;  // top end of the bar
  float lower = 0;  // bottom end of the bar
  bool upperCap = true;
  bool lowerCap = true;
};

ScoreMark MarkFor(const PlotBox& box, const GraphScale& scale, float x, float score, float standardError);

// A qualitative band: a rectangle across the box, corners rounded to whole twips.
std::vector<QRectF> CompositeBands(const PlotBox& box);
std::vector<QRectF> ScaledBands(const PlotBox& box);

// A number along the left edge: its text and the top left corner of its line.
struct AxisLabel {
  QString text;
  float x = 0;
  float top = 0;
};

// 45 to 155 in steps of 5 at left - 500; 1 to 19 at left - 360. The n-th
// label from the bottom has its top at bottom - 270 - (n - 1) x height / count.
std::vector<AxisLabel> CompositeAxisLabels(const PlotBox& box);
std::vector<AxisLabel> ScaledAxisLabels(const PlotBox& box);
// 1, 5, 10, 15 ... 95 and 99 at left - 500, in 21 steps of the height.
std::vector<AxisLabel> PercentileAxisLabels(const PlotBox& box);

// " (" text ")", or "" for an empty text: a score after a legend line.
QString ReportParenthesize(const QString& text);

