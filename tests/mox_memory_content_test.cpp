// The memory parts of the Interpretive reports against the scoring library's
// own values for the same case: what the Statistical report's ability-memory
// table prints (the method's difference and its significance) is what the
// text says, at both ends of the range, by both methods and at both levels;
// an index that cannot be computed is said so; the wording fits every age;
// retention is judged by the library's retention scores; no conclusion rests
// on an FSIQ the report does not interpret; the language background the
// history records gives the memory part its caution.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "history/history_tables.h"
#include "history/phrases/history_phrase_source.h"
#include "library/library_score_source.h"
#include "library_client.h"
#include "library_report.h"
#include "mox_base_rates.h"
#include "qt_test_app.h"

namespace {

// Sets every raw score of a slot or detail at `share` of its largest value,
// those of the left-out details excepted.
void SetClient(double zantShare, double moxShare, const std::vector<int>& leftOutDetails = {}) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  for (int slot = 0; slot < 20; ++slot) {
    int maximum = 200;
    while (maximum > 0 && K32(SetZantRawScore)(slot, std::to_string(maximum).c_str()) != 1) --maximum;
    int score = int(maximum * zantShare + 0.5);
    if (K32(SetZantRawScore)(slot, std::to_string(score).c_str()) != 1) ++score;  // the spans refuse 1
    ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(score).c_str()), 1) << slot;
  }
  for (int detail = 0; detail < 53; ++detail) {
    int maximum = 64;
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    const bool leftOut = std::find(leftOutDetails.begin(), leftOutDetails.end(), detail) != leftOutDetails.end();
    const std::string score = leftOut ? std::string() : std::to_string(int(maximum * moxShare + 0.5));
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, score.c_str()), 1) << detail;
  }
}

// The detail's share of its largest value, as a whole score.
void SetDetailShare(int detail, double share) {
  int maximum = 64;
  while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
  ASSERT_EQ(K32(SetMoxDetailScore)(detail, std::to_string(int(maximum * share + 0.5)).c_str()), 1) << detail;
}

// Every MOX-III detail score at `share` of its largest value, but the details
// given their own share.
void SetMoxShares(double share, const std::vector<std::pair<int, double>>& details = {}) {
  for (int detail = 0; detail < 53; ++detail) ASSERT_NO_FATAL_FAILURE(SetDetailShare(detail, share));
  for (const auto& [detail, own] : details) ASSERT_NO_FATAL_FAILURE(SetDetailShare(detail, own));
}

// The ZANT-III raw scores at a share of their largest values, the verbal
// slots at one share and the performance slots at another.
void SetZantScales(double verbal, double performance) {
  constexpr int kPerformanceSlots[] = {0, 2, 7, 9, 13, 15, 17};
  for (int slot = 0; slot < 20; ++slot) {
    const bool isPerformance = std::find(std::begin(kPerformanceSlots), std::end(kPerformanceSlots), slot) !=
                               std::end(kPerformanceSlots);
    int maximum = 200;
    while (maximum > 0 && K32(SetZantRawScore)(slot, std::to_string(maximum).c_str()) != 1) --maximum;
    int score = int(maximum * (isPerformance ? performance : verbal) + 0.5);
    if (K32(SetZantRawScore)(slot, std::to_string(score).c_str()) != 1) ++score;  // the spans refuse 1
    ASSERT_EQ(K32(SetZantRawScore)(slot, std::to_string(score).c_str()), 1) << slot;
  }
}

// The report of the code for the case in the library, whose options the
// program keeps equal to the narrative options.
QString Report(int code, const NarrativeOptions& options, bool trace = false,
               const PhraseSource& phrases = TablePhraseSource()) {
  return LibraryReport({.code = code, .options = options, .trace = trace}, phrases);
}

QString Text(const char* getter, int index) { return LibraryScoreSource().text(getter, {index}); }
QString Text(const char* getter, int a, int b) { return LibraryScoreSource().text(getter, {a, b}); }
int Index(int index) { return Text("GetMoxPrimaryIndex", index).toInt(); }

// What no report says: no token, no placeholder, no unread value; and, in
// the MOX-III report, no word that excludes a client under 18.
void ExpectNothingUnread(const QString& text, const std::string& what, bool moxOnly) {
  QStringList never = {"@", "NO_", "-1 percent", " of 0 "};
  if (moxOnly) never << "adult";
  for (const QString& word : never) {
    EXPECT_FALSE(text.contains(word)) << what << ": \"" << word.toStdString() << "\" in\n" << text.toStdString();
  }
}

enum Comparison { kEqual, kMemoryLower, kMemoryHigher };

// The sentence on one memory index against the ability: the index and its
// score, the relation, and what it is compared with, all from the library.
QString Sentence(const char* name, int index, Comparison comparison, bool simple) {
  const QString fsiq = LibraryScoreSource().text("GetZantCompositeIQIndex", {2});
  const QString reference = simple ? QStringLiteral("her ZANT-III Full Scale IQ of %1").arg(fsiq)
                                   : QStringLiteral("the score of %1 predicted from her ZANT-III Full Scale IQ of %2")
                                         .arg(Text("GetMoxPrimaryIndexPredMemPred", index), fsiq);
  const char* relation = comparison == kEqual         ? "does not differ significantly from"
                         : comparison == kMemoryLower ? "is significantly lower than"
                                                      : "is significantly higher than";
  return QStringLiteral("%1 Index of %2 %3 %4").arg(QLatin1String(name), Text("GetMoxPrimaryIndex", index),
                                                      QLatin1String(relation), reference);
}

