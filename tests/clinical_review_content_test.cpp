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
#include "mox_detail_client.h"
#include "mox_numbers.h"
#include "qt_test_app.h"
#include "zant_numbers.h"
#include "zant_scaled_client.h"

namespace review_content {
namespace {

// The report of the code for the case in the library, in trace mode: each
// paragraph follows its key.
QString TracedReport(int code, const PhraseSource& phrases, bool zant, bool mox) {
  // Code 5 is the report that LibraryReport maps to the Clinical Review choice, and trace mode
  // places each paragraph after its key. Every call also carries LibraryReport's own checks: the
  // build must succeed, and the prompter must have been asked nothing.
  return LibraryReport({.code = code, .trace = true, .zant = zant, .mox = mox}, phrases);
}

// Returns the library's scaled score for the slot as text, so the check below compares it with the
// string "16" rather than a number.
QString ScaledText(int slot) { return LibraryScoreSource().text("GetZantScaledScore", {slot}); }

// Each case enters its scaled scores with even memory shares and builds a history that starts at
// age 40. It then edits that history and traces a Clinical Review that has both batteries ticked.
TEST(ClinicalReviewLibraryContent, EachNoteNamesWhatItsRuleFound) {
  struct Case {
    const char* client;
    Scaled scaled;
    // Runs after the age of 40 has been set, so a case may replace that age, as the first case
    // does with 60.
    std::function<void(TablePhraseSource&)> history;
    // Each phrase with the key before it, and what those notes must not say.
    QStringList present;
    // A phrase beginning with " CR" is a key and is searched for in the whole review. Any other
    // phrase is searched for only in the notes that the present list found.
    QStringList absent;
    // Notes the review must not hold at all: a note stands on a line of its
    // own, so its key is looked for in the whole review.
    QStringList absentNotes = {};
  };
  // Each variant starts from the Even(10, 10) base used by the other cases and changes only the
  // slots it sets. Its notes therefore follow from those slots alone.
  Scaled vocabularyHighBlockDesignLow = Even(10, 10);
  vocabularyHighBlockDesignLow[0] = 16;
  vocabularyHighBlockDesignLow[9] = 4;
  Scaled similaritiesAndLetterNumberNotGiven = Even(10, 10);
  // In these cases, a 0 in a slot stands for a subtest not given, and the notes the case expects
  // say there is no scaled score for it.
  similaritiesAndLetterNumberNotGiven[1] = similaritiesAndLetterNumberNotGiven[6] = 0;
  Scaled codingNotGiven = Even(10, 10);
  codingNotGiven[8] = 0;
  Scaled arithmeticAndDigitSpanNotGiven = Even(10, 10);
  arithmeticAndDigitSpanNotGiven[2] = arithmeticAndDigitSpanNotGiven[3] = 0;
  Scaled speedApart = Even(10, 10);
  speedApart[8] = 16;
  speedApart[12] = 4;
  // Each case is run in order on the same test. A failure message names the case by its client
  // text and prints the phrase and the text that was searched.
  const Case cases[] = {
      {"only memory problems ticked, 60", Even(10, 10),
       [](TablePhraseSource& h) {
         // Age 60 replaces the 40 set before the lambda runs, and that is what makes the note's
         // "over 50" true.
         h.setClientAge(60).setText("GetReasonNeurological", "X").setText("GetNeuroItemMemory", "X");
         // This referral text appears word for word in the expected CR10315 note.
         h.setText("GetReferralNeurological", "memory problems");
       },
       {" CR10315The neurological concerns include memory problems, and Ann is over 50."},
       {"dementia", "attention"}},
      {"hearing aids worn, difficulty hearing reported", Even(10, 10),
       [](TablePhraseSource& h) {
         h.setText("GetProblemHearing", "X").setText("GetHearingAids", "required and worn");
         h.setText("GetHearingDifficulties", "client reported difficulties hearing the examiner");
         // The hearing difficulty is given both as text and as a truth value. The note is expected
         // to read "although hearing aids were worn", and "did not fully compensate" must not
         // appear.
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
         // Vision is not ticked as a problem here, so "marked as a problem" must stay out of the
         // CR10052 note, unlike the case before it.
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
         // This case expects three notes. The absent phrases are checked against all three joined,
         // and the two keys in the last list must not appear anywhere in the review.
         h.setText("GetProblemReceptive", "X").setText("GetReceptiveRepeat", "Frequently");
         h.setText("GetReceptiveDetails", "frequent repetition of instructions");
         h.setText("GetReceptiveFreqItems", "repetition of instructions");
         h.setText("GetOrientationPlace", "No").setText("GetOrientationDetails", "not oriented to place");
         // Speech is ticked with no rating given. The case expects CR10024 and refuses CR10023
         // anywhere in the review.
         h.setText("GetProblemSpeech", "X");
       },
       {" CR10032During the session, Ann needed frequent repetition of instructions.",
        " CR10000During the session, Ann was not oriented to place.",
        " CR10024Speech was marked as a problem area, but no speech rating was recorded."},
       {"occasionally or frequently", "either"},
       {" CR10810", " CR10023"}},
  };
  // The client and the memory shares are entered again for each case before its history is built.
  // An ASSERT_NO_FATAL_FAILURE that fails ends the test, so the cases after it do not run.
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled}));
    ASSERT_NO_FATAL_FAILURE(SetMemoryShares(0.5, 0.5, 0.5));
    TablePhraseSource history;
    history.setClientAge(40);
    c.history(history);
    // The report is built once per case, after the client's scores are set, so it reads this
    // case's scores from the library.
    const QString review = TracedReport(5, history, true, true);
    QStringList notes;
    for (const QString& phrase : c.present) {
      // Each phrase begins with a space and its key, so the first match is anchored at the note
      // that key heads.
      const qsizetype at = review.indexOf(phrase);
      EXPECT_GE(at, 0) << c.client << ": " << phrase.toStdString() << "\n" << review.toStdString();
      // The note is cut from its key up to the next line break, so later absent checks look only
      // at that note's own line.
      if (at >= 0) notes << review.mid(at, review.indexOf(u'\n', at) - at);
    }
    // A key must not stand anywhere in the review; a phrase in none of the notes named.
    for (const QString& phrase : c.absent) {
      // For example, "dementia" in the first case is checked only in the CR10315 line, while a key
      // such as " CR10810" would be looked for in the whole review.
      const QString searched = phrase.startsWith(QLatin1String(" CR")) ? review : notes.join(u'\n');
      EXPECT_FALSE(searched.contains(phrase)) << c.client << ": " << phrase.toStdString() << "\n"
                                              << searched.toStdString();
    }
    for (const QString& key : c.absentNotes) {
      EXPECT_FALSE(review.contains(key)) << c.client << ": " << key.toStdString() << "\n" << review.toStdString();
    }
  }
  // The subtests named are the ones the library marks.
  ASSERT_NO_FATAL_FAILURE(EnterClient({vocabularyHighBlockDesignLow}));
  // After the loop, the vocabulary case is entered again to check that the subtests its notes name
  // are the ones the library itself marks. The test reads a '*' in the significance text as that
  // mark, and uses Information as an unmarked control.
  EXPECT_EQ(ScaledText(zant::Vocabulary), "16");
  EXPECT_TRUE(LibraryScoreSource().text("GetZantSigDiffLevel", {zant::Vocabulary}).contains(u'*'));
  EXPECT_TRUE(LibraryScoreSource().text("GetZantSigDiffLevel", {zant::BlockDesign}).contains(u'*'));
  EXPECT_FALSE(LibraryScoreSource().text("GetZantSigDiffLevel", {zant::Information}).contains(u'*'));
}

