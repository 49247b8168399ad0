// The cautions of the reports for clients scored by the real library, with
// the history answered on the behaviour screen through the program's own
// phrase getters: each caution has one name in both parts of the report, goes
// with every score it bears on (the Working Memory and Processing Speed Index
// among them, and every memory score of the summary), the Behavior During
// Testing section states what each caution says was noted, and the Client
// report says in plain words that the difficulties may have lowered the scores.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "history/history_tables.h"
#include "history/phrases/history_phrase_source.h"
#include "library/library_score_source.h"
#include "library_client.h"
#include "library_report.h"
#include "qt_test_app.h"

namespace caution_content {
namespace {

// The behaviour screen's fields: the problems ticked (a bit per item: 2
// receptive language, 3 affect, 4 English, 5 hearing, 6 vision, 7 motor) and
// the chosen item of each list.
using Answers = std::vector<std::pair<const char*, FieldValue>>;

struct Profile {
  const char* name;
  Answers behavior;
  // The cautions as both parts of the report name them in a summary sentence,
  // and the ones that bear on the spoken tasks of the WMI and on the
  // performance scores (the PSI among them); empty for none.
  const char* cautions;
  const char* spokenCautions;
  const char* performanceCautions;
  // What the Behavior During Testing section states, and what it must not.
  QStringList stated;
  // What the Client report names in plain words; empty for no sentence.
  const char* plainWords;
};

const Profile kProfiles[] = {
    {"hearing ticked, details left unknown",
     {{"BehaviorProb", 1 << 5}},
     "the caution about hearing given above",
     "the caution about hearing given above",
     "the caution about hearing given above",
     {"A difficulty with hearing was noted during testing."},
     "hearing"},
    {"hearing aids required but not worn",
     {{"HearingAids", 1}},
     "the caution about hearing given above",
     "the caution about hearing given above",
     "the caution about hearing given above",
     {"A difficulty with hearing was noted during testing: hearing aids were required but were not worn."},
     "hearing"},
    {"English ticked, fluency rated adequate",
     {{"BehaviorProb", 1 << 4}, {"EngFluency", 0}},
     "the caution about English given above",
     "the caution about English given above",
     "the caution about English given above",
     {"Limited proficiency in English was noted during testing, although the examiner rated Ann's fluency in English "
      "as adequate."},
     "English"},
    {"English ticked, fluency rated poor, no dominant language",
     {{"BehaviorProb", 1 << 4}, {"EngFluency", 2}},
     "the caution about English given above",
     "the caution about English given above",
     "the caution about English given above",
     {"The examiner rated Ann's fluency in English as poor."},
     "English"},
    {"vision ticked, lenses required and worn",
     {{"BehaviorProb", 1 << 6}, {"CorrectiveLenses", 0}},
     "the caution about vision given above",
     "",
     "the caution about vision given above",
     {"A difficulty with vision was noted during testing, although Ann wore the corrective lenses she required."},
     "seeing"},
    {"vision and motor skills ticked",
     {{"BehaviorProb", 1 << 6 | 1 << 7}},
     "the caution about vision and motor skills given above",
     "",
     "the caution about vision and motor skills given above",
     {"A difficulty with vision was noted during testing.",
      "A difficulty with fine or gross motor functioning was noted during testing."},
     "seeing and using your hands"},
    {"affect ticked",
     {{"BehaviorProb", 1 << 3}},
     "the caution about affect and motivation given above",
     "the caution about affect and motivation given above",
     "the caution about affect and motivation given above",
     {"Concerns about affect and motivation were noted during testing."},
     ""},
    {"receptive language ticked, hearing aids not compensating",
     {{"BehaviorProb", 1 << 2}, {"HearingAids", 2}},
     "the cautions about hearing and about receptive language given above",
     "the cautions about hearing and about receptive language given above",
     "the caution about hearing given above",
     {"Problems with receptive language were noted during testing.",
      "A difficulty with hearing was noted during testing: Ann wore hearing aids, but they did not compensate "
      "adequately for her hearing problems."},
     "hearing and understanding what was said"},
};

QString Text(const char* getter, int index) { return LibraryScoreSource().text(getter, {index}); }
QString Class(int index) { return Text("GetMoxPrimaryIndexClassification", index).trimmed(); }

// The paragraph of the Behavior During Testing section: the line after its heading.
QString BehaviorSection(const QString& report) {
  const qsizetype heading = report.indexOf(QLatin1String("Behavior During Testing"));
  if (heading < 0) return {};
  const QStringList lines = report.mid(heading).split(u'\n', Qt::SkipEmptyParts);
  return lines.size() > 1 ? lines[1] : QString();
}

QString SummaryOf(const QString& report) { return report.mid(report.lastIndexOf(QLatin1String("Summary"))); }

// "the cautions about ..." referred back to: "the same cautions".
QString Same(const QString& cautions) {
  return cautions.startsWith(QLatin1String("the cautions")) ? QStringLiteral("the same cautions")
                                                           : QStringLiteral("the same caution");
}

class CautionContent : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetCompleteClient(0.5)); }

  QString report(int code, const Profile& profile) {
    HistoryAnswers answers;
    for (const auto& [field, value] : profile.behavior) answers.row(HistoryTableId::Behavior).setValue(field, value);
    const ReportSelection selection{.cancelled = false, .reportType = ReportSelection::kInterpretiveChoice,
                                    .zant = code != 2, .mox = code != 4};
    const LibraryScoreSource scores;
    const HistoryPhraseSource phrases(answers, selection, scores);
    return LibraryReport({.code = code, .zant = code != 2, .mox = code != 4}, phrases);
  }
};

