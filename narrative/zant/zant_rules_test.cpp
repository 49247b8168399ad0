// The ZANT-III rules, on states set up directly or filled from the example client.

#include <gtest/gtest.h>

#include "zant_example_client.h"
#include "zant_index_profile.h"
#include "zant_numbers.h"
#include "zant_report.h"
#include "zant_rule_base.h"
#include "zant_tables.h"
#include "qt_test_app.h"
#include "zant_test_case.h"

namespace {

using Side = ZantRuleBase::Side;
using Block = ZantRuleBase::CautionBlock;

// Gives a writable reference into the state's per-subtest score array, indexed by the subtest's
// enum value, so a case can set one subtest's scaled score in place.
double& Scaled(ZantNarrativeState& s, ZantSubtest subtest) { return s.SubtestScore[std::size_t(subtest)]; }
// The same kind of reference into the per-subtest mark array; the cases store "S" or "W" there.
QString& Mark(ZantNarrativeState& s, ZantSubtest subtest) { return s.SubtestMark[std::size_t(subtest)]; }

// Runs only the chosen part of the rules, on a rule object built over this case's context, and
// returns every key the case's sink recorded. Each case builds its own ZantTestCase, so keys from
// other cases never mix in.
QStringList Keys(ZantTestCase& test, const std::function<void(ZantRuleBase&)>& part) {
  NarrativeContext context = test.context();
  ZantRuleBase rules(context);
  part(rules);
  return test.sink.steps();
}

// Runs the whole report writer instead of one rule, so the keys come out in report order, with
// "\n" line feeds between the sections.
QStringList WholePart(ZantTestCase& test) {
  NarrativeContext context = test.context();
  WriteZANTReport(context);
  return test.sink.steps();
}

// The keys the whole report gives for the example client, up to and including ZANT270. The first
// two tests append the profile's ending to it. The failing-read test drops its last entry.
const QStringList kExampleOpening = {
    "ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT225", "ZANT256", "ZANT2165", "ZANT7015", "ZANT310",
    "ZANT6073", "\n", "\n", "ZANT257", "ZANT2166", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2110",
    "ZANT260", "ZANT300", "ZANT6053", "ZANT507", "ZANT265", "ZANT305", "ZANT6063", "ZANT508", "ZANT270"};

// With the example client's library answers the index spread counts as significant, so the profile
// ends in ZANT10000. An empty prompter shows that no library read failed along the way.
TEST(ZantRules, TheExampleClientWithItsSpreadAboveTheCriticalValue) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  EXPECT_EQ(WholePart(test), kExampleOpening + QStringList({"ZANT10000"}));
  EXPECT_TRUE(test.prompter.asked().empty());
}

// Raising the VCI–PSI critical value to "13.00" puts the spread at the critical value. The profile
// then ends in ZANT6005 and ZANT8006, the same keys the "6, even" profile row gets with the same
// critical value.
TEST(ZantRules, TheExampleClientWithItsSpreadAtTheCriticalValue) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  test.scores.setText("GetZantCompositeDiffSignificance", {zant::VCI, zant::PSI}, "13.00");
  EXPECT_EQ(WholePart(test), kExampleOpening + QStringList({"ZANT6005", "ZANT8006"}));
}