// Reads the leading number of an index text as an int, so cases can subtract indexes and format
// the results into the text they expect.
int Index(int index) { return LibraryScoreSource().leadingNumber("GetMoxPrimaryIndex", {index}); }
// Does the same for the ZANT-III composite indexes; the no-verbal case expects 0 for the VIQ.
int ZantIndex(int composite) { return LibraryScoreSource().leadingNumber("GetZantCompositeIQIndex", {composite}); }

// What the review says it checked, the scores and directions its notes give,
// and that no note names a subtest not given, for clients scored by the real
// library: each key expected or refused anywhere in the review, each phrase
// in its note, and what a note must not say.
TEST(ClinicalReviewLibraryContent, NotesGiveTheirScoresAndNameOnlyWhatWasGiven) {
  // Unlike the first test, the present list here is a function. It is called only after the client
  // has been entered, so it can read this client's index values from the library and check them.
  struct Case {
    const char* client;
    Scaled scaled;
    double auditory, visual, other;  // the memory shares
    bool zant;                       // the ZANT-III in the review
    std::function<void(TablePhraseSource&)> history;
    std::function<QStringList()> present;  // keys alone, or a key followed by its note's text
    QStringList absentKeys;
    QStringList absentFromNotes;  // in no note the present list names
    // Placed last with a default, so most cases leave it out. The two cases that pass false review
    // the ZANT-III without the MOX-III.
    bool mox = true;              // the MOX-III in the review
  };
  // Slots 8, 11, 12 and 13 are set to 0, which the case name reads as no speed subtest, no Picture
  // Arrangement and no Object Assembly given.
  Scaled speedAndArrangementNotGiven = Even(10, 10);
  speedAndArrangementNotGiven[8] = speedAndArrangementNotGiven[11] = speedAndArrangementNotGiven[12] =
      speedAndArrangementNotGiven[13] = 0;
  // The case that uses this expects the VIQ index to read 0 and a note saying Vocabulary has no
  // scaled score.
  Scaled verbalNotGiven = Even(0, 10);
  // Arithmetic at 6 and Digit Span at 9 against the base. The case expects Arithmetic below both
  // Digit Span and Letter-Number Sequencing, and significantly below their mean.
  Scaled arithmeticApart = Even(10, 10);
  arithmeticApart[2] = 6;
  arithmeticApart[3] = 9;
  // One recorded session detail is enough for the review to treat the session as observed. The
  // observed case expects CR0040 and refuses CR10001.
  const auto observed = [](TablePhraseSource& h) { h.setText("GetTimeOfArrival", "on time"); };
  // The note the review gives with the MOX-III alone as with both batteries.
  const auto workingMemoryAboveGeneralMemory = [] {
    const int wm = Index(mox::WM);
    const int gm = Index(mox::GM);
    // The check fails when the gap is 10 or less. The expected text is still returned, so a
    // failure shows the values as well.
    EXPECT_GT(wm - gm, 10);
    return QStringList{QStringLiteral(" CR10740The MOX-III Working Memory index (%1) is %2 points higher than the "
                                      "General Memory index (%3).")
                           .arg(wm)
                           .arg(wm - gm)
                           .arg(gm)};
  };
  // Arguments follow the Case field order. A trailing false is the mox field.
  const Case cases[] = {
      {"no observation of the session, the ZANT-III alone", Even(10, 10), 0.5, 0.5, 0.5, true,
       [](TablePhraseSource&) {},
       [] {
         // With the ZANT-III alone, CR0043 must appear and CR0040 must not. "observations of the
         // session and the scores" must not be in these notes.
         return QStringList{" CR10001No observations of the test session were recorded for Ann, so the checks of this "
                            "review that rest on them",
                            " CR0043None of the other checks of this review, run on the history and the scores, found "
                            "anything to flag."};
       },
       {" CR0040"}, {"observations of the session and the scores"}, false},
      {"no observation of the session, both batteries", Even(10, 10), 0.5, 0.5, 0.5, true, [](TablePhraseSource&) {},
       [] { return QStringList{" CR10001No observations of the test session were recorded for Ann"}; },
       {" CR0040", " CR0043"}, {}},
      {"the session observed, nothing to flag", Even(10, 10), 0.5, 0.5, 0.5, true, observed,
       [] { return QStringList{" CR0040Every check of this review was run on the history, the observations"}; },
       {" CR10001", " CR0043"}, {}, false},
      {"no verbal subtest given", verbalNotGiven, 0.5, 0.5, 0.5, true, observed,
       [] {
         // An EXPECT inside the lambda records a failure but still returns the list, so the report
         // checks go on for this case.
         EXPECT_EQ(ZantIndex(zant::VIQ), 0);
         // " CR30000" stands as a key alone, so its note is whatever follows it up to the line
         // break.
         return QStringList{" CR30000", " CR30006There is no scaled score for Vocabulary"};
       },
       {" CR30005", " CR10731", " CR10732"}, {"Where a VIQ", "still computed", "only the order"}},
      {"Working Memory subtests alike", Even(10, 10), 0.5, 0.5, 0.5, true, observed, [] { return QStringList{}; },
       {" CR10731", " CR10732"}, {}},
      {"Arithmetic below the other two, apart from their mean", arithmeticApart, 0.5, 0.5, 0.5, true, observed,
       [] {
         // Expected only when Arithmetic is lowest and apart from the mean. The "Working Memory
         // subtests alike" case refuses this key and CR10732.
         return QStringList{" CR10731Within the Working Memory Index, Arithmetic is lower than both Digit Span and "
                            "Letter-Number Sequencing, and the difference from the mean of the three is significant "
                            "for Arithmetic (below)."};
       },
       {}, {"only the order"}},
      {"ZANT-III Working Memory well above the MOX-III's", Even(15, 10), 0.5, 0.5, 0.5, true, observed,
       [] {
         // Needs the ZANT-III index to be at least 10 above the MOX-III one. CR10701 is refused,
         // and "10 points or more" must not be in the note.
         const int wmi = ZantIndex(zant::WMI);
         const int wm = Index(mox::WM);
         EXPECT_GE(wmi - wm, 10);
         return QStringList{QStringLiteral(" CR10700The ZANT-III Working Memory Index (%1) is %2 points higher than the "
                                           "MOX-III Working Memory index (%3).")
                                .arg(wmi)
                                .arg(wmi - wm)
                                .arg(wm)};
       },
       {" CR10701"}, {"10 points or more"}},
      {"MOX-III Working Memory well above General Memory, both batteries", Even(10, 10), 0.3, 0.3, 0.6, true, observed,
       workingMemoryAboveGeneralMemory,
       {}, {"more than 10 points"}},
      {"the same, MOX-III alone", Even(10, 10), 0.3, 0.3, 0.6, false, observed,
       workingMemoryAboveGeneralMemory,
       {}, {"more than 10 points"}},
      {"a motor difficulty, no speed subtest, Picture Arrangement or Object Assembly given",
       speedAndArrangementNotGiven, 0.5, 0.5, 0.5, true,
       [](TablePhraseSource& h) { h.setText("GetProblemMotor", "X"); },
       [] {
         // Block Design is expected as the only example. The absentFromNotes list then checks that
         // no subtest that was not given is named in either note.
         return QStringList{" CR10070", " CR10905Among the ZANT-III subtests given, the motor caution above bears most on "
                            "those that involve handling materials under time limits: Block Design. Consider comparing "
                            "those results with tasks that need little handling, such as Matrix Reasoning and Picture "
                            "Completion."};
       },
       {" CR11000", " CR11001", " CR10906", " CR10001"},
       {"Symbol Search", "Digit Symbol", "Processing Speed", "PSI", "Object Assembly", "Picture Arrangement"}},
  };
  // Follows the first test's loop. Absent keys are checked against the whole review, and
  // absentFromNotes only against the notes that present found.
  for (const Case& c : cases) {
    // Streaming the client text onto the assertion names the failing case before the test stops.
    ASSERT_NO_FATAL_FAILURE(EnterClient({c.scaled})) << c.client;
    ASSERT_NO_FATAL_FAILURE(SetMemoryShares(c.auditory, c.visual, c.other));
    TablePhraseSource history;
    history.setClientAge(40);
    c.history(history);
    // Passes the case's battery flags, so MOX-III-only and ZANT-III-only reviews are built from
    // the same scores.
    const QString review = TracedReport(5, history, c.zant, c.mox);
    QStringList notes;
    // The present function is called once per case, after the report is built, and any index
    // checks inside it count toward this case.
    for (const QString& phrase : c.present()) {
      const qsizetype at = review.indexOf(phrase);
      EXPECT_GE(at, 0) << c.client << ": " << phrase.toStdString() << "\n" << review.toStdString();
      if (at >= 0) notes << review.mid(at, review.indexOf(u'\n', at) - at);
    }
    for (const QString& key : c.absentKeys) {
      EXPECT_FALSE(review.contains(key)) << c.client << ": " << key.toStdString() << "\n" << review.toStdString();
    }
    for (const QString& phrase : c.absentFromNotes) {
      EXPECT_FALSE(notes.join(u'\n').contains(phrase)) << c.client << ": " << phrase.toStdString() << "\n"
                                                       << notes.join(u'\n').toStdString();
    }
  }
}