TEST(MoxMemoryContent, AbilityAgainstMemoryIsTheLibrarysComparisonAtBothEndsByBothMethodsAndLevels) {
  struct Case {
    const char* client;
    double zantShare, moxShare;
    bool simple;
    int level;  // 0 .01, 1 .05
    // The library's values of the case, as its Statistical report prints them.
    Comparison immediate, general;
    const char* key;
  };
  // FSIQ 52 with Immediate Memory 64 and General Memory 57: predicted 71 for
  // both, differences 7 (ns) and 14 (.01); simple differences -12 (.05) and -5 (ns).
  // FSIQ 143 with Immediate Memory 131 and General Memory 121: predicted 126
  // for both, differences -5 and 5 (ns); simple differences 12 (.05) and 22 (.01).
  const Case cases[] = {
      {"FSIQ 52", 0.2, 0.3, false, 0, kEqual, kMemoryLower, "MOX2210"},
      {"FSIQ 52", 0.2, 0.3, false, 1, kEqual, kMemoryLower, "MOX2210"},
      {"FSIQ 52", 0.2, 0.3, true, 0, kEqual, kEqual, "MOX2200"},
      {"FSIQ 52", 0.2, 0.3, true, 1, kMemoryHigher, kEqual, "MOX2260"},
      {"FSIQ 143", 0.85, 0.85, false, 0, kEqual, kEqual, "MOX2200"},
      {"FSIQ 143", 0.85, 0.85, false, 1, kEqual, kEqual, "MOX2200"},
      {"FSIQ 143", 0.85, 0.85, true, 0, kEqual, kMemoryLower, "MOX2210"},
      // General Memory is beyond .01, so beyond the chosen .05 too, though the
      // library marks only the chosen level with its "*".
      {"FSIQ 143", 0.85, 0.85, true, 1, kMemoryLower, kMemoryLower, "MOX2240"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SetClient(c.zantShare, c.moxShare));
    const NarrativeOptions options{.moxMemAbility = c.level, .zantAbilityIndex = 2, .memoryMethod = c.simple};
    const std::string what = std::string(c.client) + (c.simple ? " simple" : " predicted") + (c.level ? " .05" : " .01");
    const QString traced = Report(7, options, true);
    EXPECT_TRUE(traced.contains(QStringLiteral("** %1").arg(c.key))) << what;
    for (int code : {2, 7}) {
      const QString text = Report(code, options);
      ExpectNothingUnread(text, what, code == 2);
      EXPECT_TRUE(text.contains(Sentence("Immediate Memory", 2, c.immediate, c.simple))) << what << "\n"
                                                                                          << text.toStdString();
      EXPECT_TRUE(text.contains(Sentence("General Memory", 6, c.general, c.simple))) << what;
      EXPECT_TRUE(text.contains(QStringLiteral("at the %1 level").arg(c.level ? ".05" : ".01"))) << what;
    }
    // The Clinical Review notes the same General Memory comparison.
    const QString review = Report(5, options);
    EXPECT_EQ(review.contains("General Memory Index is significantly lower than"), c.general == kMemoryLower) << what;
    EXPECT_EQ(review.contains("General Memory Index is significantly higher than"), c.general == kMemoryHigher)
        << what;
  }
}

TEST(MoxMemoryContent, AnIndexThatCannotBeComputedIsSaidSoAndTheOthersAreStillDescribed) {
  // Faces I and II, Family Pictures I and II and Spatial Span not given: the
  // visual indexes, Immediate, General and Working Memory cannot be computed.
  ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5, {7, 12, 20, 21, 30, 33}));
  ASSERT_TRUE(Text("GetMoxPrimaryIndex", 6).isEmpty());
  ASSERT_FALSE(Text("GetMoxPrimaryIndex", 0).isEmpty());
  for (int code : {2, 7}) {
    const QString text = Report(code, {});
    const std::string what = "code " + std::to_string(code);
    ExpectNothingUnread(text, what, code == 2);
    for (const char* said : {
             "Working Memory Index could not be computed, because no score was obtained on Spatial Span.",
             "Immediate Memory Index could not be computed, because no score was obtained on Faces I and Family "
             "Pictures I.",
             "General Memory Index could not be computed, because no score was obtained on Faces II and Family "
             "Pictures II.",
             "On the MOX-III, Ann's General Memory Index could not be computed.",
         }) {
      EXPECT_TRUE(text.contains(QLatin1String(said))) << what << ": " << said << "\n" << text.toStdString();
    }
    // The auditory indexes stand with their scores.
    EXPECT_TRUE(text.contains(QStringLiteral("Auditory Immediate Index, for material that was heard, is %1")
                                  .arg(Text("GetMoxPrimaryIndex", 0))))
        << what;
    EXPECT_TRUE(text.contains(QStringLiteral("Auditory Delayed Index, for heard material recalled after a delay, is %1")
                                  .arg(Text("GetMoxPrimaryIndex", 3))))
        << what;
    // No opening of a section with nothing of its own after it: modality and retention need the visual indexes.
    EXPECT_FALSE(text.contains("Memory can differ for material that is heard and material that is seen")) << what;
    EXPECT_FALSE(text.contains("Retention compares what")) << what;
  }
}

TEST(MoxMemoryContent, TheWordingFitsTheYoungestAndTheOldestClient) {
  for (const char* birthYear : {"1984", "1911"}) {  // 16 and 89 at the test in June 2000
    ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5));
    K32(SetCaseDateOfBirthYear)(birthYear);
    ASSERT_FALSE(Text("GetMoxPrimaryIndex", 6).isEmpty()) << birthYear;
    const QString text = Report(2, {});
    ExpectNothingUnread(text, birthYear, true);
    EXPECT_TRUE(text.contains("people her age")) << birthYear << "\n" << text.toStdString();
  }
}

// The summary of a report, from its heading on.
QString SummaryOf(const QString& report) { return report.mid(report.lastIndexOf(QLatin1String("Summary"))); }

// A client set for the retention section, with the keys the MOX-III report
// must and must not hold.
struct RetentionCase {
  const char* client;
  double share;
  std::vector<std::pair<int, double>> details;  // detail scores of their own
  QStringList keys;                             // in trace mode
  QStringList absent;
};

// Sets the case's client in the library and checks the keys of its MOX-III
// report; returns the report's text.
QString RetentionReport(const RetentionCase& c) {
  [&] {
    ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
    ASSERT_NO_FATAL_FAILURE(SetZantScales(0.5, 0.5));
    ASSERT_NO_FATAL_FAILURE(SetMoxShares(c.share, c.details));
  }();
  const QString traced = Report(2, {.zantAbilityIndex = 2}, true);
  for (const QString& key : c.keys) EXPECT_TRUE(traced.contains(" " + key)) << c.client << ": " << key.toStdString();
  for (const QString& key : c.absent) {
    EXPECT_FALSE(traced.contains(" " + key)) << c.client << ": " << key.toStdString();
  }
  const QString text = Report(2, {.zantAbilityIndex = 2});
  ExpectNothingUnread(text, c.client, true);
  return text;
}

