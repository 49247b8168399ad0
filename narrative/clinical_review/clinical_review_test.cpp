/*
 * Tests the Clinical Review writer from end to end through ClinicalReviewRun, whose scores,
 * phrases, selection and options are set before the output is read. Each test starts from a fresh
 * run and applies Change closures that set scoring-library text, phrase answers, the client's age,
 * the batteries or the options. It then reads the appended keys, the rule notes, token values or
 * the message boxes raised. Changes are composed with All, so one table row can describe a whole
 * client. Nearly every loop also checks that no message box was raised, so a rule that reaches a
 * failing getter fails the row even when its notes look right.
 */
#include "clinical_review.h"

#include <gtest/gtest.h>

#include <functional>

#include "clinical_review_test_client.h"
#include "plain_token_target.h"

namespace {

using Change = std::function<void(ClinicalReviewRun&)>;

// Each helper returns a closure instead of acting at once, so a table row can hold it and apply it
// to a run created later. The by-value capture copies the index and the text pointer. The pointer
// stays valid because every caller passes a string literal.
Change ZantComposite(int composite, const char* text) {
  return [=](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeIQIndex", {composite}, text); };
}
// Sets the library text of one ZANT-III scaled score. The tables pass "" to leave a subtest
// without a score, which is what the notes on unscored subtests (CR30020, CR30025, CR30030)
// respond to.
Change ZantScaled(int slot, const char* text) {
  return [=](ClinicalReviewRun& r) { r.scores.setText("GetZantScaledScore", {slot}, text); };
}
// Sets one MOX-III primary index. "" leaves the index missing, as in the row where Auditory
// Immediate is missing and only CR10828 remains beside a delayed difference.
Change MoxIndex(int index, const char* text) {
  return [=](ClinicalReviewRun& r) { r.scores.setText("GetMoxPrimaryIndex", {index}, text); };
}
// MOX-III scaled score by subtest. The tables compare these in pairs, for example Logical Memory
// II 14 against the unchanged Verbal Paired Associates II 10, which gives CR10835 and CR40010.
Change MoxScaled(int subtest, const char* text) {
  return [=](ClinicalReviewRun& r) { r.scores.setText("GetMoxPrimaryScaledScore", {subtest}, text); };
}
// The library's comparison of the ability with General Memory by a method ("PredMem", "SimpDiff").
Change GeneralMemoryAgainstAbility(const char* method, const char* difference, const char* significance) {
  // Getter names are built from the method, so "PredMem" reads GetMoxPrimaryIndexPredMemDiff and
  // GetMoxPrimaryIndexPredMemSigLevel, both at argument 6. In the cases a positive difference
  // means General Memory below the ability and a negative one means above it. A difference of 13
  // at ".01*" gives CR30035, while 11 at ".05" gives nothing.
  return [=](ClinicalReviewRun& r) {
    r.scores.setText(std::string("GetMoxPrimaryIndex") + method + "Diff", {6}, difference);
    r.scores.setText(std::string("GetMoxPrimaryIndex") + method + "SigLevel", {6}, significance);
  };
}
// The VIQ-PIQ difference found in fewer than 15 % of the norm sample: the FSIQ cannot be read as one score.
Change RareVerbalPerformanceDifference() {
  return [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffFrequency", {0, 1}, "4.5%"); };
}
// Answers go to the phrase source by getter name. The tables use "X" for a ticked box and the
// form's own wording, such as "Frequently" or "required but not worn", for ratings.
Change Answer(const char* getter, const char* answer) {
  return [=](ClinicalReviewRun& r) { r.phrases.setText(getter, answer); };
}
// Age(0) is how the tables give a client whose age was not computed. That selects the separate
// notes CR10301 and CR10306 instead of the age-bound CR10300 and CR10305.
Change Age(int years) {
  return [=](ClinicalReviewRun& r) { r.phrases.setClientAge(years); };
}
// The comma operator sets both battery flags in one statement. Batteries(false, true) is the
// MOX-III-only review that many rows use to show that a ZANT-III rule stays silent.
Change Batteries(bool zant, bool mox) {
  return [=](ClinicalReviewRun& r) { r.selection.zant = zant, r.selection.mox = mox; };
}
// The initializer_list is copied into a vector because its backing array lives only until the end
// of the full expression, while the closure is stored in a table and run later. Changes run in the
// given order, so a later one can overwrite an earlier one. The row that lowers the VIQ to 109
// after allAboveAverage depends on that order.
Change All(std::initializer_list<Change> changes) {
  return [list = std::vector<Change>(changes)](ClinicalReviewRun& r) {
    for (const Change& change : list) change(r);
  };
}

// A run with nothing changed shows what every review holds: the heading CR0035 and a battery line
// chosen by the selection (CR0030 for ZANT-III only, CR0031 for both, CR0032 for MOX-III only).
// Then comes a blank line, appended as two "\n" entries, and the closing note CR0040 that nothing
// was flagged.
TEST(ClinicalReview, TheAverageClientGetsTheHeadingOfTheBatteriesAndTheNoteThatNothingWasFlagged) {
  struct Case {
    bool zant, mox;
    QStringList appended;
    const char* age;
    bool observed = true;
  };
  // With neither battery only the heading is appended and @AGE is empty. The age is a month later
  // in the MOX-III-only rows, so it is checked per selection. The unobserved rows replace CR0040
  // with CR0043, because CR10001 is a note the rules mark as no finding, so the review still says
  // the other checks found nothing.
  const Case cases[] = {
      {true, false, {"CR0035", "CR0030", "\n", "\n", "CR0040"}, "40 years, 2 months"},
      {true, true, {"CR0035", "CR0031", "\n", "\n", "CR0040"}, "40 years, 2 months"},
      {false, true, {"CR0035", "CR0032", "\n", "\n", "CR0040"}, "40 years, 3 months"},
      {false, false, {"CR0035"}, ""},
      // No observation of the session: said so, and the other checks found nothing.
      {true, true, {"CR0035", "CR0031", "\n", "\n", "CR10001", "\n", "\n", "CR0043"}, "40 years, 2 months", false},
      {false, true, {"CR0035", "CR0032", "\n", "\n", "CR10001", "\n", "\n", "CR0043"}, "40 years, 3 months", false},
  };
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    // An empty TablePhraseSource replaces the run's default phrases. The expectations show that
    // the defaults record an observation of the session and the empty table does not.
    if (!c.observed) run.phrases = TablePhraseSource();
    run.selection.zant = c.zant, run.selection.mox = c.mox;
    // write() produces the whole review. appended() keeps every entry in order, separators
    // included, which is why the blank lines are part of the expected lists.
    run.write();
    EXPECT_EQ(run.appended(), c.appended) << c.zant << c.mox;
    EXPECT_EQ(run.valueOf("@AGE"), c.age) << c.zant << c.mox;
    // A plain client must raise no prompt. On failure the texts of any message boxes are printed,
    // which names the getter that failed.
    EXPECT_TRUE(run.prompter.asked().empty()) << run.prompter.texts().join('\n').toStdString();
  }
}

// A problem area ticked or an orientation rated is an observation of the
// session: the review does not say that none was recorded.
TEST(ClinicalReview, AProblemTickedOrAnOrientationRatedIsAnObservationOfTheSession) {
  // Each of these answers alone makes the session count as observed: a problem ticked, an
  // orientation row rated No, or any answer about hearing aids.
  for (const Change& change : {Answer("GetProblemMotor", "X"), Answer("GetOrientationPlace", "No"),
                               Answer("GetHearingAids", "not required")}) {
    ClinicalReviewRun run;
    run.phrases = TablePhraseSource();
    change(run);
    // Only the absence of CR10001 is checked, since other rules may add notes for these answers.
    EXPECT_FALSE(run.notes().contains("CR10001")) << run.notes().join(' ').toStdString();
  }
  // The control case: the empty table alone gives exactly CR10001. It also shows that notes()
  // omits the heading, battery line and closing note that appended() includes, and that it is read
  // without calling write() first.
  ClinicalReviewRun unobserved;
  unobserved.phrases = TablePhraseSource();
  EXPECT_EQ(unobserved.notes(), QStringList({"CR10001"}));
}

TEST(ClinicalReview, EachNoteFollowsABlankLineButTheTwoThatCommentOnTheNoteBefore) {
  // Several rules hold at once here, so the separators between them can be checked. CR40300 comes
  // straight after CR11003 with no blank line between, as one of the two notes that comment on the
  // note before them.
  ClinicalReviewRun run;
  All({Answer("GetProblemAffect", "X"), Answer("GetAffectEffort", "Mild"), Answer("GetReasonSchool", "X"),
       Answer("GetReferralSchool", "reading"), Answer("GetNotEmployedReason", "student"),
       Answer("GetClientEducMasters", "X"), Age(40), ZantComposite(zant::FSIQ, "115"), ZantComposite(zant::VIQ, "118"),
       MoxIndex(mox::GM, "78")})(run);
  run.options.zantAbilityIndex = 3;  // no ability score against memory
  run.write();
  // General Memory 78 is also more than 10 points below Working Memory 100 (CR10740).
  EXPECT_EQ(run.appended(), QStringList({"CR0035", "CR0031", "\n", "\n", "CR10038", "\n", "\n", "CR10740", "\n", "\n",
                                         "CR11003", "CR40300"}));

  // What the immediate pair shows follows the note on the delayed pair.
  ClinicalReviewRun delayed;
  // Auditory Delayed 114 against the unchanged Visual Delayed gives CR10828, and CR10833 follows
  // it on the next line. mid(2) drops the heading and the battery line so only this part is
  // compared.
  MoxIndex(mox::AD, "114")(delayed);
  delayed.write();
  EXPECT_EQ(delayed.appended().mid(2), QStringList({"\n", "\n", "CR10828", "CR10833"}));
}

// Each row checks one key, so the same change recurs with different keys to pin down both the note
// that must appear and the one that must not. Orientation is traced at both ends: raw score 9 with
// a row unknown gives CR30055 and 10 does not, while 11 with a row rated No gives CR30060 and 10
// does not. A missing orientation score gives neither.
TEST(ClinicalReview, AppendsANoteExactlyWhenItsRuleHolds) {
  // what labels the failure message, change builds the client, key is the one note examined and
  // appended says whether it must be among the notes.
  struct Case {
    const char* what;
    Change change;
    const char* key;
    // False rows are the other side of each boundary. Dementia at 49 gives CR10300 and at 51 gives
    // CR10315, while at 50 neither appears. A doctorate at 17 gives CR10305 and at 18 does not.
    bool appended;
  };
  // Working Memory comparison: 10 points apart is enough (WMI 90 against 100 gives CR10701) and 9
  // is not (WMI 91). CR10700 appears when the ZANT-III index is higher and CR10701 when the
  // MOX-III one is. Neither appears without the ZANT-III or with its index missing. Against
  // General Memory, 10 points fail the 10.2 limit and 11 pass it, and the same holds against
  // Immediate Memory with 10.3. Both hold in a MOX-III-only review.
  const Case cases[] = {
      // ZANT-III Working Memory against MOX-III Working Memory: 10 points or more.
      {"WMI 91, WM 100", ZantComposite(zant::WMI, "91"), "CR10700", false},
      {"WMI 90, WM 100", ZantComposite(zant::WMI, "90"), "CR10700", false},
      {"WMI 95, WM 84", All({ZantComposite(zant::WMI, "95"), MoxIndex(mox::WM, "84")}), "CR10700", true},
      {"WMI 95, WM 86", All({ZantComposite(zant::WMI, "95"), MoxIndex(mox::WM, "86")}), "CR10700", false},
      {"WMI 89, WM 100, MOX-III only", All({ZantComposite(zant::WMI, "89"), Batteries(false, true)}), "CR10700", false},
      {"WMI 90, WM 100: the MOX-III index higher", ZantComposite(zant::WMI, "90"), "CR10701", true},
      {"WMI 110, WM 100: the ZANT-III index higher", ZantComposite(zant::WMI, "110"), "CR10700", true},
      {"WMI 110, WM 100", ZantComposite(zant::WMI, "110"), "CR10701", false},
      {"WMI missing, WM 80", All({ZantComposite(zant::WMI, ""), MoxIndex(mox::WM, "80")}), "CR10700", false},
      // MOX-III Working Memory against General and Immediate Memory: more than 10.2 and 10.3.
      {"WM 90, GM 100", MoxIndex(mox::WM, "90"), "CR10735", false},
      {"WM 90, GM 101", All({MoxIndex(mox::WM, "90"), MoxIndex(mox::GM, "101")}), "CR10735", true},
      {"WM 110, GM 100", MoxIndex(mox::WM, "110"), "CR10740", false},
      {"WM 111, GM 100", MoxIndex(mox::WM, "111"), "CR10740", true},
      {"WM 111, GM 100, MOX-III only", All({MoxIndex(mox::WM, "111"), Batteries(false, true)}), "CR10740", true},
      {"WM 89, GM missing", All({MoxIndex(mox::WM, "89"), MoxIndex(mox::GM, "")}), "CR10735", false},
      {"WM 90, IMM 100", MoxIndex(mox::WM, "90"), "CR10736", false},
      {"WM 89, IMM 100", MoxIndex(mox::WM, "89"), "CR10736", true},
      {"WM 110, IMM 100", MoxIndex(mox::WM, "110"), "CR10741", false},
      {"WM 111, IMM 100, MOX-III only", All({MoxIndex(mox::WM, "111"), Batteries(false, true)}), "CR10741", true},
      // Information and Orientation against the orientation ratings.
      {"orientation 9, a row unknown",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetMoxSupplementalRawScore", {0}, "9"); },
            Answer("GetOrientationUnknownItems", "time")}),
       "CR30055", true},
      {"orientation 10, a row unknown",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetMoxSupplementalRawScore", {0}, "10"); },
            Answer("GetOrientationUnknownItems", "time")}),
       "CR30055", false},
      {"orientation missing, a row unknown",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetMoxSupplementalRawScore", {0}, ""); },
            Answer("GetOrientationUnknownItems", "time")}),
       "CR30055", false},
      {"orientation 10, a row No",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetMoxSupplementalRawScore", {0}, "10"); },
            Answer("GetOrientationNoItems", "place")}),
       "CR30060", false},
      {"orientation 11, a row No",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetMoxSupplementalRawScore", {0}, "11"); },
            Answer("GetOrientationNoItems", "place")}),
       "CR30060", true},
      // Ages, with the history that the age rules read.
      {"49, dementia", All({Age(49), Answer("GetNeuroItemDementia", "X")}), "CR10300", true},
      {"49, dementia", All({Age(49), Answer("GetNeuroItemDementia", "X")}), "CR10301", false},
      {"50, dementia", All({Age(50), Answer("GetNeuroItemDementia", "X")}), "CR10300", false},
      {"no age computed, dementia", All({Age(0), Answer("GetNeuroItemDementia", "X")}), "CR10301", true},
      {"no age computed, dementia", All({Age(0), Answer("GetNeuroItemDementia", "X")}), "CR10300", false},
      {"50, dementia", All({Age(50), Answer("GetNeuroItemDementia", "X")}), "CR10315", false},
      {"51, dementia", All({Age(51), Answer("GetNeuroItemDementia", "X")}), "CR10315", true},
      {"50, a student referred for school",
       All({Age(50), Answer("GetNotEmployedReason", "student"), Answer("GetReasonSchool", "X")}), "CR10310", false},
      {"51, a student referred for school",
       All({Age(51), Answer("GetNotEmployedReason", "student"), Answer("GetReasonSchool", "X")}), "CR10310", true},
      {"50, dementia, a degree",
       All({Age(50), Answer("GetNeuroItemDementia", "X"), Answer("GetClientEducUniversity4Yr", "X")}), "CR10320",
       false},
      {"51, dementia, a degree",
       All({Age(51), Answer("GetNeuroItemDementia", "X"), Answer("GetClientEducUniversity4Yr", "X")}), "CR10320",
       true},
      {"50, dementia, 8th to 11th grade",
       All({Age(50), Answer("GetNeuroItemDementia", "X"), Answer("GetClientEduc8thTo11th", "X")}), "CR10325", false},
      {"51, dementia, 8th to 11th grade",
       All({Age(51), Answer("GetNeuroItemDementia", "X"), Answer("GetClientEduc8thTo11th", "X")}), "CR10325", true},
      {"17, a doctorate", All({Age(17), Answer("GetClientEducDoctoral", "X")}), "CR10305", true},
      {"17, a doctorate", All({Age(17), Answer("GetClientEducDoctoral", "X")}), "CR10306", false},
      {"18, a doctorate", All({Age(18), Answer("GetClientEducDoctoral", "X")}), "CR10305", false},
      {"no age computed, a doctorate", All({Age(0), Answer("GetClientEducDoctoral", "X")}), "CR10306", true},
      {"no age computed, a doctorate", All({Age(0), Answer("GetClientEducDoctoral", "X")}), "CR10305", false},
      // Behaviour: the ratings decide which of a pair of notes applies.
      {"expressive ticked, every rating No",
       All({Answer("GetProblemExpressive", "X"), Answer("GetExpressiveWordFinding", "No"),
            Answer("GetExpressiveGrammar", "No"), Answer("GetExpressiveSyntax", "No"),
            Answer("GetExpressivePronunciation", "No"), Answer("GetExpressiveFluency", "No"),
            Answer("GetExpressiveUsage", "No"), Answer("GetExpressiveLogic", "No")}),
       "CR10025", true},
      {"expressive ticked, a rating No",
       All({Answer("GetProblemExpressive", "X"), Answer("GetExpressiveWordFinding", "No")}), "CR10028", false},
      {"expressive ticked, one rating Frequently",
       All({Answer("GetProblemExpressive", "X"), Answer("GetExpressiveLogic", "Frequently")}), "CR10028", true},
      {"speech ticked, every row unknown", Answer("GetProblemSpeech", "X"), "CR10024", true},
      {"speech ticked, every row unknown", Answer("GetProblemSpeech", "X"), "CR10023", false},
      {"speech ticked, every row unknown", Answer("GetProblemSpeech", "X"), "CR10020", false},
      {"speech ticked, rate very slow",
       All({Answer("GetProblemSpeech", "X"), Answer("GetSpeechKnown", "X"), Answer("GetSpeechRate", "very slow")}),
       "CR10023", true},
      {"speech ticked, rate very slow",
       All({Answer("GetProblemSpeech", "X"), Answer("GetSpeechKnown", "X"), Answer("GetSpeechRate", "very slow")}),
       "CR10024", false},
      {"speech ticked, rated normal",
       All({Answer("GetProblemSpeech", "X"), Answer("GetSpeechKnown", "X"),
            Answer("GetSpeechRate", "within normal limits"), Answer("GetSpeechVolume", "within normal limits"),
            Answer("GetSpeechRhythm", "within normal limits"), Answer("GetSpeechAmount", "within normal limits"),
            Answer("GetSpeechAccent", "easily understood")}),
       "CR10020", true},
      {"orientation to time variable", Answer("GetOrientationTime", "Variable"), "CR10000", true},
      {"hearing aids not worn, client reported difficulty",
       All({Answer("GetProblemHearing", "X"), Answer("GetHearingAids", "required but not worn"),
            Answer("GetHearingDifficulties", "client reported difficulties hearing the examiner")}),
       "CR10060", true},
      {"school referral, not a student", Answer("GetReasonSchool", "X"), "CR10216", true},
      {"school referral, no work history taken",
       All({Answer("GetReasonSchool", "X"),
            [](ClinicalReviewRun& r) { r.phrases.setHistoryTaken(HistoryPart::Work, false); }}),
       "CR10216", false},
      {"language referral, nothing marked in the session", Answer("GetReasonLanguage", "X"), "CR10220", true},
      {"language referral, English proficiency marked in the session",
       All({Answer("GetReasonLanguage", "X"), Answer("GetProblemEnglish", "X")}), "CR10220", false},
      {"language referral, only hearing marked in the session",
       All({Answer("GetReasonLanguage", "X"), Answer("GetProblemHearing", "X")}), "CR10220", true},
      {"language referral, no session record taken",
       All({Answer("GetReasonLanguage", "X"),
            [](ClinicalReviewRun& r) { r.phrases.setHistoryTaken(HistoryPart::Behavior, false); }}),
       "CR10220", false},
      // Language and schooling, never the ethnic label.
      {"dominant language Spanish", Answer("GetDominantLanguage", "Spanish"), "CR10242", true},
      {"dominant language typed as English", Answer("GetDominantLanguage", " english "), "CR10242", false},
      {"educated outside the country", Answer("GetClientEducOutsideCountry", "X"), "CR10242", true},
      // English noted during testing is not history: it has its own note.
      {"English a difficulty during testing",
       [](ClinicalReviewRun& r) { r.phrases.setTruth("HasEnglishDifficulty", true); }, "CR10242", false},
      {"English rated poor during testing",
       [](ClinicalReviewRun& r) { r.phrases.setTruth("HasEnglishDifficulty", true); }, "CR10045", true},
      {"recorded as Hispanic, nothing said of language", Answer("GetEthnicity", "Hispanic"), "CR10242", false},
      // A pair of scores with only one of them.
      {"Family Pictures I 16, Faces I missing", All({MoxScaled(mox::FamPic1, "16"), MoxScaled(mox::Faces1, "")}),
       "CR40025", false},
      {"Family Pictures I 16, Faces I 10", MoxScaled(mox::FamPic1, "16"), "CR40025", true},
      {"Faces II 16, Family Pictures II missing", All({MoxScaled(mox::Faces2, "16"), MoxScaled(mox::FamPic2, "")}),
       "CR40020", false},
      {"Faces II 16, Family Pictures II 10", MoxScaled(mox::Faces2, "16"), "CR40030", true},
      {"Auditory Immediate 130, Visual Immediate missing",
       All({MoxIndex(mox::AI, "130"), MoxIndex(mox::VI, "")}), "CR10827", false},
      {"Auditory Immediate 113, Visual Immediate 100", MoxIndex(mox::AI, "113"), "CR10827", true},
      {"Auditory Immediate 112, Visual Immediate 100", MoxIndex(mox::AI, "112"), "CR10827", false},
      {"Visual Immediate 113, Auditory Immediate 100", MoxIndex(mox::VI, "113"), "CR10827", false},
      {"Logical Memory II 14, Verbal Paired Associates II 10", MoxScaled(mox::LM2, "14"), "CR10835", true},
      {"Logical Memory II 14, Verbal Paired Associates II 10", MoxScaled(mox::LM2, "14"), "CR40010", true},
      {"Logical Memory II 14, Verbal Paired Associates II 10", MoxScaled(mox::LM2, "14"), "CR40005", false},
      // The ability against General Memory as the library compares them by the options' method and level.
      {"GM 13 below its prediction, significant at .01", GeneralMemoryAgainstAbility("PredMem", "13", ".01*"),
       "CR30035", true},
      {"GM 11 below its prediction, significant at .05 only", GeneralMemoryAgainstAbility("PredMem", "11", ".05"),
       "CR30035", false},
      {"GM 13 above its prediction", GeneralMemoryAgainstAbility("PredMem", "-13", ".01*"), "CR30037", true},
      {"GM 13 below its prediction, the FSIQ read as one score", GeneralMemoryAgainstAbility("PredMem", "13", ".01*"),
       "CR30036", false},
      // An FSIQ the Interpretive report gives without interpreting it (here the
      // VIQ-PIQ difference is rare): its own notes, which draw no conclusion.
      {"GM 13 below the prediction from an FSIQ not interpreted",
       All({GeneralMemoryAgainstAbility("PredMem", "13", ".01*"), RareVerbalPerformanceDifference()}), "CR30036",
       true},
      {"GM 13 below the prediction from an FSIQ not interpreted, the usual note",
       All({GeneralMemoryAgainstAbility("PredMem", "13", ".01*"), RareVerbalPerformanceDifference()}), "CR30035",
       false},
      {"GM 13 above the prediction from an FSIQ not interpreted",
       All({GeneralMemoryAgainstAbility("PredMem", "-13", ".01*"), RareVerbalPerformanceDifference()}), "CR30038",
       true},
      {"GM 13 above the prediction from an FSIQ not interpreted, the usual note",
       All({GeneralMemoryAgainstAbility("PredMem", "-13", ".01*"), RareVerbalPerformanceDifference()}), "CR30037",
       false},
      {"GM 13 below the prediction from the VIQ, the FSIQ not interpreted",
       All({GeneralMemoryAgainstAbility("PredMem", "13", ".01*"), RareVerbalPerformanceDifference(),
            [](ClinicalReviewRun& r) { r.options.zantAbilityIndex = 0; }}),
       "CR30035", true},
      {"GM 13 below its prediction, ability none",
       All({GeneralMemoryAgainstAbility("PredMem", "13", ".01*"),
            [](ClinicalReviewRun& r) { r.options.zantAbilityIndex = 3; }}),
       "CR30035", false},
      {"simple method: GM 15 above the FSIQ, the prediction's difference not significant",
       All({GeneralMemoryAgainstAbility("SimpDiff", "-15", ".01*"),
            [](ClinicalReviewRun& r) { r.options.memoryMethod = true; }}),
       "CR30037", true},
      {"predicted method: the simple difference is not read",
       GeneralMemoryAgainstAbility("SimpDiff", "-15", ".01*"), "CR30037", false},
      // ZANT-III marks of significance.
      {"VIQ-PIQ significant, both readable",
       [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffSignificanceLevel", {0, 1}, ".05*"); },
       "CR10815", true},
      {"VIQ-PIQ at the other level",
       [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffSignificanceLevel", {0, 1}, ".15"); },
       "CR10815", false},
      {"VIQ-PIQ at .05 without the mark, the .15 level chosen",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffSignificanceLevel", {0, 1}, ".05"); },
            [](ClinicalReviewRun& r) { r.options.zantCompositeDiff = 1; }}),
       "CR10815", true},
      {"VIQ-PIQ not significant, the .15 level chosen",
       All({[](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffSignificanceLevel", {0, 1}, "ns"); },
            [](ClinicalReviewRun& r) { r.options.zantCompositeDiff = 1; }}),
       "CR10815", false},
      {"Symbol Search marked", [](ClinicalReviewRun& r) { r.scores.setText("GetZantSigDiffLevel", {15}, ".05*"); },
       "CR10915", true},
      {"Letter-Number Sequencing marked",
       [](ClinicalReviewRun& r) { r.scores.setText("GetZantSigDiffLevel", {16}, ".15*"); }, "CR10820", true},
      {"PSI 115 above POI 100, marked",
       All({ZantComposite(zant::PSI, "115"),
            [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffSignificanceLevel", {6, 4}, ".05*"); }}),
       "CR11030", true},
      {"PSI 115 above POI 100, marked the other way round",
       All({ZantComposite(zant::PSI, "115"),
            [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffSignificanceLevel", {4, 6}, ".05*"); }}),
       "CR11030", false},
      // Missing ZANT-III scores, and the ZANT-III rules without the ZANT-III.
      {"Digit Symbol-Coding missing", ZantScaled(zant::DigitSymbolCoding, ""), "CR30030", true},
      {"PIQ missing", ZantComposite(zant::PIQ, ""), "CR30001", true},
      {"PIQ missing, MOX-III only", All({ZantComposite(zant::PIQ, ""), Batteries(false, true)}), "CR30001", false},
      {"Block Design missing, MOX-III only", All({ZantScaled(zant::BlockDesign, ""), Batteries(false, true)}),
       "CR30020", false},
      {"FSIQ 75 with a master's degree",
       All({ZantComposite(zant::FSIQ, "75"), Answer("GetClientEducMasters", "X")}), "CR40200", true},
  };
  // A fresh run per case keeps one row's answers and options from reaching the next.
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    // The change runs before notes() is read, so every setting is in place when the rules are
    // tested.
    c.change(run);
    const QStringList notes = run.notes();
    // The printed message lists all notes found, which shows whether a neighbouring rule took the
    // case instead of the one expected.
    EXPECT_EQ(notes.contains(c.key), c.appended) << c.what << " " << c.key << ": " << notes.join(' ').toStdString();
    // No row may raise a message box, including rows that leave scores empty or set "ns" or "-13"
    // as library text.
    EXPECT_TRUE(run.prompter.asked().empty()) << c.what << ": " << run.prompter.texts().join('\n').toStdString();
  }
}

// Index scores POI 100, PSI 100, VCI 100 and WMI 85: WMI alone stands apart
// at the bottom exactly when 15 exceeds the VCI-WMI critical value.
TEST(ClinicalReview, TheLowestIndexStandsApartByTheCriticalValueOfItsNeighbour) {
  // WMI 85 lies 15 below VCI 100. With the critical value 14.99 the difference exceeds it and
  // CR10725 is the only note. With 15.00 it does not, so the rule needs a strict excess. The run
  // has the MOX-III deselected.
  for (auto [critical, appended] : {std::pair{"14.99", true}, {"15.00", false}}) {
    ClinicalReviewRun run;
    run.selection.mox = false;
    run.scores.setText("GetZantCompositeIQIndex", {zant::WMI}, "85");
    run.scores.setText("GetZantCompositeDiffSignificance", {zant::VCI, zant::WMI}, critical);
    // The expected list is exact, so the lowest-index note must come alone and no other ZANT-III
    // rule may react to WMI 85.
    EXPECT_EQ(run.notes(), appended ? QStringList({"CR10725"}) : QStringList()) << critical;
  }
}

// The Working Memory and Processing Speed notes read the codes of the subtest
// checks: 0 all apart (or the scores missing), 1 none apart, 2 mixed.
TEST(ClinicalReview, SubtestCheckCodesChooseTheWorkingMemoryAndSpeedNotes) {
  // notes holds the full expected list, in order, for each change.
  struct Case {
    const char* what;
    Change change;
    QStringList notes;
  };
  // The motor rows show which handling notes go with which missing subtests. CR10905 gives way to
  // CR10906 when Matrix Reasoning and Picture Completion are missing, and it drops out when Block
  // Design, Object Assembly and Picture Arrangement are all missing. With both speed subtests and
  // Object Assembly missing, CR11018 takes the place of CR11000.
  const Case cases[] = {
      // Arithmetic 7 with Digit Span and Letter-Number Sequencing 10: none
      // apart at .05, so no order is read into them.
      {"Arithmetic lowest, code 1", ZantScaled(zant::Arithmetic, "7"), {}},
      {"Arithmetic highest, code 1", ZantScaled(zant::Arithmetic, "13"), {}},
      // 6, 9, 10 and 14, 11, 10: Arithmetic alone apart from the mean (code 2).
      {"Arithmetic lowest, code 2",
       All({ZantScaled(zant::Arithmetic, "6"), ZantScaled(zant::DigitSpan, "9")}), {"CR10731"}},
      {"Arithmetic highest, code 2",
       All({ZantScaled(zant::Arithmetic, "14"), ZantScaled(zant::DigitSpan, "11")}), {"CR10732"}},
      // 18, 2, 14: all three apart (code 0), so the order is not described
      // and the VIQ cannot be read as one score either.
      {"all three apart, code 0",
       All({ZantScaled(zant::Arithmetic, "18"), ZantScaled(zant::DigitSpan, "2"),
            ZantScaled(zant::LetterNumberSequencing, "14")}),
       {"CR10705", "CR10716"}},
      // Without Arithmetic and Digit Span there is no index to describe.
      {"Arithmetic and Digit Span missing, code 0",
       All({ZantScaled(zant::Arithmetic, ""), ZantScaled(zant::DigitSpan, ""), ZantComposite(zant::WMI, "")}),
       {"CR10718", "CR30005", "CR30025"}},
      {"motor problem, no Block Design, Object Assembly or Picture Arrangement",
       All({Answer("GetProblemMotor", "X"), ZantScaled(zant::BlockDesign, ""), ZantScaled(zant::ObjectAssembly, ""),
            ZantScaled(zant::PictureArrangement, "")}),
       {"CR10070", "CR10921", "CR11000", "CR11015", "CR30020"}},
      {"motor problem, no Matrix Reasoning or Picture Completion",
       All({Answer("GetProblemMotor", "X"), ZantScaled(zant::MatrixReasoning, ""),
            ZantScaled(zant::PictureCompletion, "")}),
       {"CR10070", "CR10906", "CR10921", "CR11000", "CR11015", "CR30020"}},
      {"motor problem, speed subtests code 1", Answer("GetProblemMotor", "X"), {"CR10070", "CR10905", "CR11000"}},
      {"motor problem, both speed subtests missing with no Object Assembly, code 0",
       All({Answer("GetProblemMotor", "X"), ZantScaled(zant::DigitSymbolCoding, ""),
            ZantScaled(zant::SymbolSearch, ""), ZantScaled(zant::ObjectAssembly, "")}),
       {"CR10070", "CR10905", "CR11018", "CR30030"}},
      // 16 and 4: both speed subtests apart from their mean.
      {"both speed subtests apart, code 0",
       All({ZantScaled(zant::DigitSymbolCoding, "16"), ZantScaled(zant::SymbolSearch, "4")}), {"CR11016", "CR11025"}},
      {"motor problem, one speed subtest missing, code 2",
       All({Answer("GetProblemMotor", "X"), ZantScaled(zant::SymbolSearch, "")}),
       {"CR10070", "CR10905", "CR11001", "CR30030"}},
  };
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    c.change(run);
    // The whole list must match, so a rule that adds an unexpected note or changes the order fails
    // the row.
    EXPECT_EQ(run.notes(), c.notes) << c.what;
  }
}

// Notes that would say the same thing name what the rule knows (the higher
// score, the failing check, the missing scale) and a later note that comments
// on an earlier one follows it, so that it can refer back.
TEST(ClinicalReview, NotesThatApplyTogetherEachSayTheirOwnPart) {
  struct Case {
    const char* what;
    Change change;
    QStringList notes;
  };
  // Sets to 120 every composite numbered from zant::VIQ to zant::PSI and MOX-III indexes 0 to 7.
  // With it the doctorate row loses CR10330, and lowering only the VIQ to 109 brings the note
  // back.
  const Change allAboveAverage = [](ClinicalReviewRun& r) {
    for (int composite = zant::VIQ; composite <= zant::PSI; ++composite) {
      r.scores.setText("GetZantCompositeIQIndex", {composite}, "120");
    }
    for (int index = 0; index < 8; ++index) r.scores.setText("GetMoxPrimaryIndex", {index}, "120");
  };
  // A rating of Frequently with its item listed. With the box ticked it gives CR10028, unticked
  // CR10805, and in a MOX-III-only review CR10029.
  const Change expressiveRated = All({Answer("GetExpressiveGrammar", "Frequently"),
                                      Answer("GetExpressiveFreqItems", "grammar")});
  // An Occasionally rating with its item listed. Ticked it gives CR10032 and unticked CR10810.
  const Change receptiveRated = All({Answer("GetReceptiveRemind", "Occasionally"),
                                     Answer("GetReceptiveOccasItems", "reminders while completing test items")});
  // The three subtests have a mean of 11. The row expects CR10715 and CR10825 together.
  const Change verbalComprehensionApart = All({ZantScaled(zant::Vocabulary, "16"), ZantScaled(zant::Information, "13"),
                                               ZantScaled(zant::Similarities, "4")});
  // At 40 with the unchanged scores of 100, this client gives CR10330 alone.
  const Change neurologicalReferralWithDoctorate =
      All({Answer("GetReasonNeurological", "X"), Answer("GetReferralNeurological", "memory"),
           Answer("GetClientEducDoctoral", "X"), Age(40)});
  const Case cases[] = {
      // Motor: the general caution first, the rest refer back to it.
      {"marked difficulty using the hands",
       All({Answer("GetProblemMotor", "X"), Answer("GetMotorHands", "Significant")}),
       {"CR10070", "CR10075", "CR10905", "CR11000"}},
      {"marked difficulty using the hands, MOX-III only",
       All({Answer("GetProblemMotor", "X"), Answer("GetMotorHands", "Significant"), Batteries(false, true)}),
       {"CR10070", "CR10075"}},
      // Effort and tiredness after the note that lists the rated areas.
      {"marked tiredness",
       All({Answer("GetProblemAffect", "X"), Answer("GetAffectTiredness", "Significant")}), {"CR10040", "CR11005"}},
      {"marked agitation, mild effort",
       All({Answer("GetProblemAffect", "X"), Answer("GetAffectAgitation", "Significant"),
            Answer("GetAffectEffort", "Mild")}),
       {"CR10038", "CR10040", "CR11003"}},
      // Subtest pairs: each pair names its higher score; the meaning is said once.
      {"Logical Memory higher in both pairs", All({MoxScaled(mox::LM1, "15"), MoxScaled(mox::LM2, "15")}),
       {"CR10830", "CR10835", "CR40010"}},
      {"Verbal Paired Associates I higher only", MoxScaled(mox::VPA1, "15"), {"CR10831", "CR40005"}},
      {"Logical Memory I higher, Verbal Paired Associates II higher",
       All({MoxScaled(mox::LM1, "15"), MoxScaled(mox::VPA2, "15")}), {"CR10830", "CR10836", "CR40000"}},
      {"Family Pictures higher in both pairs", All({MoxScaled(mox::FamPic1, "15"), MoxScaled(mox::FamPic2, "15")}),
       {"CR10936", "CR10941", "CR40025"}},
      {"Faces I higher, Family Pictures II higher", All({MoxScaled(mox::Faces1, "15"), MoxScaled(mox::FamPic2, "15")}),
       {"CR10935", "CR10941", "CR40020"}},
      {"differences of 3, below the critical value 3.5", All({MoxScaled(mox::LM1, "13"), MoxScaled(mox::FamPic2, "13")}), {}},
      // The delayed indexes: the direction named, then what the immediate pair shows.
      {"Auditory Delayed higher", MoxIndex(mox::AD, "114"), {"CR10828", "CR10833"}},
      {"Visual Delayed higher", MoxIndex(mox::VD, "114"), {"CR10829", "CR10833"}},
      {"delayed indexes 13 apart", MoxIndex(mox::VD, "113"), {}},
      // The VIQ and the PIQ: the check that fails, and the scale that is missing.
      {"VCI-WMI difference rare",
       [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffFrequency", {zant::VCI, zant::WMI}, "9.5%"); },
       {"CR10717"}},
      {"POI-PSI difference rare",
       [](ClinicalReviewRun& r) { r.scores.setText("GetZantCompositeDiffFrequency", {zant::POI, zant::PSI}, "9.5%"); },
       {"CR11017"}},
      {"VIQ missing", ZantComposite(zant::VIQ, ""), {"CR30000"}},
      {"VIQ and PIQ missing", All({ZantComposite(zant::VIQ, ""), ZantComposite(zant::PIQ, "")}), {"CR30002"}},
      // A degree against the results: only where some result is Average or lower.
      {"doctorate, neurological referral, every score 100", neurologicalReferralWithDoctorate, {"CR10330"}},
      {"doctorate, neurological referral, every score 120", All({neurologicalReferralWithDoctorate, allAboveAverage}),
       {}},
      {"doctorate, neurological referral, every score 120 but the VIQ 109",
       All({neurologicalReferralWithDoctorate, allAboveAverage, ZantComposite(zant::VIQ, "109")}), {"CR10330"}},
      // A difficulty rated and ticked is one note; a review of the MOX-III alone gives its own examples.
      {"expressive ticked and rated", All({Answer("GetProblemExpressive", "X"), expressiveRated}), {"CR10028"}},
      {"expressive rated, not ticked", expressiveRated, {"CR10805"}},
      {"expressive ticked and rated, MOX-III only",
       All({Answer("GetProblemExpressive", "X"), expressiveRated, Batteries(false, true)}), {"CR10029"}},
      // Without Vocabulary, Similarities and Comprehension no ZANT-III subtest is named as an example.
      {"expressive ticked and rated, no subtest scored on spoken answers",
       All({Answer("GetProblemExpressive", "X"), expressiveRated, ZantScaled(zant::Vocabulary, ""),
            ZantScaled(zant::Similarities, ""), ZantScaled(zant::Comprehension, "")}),
       {"CR10029", "CR10715", "CR10823", "CR30005"}},
      {"receptive ticked and rated", All({Answer("GetProblemReceptive", "X"), receptiveRated}), {"CR10032"}},
      {"receptive rated, not ticked", receptiveRated, {"CR10810"}},
      {"FSIQ 75 with a master's degree, MOX-III only",
       All({ZantComposite(zant::FSIQ, "75"), Answer("GetClientEducMasters", "X"), Age(40), Batteries(false, true)}),
       {}},
      // Why the VCI cannot be read as one score: 16, 13 and 4 each lie apart
      // from their mean of 11 (the VIQ then cannot be read as one score either).
      {"the three VCI subtests apart", verbalComprehensionApart, {"CR10715", "CR10825"}},
      {"no Information", ZantScaled(zant::Information, ""), {"CR10715", "CR10823", "CR30005"}},
      // Visual above auditory immediate memory as the reverse; beside a
      // delayed difference, what the immediate pair shows.
      {"Visual Immediate 113, Auditory Immediate 100", MoxIndex(mox::VI, "113"), {"CR10826"}},
      {"Visual Immediate 112, Auditory Immediate 100", MoxIndex(mox::VI, "112"), {}},
      {"visual higher, immediate and delayed", All({MoxIndex(mox::VI, "113"), MoxIndex(mox::VD, "114")}),
       {"CR10826", "CR10829", "CR10832"}},
      {"auditory higher immediate, visual delayed", All({MoxIndex(mox::AI, "113"), MoxIndex(mox::VD, "114")}),
       {"CR10827", "CR10829", "CR10834"}},
      {"auditory delayed higher, Auditory Immediate missing",
       All({MoxIndex(mox::AD, "114"), MoxIndex(mox::AI, "")}), {"CR10828"}},
  };
  // Order matters here because a later note that comments on an earlier one must follow it.
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    c.change(run);
    EXPECT_EQ(run.notes(), c.notes) << c.what << ": " << run.notes().join(' ').toStdString();
    // Every combination in this table, including missing scales, must be written without a message
    // box.
    EXPECT_TRUE(run.prompter.asked().empty()) << c.what;
  }
}

// Every client whom the other reports caution about hearing for gets one
// hearing note, and it says what was recorded.
TEST(ClinicalReview, EachRecordOfHearingGetsTheOneNoteThatStatesIt) {
  // The form's wording of a reported difficulty, set only in rows where reported is true.
  const char* const kReported = "client reported difficulties hearing the examiner";
  struct Case {
    bool ticked;
    const char* aids;  // "": not answered
    bool reported;
    QStringList notes;
  };
  // One note per record: not worn (or not compensating) with a reported difficulty gives CR10060,
  // and without one gives CR10061. Worn with a report gives CR10062, and an unanswered aids
  // question with a report gives CR10063. Ticked with no report gives CR10064 when the aids are
  // unanswered or worn. Unticked, worn or unanswered, and unreported gives no note.
  const Case cases[] = {
      {true, "required but not worn", true, {"CR10060"}},
      {false, "worn but did not compensate adequately for hearing problems", true, {"CR10060"}},
      {true, "required but not worn", false, {"CR10061"}},
      {true, "required and worn", true, {"CR10062"}},
      {false, "required and worn", true, {"CR10062"}},
      {true, "", true, {"CR10063"}},
      {true, "", false, {"CR10064"}},
      {true, "required and worn", false, {"CR10064"}},
      {false, "required and worn", false, {}},
      {false, "", false, {}},
  };
  // Only the answers a row calls for are set, so an unticked row never answers GetProblemHearing.
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    if (c.ticked) run.phrases.setText("GetProblemHearing", "X");
    // The aids answer is set even when it is "", so the token check covers the unanswered case
    // too.
    run.phrases.setText("GetHearingAids", c.aids);
    if (c.reported) run.phrases.setText("GetHearingDifficulties", kReported);
    EXPECT_EQ(run.notes(), c.notes) << c.ticked << " " << c.aids << " " << c.reported;
    // @BEHAVIOR_HEARING_AIDS repeats the answer word for word, including "".
    EXPECT_EQ(run.valueOf("@BEHAVIOR_HEARING_AIDS"), c.aids);
  }
}

// Every client whom the other reports caution about vision for gets one
// vision note, which says what was recorded and names the visual tasks of the
// batteries in the review.
TEST(ClinicalReview, EachRecordOfVisionGetsTheOneNoteThatStatesIt) {
  const char* const kReported = "client reported difficulties seeing the stimuli";
  struct Case {
    bool ticked;
    const char* lenses;  // "": not answered
    bool reported;
    QStringList notes;
  };
  // The pattern matches the hearing notes. Here lenses that were not worn or did not compensate
  // give CR10051 even when unticked, while unanswered lenses with a report give CR10053 whether
  // ticked or not.
  const Case cases[] = {
      {true, "required but not worn", true, {"CR10050"}},
      {false, "worn but did not compensate adequately for vision problems", true, {"CR10050"}},
      {true, "required but not worn", false, {"CR10051"}},
      {false, "worn but did not compensate adequately for vision problems", false, {"CR10051"}},
      {true, "required and worn", true, {"CR10052"}},
      {false, "required and worn", true, {"CR10052"}},
      {true, "", true, {"CR10053"}},
      {false, "", true, {"CR10053"}},
      {true, "", false, {"CR10054"}},
      {true, "required and worn", false, {"CR10054"}},
      {false, "required and worn", false, {}},
      {false, "", false, {}},
  };
  // The visual-task wording for each selection. The neither-battery selection is not part of this
  // table.
  const struct {
    bool zant, mox;
    const char* tasks;
  } batteries[] = {
      {true, true, "Picture Completion, Block Design, Matrix Reasoning and the visual memory tasks, Faces and Family "
                   "Pictures"},
      {true, false, "Picture Completion, Block Design and Matrix Reasoning"},
      {false, true, "the visual memory tasks, Faces and Family Pictures"},
  };
  // Every case runs under all three selections, which shows that the choice of vision note does
  // not depend on the batteries and only @VISUAL_TASKS does.
  for (const Case& c : cases) {
    for (const auto& b : batteries) {
      ClinicalReviewRun run;
      Batteries(b.zant, b.mox)(run);
      if (c.ticked) run.phrases.setText("GetProblemVision", "X");
      run.phrases.setText("GetCorrectiveLenses", c.lenses);
      if (c.reported) run.phrases.setText("GetVisionDifficulties", kReported);
      EXPECT_EQ(run.notes(), c.notes) << c.ticked << " " << c.lenses << " " << c.reported;
      EXPECT_EQ(run.valueOf("@BEHAVIOR_CORRECTIVE_LENSES"), c.lenses);
      // The list joins the ZANT-III tasks with "and" when they stand alone, and continues them
      // with the memory tasks when both batteries are in the review.
      EXPECT_EQ(run.valueOf("@VISUAL_TASKS"), b.tasks);
    }
  }
}

// A note names what its rule found: the concerns ticked, the degree entered,
// the subtests apart from their mean or without a score.
TEST(ClinicalReview, NotesNameWhatTheirRuleFound) {
  // token is the placeholder read after the run and value the text it must expand to.
  struct Case {
    const char* what;
    Change change;
    const char* key;
    const char* token;
    const char* value;
  };
  // setText returns the source, so calls chain. A level carrying the asterisk, ".05*" or ".15*",
  // marks a subtest apart, and the sign of its mean difference gives "above" or "below".
  // Information at ".05" without the asterisk is left out of @VERBAL_SUBTESTS_APART.
  const Change subtestApart = [](ClinicalReviewRun& r) {
    r.scores.setText("GetZantSigDiffLevel", {zant::Vocabulary}, ".05*").setText("GetZantDiffMean", {zant::Vocabulary}, "3.14");
    r.scores.setText("GetZantSigDiffLevel", {zant::DigitSpan}, ".15*").setText("GetZantDiffMean", {zant::DigitSpan}, "-2.86");
    r.scores.setText("GetZantSigDiffLevel", {zant::Information}, ".05").setText("GetZantDiffMean", {zant::Information}, "-1.86");
    r.scores.setText("GetZantSigDiffLevel", {zant::BlockDesign}, ".05*").setText("GetZantDiffMean", {zant::BlockDesign}, "-4.00");
  };
  // Worked values: WMI 119 against WM 97 gives @WMI_WM_POINTS 22, and WM 97 against GM 67 gives 30
  // in a MOX-III-only review. Lists are joined with "and", as in "Similarities and Comprehension".
  // A missing subtest drops out of the scored lists, such as Block Design from @VISUAL_TASKS.
  const Case cases[] = {
      {"only memory ticked, 60", All({Age(60), Answer("GetNeuroItemMemory", "X")}), "CR10315", "@NEURO_AGE_CONCERNS",
       "memory problems"},
      {"dementia and attention ticked, 72",
       All({Age(72), Answer("GetNeuroItemDementia", "X"), Answer("GetNeuroItemAttention", "X")}), "CR10315",
       "@NEURO_AGE_CONCERNS", "suspected dementia and attentional problems"},
      {"a doctorate, neurological referral",
       All({Answer("GetReasonNeurological", "X"), Answer("GetReferralNeurological", "memory problems"),
            Answer("GetClientEducDoctoral", "X")}),
       "CR10330", "@CLIENT_DEGREE", "a doctoral degree"},
      {"a master's degree, FSIQ 75", All({ZantComposite(zant::FSIQ, "75"), Answer("GetClientEducMasters", "X")}),
       "CR40200", "@CLIENT_DEGREE", "a master's degree"},
      {"a four-year university degree at 17", All({Age(17), Answer("GetClientEducUniversity4Yr", "X")}), "CR10305",
       "@CLIENT_DEGREE", "a degree from a four-year university program"},
      {"a four-year university degree at 17", All({Age(17), Answer("GetClientEducUniversity4Yr", "X")}), "CR10305",
       "@YEARS_OLD", "17"},
      {"dementia at 44", All({Age(44), Answer("GetNeuroItemDementia", "X")}), "CR10300", "@YEARS_OLD", "44"},
      {"Vocabulary above and Digit Span below their mean", subtestApart, "CR10820", "@VERBAL_SUBTESTS_APART",
       "Vocabulary (above) and Digit Span (below)"},
      {"Block Design below its mean", subtestApart, "CR10915", "@PERFORMANCE_SUBTESTS_APART", "Block Design (below)"},
      {"no Similarities", ZantScaled(zant::Similarities, ""), "CR10823", "@VCI_UNSCORED", "Similarities"},
      {"no Similarities, no Comprehension",
       All({ZantScaled(zant::Similarities, ""), ZantScaled(zant::Comprehension, "")}), "CR30005", "@VERBAL_UNSCORED",
       "Similarities and Comprehension"},
      {"no Block Design, no Matrix Reasoning",
       All({ZantScaled(zant::BlockDesign, ""), ZantScaled(zant::MatrixReasoning, "")}), "CR10921", "@POI_UNSCORED",
       "Block Design and Matrix Reasoning"},
      {"no Block Design, no Matrix Reasoning",
       All({ZantScaled(zant::BlockDesign, ""), ZantScaled(zant::MatrixReasoning, "")}), "CR30020", "@POI_UNSCORED",
       "Block Design and Matrix Reasoning"},
      {"no Letter-Number Sequencing", ZantScaled(zant::LetterNumberSequencing, ""), "CR30025", "@WMI_UNSCORED",
       "Letter-Number Sequencing"},
      {"no Symbol Search", ZantScaled(zant::SymbolSearch, ""), "CR30030", "@PSI_UNSCORED", "Symbol Search"},
      // The scores compared, and how far apart they are.
      {"WMI 119, WM 97", All({ZantComposite(zant::WMI, "119"), MoxIndex(mox::WM, "97")}), "CR10700",
       "@ZANT_WMI_SCORE", "119"},
      {"WMI 119, WM 97", All({ZantComposite(zant::WMI, "119"), MoxIndex(mox::WM, "97")}), "CR10700",
       "@WMI_WM_POINTS", "22"},
      {"WM 97, GM 67, MOX-III only", All({MoxIndex(mox::WM, "97"), MoxIndex(mox::GM, "67"), Batteries(false, true)}),
       "CR10740", "@WM_GM_POINTS", "30"},
      {"WM 67, IMM 97", All({MoxIndex(mox::WM, "67"), MoxIndex(mox::IMM, "97")}), "CR10736", "@WM_IMM_POINTS", "30"},
      // Only subtests that were given are named.
      {"expressive rated, no Similarities",
       All({Answer("GetProblemExpressive", "X"), Answer("GetExpressiveGrammar", "Frequently"),
            ZantScaled(zant::Similarities, "")}),
       "CR10028", "@SPOKEN_ANSWERS_SCORED", "Vocabulary and Comprehension"},
      {"motor, no Object Assembly", All({Answer("GetProblemMotor", "X"), ZantScaled(zant::ObjectAssembly, "")}),
       "CR10905", "@TIMED_HANDLING_SCORED", "Block Design and Picture Arrangement"},
      {"motor, no Picture Completion", All({Answer("GetProblemMotor", "X"), ZantScaled(zant::PictureCompletion, "")}),
       "CR10905", "@LITTLE_HANDLING_SCORED", "Matrix Reasoning"},
      {"motor, no Symbol Search", All({Answer("GetProblemMotor", "X"), ZantScaled(zant::SymbolSearch, "")}), "CR11001",
       "@PSI_SCORED", "Digit Symbol-Coding"},
      {"vision, no Block Design", All({Answer("GetProblemVision", "X"), ZantScaled(zant::BlockDesign, "")}), "CR10054",
       "@VISUAL_TASKS", "Picture Completion, Matrix Reasoning and the visual memory tasks, Faces and Family Pictures"},
      {"Arithmetic 6, Digit Span 9, Letter-Number Sequencing 10",
       All({ZantScaled(zant::Arithmetic, "6"), ZantScaled(zant::DigitSpan, "9")}), "CR10731", "@WMI_SUBTESTS_APART",
       "Arithmetic (below)"},
  };
  // A fresh run per row, because several rows share subtestApart and only differ in the note and
  // token read.
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    c.change(run);
    EXPECT_TRUE(run.notes().contains(c.key)) << c.what << ": " << run.notes().join(' ').toStdString();
    // valueOf reads the token after the rules ran, so the value must come from the rule named by
    // key.
    EXPECT_EQ(run.valueOf(c.token), c.value) << c.what;
  }
}

TEST(ClinicalReview, ACriticalValueTheLibraryDoesNotGiveLeavesItsRulesOut) {
  struct Case {
    const char* what;
    Change change;
    QStringList notes;
  };
  // Differences large enough for every index and subtest-pair rule here, so each row shows only
  // what a missing critical value removes.
  const Change bigDifferences = All({MoxIndex(mox::AI, "140"), MoxIndex(mox::AD, "140"), MoxScaled(mox::LM1, "18"),
                                     MoxScaled(mox::Faces2, "18"), ZantComposite(zant::FSIQ, "140")});
  // With -999 from GetMoxAgeGroup the index notes CR10827, CR10828 and CR10832 are left out while
  // the subtest-pair notes stay. With -999 for the pair values the reverse happens. No row raises
  // a message box.
  const Case cases[] = {
      {"every value given", bigDifferences,
       {"CR10827", "CR10828", "CR10832", "CR10830", "CR10940", "CR40010", "CR40030"}},
      {"no age group",
       All({bigDifferences, [](ClinicalReviewRun& r) { r.scores.setNumber("GetMoxAgeGroup", {}, -999); }}),
       {"CR10830", "CR10940", "CR40010", "CR40030"}},
      {"no subtest-pair values",
       All({bigDifferences,
            [](ClinicalReviewRun& r) {
              // Sets -999 for four subtest pairs at third argument 0, enough to remove CR10830,
              // CR10940, CR40010 and CR40030 from the list.
              for (auto [a, b] : {std::pair{0, 2}, {1, 3}, {6, 8}, {7, 9}}) {
                r.scores.setNumber("GetMoxNormPrimaryDiffSig", {a, b, 0}, -999);
              }
            }}),
       {"CR10827", "CR10828", "CR10832"}},
  };
  for (const Case& c : cases) {
    ClinicalReviewRun run;
    c.change(run);
    EXPECT_EQ(run.notes(), c.notes) << c.what;
    // A missing critical value is treated as no rule to test, not as a failure, so no box appears.
    EXPECT_TRUE(run.prompter.asked().empty()) << c.what;
  }
}

// Two getters fail, one in the phrase source and one in the scoring library. Each failure costs
// only its own statement and raises its own error box.
TEST(ClinicalReview, AFailureIsShownAndOnlyTheStatementThatFailedIsLeftOut) {
  ClinicalReviewRun run;
  All({Answer("GetDominantLanguage", "Spanish"), Answer("GetMotherEducOutsideCountry", "X"),
       Answer("GetOrientationTime", "No")})(run);
  // failOn makes the named getter fail, so the dominant-language rule cannot produce CR10242.
  run.phrases.failOn("GetDominantLanguage");
  run.scores.failOn("GetMoxNormPrimaryDiffSig");
  run.scores.setText("GetMoxPrimaryScaledScore", {mox::LM1}, "18");
  run.write();
  // Without the failures CR10242 and CR10830 would follow; the orientation
  // note before them and the parent's education after them still come.
  EXPECT_EQ(run.sink.keys(), QStringList({"CR0035", "CR0031", "CR10000", "CR10260"}));
  // ASSERT stops the test here, so the loop below cannot pass over an empty list.
  ASSERT_FALSE(run.prompter.asked().empty());
  for (const Message& box : run.prompter.asked()) {
    EXPECT_EQ(box.title, "Report Error");
    EXPECT_EQ(box.icon, MessageIcon::Critical);
  }
  const QStringList texts = run.prompter.texts();
  // The library failure has a fixed text: the getter name and the part being written.
  EXPECT_TRUE(texts.contains("Error: The scoring library failed in GetMoxNormPrimaryDiffSig. (writing Clinical Review)"))
      << texts.join('\n').toStdString();
  // Only the frame of the phrase failure is fixed: the "Error: " prefix, the getter name and the
  // suffix. The words between may vary.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
    return text.startsWith("Error: ") && text.contains("GetDominantLanguage") &&
           text.endsWith(" (writing Clinical Review)");
  })) << texts.join('\n').toStdString();
  // Token replacement still runs after the failures, so the client's name appears.
  EXPECT_EQ(run.valueOf("@FNAME"), "Ann") << "the tokens are still replaced";
}

