// What the Clinical Review notes for clients scored by the real library, with
// the program's paragraphs: each note names what its rule found (the
// subtests, the concerns ticked, the answers given), visual immediate memory
// above auditory has its note, and a review of the MOX-III alone names no
// ZANT-III score.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library_client.h"
#include "library_report.h"
#include "qt_test_app.h"
#include "zant_numbers.h"
#include "zant_scaled_client.h"

namespace review_content {
namespace {

// Every MOX-III detail score at a share of its largest value: the details of
// the auditory subtests (Logical Memory, Verbal Paired Associates) at one, of
// the visual ones (Faces, Family Pictures) at another, the rest at a third.
void SetMemoryShares(double auditory, double visual, double other) {
  const std::vector<int> auditoryDetails = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 25, 26, 27, 28, 29, 31, 32};
  const std::vector<int> visualDetails = {7, 12, 30, 33};
  const auto among = [](const std::vector<int>& details, int detail) {
    return std::find(details.begin(), details.end(), detail) != details.end();
  };
  for (int detail = 0; detail < 53; ++detail) {
    int maximum = 64;
    while (maximum > 0 && K32(SetMoxDetailScore)(detail, std::to_string(maximum).c_str()) != 1) --maximum;
    const double share = among(auditoryDetails, detail) ? auditory : among(visualDetails, detail) ? visual : other;
    ASSERT_EQ(K32(SetMoxDetailScore)(detail, std::to_string(int(maximum * share + 0.5)).c_str()), 1) << detail;
  }
}

// The report of the code for the case in the library, in trace mode: each
// paragraph follows its key.
QString TracedReport(int code, const PhraseSource& phrases, bool zant, bool mox) {
  return LibraryReport({.code = code, .trace = true, .zant = zant, .mox = mox}, phrases);
}

QString ScaledText(int slot) { return LibraryScoreSource().text("GetZantScaledScore", {slot}); }

TEST(ClinicalReviewLibraryContent, EachNoteNamesWhatItsRuleFound) {
  struct Case {
    const char* client;
    Scaled scaled;
    std::function<void(TablePhraseSource&)> history;
    // Each phrase with the key before it, and what those notes must not say.
    QStringList present;
    QStringList absent;
    // Notes the review must not hold at all: a note stands on a line of its
    // own, so its key is looked for in the whole review.
    QStringList absentNotes = {};
  };
  Scaled vocabularyHighBlockDesignLow = Even(10, 10);
  vocabularyHighBlockDesignLow[0] = 16;
  vocabularyHighBlockDesignLow[9] = 4;
  Scaled similaritiesAndLetterNumberNotGiven = Even(10, 10);
  similaritiesAndLetterNumberNotGiven[1] = similaritiesAndLetterNumberNotGiven[6] = 0;
  Scaled codingNotGiven = Even(10, 10);
  codingNotGiven[8] = 0;
  Scaled arithmeticAndDigitSpanNotGiven = Even(10, 10);
  arithmeticAndDigitSpanNotGiven[2] = arithmeticAndDigitSpanNotGiven[3] = 0;
  Scaled speedApart = Even(10, 10);
  speedApart[8] = 16;
  speedApart[12] = 4;
  const Case cases[] = {
      {"only memory problems ticked, 60", Even(10, 10),
       [](TablePhraseSource& h) {
         h.setClientAge(60).setText("GetReasonNeurological", "X").setText("GetNeuroItemMemory", "X");
         h.setText("GetReferralNeurological", "memory problems");
       },
       {" CR10315The neurological concerns include memory problems, and Ann is over 50."},
       {"dementia", "attention"}},
      {"hearing aids worn, difficulty hearing reported", Even(10, 10),
       [](TablePhraseSource& h) {
         h.setText("GetProblemHearing", "X").setText("GetHearingAids", "required and worn");
         h.setText("GetHearingDifficulties", "client reported difficulties hearing the examiner");
         h.setTruth("HasHearingDifficulty", true);
       },
       {" CR10062Ann reported difficulty hearing the examiner although hearing aids were worn."},
       {"not worn", "did not fully compensate"}},
      {"Vocabulary 16 and Block Design 4 against the mean", vocabularyHighBlockDesignLow, [](TablePhraseSource&) {},
       {" CR10820Among the verbal subtests, the difference from the mean each is compared with is significant for "
        "Vocabulary (above).",
        " CR10915Among the performance subtests, the difference from the mean each is compared with is significant "
        "for Block Design (below)."},
       {"At least one"}},
      {"Similarities and Letter-Number Sequencing not given", similaritiesAndLetterNumberNotGiven,
       [](TablePhraseSource&) {},
       {" CR10823The Verbal Comprehension Index cannot be read as a single score, because there is no scaled score "
        "for Similarities",
        " CR30005There is no scaled score for Similarities;",
        " CR30025There is no scaled score for Letter-Number Sequencing, so the WMI is not available;"},
       {"At least one"}},
      {"Digit Symbol-Coding not given", codingNotGiven, [](TablePhraseSource&) {},
       {" CR30030There is no scaled score for Digit Symbol-Coding, so the Processing Speed Index is not available;"},
       {"Symbol Search has no", " or "}},
      {"vision ticked, nothing else recorded", Even(10, 10),
       [](TablePhraseSource& h) { h.setText("GetProblemVision", "X"); },
       {" CR10054Vision was marked as a problem area for the session. Tasks that depend on visual detail, such as "
        "Picture Completion, Block Design, Matrix Reasoning and the visual memory tasks, Faces and Family Pictures, "
        "may underestimate Ann's abilities"},
       {"Corrective lenses were", "reported difficulty"}},
      {"lenses worn, difficulty seeing reported", Even(10, 10),
       [](TablePhraseSource& h) {
         h.setText("GetCorrectiveLenses", "required and worn");
         h.setText("GetVisionDifficulties", "client reported difficulties seeing the stimuli");
       },
       {" CR10052Ann reported difficulty seeing the test materials although corrective lenses were worn."},
       {"not worn", "marked as a problem"}},
      {"suspected dementia at 40", Even(10, 10), [](TablePhraseSource& h) { h.setText("GetNeuroItemDementia", "X"); },
       {" CR10300Suspected dementia is among the neurological concerns, while Ann was 40 at testing."},
       {"could not be computed", "under 50"}},
      {"Arithmetic and Digit Span not given", arithmeticAndDigitSpanNotGiven, [](TablePhraseSource&) {},
       {" CR10718The Verbal IQ is present, but Arithmetic and Digit Span have no scaled score"},
       {"do not pass", "differ significantly"}},
      {"Digit Symbol-Coding 16 and Symbol Search 4", speedApart, [](TablePhraseSource&) {},
       {" CR11016The Performance IQ is present, but Digit Symbol-Coding and Symbol Search each differ significantly "
        "from their mean"},
       {"do not pass", "no scaled score"}},
      {"rated in the session", Even(10, 10),
       [](TablePhraseSource& h) {
         h.setText("GetProblemReceptive", "X").setText("GetReceptiveRepeat", "Frequently");
         h.setText("GetReceptiveDetails", "frequent repetition of instructions");
         h.setText("GetReceptiveFreqItems", "repetition of instructions");
         h.setText("GetOrientationPlace", "No").setText("GetOrientationDetails", "not oriented to place");
         h.setText("GetProblemSpeech", "X");
       },
       {" CR10032During the session, Ann needed frequent repetition of instructions.",
        " CR10000During the session, Ann was not oriented to place.",
        " CR10024Speech was marked as a problem area, but no speech rating was recorded."},
       {"occasionally or frequently", "either"},
       {" CR10810", " CR10023"}},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMemoryShares(0.5, 0.5, 0.5));
    TablePhraseSource history;
    history.setClientAge(40);
    c.history(history);
    const QString review = TracedReport(5, history, true, true);
    QStringList notes;
    for (const QString& phrase : c.present) {
      const qsizetype at = review.indexOf(phrase);
      EXPECT_GE(at, 0) << c.client << ": " << phrase.toStdString() << "\n" << review.toStdString();
      if (at >= 0) notes << review.mid(at, review.indexOf(u'\n', at) - at);
    }
    for (const QString& phrase : c.absent) {
      EXPECT_FALSE(notes.join(u'\n').contains(phrase)) << c.client << ": " << phrase.toStdString() << "\n"
                                                      << notes.join(u'\n').toStdString();
    }
    for (const QString& key : c.absentNotes) {
      EXPECT_FALSE(review.contains(key)) << c.client << ": " << key.toStdString() << "\n" << review.toStdString();
    }
  }
  // The subtests named are the ones the library marks.
  ASSERT_NO_FATAL_FAILURE(EnterClient({vocabularyHighBlockDesignLow}));
  EXPECT_EQ(ScaledText(zant::Vocabulary), "16");
  EXPECT_TRUE(LibraryScoreSource().text("GetZantSigDiffLevel", {zant::Vocabulary}).contains(u'*'));
  EXPECT_TRUE(LibraryScoreSource().text("GetZantSigDiffLevel", {zant::BlockDesign}).contains(u'*'));
  EXPECT_FALSE(LibraryScoreSource().text("GetZantSigDiffLevel", {zant::Information}).contains(u'*'));
}