// With FSIQInterpretable 1, four opening keys come first and a band key may follow. Below 70 adds
// ZANT1010, 70–79 adds ZANT1015, 80–119 adds nothing, 120–129 adds ZANT1020 and 130 up adds
// ZANT1025. Both sides of each boundary are checked. A value of 2 gives ZANT2311 instead, and 0
// gives no key at all.
TEST(ZantRules, FsiqParagraphsByInterpretabilityAndBand) {
  const struct {
    int interpretable;
    double fsiq;
    QStringList expected;
  } cases[] = {
      {1, 100, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035"}},
      {1, 69, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT1010"}},
      {1, 70, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT1015"}},
      {1, 79, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT1015"}},
      {1, 80, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035"}},
      {1, 119, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035"}},
      {1, 120, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT1020"}},
      {1, 129, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT1020"}},
      {1, 130, {"ZANT250", "ZANT255", "ZANT1030", "ZANT1035", "ZANT1025"}},
      {2, 100, {"ZANT250", "ZANT255", "ZANT2311"}},
      {0, 100, {}},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    test.state().FSIQInterpretable = c.interpretable;
    test.state().FSIQ = c.fsiq;
    // The score is streamed onto the failure message, so a failing row can be told apart.
    EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.fsiqParagraphs(); }), c.expected) << c.fsiq;
  }
}

// For each set of flags, blocks A, B and C are each expected to write their own key. Paired flags
// give one combined key, not the two single ones. With every flag set, the language keys shrink to
// the speech-and-receptive one, and the keys run vision/motor, English, hearing, language, affect.
TEST(ZantRules, CautionBlocksByFlag) {
  using Flag = bool ZantNarrativeState::*;
  const struct {
    const char* name;
    std::vector<Flag> flags;
    QStringList a, b, c;
  } cases[] = {
      {"vision", {&ZantNarrativeState::VisionFlag}, {"ZANT2150"}, {"ZANT0017"}, {"ZANT2250"}},
      {"motor", {&ZantNarrativeState::MotorFlag}, {"ZANT2155"}, {"ZANT0018"}, {"ZANT2255"}},
      {"vision and motor", {&ZantNarrativeState::VisionFlag, &ZantNarrativeState::MotorFlag}, {"ZANT2160"},
       {"ZANT0019"}, {"ZANT2260"}},
      {"English", {&ZantNarrativeState::EnglishFlag}, {"ZANT2145"}, {"ZANT0021"}, {"ZANT2251"}},
      {"hearing", {&ZantNarrativeState::HearingFlag}, {"ZANT2146"}, {"ZANT0022"}, {"ZANT2394"}},
      {"speech and receptive language",
       {&ZantNarrativeState::SpeechFlag, &ZantNarrativeState::ReceptiveFlag}, {"ZANT2263"}, {"ZANT2149"},
       {"ZANT2263"}},
      {"expressive language", {&ZantNarrativeState::ExpressiveFlag}, {"ZANT2261"}, {"ZANT2148"}, {"ZANT2261"}},
      {"speech", {&ZantNarrativeState::SpeechFlag}, {"ZANT2262"}, {"ZANT2147"}, {"ZANT2262"}},
      {"affect", {&ZantNarrativeState::AffectFlag}, {"ZANT2264"}, {"ZANT2144"}, {"ZANT2264"}},
      {"all",
       {&ZantNarrativeState::VisionFlag, &ZantNarrativeState::MotorFlag, &ZantNarrativeState::EnglishFlag,
        &ZantNarrativeState::HearingFlag, &ZantNarrativeState::SpeechFlag, &ZantNarrativeState::ExpressiveFlag,
        &ZantNarrativeState::ReceptiveFlag, &ZantNarrativeState::AffectFlag},
       {"ZANT2160", "ZANT2145", "ZANT2146", "ZANT2263", "ZANT2264"},
       {"ZANT0019", "ZANT0021", "ZANT0022", "ZANT2149", "ZANT2144"},
       {"ZANT2260", "ZANT2251", "ZANT2394", "ZANT2263", "ZANT2264"}},
      {"none", {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    // Each block runs in a fresh test case, so keys written by one block cannot appear in another
    // block's result.
    for (const auto& [block, expected] : {std::pair{Block::A, c.a}, {Block::B, c.b}, {Block::C, c.c}}) {
      ZantTestCase test;
      // AnyCaution is never raised here, yet each block is still expected to write its keys once a
      // flag is set.
      for (Flag flag : c.flags) test.state().*flag = true;
      EXPECT_EQ(Keys(test, [&](ZantRuleBase& r) { r.cautionBlock(block); }), expected) << c.name;
    }
  }
}

// With the FSIQ only partly interpretable, block A is written through cautionBlockAWhenDue only
// when a caution is noted. Hearing then gives ZANT2146, the same key block A gives in the table
// above.
TEST(ZantRules, CautionBlockAFollowsAnFsiqReadInPartOnlyWithACaution) {
  ZantTestCase quiet;
  quiet.state().FSIQInterpretable = 2;
  EXPECT_EQ(Keys(quiet, [](ZantRuleBase& r) { r.cautionBlockAWhenDue(); }), QStringList());
  ZantTestCase hearing;
  hearing.state().FSIQInterpretable = 2;
  // The chained assignment raises both the hearing flag and AnyCaution, as a noted caution would.
  hearing.state().HearingFlag = hearing.state().AnyCaution = true;
  EXPECT_EQ(Keys(hearing, [](ZantRuleBase& r) { r.cautionBlockAWhenDue(); }), QStringList{"ZANT2146"});
}

// Checks scaleSequence for each side. In these rows, scores no more than 2 apart start from
// ZANT7005 (verbal) or ZANT7025 (performance), and wider spreads start from ZANT7015 or ZANT7035.
// A usable scale puts ZANT2165/ZANT2166 first. An unusable index puts zant700/zant725 first.
// Marked subtests bring ZANT40xx keys on the verbal side and ZANT50xx on the performance side.
TEST(ZantRules, ScaleSequencesFlatAndMarked) {
  struct Marked {
    ZantSubtest subtest;
    const char* mark;
    double score;
  };
  const struct {
    const char* name;
    Side side;
    std::vector<int> scores;
    std::vector<Marked> marks;
    bool scaleUsable;
    bool indexUsable;
    QStringList expected;
    // Rows that leave the field out keep true, so only the last four rows take the not-tested
    // path. There each opening key is one lower, for example ZANT7004 instead of ZANT7005.
    bool judged = true;  // the library tested the subtests against their mean
  } cases[] = {
      {"9 9 10, nothing marked", Side::Verbal, {10, 9, 9}, {}, false, true, {"ZANT7005"}},
      {"2 3 3", Side::Verbal, {3, 3, 2}, {}, false, true, {"ZANT7005", "ZANT7006"}},
      {"5 6 7", Side::Verbal, {7, 6, 5}, {}, true, true, {"ZANT2165", "ZANT7005", "ZANT7007"}},
      {"12 13 14", Side::Performance, {14, 13, 12}, {}, true, true, {"ZANT2166", "ZANT7025", "ZANT7028"}},
      {"16 17", Side::Performance, {17, 16}, {}, false, false, {"zant725", "ZANT7025", "ZANT7029"}},
      {"8 10 11: no band", Side::Verbal, {11, 10, 8}, {}, false, true, {"ZANT7015"}},
      {"13 9 6", Side::Verbal, {13, 9, 6}, {}, false, true, {"ZANT7015", "ZANT7016", "ZANT7018"}},
      {"7 5 4", Side::Verbal, {7, 5, 4}, {}, false, false, {"zant700", "ZANT7015", "ZANT7017", "ZANT7018"}},
      {"16 14 13", Side::Performance, {16, 14, 13}, {}, false, true, {"ZANT7035", "ZANT7036", "ZANT7039"}},
      {"a weakness scoring 4", Side::Verbal, {10, 4}, {{ZantSubtest::Arithmetic, "W", 4}}, false, true,
       {"ZANT4011", "ZANT4045"}},
      {"a performance weakness scoring 4", Side::Performance, {10, 4}, {{ZantSubtest::MatrixReasoning, "W", 4}}, false,
       true, {"ZANT5011", "ZANT5045"}},
      {"a strength of 12 and a weakness of 8, both Average", Side::Verbal, {14, 12, 8},
       {{ZantSubtest::Similarities, "S", 12}, {ZantSubtest::Information, "W", 8}}, false, true,
       {"ZANT4015", "ZANT4028", "ZANT4048"}},
      {"a performance strength of 8 and a weakness of 12", Side::Performance, {15, 12, 8},
       {{ZantSubtest::PictureCompletion, "S", 8}, {ZantSubtest::BlockDesign, "W", 12}}, false, true,
       {"ZANT5015", "ZANT5028", "ZANT5048"}},
      {"a weakness scoring 3", Side::Verbal, {10, 3}, {{ZantSubtest::Arithmetic, "W", 3}}, false, true,
       {"ZANT4011", "ZANT4045"}},
      {"a strength of 14 and a weakness of 6", Side::Verbal, {14, 10, 6},
       {{ZantSubtest::Vocabulary, "S", 14}, {ZantSubtest::Arithmetic, "W", 6}}, true, true,
       {"ZANT2165", "ZANT4015", "ZANT4020", "ZANT4040"}},
      {"strengths of 16 and 4", Side::Performance, {16, 4},
       {{ZantSubtest::BlockDesign, "S", 16}, {ZantSubtest::SymbolSearch, "S", 4}}, false, true,
       {"ZANT5010", "ZANT5025", "ZANT5035"}},
      {"weaknesses of 15, 16 and 7 and a strength of 5", Side::Performance, {16, 15, 7, 5},
       {{ZantSubtest::BlockDesign, "W", 15}, {ZantSubtest::MatrixReasoning, "W", 16},
        {ZantSubtest::PictureArrangement, "W", 7}, {ZantSubtest::ObjectAssembly, "S", 5}},
       false, true, {"ZANT5015", "ZANT5030", "ZANT5040", "ZANT5050", "ZANT5055"}},
      {"a verbal mark does not count for the performance scale", Side::Performance, {10, 10},
       {{ZantSubtest::Vocabulary, "S", 14}}, false, true, {"ZANT7025"}},
      // No subtest could be tested against the mean: no finding of no difference.
      {"9 9 10, not tested", Side::Verbal, {10, 9, 9}, {}, false, true, {"ZANT7004"}, false},
      {"13 9 6, not tested", Side::Verbal, {13, 9, 6}, {}, false, true, {"ZANT7014", "ZANT7016", "ZANT7018"}, false},
      {"12 13 14, not tested", Side::Performance, {14, 13, 12}, {}, true, true, {"ZANT2166", "ZANT7024", "ZANT7028"},
       false},
      {"16 14 13, not tested", Side::Performance, {16, 14, 13}, {}, false, true, {"ZANT7034", "ZANT7036", "ZANT7039"},
       false},
  };
  // Each row builds its own state, so the any-strength and any-weakness flags raised by one row
  // never carry into the next.
  for (const auto& c : cases) {
    ZantTestCase test;
    ZantNarrativeState& s = test.state();
    // The conditional lvalues below pick the verbal or the performance field from one row, so one
    // table serves both sides.
    const bool verbal = c.side == Side::Verbal;
    (verbal ? s.VerbalScores : s.PerformanceScores) = c.scores;
    (verbal ? s.VIQUsable : s.PIQUsable) = c.scaleUsable;
    (verbal ? s.VCIUsable : s.POIUsable) = c.indexUsable;
    (verbal ? s.VerbalMarksJudged : s.PerformanceMarksJudged) = c.judged;
    // For every mark, the mark and its score are stored. Then the any-strength or any-weakness
    // flag is raised on the subtest's own scale, not the row's side. That is why a Vocabulary
    // strength leaves the performance sequence at ZANT7025 alone.
    for (const Marked& m : c.marks) {
      Mark(s, m.subtest) = m.mark;
      Scaled(s, m.subtest) = m.score;
      // The subtest's scale comes from its text entry, so the flag follows the subtest even when
      // the row runs the other side.
      const bool markVerbal = SubtestText(m.subtest).scale == ZantScale::Verbal;
      bool& any = m.mark == QLatin1String("S") ? (markVerbal ? s.VerbalAnyStrength : s.PerformanceAnyStrength)
                                               : (markVerbal ? s.VerbalAnyWeakness : s.PerformanceAnyWeakness);
      any = true;
    }
    EXPECT_EQ(Keys(test, [&](ZantRuleBase& r) { r.scaleSequence(c.side); }), c.expected) << c.name;
  }
}

// markSequence reads scaled scores and indexes from the library, not from the state. In every row
// the short form is a prefix of the full form. Rows whose full form ends in ZANT550, ZANT560 or
// ZANT565 lose that key, and the others keep everything.
TEST(ZantRules, IndexMarkSequencesFullAndShort) {
  const struct {
    const char* name;
    Side side;
    std::vector<std::pair<int, const char*>> scaled;
    QStringList full;
    QStringList shortForm;
  } cases[] = {
      {"VCI even, Comprehension a strength", Side::Verbal,
       {{zant::Vocabulary, "11"}, {zant::Information, "11"}, {zant::Similarities, "11"}, {zant::Comprehension, "14"}},
       {"ZANT505", "ZANT550"}, {"ZANT505"}},
      {"Vocabulary a strength, Information a weakness", Side::Verbal,
       {{zant::Vocabulary, "15"}, {zant::Information, "8"}, {zant::Similarities, "10"}, {zant::Comprehension, "11"}},
       {"ZANT515", "ZANT541"}, {"ZANT515", "ZANT541"}},
      {"Comprehension not given", Side::Verbal,
       {{zant::Vocabulary, "11"}, {zant::Information, "11"}, {zant::Similarities, "11"}}, {"ZANT505"}, {"ZANT505"}},
      {"POI even, Picture Arrangement a weakness", Side::Performance,
       {{zant::PictureCompletion, "10"}, {zant::BlockDesign, "10"}, {zant::MatrixReasoning, "10"},
        {zant::PictureArrangement, "6"}},
       {"ZANT506", "ZANT560"}, {"ZANT506"}},
      {"Block Design a strength, Matrix Reasoning a weakness", Side::Performance,
       {{zant::PictureCompletion, "10"}, {zant::BlockDesign, "14"}, {zant::MatrixReasoning, "6"},
        {zant::PictureArrangement, "14"}},
       {"ZANT532", "ZANT521", "ZANT565"}, {"ZANT532", "ZANT521"}},
  };
  for (const auto& c : cases) {
    for (bool shortForm : {false, true}) {
      ZantTestCase test;
      // The library answers as text. These two index values are what markSequence gets whenever it
      // asks for the VCI or the POI.
      test.scores.setText("GetZantCompositeIQIndex", {zant::VCI}, "104").setText("GetZantCompositeIQIndex",
                                                                                 {zant::POI}, "100");
      // Only the listed slots get an answer. In the "Comprehension not given" row, Comprehension
      // is never set and the full form equals the short one.
      for (const auto& [slot, score] : c.scaled) test.scores.setText("GetZantScaledScore", {slot}, score);
      EXPECT_EQ(Keys(test, [&](ZantRuleBase& r) { r.markSequence(c.side, shortForm); }),
                shortForm ? c.shortForm : c.full)
          << c.name << (shortForm ? " (short)" : "");
    }
  }
}

// A state for the scale sections: both scales and indexes readable unless a case changes them.
void SetReadableScales(ZantNarrativeState& s) {
  // Starts from a state where the FSIQ, both scales and both indexes have scores and all four are
  // usable. Each case then overwrites only what it varies.
  s.FSIQ = 104;
  // VScore and PScore match VIQ and PIQ, so the comparison by IQs set below reads the same numbers
  // the scales carry.
  s.VIQ = s.VScore = 106;
  s.PIQ = s.PScore = 101;
  s.VCI = 108;
  s.POI = 99;
  s.VScoreClass = s.PScoreClass = "Average";
  s.VIQUsable = s.PIQUsable = s.VCIUsable = s.POIUsable = true;
  // Two equal subtest scores per side keep the scale sequences at their even-profile keys unless a
  // case changes them.
  s.VerbalScores = {10, 10};
  s.PerformanceScores = {10, 10};
  // The three core subtests of each side all sit at 10, so none stands apart and no mark paragraph
  // is expected from them.
  for (ZantSubtest subtest : {ZantSubtest::Vocabulary, ZantSubtest::Similarities, ZantSubtest::Information,
                              ZantSubtest::PictureCompletion, ZantSubtest::BlockDesign, ZantSubtest::MatrixReasoning}) {
    Scaled(s, subtest) = 10;
  }
  s.VPCompared = ZantNarrativeState::Comparison::IQs;
  s.VPSig = "NS";
  s.VIQPIQRare = "NE R";
}

// What follows the section's second blank line: the comparison of the scales.
QStringList Comparison(const QStringList& steps) {
  qsizetype at = -1;
  // Each blank line is two "\n" entries, so the fourth "\n" ends the second blank line. In the
  // example client's opening that is the entry just before ZANT2110, and everything from ZANT2110
  // on is returned.
  for (int lineFeeds = 0; lineFeeds < 4; ++lineFeeds) at = steps.indexOf("\n", at + 1);
  return steps.mid(at + 1);
}

// Checks only the comparison that scaleSections writes after the two scale sections. A difference
// of 5 gives ZANT2110. A difference of 6 gives a key for the higher side, and none when the scale
// scores are equal. A significant difference gives ZANT2125. Rows with the performance class High
// Average get the ZANT22xx keys the names call section 2.
TEST(ZantRules, TheScalesComparedInSectionsOneAndTwo) {
  const struct {
    const char* name;
    int interpretable;
    double vScore, pScore, difference;
    const char* vpSig;
    const char* pClass;
    bool vision;
    QStringList expected;
  } cases[] = {
      {"5 apart", 1, 106, 101, 5, "NS", "Average", false, {"ZANT2110"}},
      {"6 apart, verbal higher", 1, 107, 101, 6, "NS", "Average", false, {"ZANT2115"}},
      {"6 apart, performance higher, vision noted", 2, 101, 107, 6, "NS", "Average", true, {"ZANT2120", "ZANT0017"}},
      {"6 apart, equal scale scores", 1, 104, 104, 6, "NS", "Average", true, {"ZANT0017"}},
      {"significant, verbal higher", 1, 109, 95, 14, "S", "Average", false, {"ZANT2125", "\n", "\n"}},
      {"no pair that can be read: not compared", 2, 106, 101, -1, "NS", "Average", false, {"ZANT2331"}},
      {"section 2: 1 apart", 1, 110, 109, 1, "NS", "High Average", false, {"ZANT2210"}},
      {"section 2: 6 apart, no caution", 2, 115, 109, 6, "NS", "High Average", true, {"ZANT2215"}},
      {"section 2: significant, performance higher", 1, 95, 111, 16, "S", "High Average", true,
       {"ZANT2230", "ZANT0017"}},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    ZantNarrativeState& s = test.state();
    SetReadableScales(s);
    s.FSIQInterpretable = c.interpretable;
    s.VScore = c.vScore;
    s.PScore = c.pScore;
    s.VPDiff = c.difference;
    s.VPSig = c.vpSig;
    // A negative difference marks the row with no readable pair, so the state records that nothing
    // was compared and ZANT2331 is expected.
    if (c.difference < 0) s.VPCompared = ZantNarrativeState::Comparison::None;
    s.VScoreClass = "Average";
    s.PScoreClass = c.pClass;
    s.VisionFlag = c.vision;
    const QStringList steps = Keys(test, [](ZantRuleBase& r) { r.scaleSections(); });
    // With FSIQInterpretable 1 or 2 the section opens with ZANT225. SectionsThreeAndFour, which
    // uses 0, expects ZANT250 first.
    EXPECT_EQ(steps.front(), "ZANT225") << c.name;
    EXPECT_EQ(Comparison(steps), c.expected) << c.name;
  }
}

TEST(ZantRules, SectionsThreeAndFour) {
  // Removes the FSIQ and the VIQ and makes the comparison run on the indexes. VScore and PScore
  // take the VCI and POI from SetReadableScales (108 and 99), and the difference counts as
  // significant.
  const auto indexesCompared = [](ZantNarrativeState& s) {
    s.FSIQ = s.VIQ = 0;
    s.VIQUsable = false;
    s.VPCompared = ZantNarrativeState::Comparison::Indexes;
    s.VScore = s.VCI;
    s.PScore = s.POI;
    s.VPSig = "S";
  };
  const struct {
    const char* name;
    std::function<void(ZantNarrativeState&)> change;
    QStringList expected;
  } cases[] = {
      {"no FSIQ, no VIQ, VCI readable: the indexes compared, the difference significant", indexesCompared,
       {"ZANT250", "ZANT400", "ZANT225", "ZANT705", "ZANT2185", "ZANT505", "\n", "\n", "ZANT257", "ZANT2166", "ZANT7025",
        "ZANT315", "ZANT6083", "\n", "\n", "ZANT2312", "ZANT2313", "ZANT2320"}},
      // The VCI speaks for the scale; the library's mark of Vocabulary is described all the same.
      {"no FSIQ, no VIQ, VCI readable, Vocabulary a strength of 14",
       [&](ZantNarrativeState& s) {
         // The index comparison is kept, and a strength is added on Vocabulary. ZANT4010 and
         // ZANT4020 then follow ZANT505, though the verbal section speaks through the VCI.
         indexesCompared(s);
         s.VerbalAnyStrength = true;
         s.SubtestMark[static_cast<std::size_t>(ZantSubtest::Vocabulary)] = "S";
         s.SubtestScore[static_cast<std::size_t>(ZantSubtest::Vocabulary)] = 14;
       },
       {"ZANT250", "ZANT400", "ZANT225", "ZANT705", "ZANT2185", "ZANT505", "ZANT4010", "ZANT4020", "\n", "\n",
        "ZANT257", "ZANT2166", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2312", "ZANT2313", "ZANT2320"}},
      {"no pair can be read: the scales are not compared",
       [](ZantNarrativeState& s) {
         // Neither VIQ nor VCI is usable, so the verbal section carries zant700 and the part ends
         // in ZANT2331, with nothing compared.
         s.VIQUsable = s.VCIUsable = false;
         s.VPCompared = ZantNarrativeState::Comparison::None;
         s.VPSig = "NS";
       },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT225", "ZANT256", "zant700", "ZANT7005", "\n", "\n", "ZANT257",
        "ZANT2166", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2331"}},
      {"no VIQ, VCI not readable but its subtests all apart",
       [](ZantNarrativeState& s) {
         // Nothing verbal is usable, but all of the VCI's subtests are set apart. ZANT8095 follows
         // ZANT705, and no key follows the second blank line.
         s.VIQ = 0;
         s.VIQUsable = s.VCIUsable = false;
         s.VCIAllSignificant = true;
         s.VScore = 0;
       },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT225", "ZANT705", "ZANT8095", "\n", "\n", "ZANT257", "ZANT2166",
        "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n"}},
      {"affect noted: block C after the FSIQ, 2144 at the end",
       [](ZantNarrativeState& s) { s.AffectFlag = s.AnyCaution = true; },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT2264", "ZANT225", "ZANT256", "ZANT2167", "ZANT7005", "ZANT310",
        "ZANT6073", "\n", "\n", "ZANT257", "ZANT2168", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2312",
        "ZANT2314", "ZANT2144"}},
      {"vision, English and affect noted, the scales compared: each caution then speaks of the comparison; English noted during testing is not history",
       [](ZantNarrativeState& s) { s.VisionFlag = s.EnglishFlag = s.AffectFlag = s.AnyCaution = true; },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT2250", "ZANT2251", "ZANT2264", "ZANT225", "ZANT256", "ZANT2167",
        "ZANT7005", "ZANT310", "ZANT6073", "\n", "\n", "ZANT257", "ZANT2168", "ZANT7025", "ZANT315", "ZANT6083", "\n",
        "\n", "ZANT2312", "ZANT2314", "ZANT0017", "ZANT0021", "ZANT2144"}},
      {"affect noted, no pair of the scales can be read: no difference among them to bear on",
       [](ZantNarrativeState& s) {
         // With affect noted, block C still follows the FSIQ paragraphs. With no pair of scales
         // readable, the part ends in ZANT2331 without ZANT2144.
         s.AffectFlag = s.AnyCaution = true;
         s.VIQUsable = s.VCIUsable = false;
         s.VPCompared = ZantNarrativeState::Comparison::None;
         s.VPSig = "NS";
       },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT2264", "ZANT225", "ZANT256", "zant700", "ZANT7005", "\n", "\n",
        "ZANT257", "ZANT2168", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2331"}},
      // Without a comparison the cautions of block C have said all there is.
      {"every caution, no performance score",
       [](ZantNarrativeState& s) {
         // All performance scores, indexes and core subtests are zeroed. The performance section
         // shrinks to ZANT710, and no comparison or caution key follows the second blank line.
         s.PIQ = s.POI = s.PScore = 0;
         s.PIQUsable = s.POIUsable = false;
         s.VisionFlag = s.EnglishFlag = s.AffectFlag = s.AnyCaution = true;
         // Only the three core performance subtests are zeroed; the state's other subtests keep
         // their defaults.
         for (ZantSubtest t : {ZantSubtest::PictureCompletion, ZantSubtest::BlockDesign, ZantSubtest::MatrixReasoning}) {
           Scaled(s, t) = 0;
         }
       },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT2250", "ZANT2251", "ZANT2264", "ZANT225", "ZANT256", "ZANT2167",
        "ZANT7005", "ZANT310", "ZANT6073", "\n", "\n", "ZANT710", "\n", "\n"}},
      {"performance higher, below 90",
       [](ZantNarrativeState& s) {
         // Both scale scores are below 90 with the performance score higher, so ZANT2332 and
         // ZANT2314 close the part.
         s.VScore = 80;
         s.PScore = 85;
       },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT225", "ZANT256", "ZANT2165", "ZANT7005", "ZANT310", "ZANT6073", "\n",
        "\n", "ZANT257", "ZANT2166", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2332", "ZANT2314"}},
      {"performance higher, below 90, significant",
       [](ZantNarrativeState& s) {
         // The same direction with a difference marked significant swaps ZANT2314 for ZANT2313 and
         // adds ZANT2335.
         s.VScore = 70;
         s.PScore = 85;
         s.VPSig = "S";
       },
       {"ZANT250", "ZANT255", "ZANT2310", "ZANT225", "ZANT256", "ZANT2165", "ZANT7005", "ZANT310", "ZANT6073", "\n",
        "\n", "ZANT257", "ZANT2166", "ZANT7025", "ZANT315", "ZANT6083", "\n", "\n", "ZANT2332", "ZANT2313",
        "ZANT2335"}},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    ZantNarrativeState& s = test.state();
    SetReadableScales(s);
    // The FSIQ is set as not interpretable before each change, so every row is written as sections
    // three and four unless its change alters more.
    s.FSIQInterpretable = 0;
    c.change(s);
    EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.scaleSections(); }), c.expected) << c.name;
  }
}

// The caution on language and schooling follows the history, in either
// direction of the difference and in every section, never the ethnicity.
TEST(ZantRules, LanguageAndSchoolingParagraphsFollowTheHistory) {
  using Row = PhraseSource::EducationRow;
  // Each row gives the language history, ethnicity, Information score, age and the education rows
  // read through the phrase source. Only the three keys below are compared.
  struct Case {
    const char* name;
    int interpretable;
    double vScore;
    LanguageBackground language;
    const char* ethnicity;
    double information;
    int age;
    std::optional<int> client;
    std::optional<int> father;
    QStringList expected;
  };
  // Designated initializers set one field each; the rest of each LanguageBackground keeps its
  // default.
  const LanguageBackground spanish{.otherDominantLanguage = "Spanish"};
  const LanguageBackground abroad{.schooledAbroad = true};
  const Case cases[] = {
      {"Spanish dominant, verbal higher", 0, 110, spanish, "", 10, 30, std::nullopt, std::nullopt, {"ZANT2325"}},
      {"Spanish dominant, performance higher", 0, 90, spanish, "", 10, 30, std::nullopt, std::nullopt, {"ZANT2325"}},
      {"schooled abroad, FSIQ interpreted", 1, 90, abroad, "", 10, 30, 10, std::nullopt, {"ZANT2325"}},
      {"schooled abroad, FSIQ in part", 2, 110, abroad, "", 10, 30, std::nullopt, std::nullopt, {"ZANT2325"}},
      {"Spanish dominant, no verbal score to weigh", 0, 0, spanish, "", 10, 30, std::nullopt, std::nullopt,
       {"ZANT2326"}},
      {"recorded as Hispanic, nothing in the history", 0, 110, {}, "Hispanic", 10, 30, std::nullopt, std::nullopt,
       {}},
      {"client's education unknown", 0, 125, {}, "", 12, 19, 11, 8, {}},
      {"young, well schooled, high verbal score", 0, 120, {}, "", 12, 19, 8, std::nullopt, {"ZANT2330"}},
      {"a parent's degree will do", 0, 120, {}, "", 12, 19, 3, 9, {"ZANT2330"}},
      {"verbal score 119", 0, 119, {}, "", 12, 19, 8, std::nullopt, {}},
      {"Information 11", 0, 120, {}, "", 11, 19, 8, std::nullopt, {}},
      {"aged 20", 0, 120, {}, "", 12, 20, 8, std::nullopt, {}},
      {"both", 0, 120, spanish, "", 12, 19, 3, 8, {"ZANT2330", "ZANT2325"}},
  };
  for (const Case& c : cases) {
    ZantTestCase test;
    // The age is given as library text in years and months, and readClientAge reads it before
    // scaleSections runs.
    test.scores.setText("GetZantAge", {}, QStringLiteral("%1 years, 3 months").arg(c.age));
    // A nullopt leaves that education row without a value, as in the rows where the father's
    // education is unknown.
    test.phrases.setHighestEducation(Row::Client, c.client).setHighestEducation(Row::Father, c.father);
    ZantNarrativeState& s = test.state();
    SetReadableScales(s);
    s.FSIQInterpretable = c.interpretable;
    s.VScore = c.vScore;
    s.Language = c.language;
    s.EthnicityText = c.ethnicity;
    Scaled(s, ZantSubtest::Information) = c.information;
    // Arithmetic and Vocabulary stay at 12 in every row, so Information is the only subtest that
    // varies. Information 11 drops ZANT2330, which 12 gives.
    Scaled(s, ZantSubtest::Arithmetic) = Scaled(s, ZantSubtest::Vocabulary) = 12;
    // readClientAge runs first, so the age from the library text is in hand when the sections are
    // written.
    const QStringList steps = Keys(test, [](ZantRuleBase& r) {
      r.readClientAge();
      r.scaleSections();
    });
    QStringList found;
    // Only the language and schooling keys are kept, so the rest of the sections cannot affect the
    // comparison. The "both" row shows ZANT2330 comes before ZANT2325.
    for (const QString& key : steps) {
      if (key == "ZANT2325" || key == "ZANT2326" || key == "ZANT2330") found << key;
    }
    EXPECT_EQ(found, c.expected) << c.name;
  }
}

// Scores are set both as library text and in the state; the marks read the library's copy, as
// AMarkThatCannotBeReadGivesNoMarkParagraph shows. A frequency of 12.5 or 0 adds ZANT525, while 50
// or 51 adds nothing. With two low weaknesses, 51 adds ZANT524 and 50 does not.
TEST(ZantRules, WorkingMemoryMarksAndTheBackwardSpan) {
  const struct {
    const char* name;
    const char* arithmetic;
    const char* digitSpan;
    const char* letterNumber;
    std::optional<double> frequency;
    QStringList expected;
  } cases[] = {
      {"Digit Span a strength, a rare backward span", "10", "13", "10", 12.5, {"ZANT534", "ZANT525"}},
      {"... a backward span of 0 %", "10", "13", "10", 0.0, {"ZANT534", "ZANT525"}},
      {"... no backward span entered", "10", "13", "10", std::nullopt, {"ZANT534"}},
      {"... a backward span of 50 %", "10", "13", "10", 50.0, {"ZANT534"}},
      {"... a backward span of 51 %", "10", "13", "10", 51.0, {"ZANT534"}},
      {"two low weaknesses, a common backward span", "14", "6", "6", 51.0,
       {"ZANT535", "ZANT544", "ZANT522", "ZANT524"}},
      {"two low weaknesses, a backward span of 50 %", "14", "6", "6", 50.0, {"ZANT535", "ZANT544", "ZANT522"}},
      {"no mark", "10", "10", "10", 51.0, {"ZANT507"}},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    test.scores.setText("GetZantCompositeIQIndex", {zant::WMI}, "100")
        .setText("GetZantScaledScore", {zant::Arithmetic}, c.arithmetic)
        .setText("GetZantScaledScore", {zant::DigitSpan}, c.digitSpan)
        .setText("GetZantScaledScore", {zant::LetterNumberSequencing}, c.letterNumber);
    ZantNarrativeState& s = test.state();
    s.WMI = 100;
    Scaled(s, ZantSubtest::Arithmetic) = QString(c.arithmetic).toDouble();
    Scaled(s, ZantSubtest::DigitSpan) = QString(c.digitSpan).toDouble();
    Scaled(s, ZantSubtest::LetterNumberSequencing) = QString(c.letterNumber).toDouble();
    // Entry is kept apart from the value, so a frequency of 0 % still counts as entered. It gives
    // ZANT525, which a missing entry does not.
    s.DSBFreqEntered = c.frequency.has_value();
    s.DSBFreq = c.frequency.value_or(0);
    // Every row opens with the same three keys, so the table lists only what the marks and the
    // backward span add.
    const QStringList expected = QStringList{"ZANT260", "ZANT300", "ZANT6053"} + c.expected;
    EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.workingMemorySection(); }), expected) << c.name;
  }
}

TEST(ZantRules, IndexSectionsWithoutAllTheirSubtests) {
  // An empty state has none of the subtests. Each index section writes its header and then
  // ZANT8092 or ZANT8093, and indexProfile writes nothing at all.
  ZantTestCase empty;
  EXPECT_EQ(Keys(empty, [](ZantRuleBase& r) {
              r.workingMemorySection();
              r.processingSpeedSection();
              r.indexProfile();
            }),
            (QStringList{"ZANT260", "ZANT8092", "ZANT265", "ZANT8093"}));

  ZantTestCase apart;
  ZantNarrativeState& s = apart.state();
  for (ZantSubtest t : {ZantSubtest::Arithmetic, ZantSubtest::DigitSpan, ZantSubtest::LetterNumberSequencing,
                        ZantSubtest::DigitSymbolCoding, ZantSubtest::SymbolSearch}) {
    Scaled(s, t) = 10;
  }
  // With all five subtests scored and each index marked as all apart, the sections give ZANT8097
  // and ZANT8098 instead.
  s.WMIAllSignificant = s.PSIAllSignificant = true;
  EXPECT_EQ(Keys(apart, [](ZantRuleBase& r) {
              r.workingMemorySection();
              r.processingSpeedSection();
            }),
            (QStringList{"ZANT260", "ZANT8097", "ZANT265", "ZANT8098"}));
}

// With PSI 88 and both subtests at 8, a vision or a motor flag replaces ZANT508 with ZANT509 and a
// caution key. Both flags together give the single key ZANT6020, not the two separate ones.
TEST(ZantRules, ProcessingSpeedCautions) {
  const struct {
    bool vision, motor;
    QStringList expected;
  } cases[] = {{false, false, {"ZANT508"}},
               {true, false, {"ZANT509", "ZANT6022"}},
               {false, true, {"ZANT509", "ZANT6023"}},
               {true, true, {"ZANT509", "ZANT6020"}}};
  for (const auto& c : cases) {
    ZantTestCase test;
    test.scores.setText("GetZantCompositeIQIndex", {zant::PSI}, "88")
        .setText("GetZantScaledScore", {zant::DigitSymbolCoding}, "8")
        .setText("GetZantScaledScore", {zant::SymbolSearch}, "8");
    ZantNarrativeState& s = test.state();
    s.PSI = 88;
    Scaled(s, ZantSubtest::DigitSymbolCoding) = Scaled(s, ZantSubtest::SymbolSearch) = 8;
    s.VisionFlag = c.vision;
    s.MotorFlag = c.motor;
    EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.processingSpeedSection(); }),
              QStringList({"ZANT265", "ZANT305", "ZANT6062"}) + c.expected);
  }
}

