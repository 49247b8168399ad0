// The ability score the options compare memory with, in the reports of
// clients scored by the real library: every sentence that sets memory against
// it names the ability that score measures (verbal, nonverbal or general), in
// the memory part, the summary and the Clinical Review; and a Verbal or
// Performance IQ that the ZANT-III part does not read as one score is treated
// as an FSIQ it does not interpret: its comparisons are given as the scores
// stand, nothing is concluded from them, and the reason is said.

#include <gtest/gtest.h>

#include <string>

#include "library_client.h"
#include "library_report.h"
#include "mox_detail_client.h"
#include "qt_test_app.h"
#include "zant_scaled_client.h"

namespace ability_memory_content {
namespace {

// The report of the code for the case in the library, with the ability score
// of the options: 0 VIQ, 1 PIQ, 2 FSIQ.
QString Report(int code, int ability, bool trace) {
  return LibraryReport({.code = code, .options = {.zantAbilityIndex = ability}, .trace = trace}, TablePhraseSource());
}

// What the memory part and the summary say, without the ZANT-III part and
// the summary's paragraph on it, which speak of intellectual ability in their
// own right.
QString MemoryText(const QString& report) {
  const qsizetype memory = report.indexOf(QLatin1String("Memory Functioning"));
  QStringList lines = (memory < 0 ? report : report.mid(memory)).split(u'\n');
  lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("On the ZANT-III")); });
  return lines.join(u'\n');
}

QString Library(const char* getter, int index) { return LibraryScoreSource().text(getter, {index}).trimmed(); }

const char* const kIqWords[] = {"Verbal IQ", "Performance IQ", "Full Scale IQ"};

const char* const kMeasures[] = {"verbal intellectual ability", "nonverbal intellectual ability",
                                 "general intellectual ability"};

// Verbal subtests at 15 and performance subtests at 5, each scale even: both
// scale IQs can be read, the FSIQ cannot (the difference is rare).
constexpr Scaled kVerbalHigh = Even(15, 5);

TEST(AbilityMemoryContent, EverySentenceSettingMemoryAgainstTheAbilityScoreNamesTheAbilityItMeasures) {
  struct Case {
    int ability;
    Scaled scaled;
    // The pair of states the library's comparisons give (MOX2200 to MOX2280).
    const char* key;
  };
  // Verbal IQ 134 and Performance IQ 67 with Immediate Memory 72 and General
  // Memory 63: both significantly below the scores predicted from either IQ
  // (84 from the PIQ); every subtest at 10 and memory at 0.3: both below the
  // scores predicted from the FSIQ.
  const Case cases[] = {
      {0, kVerbalHigh, "MOX2240"},
      {1, kVerbalHigh, "MOX2240"},
      {2, Even(10, 10), "MOX2240"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMemoryShare(c.ability == 2 ? 0.3 : 0.4));
    const std::string what = std::string("ability ") + std::to_string(c.ability);
    const QString measure = QLatin1String(kMeasures[c.ability]);
    for (int code : {2, 7}) {
      const QString traced = Report(code, c.ability, true);
      EXPECT_TRUE(traced.contains(QStringLiteral(" %1").arg(QLatin1String(c.key)))) << what << ", code " << code;
      EXPECT_TRUE(traced.contains(QStringLiteral(" sum%1").arg(QLatin1String(c.key).mid(3)))) << what;
      const QString memory = MemoryText(Report(code, c.ability, false));
      EXPECT_TRUE(memory.contains(QStringLiteral("her %1").arg(measure))) << what << ", code " << code << "\n"
                                                                          << memory.toStdString();
      for (const char* other : kMeasures) {
        if (QLatin1String(other) == measure) continue;
        EXPECT_FALSE(memory.contains(QStringLiteral("her %1").arg(QLatin1String(other)))) << what << ": " << other;
      }
      EXPECT_FALSE(memory.contains("her intellectual ability")) << what;
    }
    // General Memory below the ability in the Clinical Review too.
    const QString review = Report(5, c.ability, true);
    EXPECT_TRUE(review.contains(" CR30035")) << what << "\n" << review.toStdString();
    EXPECT_TRUE(review.contains(QStringLiteral("lower than her %1 would").arg(measure))) << what;
  }
}