TEST(ClinicalReview, TokensReadAsTheClientsOwnWords) {
  ClinicalReviewRun run;
  // With an empty middle initial, "@MI@LNAME" becomes "Lee" with no gap.
  run.scores.setText("GetCaseMiddleInitial", {}, "");
  run.phrases.setText("GetAffectMildItems", "tiredness/fatigue");
  run.phrases.setText("GetProblemAffect", "X");
  run.phrases.setText("GetMotorSigItems", "arthritis");
  // The test date is given without leading zeros, and the expected @MOXDATE pads month and day to
  // two digits.
  run.scores.setText("GetMoxDateOfTest", {}, "6/5/2024");
  // The text holds each pronoun and title token in both cases, so the capitalised forms are
  // checked beside the lower-case ones.
  PlainTokenTarget text(QStringLiteral(
      "@He saw @himself; @his @His @he @him @Mr. @FNAME @MI@LNAME, @AGE, @MOXDATE, @REPORTDATE, @BEHAVIOR_AFFECT_MILD_ITEMS, "
      "@BEHAVIOR_MOTOR_SIG_ITEMS; lower than @IQ_GM_reference."));
  // The sources are built from the run's own parts, so the pass reads the same answers and scores
  // the tokens expect.
  const NarrativeSources sources{.scores = run.scores, .phrases = run.phrases, .selection = run.selection,
                                 .clock = run.clock};
  const NarrativeStates states;
  const NarrativeWriters writers;
  // The pass runs straight on the text with default states and writers, without write(), so only
  // token replacement is tested. For this client "@He" becomes "She", "@Mr." becomes "Ms." and
  // both "@his" and "@him" become "her".
  ClinicalReviewPass().run({sources, states, writers}, text);
  // The ability score is the client's by name: the sentence opens with the
  // MOX-III index, so "her" would not say whose.
  EXPECT_EQ(text.text(),
            "She saw herself; her Her she her Ms. Ann Lee, 40 years, 2 months, 06/05/2024, 06/12/2024, tiredness/fatigue, "
            "arthritis; lower than the score of 100 predicted from Ann's ZANT-III Full Scale IQ of 100.");
}

}  // namespace