// The four indexes in sorted order, with the critical value of every pair.
struct Profile {
  // The index names run from highest to lowest score, and the scores are listed in the same order.
  // A score of 0 stands for an index with no score.
  std::array<const char*, 4> names;
  std::array<int, 4> scores;
  // One critical value serves every pair, so a profile row changes all of them with a single
  // string.
  const char* critical = "10.00";
};

ZantTestCase& WithProfile(ZantTestCase& test, const Profile& p) {
  // The critical value is set for every ordered pair of distinct indexes, 12 in all, so a lookup
  // in either order gets an answer.
  for (int a : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
    for (int b : {zant::VCI, zant::POI, zant::WMI, zant::PSI}) {
      if (a != b) test.scores.setText("GetZantCompositeDiffSignificance", {a, b}, p.critical);
    }
  }
  // The sorted names and scores go straight into the state, with no library read, for
  // GetIndexPattern and indexProfile to use.
  for (std::size_t i = 0; i < 4; ++i) {
    test.state().IndexAbbrevs[i] = p.names[i];
    test.state().IndexScores[i] = p.scores[i];
  }
  return test;
}

// The names stay fixed and only the scores vary. With one zero score the patterns are 13, 23, 33
// or 43. With two zeros they are 12 or 22. Three or four zeros give 0.
TEST(ZantRules, EveryIndexPattern) {
  const struct {
    std::array<int, 4> scores;
    int pattern;
  } cases[] = {
      {{120, 105, 100, 95}, 1}, {{110, 105, 100, 85}, 2}, {{110, 105, 90, 85}, 3},  {{112, 100, 98, 85}, 4},
      {{130, 115, 100, 85}, 5}, {{108, 103, 99, 95}, 6},  {{110, 105, 90, 75}, 7},  {{130, 115, 100, 95}, 8},
      {{120, 105, 100, 0}, 13}, {{110, 105, 100, 0}, 23}, {{110, 105, 90, 0}, 33},  {{130, 115, 100, 0}, 43},
      {{120, 105, 0, 0}, 12},   {{110, 105, 0, 0}, 22},   {{110, 0, 0, 0}, 0},      {{0, 0, 0, 0}, 0},
      {{110, 100, 95, 90}, 6},  // a gap equal to its critical value is not significant
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    WithProfile(test, {.names = {"VCI", "WMI", "POI", "PSI"}, .scores = c.scores});
    // The highest and lowest scores go on the failure message to pick out the row.
    EXPECT_EQ(GetIndexPattern(test.state(), test.scores), c.pattern) << c.scores[0] << " " << c.scores[3];
  }
}

