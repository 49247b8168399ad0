// The MOX-III token pass on a plain text.

#include "mox_token_pass.h"

#include <gtest/gtest.h>

#include "mox_test_fixtures.h"
#include "mox_values.h"
#include "plain_token_target.h"
#include "table_score_source.h"

namespace {

// Runs MoxPass over a PlainTokenTarget holding the text, with the given state, default writers and
// an empty score table, and returns the text after replacement.
QString Replaced(const MoxNarrativeState& mox, const QString& text) {
  NarrativeStates states;
  states.mox = mox;
  const NarrativeWriters writers;
  TableScoreSource scores;
  const NarrativeSources sources{.scores = scores};
  PlainTokenTarget target(text);
  MoxPass().run({sources, states, writers}, target);
  return target.text();
}

// Only the hyphen-joined pair is a row of the pass. The low and high halves on their own match
// nothing, so "@WKGMEMCILO to @WKGMEMCIHI" is left exactly as written.
TEST(MoxTokenPass, AnIntervalTokenIsReplacedWholeByTheInterval) {
  MoxNarrativeState mox = AverageMoxState();
  mox.WMInterval = "95-113";
  mox.ARDInterval = "88-109";
  mox.ADInterval = "90-104";
  EXPECT_EQ(Replaced(mox, "(@WKGMEMCILO-@WKGMEMCIHI) (@AUDDELRECCILO-@AUDDELRECCIHI) (@AUDDELCILO-@AUDDELCIHI)"),
            "(95-113) (88-109) (90-104)");
  // Half an interval token is no token of the pass.
  EXPECT_EQ(Replaced(mox, "@WKGMEMCILO to @WKGMEMCIHI"), "@WKGMEMCILO to @WKGMEMCIHI");
}

TEST(MoxTokenPass, ValuesOfTheState) {
  MoxNarrativeState mox = AverageMoxState();
  mox.AI = 112, mox.ARD = 95, mox.AD = 101;
  // The expected output shows the significance level 0.05 written as ".05".
  mox.SigLevel = 0.05;
  mox.STLPercentileText = "84";
  mox.WMBaseRate = "1-2";
  mox.ClassAI = "High Average";
  mox.GMReference = "her ZANT-III Full Scale IQ of 104";
  EXPECT_EQ(Replaced(mox,
                     "@AUDIMMSS (@AI_Class) @AUDDELRECSS @AUDDELSS; @SIGLEV; @STLRNCOM; @IQ_WM_baserate; "
                     "@IQ_GM_reference"),
            "112 (High Average) 95 101; .05; 84; 1-2; her ZANT-III Full Scale IQ of 104");
}

// The BaseRate rows turn a negative rate into "not available", 0 into "less than 1 percent" and
// any other rate into "N percent", so 13 becomes "13 percent".
TEST(MoxTokenPass, DirectionalBaseRatesInWordsAndNeverTheUnreadValue) {
  MoxNarrativeState mox = AverageMoxState();
  mox.BaseRateAIgtVI = 13;
  mox.BaseRateVIgtAI = 0;
  mox.BaseRateARDgtAD = -1;  // its row was not in the base-rate database
  EXPECT_EQ(Replaced(mox, "@AI_GT_VI_BR; @VI_GT_AI_BR; @ARD_GT_AD_BR"),
            "13 percent; less than 1 percent; not available");
}

TEST(MoxTokenPass, TheSubtestsWithoutAScoreOfAMissingIndex) {
  MoxNarrativeState mox = AverageMoxState();
  for (MoxValue value : {MoxValue::SpatialSpan, MoxValue::WM, MoxValue::Faces2, MoxValue::FamPic2,
                         MoxValue::AudRec, MoxValue::GM}) {
    SetMoxValue(mox, value, 0, false);
  }
  // No IMM subtest was marked, so @IMM_NOT_GIVEN is empty. WM and GM list their subtests without a
  // score, joined with commas and a final "and".
  EXPECT_EQ(Replaced(mox, "[@WM_NOT_GIVEN] [@GM_NOT_GIVEN] [@IMM_NOT_GIVEN]"),
            "[Spatial Span] [Faces II, Family Pictures II and Auditory Recognition Delayed] []");
}

TEST(MoxTokenPass, TheAlwaysEmptyTokensAndScoresTheLibraryDidNotGive) {
  MoxNarrativeState mox = AverageMoxState();
  SetMoxValue(mox, MoxValue::AudRec, 0, false);
  SetMoxValue(mox, MoxValue::LSPercentile, 0, false);
  mox.LSPercentileText.clear();
  // The five _BR_Class tokens are EmptyRow and always give nothing. AudRec, once not given, and
  // the cleared learning-slope text are empty too, while FamPic2 keeps its average 10.
  EXPECT_EQ(Replaced(mox,
                     "[@AI_GR_VI_BR_Class@VI_GR_AI_BR_Class@AD_GR_VD_BR_Class@VD_GR_AD_BR_Class"
                     "@ARD_GR_VD_BR_Class] [@AUDRECSS] [@LRNCOM] [@FAMP2SS]"),
            "[] [] [] [10]");
}

}  // namespace