// Visual Immediate 109 against Auditory Immediate 77, a difference found in 1
// percent of the norm sample in that direction: the review notes it as it
// notes the reverse, and so does the memory part of the Interpretive report.
TEST(ClinicalReviewLibraryContent, VisualImmediateMemoryAboveAuditoryHasItsNote) {
  ASSERT_NO_FATAL_FAILURE(EnterClient({Even(10, 10)}));
  ASSERT_NO_FATAL_FAILURE(SetMemoryShares(0.3, 0.75, 0.5));
  const LibraryScoreSource scores;
  ASSERT_EQ(scores.text("GetMoxPrimaryIndex", {0}), "77");
  ASSERT_EQ(scores.text("GetMoxPrimaryIndex", {1}), "109");
  ASSERT_TRUE(scores.text("GetMoxPrimaryIndexSigLevel", {0, 1}).contains(u'*'));
  const TablePhraseSource history;
  const QString review = TracedReport(5, history, true, true);
  EXPECT_TRUE(review.contains(" CR10826The MOX-III Visual Immediate index is significantly higher than the Auditory "
                              "Immediate index."))
      << review.toStdString();
  EXPECT_FALSE(review.contains(" CR10827")) << review.toStdString();
  const QString interpretive = TracedReport(7, history, true, true);
  EXPECT_TRUE(interpretive.contains("Visual Immediate Index of 109 (Average range) is significantly higher than her "
                                    "Auditory Immediate Index of 77"))
      << interpretive.toStdString();
  EXPECT_TRUE(interpretive.contains("the base rate of a difference this large in this direction is 1 percent"))
      << interpretive.toStdString();
}

