// What the narrative reports say of a battery asked for without a score, of a
// ZANT-III score that is not read as one score, of an incomplete ZANT-III in
// the summary, and of a heading line without a value, for clients scored by
// the real library, in every report that can hold it: the Interpretive
// reports of each battery and of both (codes 2, 4 and 7), the Clinical Review
// (5) and the Client report (6).

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <string>
#include <vector>

#include "library_client.h"
#include "library_report.h"
#include "qt_test_app.h"
#include "zant_numbers.h"
#include "zant_scaled_client.h"

namespace battery_content {
namespace {

// Every MOX-III detail score at `share` of its largest value.
void SetMoxShare(double share) {
  for (int detail = 0; detail < 53; ++detail) {
    int maximum = 64;
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, std::to_string(int(maximum * share + 0.5)).c_str()), 1) << detail;
  }
}

// One report of a profile: its code, the batteries ticked, the options.
struct Request {
  int code;
  bool zant = true;
  bool mox = true;
  int ability = 2;  // the ZANT-III score set against memory: 0 VIQ, 1 PIQ, 2 FSIQ, 3 none
};

QString ReportOf(const Request& request, const PhraseSource& phrases = TablePhraseSource()) {
  return LibraryReport({.code = request.code,
                        .options = {.zantAbilityIndex = request.ability},
                        .zant = request.zant,
                        .mox = request.mox},
                       phrases);
}

std::string Name(const Request& request) {
  return "code " + std::to_string(request.code) + (request.zant ? " ZANT-III" : "") + (request.mox ? " MOX-III" : "") +
         " ability " + std::to_string(request.ability);
}

// A battery ticked with a test date but no score: each report says once that
// none was recorded, and nothing else of it: that it was given, a heading line
// of its date, its description, its cautions, its subtests not given, its summary.
TEST(BatteryReportContent, ABatteryWithoutAScoreIsSaidOnceToHaveNoneAndNothingElse) {
  struct Case {
    const char* profile;
    std::function<void()> enter;
    std::vector<Request> reports;
    // The one sentence, in the Interpretive and the Clinical Review wording, and in the Client report's.
    QString once;
    QString onceToTheClient;
    QStringList never;
    // The battery, named nowhere but in the line that says it has no score.
    QString battery;
  };
  const QStringList zantNever = {"given the ZANT-III", "ZANT-III given on", "Intellectual Functioning",
                                 "no score was given for", "Full Scale IQ", "FSIQ", "Verbal IQ", "You took the ZANT-III",
                                 "You took two tests", "were recorded for her."};
  const QStringList moxNever = {"given the MOX-III", "MOX-III given on", "Memory Functioning", "General Memory",
                                "You took the MOX-III", "You took two tests", "memory indexes"};
  const Case cases[] = {
      {"MOX-III scores, a ZANT-III test date and no ZANT-III score",
       [] { SetMoxShare(0.6); },
       {{.code = 7}, {.code = 7, .ability = 3}, {.code = 4, .mox = false}, {.code = 5}, {.code = 5, .mox = false},
        {.code = 6}, {.code = 6, .mox = false}},
       "No ZANT-III scores were recorded for Ann",
       "No scores were recorded from the ZANT-III",
       zantNever,
       "ZANT-III"},
      {"ZANT-III scores, a MOX-III test date and no MOX-III detail score",
       [] { SetZantShare(0.5); },
       {{.code = 7}, {.code = 2, .zant = false}, {.code = 5}, {.code = 5, .zant = false}, {.code = 6},
        {.code = 6, .zant = false}},
       "No MOX-III scores were recorded for Ann",
       "No scores were recorded from the MOX-III",
       moxNever,
       "MOX-III"},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
    c.enter();
    for (const Request& request : c.reports) {
      const QString text = ReportOf(request);
      const std::string what = std::string(c.profile) + ", " + Name(request) + "\n" + text.toStdString();
      const QString& once = request.code == 6 ? c.onceToTheClient : c.once;
      EXPECT_EQ(text.count(once), 1) << what;
      for (const QString& phrase : c.never) EXPECT_FALSE(text.contains(phrase)) << phrase.toStdString() << ": " << what;
      // A report with nothing to report keeps the title of the battery asked for.
      const QStringList titles = {"ZANT-III Intelligence Battery", "Thinking Skills (ZANT-III)", "MOX-III Memory Battery",
                                  "Memory (MOX-III)"};
      QStringList lines = text.split(u'\n');
      lines.removeIf([&](const QString& line) { return line.contains(once) || titles.contains(line); });
      EXPECT_FALSE(lines.join(u'\n').contains(c.battery)) << what;
      EXPECT_FALSE(text.contains(u'@')) << what;
    }
  }
}