TEST(MoxMemoryContent, RetentionIsJudgedWithTheLibrarysRetentionScoresBesideTheIndexDifferences) {
  // Logical Memory and Verbal Paired Associates I and II (details 1-11, 25-31)
  // and the visual details set so that immediate and delayed indexes stay
  // close while the share kept over the delay differs.
  const RetentionCase cases[] = {
      {"Retention at percentile 1, General Memory in the Low Average range", 0.88,
       {{1, 0.20}, {3, 0.09}, {5, 0.71}, {8, 0.25}, {9, 0.15}, {10, 0.06}, {11, 1.00}, {25, 0.29}, {27, 0.24},
        {31, 0.19}, {7, 0.29}, {12, 0.58}, {30, 0.33}, {33, 0.81}},
       {"MOX5104", "MOX5160"}, {"MOX5105", "MOX5107"}},
      {"Retention at percentile 1, General Memory Extremely Low", 0.46,
       {{1, 0.44}, {3, 0.25}, {5, 0.17}, {8, 0.03}, {9, 0.18}, {10, 0.06}, {11, 0.75}, {25, 0.12}, {27, 0.27},
        {31, 0.30}, {7, 0.20}, {12, 0.41}, {30, 0.45}, {33, 0.41}},
       {"MOX5104", "MOX5160"}, {"MOX5105", "MOX5107"}},
      {"Retention at percentile 7, General Memory Borderline", 0.89,
       {{1, 0.33}, {3, 0.14}, {5, 0.50}, {8, 0.18}, {9, 0.26}, {10, 0.28}, {11, 0.35}, {25, 0.26}, {27, 0.29},
        {31, 0.28}, {7, 0.29}, {12, 0.39}, {30, 0.31}, {33, 0.39}},
       {"MOX5104", "MOX5106", "MOX5160"}, {"MOX5105", "MOX5107"}},
      {"Retention near the middle, General Memory Extremely Low", 0.58,
       {{1, 0.31}, {3, 0.21}, {5, 0.11}, {8, 0.29}, {9, 0.20}, {10, 0.12}, {11, 0.41}, {25, 0.29}, {27, 0.29},
        {31, 0.24}, {7, 0.17}, {12, 0.23}, {30, 0.21}, {33, 0.42}},
       {"MOX5105", "MOX5107"}, {"MOX5104", "MOX5160", "MOX5161", "MOX5162", "MOX5163"}},
  };
  for (const RetentionCase& c : cases) {
    const QString text = RetentionReport(c);
    const auto index = [](int i) { return Text("GetMoxPrimaryIndex", i).toInt(); };
    // The index differences are small: no rule of a drop holds.
    ASSERT_LT(index(0) - index(3), 10) << c.client;
    ASSERT_LT(index(1) - index(4), 11) << c.client;
    const QString retention = Text("GetMoxAuditoryCompositeSum", 2);
    const QString percentile = Text("GetMoxAuditoryCompositePercentile", 2);
    const bool low = percentile.toInt() <= 9;
    ASSERT_EQ(low, c.keys.contains("MOX5160")) << c.client << ": percentile " << percentile.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("auditory Retention score, which sets what she recalled of the stories and "
                                           "word pairs after the delay against what she had recalled of them before "
                                           "it, is %1 (percentile rank %2)")
                                .arg(retention, percentile)),
              low)
        << c.client << "\n" << text.toStdString();
    EXPECT_EQ(text.contains("largely retained over the delay"), !low) << c.client;
    EXPECT_EQ(text.contains("limited initial learning rather than with loss"), c.keys.contains("MOX5107")) << c.client;
  }
}

