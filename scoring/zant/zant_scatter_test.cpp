#include "zant/zant_scatter.h"

#include <gtest/gtest.h>

#include "testing/zant_store_fixture.h"

namespace {

using ZantScatter = ZantStoreTest;

// VCI at 15, 10, 5: scatter 10 between VO (slot 1, high) and INF (slot 12, low).
TEST_F(ZantScatter, PairTestAgainstTheSubtestPairTable) {
  SetScaled(kZantSlotVO, 15);
  SetScaled(kZantSlotSI, 10);
  SetScaled(kZantSlotINF, 5);
  ASSERT_EQ(GetZantScatterValue(kZantVCI), 10);
  const struct {
    double lowerHigher;  // [1][12], the .15 value
    double higherLower;  // [12][1], the .05 value
    const char* text;
  } cases[] = {
      {11.0, 12.0, "ns"},
      {10.0, 12.0, "p<.15"},   // a value equal to the scatter does not exceed it
      {9.0, 10.0, "p<.05"},
      {11.0, MISSING_DOUBLE, "ns"},     // decided before the .05 value is needed
      {9.0, MISSING_DOUBLE, ""},        // cannot be told: no longer "p<.05"
      {MISSING_DOUBLE, 12.0, ""},
      {MISSING_DOUBLE, MISSING_DOUBLE, ""},
  };
  for (const auto& c : cases) {
    Norms().subtestPairSigs[kZantSlotVO][kZantSlotINF] = c.lowerHigher;
    Norms().subtestPairSigs[kZantSlotINF][kZantSlotVO] = c.higherLower;
    EXPECT_EQ(GetZantScatterSigText(kZantVCI), c.text) << c.lowerHigher << " " << c.higherLower;
  }
}

TEST_F(ZantScatter, BestOverTheTestablePairs) {
  // VO and SI share the high score 15; INF is low at 5.
  SetScaled(kZantSlotVO, 15);
  SetScaled(kZantSlotSI, 15);
  SetScaled(kZantSlotINF, 5);
  Norms().subtestPairSigs[kZantSlotVO][kZantSlotINF] = 11.0;  // ns
  Norms().subtestPairSigs[kZantSlotINF][kZantSlotVO] = 12.0;
  Norms().subtestPairSigs[kZantSlotSI][kZantSlotINF] = 9.0;   // .05
  Norms().subtestPairSigs[kZantSlotINF][kZantSlotSI] = 9.5;
  EXPECT_EQ(GetZantScatterSigText(kZantVCI), "p<.05");
  Norms().subtestPairSigs[kZantSlotSI][kZantSlotINF] = MISSING_DOUBLE;
  EXPECT_EQ(GetZantScatterSigText(kZantVCI), "ns") << "the untestable pair is skipped";
}

TEST_F(ZantScatter, EqualScoresPairASubtestWithItself) {
  for (int32_t slot : {kZantSlotVO, kZantSlotSI, kZantSlotINF}) SetScaled(slot, 9);
  // Every cross pair is untestable; each subtest paired with itself is "ns".
  EXPECT_EQ(GetZantScatterValue(kZantVCI), 0);
  EXPECT_EQ(GetZantScatterSigText(kZantVCI), "ns");
  EXPECT_EQ(GetZantScatterPairSignificance(kZantSlotVO, kZantSlotVO, 0), 0);
}

TEST_F(ZantScatter, HighAndLowStartAtOneAndNineteen) {
  for (int32_t slot : {kZantSlotVO, kZantSlotSI, kZantSlotINF}) SetScaled(slot, 9);
  const ZantHighLow highLow = GetZantCompositeHighLow(GetZantScaledScoresValue(), kZantVCI);
  EXPECT_EQ(highLow.high, 9);
  EXPECT_EQ(highLow.low, 9);
  // FSIQ spans all 14 subtests, OA and LN included though not in the sum.
  SetAll(10);
  SetScaled(kZantSlotOA, 2);
  SetScaled(kZantSlotLN, 18);
  EXPECT_EQ(GetZantScatterValue(kZantFSIQ), 16);
  EXPECT_EQ(GetZantScatterValue(kZantVIQ), 8) << "LN is in the verbal group";
}

TEST_F(ZantScatter, FrequencyInTheCompositeColumn) {
  SetAll(10);
  SetScaled(kZantSlotVO, 14);
  Norms().scatterFreqs[7][4] = 37.5;
  Norms().scatterFreqs[2][4] = 12.25;
  SetZantOptionSetting(kZantOptionScaleMeans, 0);
  EXPECT_EQ(GetZantScatterFreqText(kZantVCI), "37.5%");
  SetZantOptionSetting(kZantOptionScaleMeans, 1);
  EXPECT_EQ(GetZantScatterFreqText(kZantVIQ), "12.2%");
  EXPECT_EQ(GetZantScatterFreqText(kZantVCI), "");
}

}  // namespace