// Every critical-value read is set to fail. The default state holds no index scores, and the
// pattern is still expected to be 0.
TEST(ZantRules, IndexesNeverReadHaveNoPatternAndAskNothingOfTheLibrary) {
  ZantTestCase test;
  test.scores.failOn("GetZantCompositeDiffSignificance");
  EXPECT_EQ(GetIndexPattern(test.state(), test.scores), 0);
}

// Each row gives the keys after ZANT270, which indexProfile writes first. For example, with 108
// and 95 the spread of 13 exceeds "10.00" and gives ZANT10000. Under "13.00" the same scores give
// ZANT6005 and ZANT8006.
TEST(ZantRules, EveryBranchOfTheIndexProfile) {
  const struct {
    const char* name;
    Profile profile;
    QStringList expected;  // after ZANT270
  } cases[] = {
      {"43", {{"VCI", "POI", "PSI", "WMI"}, {130, 115, 100, 0}}, {"ZANT6041"}},
      {"33, third above average", {{"VCI", "POI", "PSI", "WMI"}, {135, 126, 112, 0}}, {"ZANT9015", "ZANT8044"}},
      {"33, third average", {{"VCI", "POI", "WMI", "PSI"}, {110, 105, 90, 0}}, {"ZANT9015", "ZANT8053"}},
      {"33, third low average", {{"VCI", "POI", "WMI", "PSI"}, {105, 100, 85, 0}}, {"ZANT9015", "ZANT8063"}},
      {"33, third borderline", {{"VCI", "WMI", "POI", "PSI"}, {100, 95, 79, 0}}, {"ZANT9015", "ZANT8072"}},
      {"23, three cells average", {{"VCI", "POI", "WMI", "PSI"}, {100, 95, 92, 0}}, {"ZANT9005", "ZANT8006"}},
      {"23, no band holds three", {{"VCI", "POI", "WMI", "PSI"}, {110, 105, 100, 0}}, {"ZANT9005"}},
      {"13, the highest above average", {{"POI", "VCI", "WMI", "PSI"}, {120, 105, 100, 0}},
       {"ZANT9010", "ZANT8015", "ZANT8017"}},
      {"13, every cell 79 or below", {{"PSI", "VCI", "WMI", "POI"}, {75, 60, 55, 0}}, {"ZANT9010", "ZANT8034"}},
      {"12", {{"WMI", "VCI", "POI", "PSI"}, {120, 105, 0, 0}}, {"ZANT29010", "ZANT8015", "ZANT8018"}},
      // The two missing count as 69 or below, so that band always holds: for two scores in different bands
      // it says so, for two scores 69 or below it speaks of them.
      {"22, two in different bands", {{"VCI", "POI", "WMI", "PSI"}, {110, 105, 0, 0}}, {"ZANT29005", "ZANT8010"}},
      {"22, one of two 69 or below", {{"VCI", "POI", "WMI", "PSI"}, {72, 66, 0, 0}}, {"ZANT29005", "ZANT8010"}},
      {"22, both 69 or below", {{"VCI", "POI", "WMI", "PSI"}, {66, 60, 0, 0}}, {"ZANT29005", "ZANT8009"}},
      {"23, two of three 69 or below", {{"VCI", "POI", "WMI", "PSI"}, {75, 66, 60, 0}}, {"ZANT9005", "ZANT8009"}},
      {"22, the first band that holds", {{"VCI", "POI", "WMI", "PSI"}, {100, 95, 0, 0}}, {"ZANT29005", "ZANT8006"}},
      {"8, all high", {{"VCI", "POI", "WMI", "PSI"}, {150, 135, 120, 115}}, {"ZANT6046", "ZANT8080"}},
      {"7, all extremely low", {{"VCI", "POI", "WMI", "PSI"}, {69, 66, 50, 45}, "4.00"}, {"ZANT6045", "ZANT8081"}},
      {"6, highest and lowest apart", {{"VCI", "WMI", "POI", "PSI"}, {108, 103, 99, 95}, "10.00"}, {"ZANT10000"}},
      {"6, even", {{"VCI", "WMI", "POI", "PSI"}, {108, 103, 99, 95}, "13.00"}, {"ZANT6005", "ZANT8006"}},
      {"1, above average", {{"VCI", "POI", "WMI", "PSI"}, {120, 105, 100, 95}}, {"ZANT6010", "ZANT8015", "ZANT8016"}},
      {"1, all average", {{"WMI", "POI", "VCI", "PSI"}, {109, 95, 92, 90}}, {"ZANT6010", "ZANT8023"}},
      {"1, all low average", {{"PSI", "POI", "VCI", "WMI"}, {89, 82, 81, 80}, "5.00"}, {"ZANT6010", "ZANT8029"}},
      {"1, all below 80", {{"VCI", "POI", "WMI", "PSI"}, {79, 65, 62, 60}}, {"ZANT6010", "ZANT8031"}},
      {"2, lowest low average", {{"VCI", "POI", "WMI", "PSI"}, {110, 105, 100, 85}}, {"ZANT6015", "ZANT8064"}},
      {"3, verbal pair on top", {{"VCI", "WMI", "POI", "PSI"}, {110, 105, 90, 85}}, {"ZANT6030", "ZANT6031"}},
      {"3, performance pair on top", {{"PSI", "POI", "WMI", "VCI"}, {110, 105, 90, 85}}, {"ZANT6030", "ZANT6032"}},
      {"3, mixed pair on top", {{"POI", "VCI", "WMI", "PSI"}, {110, 105, 90, 85}}, {"ZANT6030"}},
      {"4, no extreme", {{"VCI", "POI", "WMI", "PSI"}, {112, 100, 98, 85}}, {"ZANT6035"}},
      {"5", {{"VCI", "POI", "WMI", "PSI"}, {130, 115, 100, 85}}, {"ZANT6040"}},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    WithProfile(test, c.profile);
    // A fresh case per row keeps each profile's critical values and state apart.
    EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.indexProfile(); }), QStringList{"ZANT270"} + c.expected) << c.name;
  }
}