// After a drop from immediate to delayed memory, the library's retention
// scores of the same material stand beside it: a low one is named as low, and
// those that are not low are named as not bearing the drop out.
TEST(MoxMemoryContent, AfterADropTheRetentionScoresOfTheSameMaterialAreNamedBesideIt) {
  // The auditory details (Logical Memory and Verbal Paired Associates, 1-11,
  // 25-31) and the visual ones (Faces and Family Pictures, 7, 12, 30, 33) set
  // apart so that the index drop and the share kept over the delay disagree.
  const RetentionCase cases[] = {
      {"auditory drop of 12, auditory Retention at percentile 1", 0.74,
       {{1, 0.21}, {3, 0.41}, {5, 0.86}, {8, 0.10}, {9, 0.13}, {10, 0.65}, {11, 0.96}, {25, 0.41}, {27, 0.24},
        {31, 0.55}, {7, 0.97}, {12, 0.33}, {30, 0.94}, {33, 0.30}},
       {"MOX5120", "MOX5111", "MOX5160"}, {"MOX5164", "MOX5165", "MOX5161", "MOX5162", "MOX5163"}},
      {"auditory drop of 12, auditory Retention at percentile 81", 0.70,
       {{1, 0.74}, {3, 0.17}, {5, 0.42}, {8, 0.25}, {9, 0.84}, {10, 0.72}, {11, 0.11}, {25, 0.29}, {27, 0.74},
        {31, 0.30}, {7, 0.76}, {12, 0.48}, {30, 0.79}, {33, 0.59}},
       {"MOX5120", "MOX5111", "MOX5164"}, {"MOX5160", "MOX5165", "MOX5161", "MOX5162", "MOX5163"}},
      {"drops for both, auditory Retention at percentile 14, visual retention not low", 0.55,
       {{1, 0.82}, {3, 0.60}, {5, 0.41}, {8, 0.82}, {9, 0.28}, {10, 0.94}, {11, 0.57}, {25, 0.16}, {27, 0.09},
        {31, 0.82}, {7, 0.79}, {12, 0.68}, {30, 0.74}, {33, 0.53}},
       {"MOX5130", "MOX5111", "MOX5164", "MOX5165"}, {"MOX5160", "MOX5161", "MOX5162", "MOX5163"}},
      {"drops for both, auditory Retention at percentile 3, visual retention not low", 0.81,
       {{1, 0.64}, {3, 0.45}, {5, 0.83}, {8, 0.21}, {9, 0.12}, {10, 0.39}, {11, 0.58}, {25, 0.43}, {27, 0.71},
        {31, 0.27}, {7, 0.33}, {12, 0.99}, {30, 0.32}, {33, 0.73}},
       {"MOX5130", "MOX5111", "MOX5160", "MOX5165"}, {"MOX5164", "MOX5161", "MOX5162", "MOX5163"}},
      {"visual drop of 14, Faces percent retention below percentile 1", 0.63,
       {{1, 0.45}, {3, 0.07}, {5, 0.70}, {8, 0.51}, {9, 0.26}, {10, 0.57}, {11, 0.55}, {25, 0.51}, {27, 0.30},
        {31, 0.55}, {7, 0.99}, {12, 0.64}, {30, 0.65}, {33, 0.91}},
       {"MOX5140", "MOX5161"}, {"MOX5165", "MOX5164", "MOX5160", "MOX5162", "MOX5163"}},
      {"visual drop of 15, neither visual retention score low", 0.77,
       {{1, 0.78}, {3, 0.95}, {5, 0.26}, {8, 0.49}, {9, 0.80}, {10, 0.99}, {11, 0.78}, {25, 0.93}, {27, 0.93},
        {31, 0.51}, {7, 0.08}, {12, 0.97}, {30, 0.34}, {33, 0.69}},
       {"MOX5140", "MOX5111", "MOX5165"}, {"MOX5164", "MOX5160", "MOX5161", "MOX5162", "MOX5163"}},
  };
  for (const RetentionCase& c : cases) {
    const QString text = RetentionReport(c);
    // Each score named is the library's, its percentile in words.
    const auto percentile = [](const char* getter, int index) {
      return Text(getter, index).trimmed().replace(QLatin1String("<"), QLatin1String("below "));
    };
    const QString auditory = QStringLiteral("is %1 (percentile rank %2). This is ")
                                 .arg(Text("GetMoxAuditoryCompositeSum", 2).trimmed(),
                                      percentile("GetMoxAuditoryCompositePercentile", 2));
    EXPECT_EQ(text.contains(auditory + "among the lowest tenth"), c.keys.contains("MOX5160")) << c.client;
    EXPECT_EQ(text.contains(auditory + "not among the lowest tenth"), c.keys.contains("MOX5164")) << c.client;
    const QString facesScore = Text("GetMoxSupplementalScaledScore", 13).trimmed();
    const QString facesPercentile = percentile("GetMoxSupplementalScaledScorePR", 13);
    EXPECT_EQ(text.contains(QStringLiteral("has a scaled score of %1 (percentile rank %2). This is among the lowest tenth")
                                .arg(facesScore, facesPercentile)),
              c.keys.contains("MOX5161"))
        << c.client;
    const QString bothVisual = QStringLiteral("Faces (scaled score %1, percentile rank %2) and on Family Pictures "
                                              "(scaled score %3, percentile rank %4)")
                                   .arg(facesScore, facesPercentile, Text("GetMoxSupplementalScaledScore", 14).trimmed(),
                                        percentile("GetMoxSupplementalScaledScorePR", 14));
    EXPECT_EQ(text.contains(bothVisual), c.keys.contains("MOX5165")) << c.client << "\n" << text.toStdString();
    EXPECT_EQ(text.contains("does not by itself show that seen information was lost"), c.keys.contains("MOX5165"))
        << c.client;
  }
}

// Delayed memory higher for one kind of material than for the other says how
// well each was recalled after the delay, not how well it was kept: the
// library's retention score of the better kind is low here, and the memory
// part and the Clinical Review infer no retention from the index levels.
TEST(MoxMemoryContent, AHigherDelayedIndexIsNotReadAsBetterRetentionAgainstALowRetentionScore) {
  const RetentionCase cases[] = {
      {"Auditory Delayed 29 above Visual Delayed, auditory Retention at percentile 1", 0.86,
       {{1, 0.85}, {3, 0.23}, {5, 0.88}, {8, 0.50}, {9, 0.97}, {10, 0.62}, {11, 0.05}, {25, 0.06}, {27, 0.31},
        {31, 0.83}, {7, 0.58}, {12, 0.13}, {30, 0.52}, {33, 0.25}},
       {"MOX2153", "MOX5160"}, {}},
      {"Visual Delayed 23 above Auditory Delayed, Family Pictures retention below percentile 1", 0.64,
       {{1, 0.27}, {3, 0.11}, {5, 0.10}, {8, 0.88}, {9, 0.29}, {10, 0.21}, {11, 0.82}, {25, 0.44}, {27, 0.38},
        {31, 0.14}, {7, 0.29}, {12, 0.52}, {30, 0.96}, {33, 0.14}},
       {"MOX2179", "MOX4013", "MOX5162"}, {}},
  };
  // What would read the index levels as retention.
  const char* const inferences[] = {"retains ", "retained over time", "retention of new material over a delay",
                                    "retaining new material"};
  for (const RetentionCase& c : cases) {
    const QString text = RetentionReport(c);
    const QString review = Report(5, {.zantAbilityIndex = 2});
    ASSERT_TRUE(review.contains(QRegularExpression(QStringLiteral(
        "The MOX-III Working Memory index \\(\\d+\\) is \\d+ points higher than the General Memory index \\(\\d+\\)\\."))))
        << c.client;
    for (const QString& report : {text, review}) {
      for (const char* inference : inferences) {
        EXPECT_FALSE(report.contains(QLatin1String(inference))) << c.client << "\n" << report.toStdString();
      }
    }
    EXPECT_TRUE(text.contains("among the lowest tenth of scores")) << c.client;
  }
}

// A testing session of which nothing was recorded is not one of no
// difficulty: a behaviour screen never filled in leaves its rating groups
// "known" but no rating chosen, and the memory part says nothing was observed.
TEST(MoxMemoryContent, ASessionOfWhichNothingWasRecordedIsNotCalledStandardConditions) {
  struct Case {
    const char* history;
    std::vector<std::pair<const char*, FieldValue>> behavior;  // answers of the behaviour screen
    const char* key;                                            // of the memory part's conditions
  };
  const Case cases[] = {
      {"behaviour screen never filled in", {}, "MOX7002"},
      {"effort rated as no difficulty", {{"AMEffort", 0}}, "MOX7001"},
      {"arrival on time", {{"TOA", 0}}, "MOX7001"},
      {"effort rated unknown", {{"AMEffort", 3}}, "MOX7002"},
  };
  ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5));
  const ReportSelection selection{.cancelled = false, .reportType = ReportSelection::kInterpretiveChoice,
                                  .zant = false, .mox = true};
  for (const Case& c : cases) {
    HistoryAnswers answers;
    for (const auto& [field, value] : c.behavior) answers.row(HistoryTableId::Behavior).setValue(field, value);
    const LibraryScoreSource scores;
    const HistoryPhraseSource phrases(answers, selection, scores);
    for (int code : {2, 7}) {
      const QString traced = LibraryReport({.code = code, .trace = true}, phrases);
      EXPECT_TRUE(traced.contains(QStringLiteral(" %1").arg(QLatin1String(c.key)))) << c.history << ", code " << code;
      EXPECT_EQ(traced.contains("under standard conditions"), QLatin1String(c.key) == u"MOX7001")
          << c.history << ", code " << code;
    }
  }
}