TEST(AbilityMemoryContent, AScaleIqTheZantPartDoesNotReadIsComparedWithMemoryOnlyAsTheScoresStand) {
  struct Case {
    const char* client;
    int ability;
    Scaled scaled;
    const char* zantSays;  // the ZANT-III part's paragraph that the IQ is not interpreted
    const char* iq;        // as the sentences name it
  };
  // Verbal Comprehension 138 against Working Memory 62, a rare difference:
  // the VIQ is not read as one score; Perceptual Organization against
  // Processing Speed the same way for the PIQ. The other scale is even.
  const Case cases[] = {
      {"VIQ of uneven parts", 0, {16, 16, 4, 4, 16, 10, 4, 10, 10, 10, 10, 10, 10, 10}, "ZANT2170", "Verbal IQ"},
      {"PIQ of uneven parts", 1, {10, 10, 10, 10, 10, 10, 10, 16, 4, 16, 16, 10, 4, 10}, "ZANT2175", "Performance IQ"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMemoryShare(0.3));
    const QString composite = Library("GetZantCompositeIQIndex", c.ability);
    ASSERT_FALSE(composite.isEmpty()) << c.client;
    ASSERT_TRUE(Report(7, c.ability, true).contains(QStringLiteral(" %1").arg(QLatin1String(c.zantSays))))
        << c.client << ": the ZANT-III part does not read the IQ as one score";
    ASSERT_TRUE(Library("GetMoxPrimaryIndexPredMemSigLevel", 6).contains(u'*')) << c.client;
    for (int code : {2, 7}) {
      const std::string what = std::string(c.client) + ", code " + std::to_string(code);
      const QString traced = Report(code, c.ability, true);
      EXPECT_TRUE(traced.contains(code == 7 ? " MOX2301" : " MOX2300")) << what;
      for (int number : {2200, 2210, 2220, 2230, 2240, 2250, 2260, 2270, 2280, 2290, 2291, 2292, 2295, 2296, 2297}) {
        EXPECT_FALSE(traced.contains(QStringLiteral(" MOX%1").arg(number))) << what << ": " << number;
        EXPECT_FALSE(traced.contains(QStringLiteral(" sum%1").arg(number))) << what << ": " << number;
      }
      EXPECT_TRUE(traced.contains(" MOX2316")) << what;
      EXPECT_TRUE(traced.contains(" sum2316")) << what;
      EXPECT_TRUE(traced.contains(" sum2300")) << what;
      const QString memory = MemoryText(Report(code, c.ability, false));
      // The score the comparisons name is the library's.
      EXPECT_TRUE(memory.contains(QStringLiteral("her ZANT-III %1 of %2").arg(QLatin1String(c.iq), composite))) << what;
      for (const char* conclusion : {"in keeping with her", "lower than would be expected", "relative weakness when set against",
                                     "relative strength when set against"}) {
        EXPECT_FALSE(memory.contains(QLatin1String(conclusion))) << what << ": " << conclusion << "\n"
                                                                 << memory.toStdString();
      }
      EXPECT_TRUE(memory.contains(QStringLiteral("her %1 is not interpreted as a summary of her %2")
                                      .arg(QLatin1String(c.iq), QLatin1String(kMeasures[c.ability]))))
          << what;
    }
    const QString review = Report(5, c.ability, true);
    EXPECT_TRUE(review.contains(" CR30036")) << c.client;
    EXPECT_FALSE(review.contains(" CR30035")) << c.client;
  }
}


// The ability score the options choose, when it does not exist: the memory
// part and the summary say once that memory is not compared with it, and why
// (the subtests scored do not make it up, or no ZANT-III score was recorded);
// the Clinical Review notes it beside its ZANT-III notes. With the score
// computed, or none chosen, nothing of the kind is said. A report that asks
// for the ZANT-III without any ZANT-III score says that once, in its place.
TEST(AbilityMemoryContent, AnAbilityScoreChosenButNotComputedIsSaidOnceWithWhy) {
  struct Case {
    const char* client;
    int ability;
    Scaled scaled;
    const char* key;  // the number of the paragraph that says so, "" for none
    bool compared;    // a comparison paragraph of immediate and general memory stands
  };
  const Case cases[] = {
      {"PIQ chosen, no performance subtest given", 1, Even(10, 0), "2302", false},
      {"FSIQ chosen, no performance subtest given", 2, Even(10, 0), "2302", false},
      {"FSIQ chosen, no ZANT-III subtest scored", 2, Even(0, 0), "2303", false},
      {"VIQ chosen and computed, the PIQ missing", 0, Even(10, 0), "", true},
      {"no ability score chosen", 3, Even(0, 0), "", false},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMemoryShare(0.5));
    const bool missing = *c.key != 0;
    const bool zantUnscored = c.scaled == Even(0, 0);
    if (c.ability < 3) {
      ASSERT_EQ(Library("GetZantCompositeIQIndex", c.ability).isEmpty(), missing) << c.client;
    }
    for (int code : {2, 7}) {
      const std::string what = std::string(c.client) + ", code " + std::to_string(code);
      const QString traced = Report(code, c.ability, true);
      for (const char* number : {"2302", "2303"}) {
        const bool expected = QLatin1String(number) == QLatin1String(c.key) && !(code == 7 && zantUnscored);
        EXPECT_EQ(traced.count(QStringLiteral(" MOX%1").arg(QLatin1String(number))), expected ? 1 : 0) << what;
        EXPECT_EQ(traced.count(QStringLiteral(" sum%1").arg(QLatin1String(number))), expected ? 1 : 0) << what;
      }
      bool comparison = false;
      for (int number = 2200; number <= 2297; ++number) {
        comparison = comparison || traced.contains(QStringLiteral(" MOX%1").arg(number));
      }
      EXPECT_EQ(comparison, c.compared) << what;
      EXPECT_EQ(traced.count(QLatin1String(" ZANT0040")), code == 7 && zantUnscored ? 1 : 0) << what;
      const QString text = Report(code, c.ability, false);
      EXPECT_FALSE(text.contains(u'@')) << what;
      if (QLatin1String(c.key) == QLatin1String("2302")) {
        EXPECT_TRUE(text.contains(QStringLiteral("not compared with her ZANT-III %1").arg(QLatin1String(kIqWords[c.ability]))))
            << what << "\n" << text.toStdString();
      }
    }
    const QString review = Report(5, c.ability, true);
    EXPECT_EQ(review.contains(" CR30034"), missing && !zantUnscored) << c.client << "\n" << review.toStdString();
    EXPECT_EQ(review.contains(" CR0041"), zantUnscored) << c.client << "\n" << review.toStdString();
  }
}

}  // namespace
}  // namespace ability_memory_content