// Index scores alike are said to hold for the index scores only when an index
// among them is too uneven to read as one score; a profile with gaps is not
// qualified. The band sentence that follows reads its level into the other
// indexes of the band only.
TEST(ZantRules, AnEvenProfileWithAnIndexNotInterpretedHoldsForTheIndexScoresOnly) {
  const struct {
    const char* name;
    Profile profile;
    // Lists the state fields to make uneven. Only VCI and POI can be listed, since the pairs below
    // cover just those two.
    std::vector<double ZantNarrativeState::*> uneven;
    QStringList expected;  // after ZANT270
  } cases[] = {
      {"6, even, VCI uneven", {{"VCI", "WMI", "POI", "PSI"}, {108, 103, 99, 95}, "13.00"},
       {&ZantNarrativeState::VCI}, {"ZANT271", "ZANT6005", "ZANT275", "ZANT8106"}},
      {"23, VCI and POI uneven", {{"VCI", "POI", "WMI", "PSI"}, {100, 95, 92, 0}},
       {&ZantNarrativeState::VCI, &ZantNarrativeState::POI}, {"ZANT271", "ZANT272", "ZANT9005", "ZANT276", "ZANT8106"}},
      {"22, POI uneven", {{"POI", "VCI", "WMI", "PSI"}, {100, 95, 0, 0}},
       {&ZantNarrativeState::POI}, {"ZANT272", "ZANT29005", "ZANT275", "ZANT8106"}},
      // The band's level is read into no area when every index in it is only a rough guide.
      {"22, VCI and POI uneven", {{"POI", "VCI", "WMI", "PSI"}, {100, 95, 0, 0}},
       {&ZantNarrativeState::VCI, &ZantNarrativeState::POI}, {"ZANT271", "ZANT272", "ZANT29005", "ZANT276", "ZANT8100"}},
      // An index only a rough guide outside the band counted leaves the band's sentence as it is.
      {"6, even, POI in the Low Average range and uneven", {{"VCI", "WMI", "PSI", "POI"}, {100, 97, 94, 88}, "13.00"},
       {&ZantNarrativeState::POI}, {"ZANT272", "ZANT6005", "ZANT275", "ZANT8006"}},
      // The index set apart at the top or the bottom only a rough guide: its
      // place is stated, no strength, weakness or range read into its area.
      {"1, a strength, VCI uneven", {{"VCI", "POI", "WMI", "PSI"}, {120, 105, 100, 95}},
       {&ZantNarrativeState::VCI}, {"ZANT271", "ZANT6011"}},
      {"2, the lowest POI uneven", {{"VCI", "WMI", "PSI", "POI"}, {110, 105, 100, 85}},
       {&ZantNarrativeState::POI}, {"ZANT272", "ZANT6016"}},
      {"33, the third POI uneven", {{"VCI", "WMI", "POI", "PSI"}, {105, 100, 85, 0}},
       {&ZantNarrativeState::POI}, {"ZANT272", "ZANT9016"}},
      {"1, a strength, the lower POI uneven", {{"VCI", "POI", "WMI", "PSI"}, {120, 105, 100, 95}},
       {&ZantNarrativeState::POI}, {"ZANT272", "ZANT6010", "ZANT8015", "ZANT8016"}},
      {"6, even, every index read", {{"VCI", "WMI", "POI", "PSI"}, {108, 103, 99, 95}, "13.00"}, {},
       {"ZANT6005", "ZANT8006"}},
  };
  // Pairs each index score with its all-significant flag.
  const std::pair<double ZantNarrativeState::*, bool ZantNarrativeState::*> apart[] = {
      {&ZantNarrativeState::VCI, &ZantNarrativeState::VCIAllSignificant},
      {&ZantNarrativeState::POI, &ZantNarrativeState::POIAllSignificant}};
  for (const auto& c : cases) {
    ZantTestCase test;
    WithProfile(test, c.profile);
    // For every listed index, the state score is set to 100 and its subtests are marked all apart.
    // That is what makes it too uneven here. The profile itself still reads IndexScores from
    // WithProfile. ZANT271 (VCI) and ZANT272 (POI) are expected before the pattern key, and
    // ZANT275 or ZANT276 (one or two uneven) after it.
    for (double ZantNarrativeState::*index : c.uneven) {
      for (const auto& [score, allApart] : apart) {
        if (score != index) continue;
        test.state().*score = 100;
        test.state().*allApart = true;
      }
    }
    EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.indexProfile(); }), QStringList{"ZANT270"} + c.expected) << c.name;
  }
}