// An FSIQ that the ZANT-III part gives but does not interpret (verbal far
// above performance): the comparisons with memory are still given with the
// library's values, nowhere concluded from, and the reason is said.
TEST(MoxMemoryContent, NoConclusionAboutMemoryRestsOnAnFsiqTheReportDoesNotInterpret) {
  struct Case {
    const char* client;
    double moxShare;
    Comparison immediate, general;
    const char* reviewNote;  // the Clinical Review's note on General Memory, "" for none
  };
  // FSIQ 100 from a Verbal IQ of 131 and a Performance IQ of 64: Immediate
  // Memory 102 and General Memory 93 against predictions of 100; or 58 and 53.
  const Case cases[] = {
      {"memory near its prediction", 0.65, kEqual, kEqual, ""},
      {"memory far below its prediction", 0.2, kMemoryLower, kMemoryLower, "CR30036"},
  };
  const NarrativeOptions options{.moxMemAbility = 0, .zantAbilityIndex = 2, .memoryMethod = false};
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
    ASSERT_NO_FATAL_FAILURE(SetZantScales(0.8, 0.25));
    ASSERT_NO_FATAL_FAILURE(SetMoxShares(c.moxShare));
    const std::string what = c.client;
    ASSERT_TRUE(Report(7, options, true).contains(" ZANT2310")) << what << ": the ZANT-III part does not interpret the FSIQ";
    for (bool withZant : {true, false}) {
      const QString traced = Report(withZant ? 7 : 2, options, true);
      const std::string code = what + (withZant ? ", code 7" : ", code 2");
      EXPECT_TRUE(traced.contains(withZant ? " MOX2301" : " MOX2300")) << code;
      EXPECT_FALSE(traced.contains(withZant ? " MOX2300" : " MOX2301")) << code;
      for (int number : {2200, 2210, 2220, 2230, 2240, 2250, 2260, 2270, 2280, 2290, 2291, 2292, 2295, 2296, 2297}) {
        EXPECT_FALSE(traced.contains(QStringLiteral(" MOX%1").arg(number))) << code << ": " << number;
        EXPECT_FALSE(traced.contains(QStringLiteral(" sum%1").arg(number))) << code << ": " << number;
      }
      for (const char* key : {"mox45", "mox50", "mox55", "mox95", "mox100", "mox105", "mox155", "mox160", "mox165"}) {
        EXPECT_FALSE(traced.contains(QStringLiteral(" %1").arg(key))) << code << ": " << key;
      }
      EXPECT_TRUE(traced.contains(QStringLiteral(" MOX%1").arg(2310 + int(c.immediate)))) << code;
      EXPECT_TRUE(traced.contains(QStringLiteral(" MOX%1").arg(2315 + int(c.general)))) << code;
      EXPECT_TRUE(traced.contains(QStringLiteral(" sum%1").arg(2310 + int(c.immediate)))) << code;
      EXPECT_TRUE(traced.contains(QStringLiteral(" sum%1").arg(2315 + int(c.general)))) << code;
      EXPECT_TRUE(traced.contains(" sum2300")) << code;

      const QString text = Report(withZant ? 7 : 2, options);
      ExpectNothingUnread(text, code, !withZant);
      // The library's comparisons, in the body and, shorter, in the summary.
      EXPECT_TRUE(text.contains(Sentence("Immediate Memory", 2, c.immediate, false))) << code;
      EXPECT_TRUE(text.contains(Sentence("General Memory", 6, c.general, false))) << code;
      EXPECT_TRUE(SummaryOf(text).contains("Full Scale IQ is not interpreted as a summary")) << code;
      for (const char* conclusion : {"in keeping with her general intellectual ability",
                                     "in keeping with her intellectual ability", "lower than would be expected",
                                     "relative weakness when set against", "relative strength when set against"}) {
        EXPECT_FALSE(text.contains(conclusion)) << code << ": " << conclusion << "\n" << text.toStdString();
      }
    }
    const QString review = Report(5, options, true);
    for (const char* note : {"CR30035", "CR30036", "CR30037", "CR30038"}) {
      EXPECT_EQ(review.contains(QStringLiteral(" %1").arg(note)), QLatin1String(note) == QLatin1String(c.reviewNote))
          << what << ": " << note;
    }
    if (*c.reviewNote) {
      EXPECT_TRUE(review.contains("at the .01 level")) << what;
    }
  }
}

TEST(MoxMemoryContent, TheLanguageBackgroundTheHistoryRecordsGivesTheMemoryPartItsCaution) {
  struct Case {
    const char* history;
    std::function<void(TablePhraseSource&)> answer;
    const char* key;    // the caution of the memory part
    const char* areas;  // what the summary's first memory sentence names
  };
  const Case cases[] = {
      {"Spanish the dominant language", [](TablePhraseSource& p) { p.setText("GetDominantLanguage", "Spanish"); },
       "MOX7016", "language background"},
      {"schooled outside the country", [](TablePhraseSource& p) { p.setText("GetClientEducOutsideCountry", "X"); },
       "MOX7016", "language background"},
      {"English a difficulty during testing",
       [](TablePhraseSource& p) { p.setTruth("HasEnglishDifficulty", true); }, "MOX7015", "English"},
  };
  ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5));
  TablePhraseSource plain;
  plain.setText("GetTimeOfArrival", "on time");
  EXPECT_TRUE(Report(2, {}, true, plain).contains(" MOX7001")) << "nothing of language recorded";
  for (const Case& c : cases) {
    TablePhraseSource phrases;
    phrases.setText("GetTimeOfArrival", "on time");
    c.answer(phrases);
    const QString traced = Report(2, {}, true, phrases);
    EXPECT_TRUE(traced.contains(QStringLiteral(" %1").arg(c.key))) << c.history;
    EXPECT_FALSE(traced.contains(" MOX7001")) << c.history;
    EXPECT_TRUE(traced.contains(" sum131")) << c.history;
    const QString text = Report(2, {}, false, phrases);
    ExpectNothingUnread(text, c.history, true);
    EXPECT_FALSE(text.contains("estimate of Ann's memory under standard conditions")) << c.history;
    EXPECT_TRUE(SummaryOf(text).contains(
        QStringLiteral("General Memory Index of %1 is in the %2 range, with the caution about %3 given above.")
            .arg(Text("GetMoxPrimaryIndex", 6), Text("GetMoxPrimaryIndexClassification", 6).trimmed(),
                 QLatin1String(c.areas))))
        << c.history << "\n" << SummaryOf(text).toStdString();
    // The conclusion about memory in the same paragraph refers back to it.
    EXPECT_TRUE(traced.contains(" sum2210")) << c.history;
    EXPECT_TRUE(SummaryOf(text).contains("when set against her general intellectual ability, with the same caution."))
        << c.history << "\n" << SummaryOf(text).toStdString();
  }
}

