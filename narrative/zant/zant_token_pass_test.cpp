#include "zant_token_pass.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"

#include "plain_token_target.h"
#include "zant_example_client.h"
#include "zant_fill.h"
#include "zant_tables.h"
#include "zant_test_case.h"

namespace {

QString Replaced(ZantTestCase& test, const QString& text) {
  NarrativeContext context = test.context();
  PlainTokenTarget target(text);
  ZantTokenPass().run(context.inputs(), target);
  return target.text();
}

ZantTestCase& FilledExample(ZantTestCase& test) {
  SetZantExampleClient(test.scores);
  NarrativeContext context = test.context();
  FillZantState(context);
  return test;
}

TEST(ZantTokenPass, TokensThatBeginLongerTokensComeAfterThem) {
  ZantTestCase test;
  FilledExample(test);
  test.state().SubtestMark[std::size_t(ZantSubtest::Similarities)] = "S";
  EXPECT_EQ(Replaced(test, "@SSS @SSSS @bSSS @VIQYes @VIQ @WMISubRange @WMI"), "11 9 S True 106 Average 103");
}

TEST(ZantTokenPass, NumbersFlagsAndTextsAsTheReportShowsThem) {
  ZantTestCase test;
  FilledExample(test);
  ZantNarrativeState& s = test.state();
  s.DSBFreq = 12.5f;
  s.MotorFlag = true;
  s.FSIQInterpretable = 2;
  EXPECT_EQ(Replaced(test, "@DSBbRate% @DSBbrate; @PRFSIQ; @CL% @CIFSIQ; @MOTOR @VISUAL; @FSIQYes; @WMIYes; "
                           "@NbrSubTests; @EDUC @PEDUC; @VPDiffer @VPBRate; @adult @client"),
            "12.5% 12.5; 61; 95% 99-109; -1 0; MAYBE; 1; 14; 12 12; NS NE R; adult client");
}

TEST(ZantTokenPass, SortedIndexesAndTiedSubtests) {
  ZantTestCase test;
  FilledExample(test);
  EXPECT_EQ(Replaced(test, "@IndexNamesShort(1) @SortedIndexScore(1) (@SortedCIScores(1), @IndexRange(1)); "
                           "@IndexNamesLong(4) to @IndexDescription(4) (@SortedIndexScore(4))"),
            "Verbal Comprehension Index 108 (101-114, Average); abilities to process visual information quickly "
            "to process more complex information (95)");
  EXPECT_EQ(Replaced(test, "@VHighName / @VLowName / @PHighName / @PLowName / @VSortedSubtestName(1) / "
                           "@PSortedSubtestName(n) / @VSubRange / @PsubRange"),
            "Vocabulary subtest / Comprehension subtest / Matrix Reasoning subtest / Digit Symbol-Coding, "
            "Symbol Search and Object Assembly subtests / Vocabulary / Object Assembly / Average / Average");
}

TEST(ZantTokenPass, AClientWithoutScores) {
  ZantTestCase test;
  NarrativeContext context = test.context();
  FillZantState(context);
  EXPECT_EQ(Replaced(test, "@VSortedSubtestName(1)|@VSortedSubtestName(n)|@NbrSubTests|@SortedIndexScore(1)|"
                           "@SortedIndexScore(4)|@WMISigif()|@PSISigif()|@VIQYes|@PRVCI|@CIVCI|@RangeWMI"),
            "Vocabulary|Letter-Number Sequencing|0|0|0|NONE|NONE|False|0||Extremely Low");
}

TEST(ZantTokenPass, IndexRangesIsAlwaysEmpty) {
  ZantTestCase first;
  EXPECT_EQ(Replaced(first, "[@IndexRanges]"), "[]");
  ZantTestCase second;
  FilledExample(second);
  Replaced(second, "@IndexRange(4)");
  EXPECT_EQ(Replaced(second, "[@IndexRanges]"), "[]") << "nothing of an earlier pass stands in its place";
}

TEST(ZantTokenPass, ListsJoinTheirEntries) {
  EXPECT_EQ(DetokenizeList({}), "NONE");
  EXPECT_EQ(DetokenizeList({"", " "}), "NONE");
  EXPECT_EQ(DetokenizeList({" Arithmetic ", "", "Digit Span"}), "Arithmetic, Digit Span");
}

TEST(ZantTokenPass, HoldsEveryReplacementInOrder) {
  const TokenPass& pass = ZantTokenPass();
  EXPECT_EQ(pass.rows.size(), 122u);
  EXPECT_EQ(pass.rows.front().token, "@WMISigif()");
  EXPECT_EQ(pass.rows.back().token, "@PSI");
  EXPECT_EQ(pass.homeTable, ParagraphTable::Zant);
}

}  // namespace