// A strength predicted for the highest index's area of tasks names the
// subtests of that area the part has already named relative weaknesses,
// whether by the scale's marks or by the index's.
TEST(ZantRules, AStrengthPredictedForAnAreaNamesTheWeaknessesNamedInIt) {
  using Part = std::function<void(ZantTestCase&, ZantRuleBase&)>;
  // Within the index: the library's subtest scores decide the index marks.
  const auto indexMarks = [](Side side, std::vector<std::pair<int, const char*>> scaled) -> Part {
    // The library's VCI is 104 and its POI is 121. The subtest scores then decide the index marks,
    // and the full form of markSequence is run.
    return [side, scaled](ZantTestCase& test, ZantRuleBase& rules) {
      test.scores.setText("GetZantCompositeIQIndex", {zant::VCI}, "104").setText("GetZantCompositeIQIndex",
                                                                                 {zant::POI}, "121");
      for (const auto& [slot, score] : scaled) test.scores.setText("GetZantScaledScore", {slot}, score);
      rules.markSequence(side, false);
    };
  };
  // On the scale: the state's marks.
  const auto scaleMarks = [](Side side, std::vector<ZantSubtest> weak) -> Part {
    // The side's scores span 14 to 6, and any-weakness is raised. Each listed subtest is marked
    // "W" at 6 before scaleSequence runs.
    return [side, weak](ZantTestCase& test, ZantRuleBase& rules) {
      ZantNarrativeState& s = test.state();
      (side == Side::Verbal ? s.VerbalScores : s.PerformanceScores) = {14, 10, 6};
      (side == Side::Verbal ? s.VerbalAnyWeakness : s.PerformanceAnyWeakness) = true;
      for (ZantSubtest subtest : weak) {
        Mark(s, subtest) = "W";
        Scaled(s, subtest) = 6;
      }
      rules.scaleSequence(side);
    };
  };
  const struct {
    const char* name;
    Profile profile;
    Part before;
    const char* prediction;
    QString weakNames;
  } cases[] = {
      {"POI on top, Matrix Reasoning weak within the POI", {{"POI", "VCI", "WMI", "PSI"}, {121, 104, 100, 98}},
       indexMarks(Side::Performance,
                  {{zant::PictureCompletion, "13"}, {zant::BlockDesign, "16"}, {zant::MatrixReasoning, "9"}}),
       "ZANT8117", "Matrix Reasoning"},
      {"POI on top, Picture Completion and Object Assembly weak on the scale",
       {{"POI", "VCI", "WMI", "PSI"}, {121, 104, 100, 98}},
       scaleMarks(Side::Performance, {ZantSubtest::ObjectAssembly, ZantSubtest::PictureCompletion}), "ZANT8117",
       "Picture Completion and Object Assembly"},
      {"POI on top, only a processing-speed subtest weak", {{"POI", "VCI", "WMI", "PSI"}, {121, 104, 100, 98}},
       scaleMarks(Side::Performance, {ZantSubtest::SymbolSearch}), "ZANT8017", ""},
      {"POI on top, Vocabulary weak", {{"POI", "VCI", "WMI", "PSI"}, {121, 104, 100, 98}},
       scaleMarks(Side::Verbal, {ZantSubtest::Vocabulary}), "ZANT8017", ""},
      {"VCI on top, Comprehension weak within the VCI", {{"VCI", "POI", "WMI", "PSI"}, {121, 104, 100, 98}},
       indexMarks(Side::Verbal, {{zant::Vocabulary, "11"}, {zant::Information, "11"}, {zant::Similarities, "11"},
                                 {zant::Comprehension, "6"}}),
       "ZANT8116", "Comprehension"},
      {"WMI on top, Digit Span weak within the WMI", {{"WMI", "VCI", "POI", "PSI"}, {121, 104, 100, 98}},
       [](ZantTestCase& test, ZantRuleBase& rules) {
         // The library's WMI is 121, and Digit Span's 9 sits below 15 on both sides of it. The
         // state's subtest scores stay at 10, so the mark on Digit Span comes from the library's
         // values.
         test.scores.setText("GetZantCompositeIQIndex", {zant::WMI}, "121")
             .setText("GetZantScaledScore", {zant::Arithmetic}, "15")
             .setText("GetZantScaledScore", {zant::DigitSpan}, "9")
             .setText("GetZantScaledScore", {zant::LetterNumberSequencing}, "15");
         for (ZantSubtest t : {ZantSubtest::Arithmetic, ZantSubtest::DigitSpan, ZantSubtest::LetterNumberSequencing}) {
           Scaled(test.state(), t) = 10;
         }
         test.state().WMI = 121;
         rules.workingMemorySection();
       },
       "ZANT8118", "Digit Span"},
      {"PSI on top, Symbol Search weak on the scale", {{"PSI", "VCI", "WMI", "POI"}, {121, 104, 100, 98}},
       scaleMarks(Side::Performance, {ZantSubtest::SymbolSearch}), "ZANT8119", "Symbol Search"},
      {"PSI on top, nothing weak", {{"PSI", "VCI", "WMI", "POI"}, {121, 104, 100, 98}},
       [](ZantTestCase&, ZantRuleBase&) {}, "ZANT8019", ""},
  };
  for (const auto& c : cases) {
    ZantTestCase test;
    WithProfile(test, c.profile);
    // The chosen part runs first, so its marks are in the state when indexProfile predicts a
    // strength for the top index's area.
    const QStringList steps = Keys(test, [&](ZantRuleBase& r) {
      c.before(test, r);
      r.indexProfile();
    });
    // Everything written before ZANT270 is dropped, leaving only the profile's keys.
    const QStringList profile = steps.mid(steps.indexOf("ZANT270"));
    // A weakness in the top index's area turns the last key from ZANT80xx to ZANT81xx. For
    // example, POI on top gives ZANT8117 with a weakness in its area and ZANT8017 without one.
    EXPECT_EQ(profile, (QStringList{"ZANT270", "ZANT6010", "ZANT8015", c.prediction})) << c.name;
    // The names come in the function's own order. Object Assembly is marked before Picture
    // Completion, yet the expected text names Picture Completion first. Symbol Search counts for
    // the PSI area but not the POI area.
    EXPECT_EQ(WeaknessesInTopIndexArea(test.state()).join(" and "), c.weakNames) << c.name;
  }
}