// A memory referral with the MOX-III alone: the summary gives the main finding
// of the memory part, General Memory far below its prediction, as the combined
// report's summary does.
TEST(MoxMemoryContent, TheMemoryOnlySummaryStatesTheAbilityMemoryDifferenceAsTheCombinedOneDoes) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  ASSERT_NO_FATAL_FAILURE(SetZantScales(0.6, 0.6));
  ASSERT_NO_FATAL_FAILURE(SetMoxShares(0.3));
  ASSERT_EQ(Text("GetMoxPrimaryIndexPredMemSigLevel", 6), ".01*");
  TablePhraseSource referral;
  referral.setText("GetReferralReasons", "memory problems");
  const NarrativeOptions options{.moxMemAbility = 0, .zantAbilityIndex = 2, .memoryMethod = false};
  const QString general = QStringLiteral("her General Memory Index is significantly lower than the score of %1 "
                                         "predicted from her ZANT-III Full Scale IQ of %2")
                              .arg(Text("GetMoxPrimaryIndexPredMemPred", 6),
                                   LibraryScoreSource().text("GetZantCompositeIQIndex", {2}));
  for (int code : {2, 7}) {
    const QString text = Report(code, options, false, referral);
    ExpectNothingUnread(text, "code " + std::to_string(code), code == 2);
    EXPECT_TRUE(SummaryOf(text).contains(general)) << code << "\n" << SummaryOf(text).toStdString();
    EXPECT_TRUE(Report(code, options, true, referral).contains(" sum2240")) << code;
  }
}

}  // namespace

namespace {

// The cautions of both parts, named in one order in each: the language
// background after affect and motivation, English before hearing.
TEST(MoxMemoryContent, BothPartsNameTheirCautionsInOneOrder) {
  ASSERT_NO_FATAL_FAILURE(SetClient(0.5, 0.5));
  TablePhraseSource phrases;
  phrases.setText("GetTimeOfArrival", "on time").setText("GetDominantLanguage", "Spanish");
  phrases.setTruth("HasHearingDifficulty", true).setTruth("HasEnglishDifficulty", true);
  phrases.setText("GetProblemAffect", "X");
  const QString cautions = "the cautions about English, about hearing, about affect and motivation and about language "
                           "background given above";
  const QString text = Report(7, {}, false, phrases);
  ExpectNothingUnread(text, "code 7", false);
  const QString summary = SummaryOf(text);
  // The FSIQ's sentence and the memory summary's first sentence.
  EXPECT_TRUE(summary.contains("overall intellectual ability, with " + cautions)) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("General Memory Index of %1 is in the %2 range, with %3.")
                                   .arg(Text("GetMoxPrimaryIndex", 6),
                                        Text("GetMoxPrimaryIndexClassification", 6).trimmed(), cautions)))
      << summary.toStdString();
}

// The summary concludes about memory against the ability score what the
// memory part concludes, and nothing of retention, which the library measures
// on its own (here at a percentile rank above 9).
TEST(MoxMemoryContent, TheSummaryConcludesAboutMemoryAgainstAbilityWhatTheMemoryPartDoes) {
  struct Case {
    const char* client;
    double zantShare, moxShare;
    std::vector<int> leftOutDetails;
    bool simple;
    const char* number;  // of the memory part's paragraph and the summary's
    const char* conclusion;
  };
  // FSIQ 143 with Immediate Memory 138 and General Memory 128: only General
  // Memory significantly below it. An FSIQ near 100 with Faces I and Family
  // Pictures I not given: no Immediate Memory, General Memory far below the
  // prediction.
  const Case cases[] = {
      {"General Memory alone below the FSIQ", 0.85, 0.9, {}, true, "2210", "memory after a delay is a relative weakness"},
      {"no Immediate Memory, General Memory below its prediction", 0.5, 0.45, {7, 12}, false, "2296",
       "memory after a delay is a relative weakness"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SetClient(c.zantShare, c.moxShare, c.leftOutDetails));
    ASSERT_GT(Text("GetMoxAuditoryCompositePercentile", 2).toInt(), 9) << c.client;
    const NarrativeOptions options{.moxMemAbility = 0, .zantAbilityIndex = 2, .memoryMethod = c.simple};
    for (int code : {2, 7}) {
      const std::string what = std::string(c.client) + ", code " + std::to_string(code);
      const QString traced = Report(code, options, true);
      EXPECT_TRUE(traced.contains(QStringLiteral(" MOX%1").arg(QLatin1String(c.number)))) << what;
      EXPECT_TRUE(traced.contains(QStringLiteral(" sum%1").arg(QLatin1String(c.number)))) << what;
      const QString text = Report(code, options);
      const QString summary = SummaryOf(text);
      EXPECT_TRUE(text.left(text.size() - summary.size()).contains(QLatin1String(c.conclusion))) << what;
      EXPECT_TRUE(summary.contains(QLatin1String(c.conclusion))) << what << "\n" << summary.toStdString();
      EXPECT_FALSE(summary.contains("retain")) << what;
    }
  }
}

}  // namespace