// The other battery keeps its report: the MOX-III part and summary of a
// combined report without ZANT-III scores are those of the MOX-III report.
TEST(BatteryReportContent, TheScoredBatteryIsReportedAsInItsOwnReport) {
  ASSERT_NO_FATAL_FAILURE(OpenLibraryWithClient());
  ASSERT_NO_FATAL_FAILURE(SetMoxShare(0.6));
  // No ability score set against memory: the MOX-III report has nothing to say of the ZANT-III.
  const QString both = ReportOf({.code = 7, .ability = 3});
  const QString memory = ReportOf({.code = 2, .zant = false, .ability = 3});
  EXPECT_TRUE(both.contains(QLatin1String("Memory Functioning")));
  const auto part = [](const QString& text) { return text.mid(text.indexOf(QLatin1String("Memory Functioning"))); };
  EXPECT_EQ(part(both), part(memory));
  EXPECT_TRUE(both.contains(QLatin1String("MOX-III Memory Battery"))) << "the title of the battery reported";
}

// Why a ZANT-III score is not read as one score: which of uneven and
// incomplete holds, and the scores that make it so; never both at once.
TEST(BatteryReportContent, AScoreNotReadAsOneSaysWhetherItsPartsAreUnevenOrIncompleteAndWhich) {
  // Order VO SI AR DS IN CO LN, PC CD BD MR PA SS OA.
  Scaled noArithmeticNoDigitSpan = Even(10, 10);
  noArithmeticNoDigitSpan[2] = noArithmeticNoDigitSpan[3] = 0;
  Scaled verbalComprehensionApart = Even(10, 10);
  verbalComprehensionApart[0] = 15, verbalComprehensionApart[1] = 3, verbalComprehensionApart[4] = 12;
  Scaled comprehensionAboveWorkingMemory = Even(10, 10);
  comprehensionAboveWorkingMemory[0] = comprehensionAboveWorkingMemory[1] = comprehensionAboveWorkingMemory[4] = 15;
  comprehensionAboveWorkingMemory[2] = comprehensionAboveWorkingMemory[3] = comprehensionAboveWorkingMemory[6] = 5;
  struct Case {
    const char* profile;
    Scaled scaled;
    int ability;  // the score set against memory
    // What the ZANT-III report and the memory report of the same client say.
    QStringList zantReport;
    QStringList memoryReport;
  };
  const Case cases[] = {
      {"Arithmetic and Digit Span not given", noArithmeticNoDigitSpan, 0,
       {"The Verbal IQ is not interpreted, because the scores that make it up are too incomplete to be summarized by "
        "one number: no score was given for Arithmetic and Digit Span."},
       {"the ability score used for this comparison. That VIQ is not interpreted as a summary of her verbal "
        "intellectual ability, because the scores that make it up are too incomplete to be summarized by one number: "
        "no score was given for Arithmetic and Digit Span."}},
      {"Vocabulary, Similarities and Information apart", verbalComprehensionApart, 0,
       {"Neither the Verbal IQ nor the Verbal Comprehension Index can be interpreted as a single score, because the "
        "scores they would combine are too uneven to be summarized in this way, as described below.",
        "Vocabulary (15), Similarities (3) and Information (12) each differ significantly from the mean of the three"},
       {"because the scores that make it up are too uneven to be summarized by one number: Vocabulary, Similarities "
        "and Information each differ significantly from their mean."}},
      {"Verbal Comprehension rarely far above Working Memory", comprehensionAboveWorkingMemory, 0,
       {"The Verbal IQ is not interpreted, because the scores that make it up are too uneven to be summarized by one "
        "number: its Verbal Comprehension Index and Working Memory Index differ by an amount that is rare in the norm "
        "sample."},
       {"its Verbal Comprehension Index and Working Memory Index differ by an amount that is rare in the norm "
        "sample."}},
      {"verbal rarely far above performance", Even(15, 5), 2,
       {"The FSIQ is reported here but not interpreted, because the scores that make it up are too uneven to be "
        "summarized by one number: the Verbal IQ and the Performance IQ differ by an amount that is rare in the norm "
        "sample."},
       {"That FSIQ is not interpreted as a summary of her general intellectual ability, because the scores that make "
        "it up are too uneven to be summarized by one number: the Verbal IQ and the Performance IQ differ by an "
        "amount that is rare in the norm sample."}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMoxShare(0.6));
    const QString zant = ReportOf({.code = 4, .mox = false, .ability = c.ability});
    const QString memory = ReportOf({.code = 2, .zant = false, .ability = c.ability});
    const QString review = ReportOf({.code = 5, .ability = c.ability});
    for (const QString& phrase : c.zantReport) {
      EXPECT_TRUE(zant.contains(phrase)) << c.profile << ": " << phrase.toStdString() << "\n" << zant.toStdString();
    }
    for (const QString& phrase : c.memoryReport) {
      EXPECT_TRUE(memory.contains(phrase)) << c.profile << ": " << phrase.toStdString() << "\n" << memory.toStdString();
    }
    for (const QString* text : {&zant, &memory, &review}) {
      EXPECT_FALSE(text->contains(QLatin1String("too uneven, or too incomplete"))) << c.profile;
      EXPECT_FALSE(text->contains(QLatin1String("too uneven or too incomplete"))) << c.profile;
      EXPECT_FALSE(text->contains(QLatin1String("too uneven or incomplete"))) << c.profile;
      EXPECT_FALSE(text->contains(QLatin1String("chosen in the options"))) << c.profile;
    }
  }
}