// A review of the MOX-III alone, for a client whose notes would name tasks as
// examples: the memory tasks are named, and no ZANT-III subtest or scale.
TEST(ClinicalReviewLibraryContent, AReviewOfTheMemoryBatteryAloneNamesNoZantScore) {
  ASSERT_NO_FATAL_FAILURE(EnterClient({Even(4, 4)}));
  ASSERT_NO_FATAL_FAILURE(SetMemoryShares(0.3, 0.75, 0.5));
  TablePhraseSource history;
  history.setClientAge(40).setText("GetProblemExpressive", "X").setText("GetExpressiveGrammar", "Frequently");
  history.setText("GetExpressiveAllDetails", "frequent difficulty with grammar");
  history.setText("GetProblemVision", "X").setText("GetCorrectiveLenses", "required but not worn");
  history.setText("GetVisionDifficulties", "client reported difficulties seeing the stimuli");
  history.setText("GetClientEducMasters", "X").setText("GetReasonNeurological", "X");
  history.setText("GetReferralNeurological", "memory problems");
  const QString review = TracedReport(5, history, false, true);
  for (const char* key : {" CR10029", " CR10050", " CR10826", " CR10330"}) {
    EXPECT_TRUE(review.contains(key)) << key << "\n" << review.toStdString();
  }
  for (const char* zant : {"ZANT-III", "FSIQ", "VIQ", "PIQ", "Vocabulary", "Similarities", "Comprehension",
                           "Picture Completion", "Block Design", "Matrix Reasoning", "Arithmetic", "Digit Span",
                           "Digit Symbol", "Symbol Search", "Object Assembly", "Picture Arrangement"}) {
    EXPECT_FALSE(review.contains(zant)) << zant << "\n" << review.toStdString();
  }
  EXPECT_TRUE(review.contains("Faces and Family Pictures")) << review.toStdString();
}

}  // namespace
}  // namespace review_content