namespace {

// The base rate of the client's recognition advantage (ARD above AD), read
// from the base-rate database as the memory part reads it.
int RecognitionBaseRate(int ad, int ard) {
  MoxNarrativeState rates;
  rates.AD = ad;
  rates.ARD = ard;
  ReadMoxBaseRates(TORVA_BIN_DIR "/ZantMoxNewTables.mdb", rates);
  return rates.BaseRateARDgtAD;
}

// The sentence that would call a difference not notable, with the two
// scores in that order.
QString NotNotablyHigher(const char* higher, int higherScore, const char* lower, int lowerScore) {
  return QStringLiteral("%1 Index (%2) and her %3 Index (%4) do not differ notably")
      .arg(QLatin1String(higher))
      .arg(higherScore)
      .arg(QLatin1String(lower))
      .arg(lowerScore);
}

// Immediate against delayed memory, heard against seen material, recognition
// against free recall: for each pattern of drops and rises the memory part
// describes what the indexes show, calls information lost only where the
// library's retention score is low, judges recognition above recall by one
// criterion in both sections, never calls a difference the library marks
// significant "not notably" higher, and names the General Memory range.
TEST(MoxMemoryContent, RetentionRetrievalAndModalityReadEachPatternOfDropsAndRisesOneWay) {
  // Logical Memory, Verbal Paired Associates and Auditory Recognition (1-11,
  // 25-32) and Faces and Family Pictures (7, 12, 30, 33) set apart from the
  // client's share; each client's indexes in its name.
  const RetentionCase cases[] = {
      {"AI 106 to AD 88 and VI 56 to VD 118, recognition 17 above recall (13 percent), Retention at percentile 19",
       0.75,
       {{1, 0.71}, {3, 0.77}, {5, 0.24}, {8, 0.76}, {9, 0.59}, {10, 0.65}, {11, 0.51}, {25, 0.46}, {27, 0.85},
        {29, 0.8}, {31, 0.21}, {32, 0.86}, {7, 0.55}, {12, 0.08}, {30, 0.79}, {33, 0.88}},
       {"MOX5171", "MOX5111", "MOX5164", "MOX4030", "MOX6021"},
       {"MOX5150", "MOX5155", "MOX5160", "MOX4011", "MOX4013", "MOX4116", "MOX4118"}},
      {"AI 97 to AD 112 and VI 118 to VD 68, both visual retention scores below percentile 1", 0.77,
       {{1, 0.42}, {3, 0.59}, {5, 0.12}, {8, 0.67}, {9, 0.67}, {10, 0.63}, {11, 0.8}, {25, 0.99}, {27, 0.73},
        {29, 0.98}, {31, 0.66}, {32, 0.29}, {7, 0.87}, {12, 0.68}, {30, 0.63}, {33, 0.16}},
       {"MOX5173", "MOX5111", "MOX5163", "MOX4031", "MOX6010"},
       {"MOX5165", "MOX4016", "MOX4018", "MOX4111", "MOX4113"}},
      {"AI 115 to AD 103 and VI 103 to VD 135, General Memory Superior", 0.87,
       {{1, 0.64}, {3, 0.46}, {5, 0.84}, {8, 0.88}, {9, 0.76}, {10, 0.47}, {11, 0.76}, {25, 0.92}, {27, 0.99},
        {29, 0.86}, {31, 0.43}, {32, 0.93}, {7, 0.8}, {12, 0.57}, {30, 0.95}, {33, 0.9}},
       {"MOX5170", "MOX5111", "MOX5164", "MOX6021"},
       {"MOX5105", "MOX5150", "MOX5160"}},
      {"both rise, AI 82 to AD 97 and VI 100 to VD 132", 0.87,
       {{1, 0.59}, {3, 0.24}, {5, 0.09}, {8, 0.32}, {9, 0.27}, {10, 0.19}, {11, 0.74}, {25, 0.89}, {27, 0.91},
        {29, 0.23}, {31, 0.22}, {32, 0.23}, {7, 0.9}, {12, 0.32}, {30, 0.96}, {33, 0.85}},
       {"MOX5105", "MOX5176"},
       {"MOX5111", "MOX5164", "MOX5165", "MOX5174", "MOX5175"}},
      {"AI 118 to AD 106, visual indexes equal, General Memory Average", 0.63,
       {{1, 0.69}, {3, 0.67}, {5, 0.62}, {8, 0.87}, {9, 0.84}, {10, 0.64}, {11, 0.95}, {25, 0.42}, {27, 0.85},
        {29, 0.81}, {31, 0.78}, {32, 0.74}, {7, 0.13}, {12, 0.69}, {30, 0.57}, {33, 0.49}},
       {"MOX5120", "MOX5111", "MOX5164", "MOX6015"},
       {"MOX5160", "MOX5165"}},
      {"VI 97 to VD 74, auditory indexes close, General Memory Low Average, Faces retention below percentile 1",
       0.81,
       {{1, 0.08}, {3, 0.82}, {5, 0.47}, {8, 0.14}, {9, 0.55}, {10, 0.86}, {11, 0.31}, {25, 0.85}, {27, 0.65},
        {29, 0.33}, {31, 0.45}, {32, 0.96}, {7, 0.66}, {12, 0.64}, {30, 0.07}, {33, 0.55}},
       {"MOX5145", "MOX5111", "MOX5161"},
       {"MOX5164", "MOX5165"}},
      {"both drop, AI 118 to AD 77 and VI 94 to VD 74, General Memory Borderline, recognition 28 above recall",
       0.37,
       {{1, 0.87}, {3, 0.48}, {5, 0.48}, {8, 0.97}, {9, 0.98}, {10, 0.77}, {11, 0.93}, {25, 0.67}, {27, 0.09},
        {29, 0.77}, {31, 0.37}, {32, 0.91}, {7, 0.86}, {12, 0.31}, {30, 0.53}, {33, 0.45}},
       {"MOX5115", "MOX5160", "MOX5161", "MOX5155", "MOX6030"},
       {"MOX5111", "MOX5164", "MOX5150"}},
      {"both drop, AI 109 to AD 97 and VI 91 to VD 79, recognition 18 above recall (11 percent), Retention at "
       "percentile 1",
       0.82,
       {{1, 0.54}, {3, 0.88}, {5, 0.8}, {8, 0.75}, {9, 0.1}, {10, 0.95}, {11, 0.04}, {25, 0.41}, {27, 0.22},
        {29, 0.93}, {31, 0.89}, {32, 0.86}, {7, 0.12}, {12, 0.91}, {30, 0.31}, {33, 0.65}},
       {"MOX5110", "MOX5111", "MOX5160", "MOX5165", "MOX6021"},
       {"MOX5150", "MOX5155", "MOX5164"}},
      {"AI 115 to AD 88, recognition 22 above recall (7 percent), Retention at percentile 14", 0.51,
       {{1, 0.3}, {3, 0.82}, {5, 0.77}, {8, 0.71}, {9, 0.6}, {10, 0.87}, {11, 0.75}, {25, 0.07}, {27, 0.15},
        {29, 0.75}, {31, 0.84}, {32, 0.99}, {7, 0.78}, {12, 0.17}, {30, 0.58}, {33, 0.63}},
       {"MOX5125", "MOX5111", "MOX5164", "MOX5161", "MOX5150", "MOX6025"},
       {"MOX5155", "MOX6021", "MOX5160"}},
      {"AI 118 to AD 65, Retention at percentile 1, General Memory Extremely Low", 0.44,
       {{1, 0.83}, {3, 0.8}, {5, 0.6}, {8, 0.94}, {9, 0.58}, {10, 0.24}, {11, 0.8}, {25, 0.31}, {27, 0.24},
        {29, 0.29}, {31, 0.18}, {32, 0.22}, {7, 0.79}, {12, 0.46}, {30, 0.02}, {33, 0.95}},
       {"MOX5125", "MOX5160", "MOX5161", "MOX6005"},
       {"MOX5111", "MOX5164", "MOX5150", "MOX5155"}},
      {"AI 94 to AD 82, VI 94 equal to AI, VD 103 significantly above AD, Retention at percentile 81", 0.70,
       {{1, 0.74}, {3, 0.17}, {5, 0.42}, {8, 0.25}, {9, 0.84}, {10, 0.72}, {11, 0.11}, {25, 0.29}, {27, 0.74},
        {31, 0.30}, {7, 0.76}, {12, 0.48}, {30, 0.79}, {33, 0.59}},
       {"MOX5120", "MOX5111", "MOX5164", "MOX4013"},
       {"MOX5160", "MOX5150", "MOX5155"}},
  };
  for (const RetentionCase& c : cases) {
    ASSERT_NO_FATAL_FAILURE(RetentionReport(c));
    const int ai = Index(0), vi = Index(1), ad = Index(3), vd = Index(4), ard = Index(5), gm = Index(6);
    const bool heardDrop = ai - ad >= 10, seenDrop = vi - vd >= 11;
    const bool retentionLow = Text("GetMoxAuditoryCompositePercentile", 2).trimmed().replace("<", "").toInt() <= 9;
    const int recognition = ard - ad;
    const int baseRate = RecognitionBaseRate(ad, ard);
    const bool retrievalDifficulty = recognition >= 8 && baseRate >= 0 && baseRate <= 10;
    const auto significant = [](int a, int b) { return Text("GetMoxPrimaryIndexSigLevel", a, b).endsWith('*'); };
    for (int code : {2, 7}) {
      const std::string what = std::string(c.client) + ", code " + std::to_string(code);
      const QString text = Report(code, {.zantAbilityIndex = 2});
      ExpectNothingUnread(text, what, code == 2);
      // Lost only where the retention score says so.
      EXPECT_EQ(text.contains("kept a smaller share of the heard material"), retentionLow) << what;
      EXPECT_EQ(text.contains("does not by itself show that heard information was lost"), heardDrop && !retentionLow)
          << what;
      for (const char* loss : {"loss of information over the delay", "loss of heard information",
                               "loss of seen information", "substantial loss", "may point to information lost"}) {
        EXPECT_FALSE(text.contains(QLatin1String(loss))) << what << ": " << loss << "\n" << text.toStdString();
      }
      // A drop is described where it is referred to.
      if (text.contains("drop from immediate to delayed auditory recall")) {
        EXPECT_TRUE(heardDrop) << what;
      }
      EXPECT_EQ(text.contains(QStringLiteral("(Auditory Immediate %1, Auditory Delayed %2)").arg(ai).arg(ad)), true)
          << what << "\n" << text.toStdString();
      // Recognition above recall: one reading in both sections.
      const bool dropReadAsRetrieval =
          text.contains("drop from immediate to delayed auditory recall may therefore reflect difficulty retrieving");
      EXPECT_EQ(dropReadAsRetrieval, heardDrop && retrievalDifficulty)
          << what << " (base rate " << baseRate << ")";
      EXPECT_EQ(text.contains("is not read here as a difficulty with retrieval"), recognition >= 8 && baseRate > 10)
          << what;
      EXPECT_EQ(text.contains("difficulty retrieving stored auditory information"), retrievalDifficulty) << what;
      // No significant difference called "not notably higher", either way.
      if (significant(0, 1)) {
        EXPECT_FALSE(text.contains(NotNotablyHigher("Visual Immediate", vi, "Auditory Immediate", ai))) << what;
        EXPECT_FALSE(text.contains(NotNotablyHigher("Auditory Immediate", ai, "Visual Immediate", vi))) << what;
      }
      if (significant(3, 4)) {
        EXPECT_FALSE(text.contains(NotNotablyHigher("Visual Delayed", vd, "Auditory Delayed", ad))) << what;
        EXPECT_FALSE(text.contains(NotNotablyHigher("Auditory Delayed", ad, "Visual Delayed", vd))) << what;
      }
      EXPECT_EQ(text.contains("The advantage therefore changes sides"),
                significant(0, 1) && significant(3, 4) && (ai > vi) != (ad > vd))
          << what;
      // Two equal indexes: neither is called higher than the other.
      const QRegularExpression equalCalledHigher(
          QStringLiteral("Index \\((\\d+)\\) is (not notably |also )?higher than her \\w+ \\w+ Index \\(\\1\\)"));
      EXPECT_FALSE(text.contains(equalCalledHigher)) << what << "\n" << text.toStdString();
      // After a drop, the General Memory range by its name.
      EXPECT_FALSE(text.contains("does not fall below")) << what;
      EXPECT_EQ(text.contains(QStringLiteral("delayed memory as a whole, with a General Memory Index of %1, is in the "
                                             "%2 range for her age")
                                  .arg(gm)
                                  .arg(Text("GetMoxPrimaryIndexClassification", 6).trimmed())),
                (heardDrop || seenDrop) && gm >= 80)
          << what;
    }
  }
}

}  // namespace