TEST_F(CautionContent, EachCautionHasOneNameAndGoesWithEveryScoreItBearsOn) {
  ASSERT_FALSE(Text("GetMoxPrimaryIndex", 6).isEmpty());
  ASSERT_FALSE(Text("GetMoxPrimaryIndex", 2).isEmpty());
  ASSERT_FALSE(Text("GetMoxPrimaryIndex", 7).isEmpty());
  for (const Profile& p : kProfiles) {
    const QString cautions = QLatin1String(p.cautions);
    for (int code : {2, 4, 7}) {
      const std::string what = std::string(p.name) + ", code " + std::to_string(code);
      const QString text = report(code, p);
      const QString summary = SummaryOf(text);
      if (code != 2) {
        // The ZANT-III part: the FSIQ's summary sentence, the WMI and the PSI.
        EXPECT_TRUE(summary.contains("overall intellectual ability, with " + cautions + "."))
            << what << "\n" << summary.toStdString();
        const QString spoken = QLatin1String(p.spokenCautions);
        EXPECT_EQ(text.contains("so Ann's WMI should be interpreted with " + spoken + "."), !spoken.isEmpty())
            << what << "\n" << text.toStdString();
        EXPECT_EQ(text.count("WMI should be interpreted with"), spoken.isEmpty() ? 0 : 1) << what;
        EXPECT_TRUE(text.contains("fair summary of Ann's processing speed, with " +
                                  QLatin1String(p.performanceCautions) + "."))
            << what;
        // A difficulty noted during testing is not restated as history.
        EXPECT_FALSE(text.contains("The history records")) << what;
      }
      if (code != 4) {
        // The memory summary names the same cautions on its first score, and
        // every later score refers to them.
        EXPECT_TRUE(summary.contains(QStringLiteral("General Memory Index of %1 is in the %2 range, with %3.")
                                         .arg(Text("GetMoxPrimaryIndex", 6), Class(6), cautions)))
            << what << "\n" << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Immediate Memory Index of %1 is in the %2 range, with %3.")
                                         .arg(Text("GetMoxPrimaryIndex", 2), Class(2), Same(cautions))))
            << what << "\n" << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("Working Memory Index of %1 is in the %2 range, with %3.")
                                         .arg(Text("GetMoxPrimaryIndex", 7), Class(7), Same(cautions))))
            << what << "\n" << summary.toStdString();
      }
      // Both parts state an English difficulty noted during testing in the same words.
      if (code == 7 && cautions.contains(QLatin1String("English"))) {
        const qsizetype memoryPart = text.indexOf(QLatin1String("Memory Functioning"));
        const QString noted = QStringLiteral("Limited proficiency in English was noted during testing.");
        EXPECT_TRUE(text.left(memoryPart).mid(text.indexOf(QLatin1String("Intellectual Functioning"))).contains(noted))
            << what;
        EXPECT_TRUE(text.mid(memoryPart).contains(noted)) << what;
      }
      // Behavior During Testing states what the cautions say was noted.
      const QString behavior = BehaviorSection(text);
      for (const QString& stated : p.stated) {
        EXPECT_TRUE(behavior.contains(stated)) << what << ": " << stated.toStdString() << "\n" << behavior.toStdString();
      }
    }
  }
}

TEST_F(CautionContent, TheClientReportSaysPlainlyThatTheDifficultiesMayHaveLoweredTheScores) {
  for (const Profile& p : kProfiles) {
    const QString text = report(6, p);
    const QString sentence = QStringLiteral("Your examiner noticed that you had some trouble with %1 during testing, "
                                            "which may have made some tasks harder for you, so some of your scores "
                                            "may be lower than what you can really do.")
                                 .arg(QLatin1String(p.plainWords));
    EXPECT_EQ(text.contains(sentence), *p.plainWords != '\0') << p.name << "\n" << text.toStdString();
    EXPECT_EQ(text.count("Your examiner noticed that"), *p.plainWords != '\0' ? 1 : 0) << p.name;
  }
  // Nothing noted, nothing said.
  const QString plain = report(6, {"nothing noted", {{"TOA", 0}}, "", "", "", {}, ""});
  EXPECT_FALSE(plain.contains("Your examiner noticed that")) << plain.toStdString();
}

}  // namespace
}  // namespace caution_content
