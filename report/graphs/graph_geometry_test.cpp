/*
 * Pins the graph geometry to worked numbers on a fixed box: where scores and percentiles fall, and
 * when error bars lose a side at the clip values. It also checks how many axis labels there are
 * and where they start, which score ranges the bands cover, and ReportParenthesize on empty and
 * non-empty text.
 */
#include "graph_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The bottom edge is at 9200 and the right edge at 10440; the expected edges and positions below
// follow from these.
const PlotBox kBox{.left = 1800, .top = 2000, .width = 8640, .height = 7200};

TEST(GraphGeometry, BarsStopAtTheClipValues) {
  // Each scale is tried at its clip values and one step beyond. At a clip value both caps stay;
  // one step further, the bar stops at the mark on that side.
  const struct {
    const GraphScale* scale;
    float score;
    bool upperCap;
    bool lowerCap;
  } cases[] = {
      {&kCompositeScale, 150, true, true},  {&kCompositeScale, 151, false, true},
      {&kCompositeScale, 50, true, true},   {&kCompositeScale, 49, true, false},
      {&kZantSubtestScale, 18, true, true}, {&kZantSubtestScale, 19, false, true},
      {&kZantSubtestScale, 2, true, true},  {&kZantSubtestScale, 1, true, false},
  };
  for (const auto& c : cases) {
    // A standard error of 3 gives a half bar of 3 x 7200 / span, checked against each end that
    // keeps its cap.
    const ScoreMark mark = MarkFor(kBox, *c.scale, 2520, c.score, 3);
    EXPECT_EQ(mark.upperCap, c.upperCap) << c.score;
    EXPECT_EQ(mark.lowerCap, c.lowerCap) << c.score;
    EXPECT_EQ(mark.upper == mark.y, !c.upperCap) << c.score;
    EXPECT_EQ(mark.lower == mark.y, !c.lowerCap) << c.score;
    const float half = 3 * kBox.height / c.scale->span;
    if (c.upperCap) {
      EXPECT_FLOAT_EQ(mark.upper, mark.y - half) << c.score;
    }
    if (c.lowerCap) {
      EXPECT_FLOAT_EQ(mark.lower, mark.y + half) << c.score;
    }
  }
}

TEST(GraphGeometry, ScoresLieOnTheirScales) {
  EXPECT_FLOAT_EQ(ScoreY(kBox, kCompositeScale, 45), kBox.bottom());
  // 55 of the 110 units above 45 is half the box height, 3600 twips.
  EXPECT_FLOAT_EQ(ScoreY(kBox, kCompositeScale, 100), kBox.top + 3600);
  EXPECT_FLOAT_EQ(ScoreY(kBox, kCompositeScale, 155), kBox.top);
  EXPECT_FLOAT_EQ(ScoreY(kBox, kZantSubtestScale, 19), kBox.top + 135);
  // Score 0 on the band scale lies 200 twips below the bottom edge because of the scale's offset.
  EXPECT_FLOAT_EQ(ScoreY(kBox, kScaledBandScale, 0), kBox.bottom() + 200);
}

TEST(GraphGeometry, AxisLabelsStepByOneTwentyThirdOfTheHeight) {
  const std::vector<AxisLabel> labels = CompositeAxisLabels(kBox);
  ASSERT_EQ(labels.size(), 23u);
  EXPECT_EQ(labels.front().text, QStringLiteral(" 45  "));
  EXPECT_EQ(labels[10].text, QStringLiteral(" 95  "));
  EXPECT_EQ(labels[11].text, QStringLiteral(" 100"));
  EXPECT_EQ(labels.back().text, QStringLiteral(" 155"));
  EXPECT_FLOAT_EQ(labels.front().x, kBox.left - 500);
  // 45's label starts 270 above its line; 155's starts 43 below its line.
  EXPECT_FLOAT_EQ(ScoreY(kBox, kCompositeScale, 45) - labels.front().top, 270);
  // The top label's top is 9200 - 270 - 22 x 7200 / 23, about 2043.0, so 43 below the top edge at
  // 2000 where 155 lies.
  EXPECT_NEAR(labels.back().top - ScoreY(kBox, kCompositeScale, 155), 43, 0.1);

  const std::vector<AxisLabel> scaled = ScaledAxisLabels(kBox);
  ASSERT_EQ(scaled.size(), 19u);
  EXPECT_EQ(scaled.front().text, QStringLiteral(" 1  "));
  // Index 9 holds the value 10, the first label on this scale without trailing blanks.
  EXPECT_EQ(scaled[9].text, QStringLiteral(" 10"));
  EXPECT_FLOAT_EQ(scaled.front().x, kBox.left - 360);
  EXPECT_FLOAT_EQ(scaled[1].top, kBox.bottom() - 270 - kBox.height / 19);
}