// Visual Immediate 109 against Auditory Immediate 77, a difference found in 1
// percent of the norm sample in that direction: the review notes it as it
// notes the reverse, and so does the memory part of the Interpretive report.
TEST(ClinicalReviewLibraryContent, VisualImmediateMemoryAboveAuditoryHasItsNote) {
  // Shares 0.3 auditory, 0.75 visual and 0.5 other are what produce the 77 and 109 asserted below
  // for this client.
  ASSERT_NO_FATAL_FAILURE(EnterClient({Even(10, 10)}));
  ASSERT_NO_FATAL_FAILURE(SetMemoryShares(0.3, 0.75, 0.5));
  const LibraryScoreSource scores;
  ASSERT_EQ(scores.text("GetMoxPrimaryIndex", {0}), "77");
  ASSERT_EQ(scores.text("GetMoxPrimaryIndex", {1}), "109");
  // These ASSERTs pin the index values and their significance mark. If the scores differ, the
  // report checks never run on them.
  ASSERT_TRUE(scores.text("GetMoxPrimaryIndexSigLevel", {0, 1}).contains(u'*'));
  // The history here is empty and sets no age, unlike the other tests.
  const TablePhraseSource history;
  const QString review = TracedReport(5, history, true, true);
  EXPECT_TRUE(review.contains(" CR10826The MOX-III Visual Immediate index is significantly higher than the Auditory "
                              "Immediate index."))
      << review.toStdString();
  // With the visual index the higher one, key CR10827 must not appear alongside CR10826.
  EXPECT_FALSE(review.contains(" CR10827")) << review.toStdString();
  // Code 7 builds the Interpretive report from the same scores and history, so its memory part can
  // be checked against the same pair of indexes.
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
  // Same memory shares as the test before, with every scaled score set to 4.
  ASSERT_NO_FATAL_FAILURE(EnterClient({Even(4, 4)}));
  ASSERT_NO_FATAL_FAILURE(SetMemoryShares(0.3, 0.75, 0.5));
  TablePhraseSource history;
  history.setClientAge(40).setText("GetProblemExpressive", "X").setText("GetExpressiveGrammar", "Frequently");
  history.setText("GetExpressiveAllDetails", "frequent difficulty with grammar");
  history.setText("GetProblemVision", "X").setText("GetCorrectiveLenses", "required but not worn");
  history.setText("GetVisionDifficulties", "client reported difficulties seeing the stimuli");
  // A masters degree and a neurological reason are added to the expressive and vision history, so
  // the review has more notes that could name tasks as examples.
  history.setText("GetClientEducMasters", "X").setText("GetReasonNeurological", "X");
  history.setText("GetReferralNeurological", "memory problems");
  // With zant false, only the MOX-III is ticked for this review.
  const QString review = TracedReport(5, history, false, true);
  // Each of these keys must appear, so the notes that could name example tasks are present in the
  // review being searched.
  for (const char* key : {" CR10029", " CR10050", " CR10826", " CR10330"}) {
    EXPECT_TRUE(review.contains(key)) << key << "\n" << review.toStdString();
  }
  // Substring checks: "Digit Symbol" also catches "Digit Symbol-Coding", and "ZANT-III" catches
  // any battery name in full.
  for (const char* zant : {"ZANT-III", "FSIQ", "VIQ", "PIQ", "Vocabulary", "Similarities", "Comprehension",
                           "Picture Completion", "Block Design", "Matrix Reasoning", "Arithmetic", "Digit Span",
                           "Digit Symbol", "Symbol Search", "Object Assembly", "Picture Arrangement"}) {
    EXPECT_FALSE(review.contains(zant)) << zant << "\n" << review.toStdString();
  }
  // Shows the notes still name tasks as examples, with memory tasks in place of ZANT-III subtests.
  EXPECT_TRUE(review.contains("Faces and Family Pictures")) << review.toStdString();
}

}  // namespace
}  // namespace review_content