// The summary of a client without a Verbal IQ whose Performance IQ was
// prorated without Picture Arrangement: the FSIQ's want is put down to the
// verbal subtests only, the PIQ is an estimate, the VCI given once, and the
// POI carries the caution about vision and motor skills that the part gives,
// and the memory report says in its own terms why it has no FSIQ to compare.
TEST(BatteryReportContent, TheSummaryOfAnIncompleteClientNamesWhatKeptTheFsiqOutAndCallsAProratedScoreAnEstimate) {
  // Order VO SI AR DS IN CO LN, PC CD BD MR PA SS OA.
  Scaled incomplete = Even(10, 10);
  incomplete[2] = incomplete[5] = 0;                 // Arithmetic, Comprehension: no VIQ, no WMI
  incomplete[11] = incomplete[12] = incomplete[13] = 0;  // Picture Arrangement, Symbol Search, Object Assembly: no PSI
  ASSERT_NO_FATAL_FAILURE(EnterClient({incomplete}));
  ASSERT_TRUE(K32_TEXT(GetZantCompositeIQIndex, zant::VIQ).isEmpty());
  ASSERT_FALSE(K32_TEXT(GetZantCompositeIQIndex, zant::PIQ).isEmpty());
  ASSERT_NO_FATAL_FAILURE(SetMoxShare(0.6));
  TablePhraseSource phrases;
  phrases.setTruth("HasVisionDifficulty", true).setTruth("HasMotorDifficulty", true);
  for (int code : {4, 7}) {
    const QString text = ReportOf({.code = code, .mox = code == 7}, phrases);
    const QString summary = text.mid(text.lastIndexOf(QLatin1String("Summary")));
    const std::string what = "code " + std::to_string(code) + "\n" + summary.toStdString();
    EXPECT_TRUE(summary.contains(QLatin1String(
        "No Full Scale IQ could be computed for Ann, because no score was given for Arithmetic and Comprehension.")))
        << what;
    EXPECT_FALSE(summary.contains(QLatin1String("Picture Arrangement"))) << what;
    EXPECT_TRUE(summary.contains("Her Performance IQ of " + K32_TEXT(GetZantCompositeIQIndex, zant::PIQ) +
                                 ", an estimate prorated from the performance subtests given, in the"))
        << what;
    EXPECT_EQ(summary.count(QLatin1String("Verbal Comprehension Index of")), 1) << what;
    EXPECT_TRUE(summary.contains("The Perceptual Organization Index of " + K32_TEXT(GetZantCompositeIQIndex, zant::POI)))
        << what;
    const QString poi = summary.mid(summary.indexOf(QLatin1String("The Perceptual Organization Index of")));
    const QString poiSentence = poi.left(poi.indexOf(u'.'));
    EXPECT_TRUE(poiSentence.contains(QLatin1String("caution"))) << what;
  }
  // The memory report says why its comparison with the FSIQ is missing in the
  // reader's terms, not the options'.
  const QString memory = ReportOf({.code = 2, .zant = false}, phrases);
  EXPECT_TRUE(memory.contains(QLatin1String("not compared with her ZANT-III Full Scale IQ (FSIQ), the ability score "
                                            "used for this comparison, because that score could not be computed")))
      << memory.toStdString();
  EXPECT_FALSE(memory.contains(QLatin1String("chosen in the options"))) << memory.toStdString();
  // The body names the same subtests for the FSIQ.
  EXPECT_TRUE(ReportOf({.code = 4, .mox = false})
                  .contains(QLatin1String("No FSIQ can be reported for Ann, because no score was given for Arithmetic "
                                          "and Comprehension.")));
}

// No label stands with nothing after it: without an examiner's name or
// title, their heading lines are left out; with them, they stand.
TEST(BatteryReportContent, AHeadingLineWithoutItsValueIsLeftOut) {
  ASSERT_NO_FATAL_FAILURE(SetCompleteClient(0.6));
  const std::vector<Request> reports = {{.code = 2, .zant = false}, {.code = 4, .mox = false}, {.code = 7},
                                        {.code = 5}, {.code = 6}};
  for (const Request& request : reports) {
    K32(SetCaseExaminer)("");
    K32(SetCaseExaminerTitle)("");
    const QString bare = ReportOf(request);
    for (const char* label : {"Examiner:", "Examiner's title:"}) {
      EXPECT_FALSE(bare.contains(QLatin1String(label))) << Name(request) << "\n" << bare.toStdString();
    }
    EXPECT_FALSE(bare.contains(QRegularExpression(QStringLiteral("^[A-Za-z' -]+:[ \\t]*$"),
                                                  QRegularExpression::MultilineOption)))
        << Name(request) << "\n" << bare.toStdString();
    K32(SetCaseExaminer)("Dana Kay");
    K32(SetCaseExaminerTitle)("Licensed Psychologist");
    const QString named = ReportOf(request);
    EXPECT_TRUE(named.contains(QLatin1String("Examiner: Dana Kay"))) << Name(request);
    if (request.code != 5) {
      EXPECT_TRUE(named.contains(QLatin1String("Licensed Psychologist"))) << Name(request);
    }
  }
}

}  // namespace
}  // namespace battery_content