TEST(ZantRules, AFailingReadIsShownAndOnlyItsRuleIsLeftOut) {
  ZantTestCase test;
  SetZantExampleClient(test.scores);
  // The age read and every critical-value read fail. The rest of the opening is unchanged, and
  // only the profile after the pattern is dropped.
  test.scores.failOn("GetZantAge").failOn("GetZantCompositeDiffSignificance");
  const QStringList steps = WholePart(test);
  EXPECT_EQ(steps, kExampleOpening.mid(0, kExampleOpening.size() - 1)) << "no profile: its pattern could not be found";
  // One prompt is shown for each failed call, in the order the report reads them: the age first,
  // then the first critical value.
  ASSERT_EQ(test.prompter.asked().size(), 2u);
  EXPECT_EQ(test.prompter.texts()[0],
            "A fatal error occurred in MODULE: modZantInterp PROCEDURE: ZANTInterpretation.  \n"
            "The scoring library failed in GetZantAge. (err# 0:Ln# 1).");
  EXPECT_EQ(test.prompter.texts()[1],
            "A fatal error occurred in MODULE: modZantInterp PROCEDURE: ZANTInterpretation.  \n"
            "The scoring library failed in GetZantCompositeDiffSignificance. (err# 0:Ln# 200).");
  EXPECT_EQ(test.prompter.asked()[1].title, "STANDARD ERROR!");
}

// The scaled-score read used for the marks fails, so the section ends after its three opening
// keys. ZANT507, the key for no mark that the working memory table expects, is left out too.
TEST(ZantRules, AMarkThatCannotBeReadGivesNoMarkParagraph) {
  ZantTestCase test;
  ZantNarrativeState& s = test.state();
  s.WMI = 100;
  for (ZantSubtest t : {ZantSubtest::Arithmetic, ZantSubtest::DigitSpan, ZantSubtest::LetterNumberSequencing}) {
    Scaled(s, t) = 10;
  }
  test.scores.setText("GetZantCompositeIQIndex", {zant::WMI}, "100").failOn("GetZantScaledScore");
  EXPECT_EQ(Keys(test, [](ZantRuleBase& r) { r.workingMemorySection(); }),
            (QStringList{"ZANT260", "ZANT300", "ZANT6053"}))
      << "not even the paragraph for no mark at all";
  ASSERT_FALSE(test.prompter.asked().empty());
  // The prompt names the failing call and, in brackets, the rule that asked for it.
  EXPECT_EQ(test.prompter.texts().front(), "Error: The scoring library failed in GetZantScaledScore. (WMIStrongWeak)");
}

}  // namespace