TEST(GraphGeometry, BandsEndAtTheLinesOf79And109And129) {
  const std::vector<QRectF> bands = CompositeBands(kBox);
  ASSERT_EQ(bands.size(), 3u);
  const std::pair<float, float> ranges[] = {{70, 79}, {90, 109}, {120, 129}};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Left and right are the box edges, 1800 and 1800 + 8640.
    EXPECT_EQ(bands[i].left(), 1800);
    EXPECT_EQ(bands[i].right(), 10440);
    EXPECT_EQ(bands[i].top(), std::nearbyint(ScoreY(kBox, kCompositeScale, ranges[i].second)));
    EXPECT_EQ(bands[i].bottom(), std::nearbyint(ScoreY(kBox, kCompositeScale, ranges[i].first)));
  }
  const std::vector<QRectF> scaled = ScaledBands(kBox);
  ASSERT_EQ(scaled.size(), 3u);
  // The first scaled band runs from 4 up to 5.8 on the band scale, the rectangle's bottom at 4.
  EXPECT_EQ(scaled[0].bottom(), std::nearbyint(ScoreY(kBox, kScaledBandScale, 4)));
  EXPECT_EQ(scaled[0].top(), std::nearbyint(ScoreY(kBox, kScaledBandScale, 5.8f)));
}

TEST(GraphGeometry, PercentilesLieFourAboveTheirValueRoundedHalfToEven) {
  const PlotBox box{.left = 3240, .top = 2000, .width = 5760, .height = 5760};
  const struct {
    float percentile;
    float above;  // twips above the bottom
  } cases[] = {
      {50, 54 * 5760 / 99.0f - 250},  // about 2892
      {99, 103 * 5760 / 99.0f - 250},  // about 5743
      {1, 5 * 5760 / 99.0f - 250},     // about 41
      {2.5f, 6 * 5760 / 99.0f - 250},  // 6.5 rounds to 6
      {3.5f, 8 * 5760 / 99.0f - 250},  // 7.5 rounds to 8
  };
  // For 50 the expected height is 54 x 5760 / 99 - 250, about 2891.8, which the next check also
  // pins to 2892 within half a twip.
  for (const auto& c : cases) EXPECT_NEAR(box.bottom() - PercentileY(box, c.percentile), c.above, 0.01) << c.percentile;
  EXPECT_NEAR(box.bottom() - PercentileY(box, 50), 2892, 0.5);

  const std::vector<AxisLabel> labels = PercentileAxisLabels(box);
  ASSERT_EQ(labels.size(), 21u);
  EXPECT_EQ(labels[0].text, QStringLiteral(" 1  "));
  EXPECT_EQ(labels[1].text, QStringLiteral(" 5  "));
  EXPECT_EQ(labels[2].text, QStringLiteral(" 10"));
  EXPECT_EQ(labels[20].text, QStringLiteral(" 99"));
  // 2740 is the box's left edge, 3240, less the 500-twip offset.
  EXPECT_FLOAT_EQ(labels[0].x, 2740);
  // The last of the 21 labels sits 20 steps of 5760 / 21 above bottom - 270.
  EXPECT_FLOAT_EQ(labels[20].top, box.bottom() - 270 - 20 * 5760 / 21.0f);
}

TEST(GraphGeometry, ReportParenthesize) {
  EXPECT_EQ(ReportParenthesize(QString()), QString());
  // A non-empty text gets a leading blank and parentheses.
  EXPECT_EQ(ReportParenthesize(QStringLiteral("108")), QStringLiteral(" (108)"));
}

}  // namespace
