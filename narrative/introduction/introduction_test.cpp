// The introduction's writers on the recording sink: which paragraphs each
// case of the history answers gives, in order.

#include <gtest/gtest.h>

#include <string_view>

#include "introduction_writers.h"
#include "qt_test_app.h"
#include "recording_paragraph_sink.h"
#include "referral.h"
#include "scripted_prompter.h"
#include "table_phrase_source.h"
#include "table_score_source.h"

namespace {

using Answers = std::vector<std::pair<const char*, const char*>>;

// Builds a full NarrativeContext around a recording sink for each call, runs one introduction
// writer, and returns the paragraph keys in the order they were written.
class IntroductionTest : public ::testing::Test {
 protected:
  // The steps of a writer for the answers, with the client aged `age` on the
  // ZANT-III (no battery when age is negative).
  QStringList keysOf(bool (*writer)(NarrativeContext&), const Answers& answers, int age = 40) {
    // A new phrase source for every call, so no answer carries over from one case to the next.
    TablePhraseSource phrases;
    // The caution-test getters are the only ones that become truth values; every other getter,
    // including "Get…" ticks written as "X", is stored as text.
    for (const auto& [getter, answer] : answers) {
      // A caution test ("HasHearingDifficulty") holds where the case marks it "X".
      if (std::string_view(getter).starts_with("Has")) {
        // Any answer but exactly "X" sets the caution test false, so a case can spell out a test
        // that does not hold.
        phrases.setTruth(getter, std::string_view(answer) == "X");
      } else {
        phrases.setText(getter, answer);
      }
    }
    // The age goes through unchanged, so a negative age reaches run and turns both battery flags
    // off.
    return run(writer, phrases, age);
  }
  // With moxOnly the report holds the MOX-III alone, at that age, and the
  // ZANT-III age is 12.
  QStringList run(bool (*writer)(NarrativeContext&), const TablePhraseSource& phrases, int age = 40,
                  bool moxOnly = false) {
    // Both age scores are always set, and the score that is not under test gets a decoy value (12
    // or 77) far from the ages the cases use, so reading the wrong battery's age changes the
    // output.
    TableScoreSource scores;
    // For age 19 the text is "19 years, 3 months"; for -1 it is "-1 years, 3 months", but no
    // battery is selected then, so that text is not the one read.
    const QString ageText = QStringLiteral("%1 years, 3 months").arg(age);
    scores.setText("GetZantAge", {}, moxOnly ? QStringLiteral("12 years, 0 months") : ageText);
    scores.setText("GetMoxAge", {}, moxOnly ? ageText : QStringLiteral("77 years, 1 month"));
    // Selection: zant is on for any age >= 0 unless moxOnly, and mox is on only with moxOnly; age
    // -1 therefore chooses neither battery and age() yields 0.
    const NarrativeSources sources{
        .scores = scores,
        .phrases = phrases,
        .selection = {.cancelled = false, .zant = age >= 0 && !moxOnly, .mox = moxOnly}};
    // The recording sink serves both as the paragraph sink and as the token sink, so steps() holds
    // everything the writer emitted through either.
    RecordingParagraphSink sink;
    // States and writers are built fresh for every run, so no state is left from an earlier case.
    NarrativeStates states;
    NarrativeWriters writers;
    NarrativeContext context{.sink = sink, .tokens = sink, .sources = sources, .states = states, .writers = writers,
                             .prompter = prompter};
    // The writer's bool result is ignored; only the recorded steps are checked.
    writer(context);
    return sink.steps();
  }
  // Gives WriteIntroductionReferral the bool(NarrativeContext&) shape that keysOf and run take,
  // and reports success every time.
  static bool Referral(NarrativeContext& context) {
    WriteIntroductionReferral(context);
    return true;
  }

  // A member, so the messages it records build up over every run in a test until clear() is
  // called.
  ScriptedPrompter prompter;
};

// One row of a table-driven test: a name shown on failure, the answers to set, and the keys
// expected in order.
struct IntroductionCase {
  const char* name;
  Answers answers;
  QStringList keys;
};

TEST_F(IntroductionTest, Referral) {
  // Reasons text, a referrer's name and a relationship are the three facts; which of them are
  // given picks exactly one opening sentence, from INTR1000 when all three are given to INTR1030
  // when only reasons are.
  const char* reasons = "GetReferralReasons";
  // A relationship that can follow "his", and one that says the client referred himself.
  const std::pair<const char*, const char*> counselor[] = {{"GetReferralRelationship", "the vocational counselor"},
                                                            {"GetReferralRelationshipWords", "vocational counselor"}};
  // The self-referral tick; self-referral cases take INTR1040 or INTR1041 instead of the name and
  // relationship sentences.
  const std::pair<const char*, const char*> self = {"GetSelfReferral", "X"};
  // Detail keys follow the opening only when reasons text is given and the category is both ticked
  // and has its list: a list without its tick, or a tick with no reasons text, adds nothing after
  // the opening.
  const IntroductionCase cases[] = {
      {"all three facts", {{reasons, "language problems"}, {"GetReferralName", "Dr. Lee"}, counselor[0], counselor[1]},
       {"INTR1000"}},
      {"reasons and name", {{reasons, "language problems"}, {"GetReferralName", "Dr. Lee"}}, {"INTR1010"}},
      {"reasons and relationship", {{reasons, "language problems"}, counselor[0], counselor[1]}, {"INTR1005"}},
      {"reasons only", {{reasons, "language problems"}}, {"INTR1030"}},
      {"name and relationship", {{"GetReferralName", "Dr. Lee"}, counselor[0], counselor[1]}, {"INTR1015"}},
      {"name only", {{"GetReferralName", "Dr. Lee"}}, {"INTR1020"}},
      {"relationship only, no detail", {counselor[0], counselor[1], {"GetReasonLanguage", "X"},
                                        {"GetReferralLanguage", "expressive language"}}, {"INTR1017"}},
      // A self-referral has its own sentence; a name beside it is the client's.
      {"self-referred with reasons and a detail",
       {{reasons, "language problems"}, {"GetReferralName", "Ann Lee"}, self, {"GetReasonLanguage", "X"},
        {"GetReferralLanguage", "expressive language"}},
       {"INTR1040", "INTR1003"}},
      {"self-referred without reasons", {{"GetReferralRelationship", "self"}, self}, {"INTR1041"}},
      {"nothing", {}, {}},
      {"one reason with its list", {{reasons, "language problems"}, {"GetReasonLanguage", "X"},
                                    {"GetReferralLanguage", "expressive language"}}, {"INTR1030", "INTR1003"}},
      {"a list without its reason ticked", {{reasons, "language problems"}, {"GetReferralLanguage", "expressive language"}},
       {"INTR1030"}},
      {"every ticked category, in order",
       {{reasons, "physical problems"}, {"GetReasonNeurological", "X"}, {"GetReferralNeurological", "memory"},
        {"GetReasonSchool", "X"}, {"GetReferralSchool", "reading"}, {"GetReasonSocial", "X"},
        {"GetReferralSocial", "anxiety"}, {"GetReasonVocational", "X"}, {"GetReferralVocational", "SSI"},
        {"GetReasonPhysical", "X"}, {"GetReferralPhysical", "head injury"}, {"GetReasonLanguage", "X"},
        {"GetReferralLanguage", "reading"}},
       {"INTR1030", "INTR1002", "INTR1003", "INTR1006", "INTR1007", "INTR1011", "INTR1012"}},
      // Several reasons: each ticked reason with its list gets its detail.
      {"two reasons joined by \" and \"", {{reasons, "school-related problems and language problems"},
                                           {"GetReasonSchool", "X"}, {"GetReasonLanguage", "X"},
                                           {"GetReferralLanguage", "expressive language"}},
       {"INTR1030", "INTR1003"}},
      {"three reasons joined by \", \"", {{reasons, "school-related problems, language problems and physical problems"},
                                          {"GetReasonSchool", "X"}, {"GetReferralSchool", "reading"},
                                          {"GetReasonLanguage", "X"}, {"GetReferralLanguage", "written language"},
                                          {"GetReasonPhysical", "X"}, {"GetReferralPhysical", "chronic pain"}},
       {"INTR1030", "INTR1002", "INTR1003", "INTR1011"}},
      {"no reason text, no detail", {{"GetReferralName", "Dr. Lee"}, {"GetReasonSchool", "X"},
                                     {"GetReferralSchool", "reading"}}, {"INTR1020"}},
  };
  // Every case runs at the default age of 40 on the ZANT-III.
  for (const IntroductionCase& c : cases) EXPECT_EQ(keysOf(Referral, c.answers), c.keys) << c.name;
}

// Each case also gets the ethnicity paragraph, INTR2007 when it is not given.
TEST_F(IntroductionTest, Background) {
  // When ethnicity is given, INTR2000 is written and INTR2007 is not. The one case answering only
  // a blank ethnicity gets INTR2002 alone, because nothing else in the section was recorded.
  // Retention with grades and 0 times falls back to the grades-only INTR2325, and an other
  // condition of blanks after "no major medical problems and " reads as no condition (INTR2505).
  const IntroductionCase cases[] = {
      {"ethnicity given", {{"GetEthnicity", "Other text"}}, {"INTR2000"}},
      {"a listed status alone", {{"GetMaritalStatus", "married"}, {"GetMaritalStatusWords", "married"}},
       {"INTR2007", "INTR2013"}},
      {"a typed status alone", {{"GetMaritalStatus", "widowed"}}, {"INTR2007", "INTR2015"}},
      {"status, a listed arrangement and its length",
       {{"GetMaritalStatus", "married"}, {"GetMaritalStatusWords", "married"},
        {"GetLivingArrangement", "with spouse/children"}, {"GetLivingArrangementWords", "with a spouse or children"},
        {"GetLivingLength", "3 years and 2 months"}},
       {"INTR2007", "INTR2013", "INTR2018"}},
      {"a typed status and a listed arrangement",
       {{"GetMaritalStatus", "separated"}, {"GetLivingArrangement", "alone"}, {"GetLivingArrangementWords", "alone"}},
       {"INTR2007", "INTR2015", "INTR2017"}},
      {"a listed arrangement alone", {{"GetLivingArrangement", "alone"}, {"GetLivingArrangementWords", "alone"}},
       {"INTR2007", "INTR2017"}},
      {"a listed arrangement and months only",
       {{"GetLivingArrangement", "alone"}, {"GetLivingArrangementWords", "alone"}, {"GetLivingLength", "4 months"}},
       {"INTR2007", "INTR2018"}},
      {"status and a typed arrangement with its length",
       {{"GetMaritalStatus", "single"}, {"GetMaritalStatusWords", "single"}, {"GetLivingArrangement", "with a cousin"},
        {"GetLivingLength", "1 year"}},
       {"INTR2007", "INTR2013", "INTR2020", "INTR2019"}},
      {"a length without an arrangement", {{"GetLivingLength", "2 years"}}, {"INTR2007", "INTR2019"}},
      {"children and siblings counted",
       {{"GetChildrenNumber", "0"}, {"GetChildrenWords", "no children"}, {"GetSiblingNumber", "2"},
        {"GetSiblingWords", "2 siblings"}},
       {"INTR2007", "INTR2060", "INTR2145"}},
      {"children and siblings typed", {{"GetChildrenNumber", "two, both adults"}, {"GetSiblingNumber", "half-brother"}},
       {"INTR2007", "INTR2061", "INTR2146"}},
      {"schools, the same since enrolling",
       {{"GetSchoolsAttended", "same school since initial enrollment in school"}}, {"INTR2007", "INTR2367"}},
      {"schools, more than one this year",
       {{"GetSchoolsAttended", "more than one school during the current school year"}}, {"INTR2007", "INTR2368"}},
      {"schools, several",
       {{"GetSchoolsAttended", "several different schools since beginning of formal schooling"}},
       {"INTR2007", "INTR2369"}},
      {"schools typed", {{"GetSchoolsAttended", "home-schooled until grade 4"}}, {"INTR2007", "INTR2366"}},
      {"placement, regular, no grades", {{"GetRegularPlacement", "X"}}, {"INTR2007", "INTR2340"}},
      {"placement, regular, with grades", {{"GetRegularPlacement", "X"}, {"GetRegularPlacementGradeWords", "grades 1 through 6"}},
       {"INTR2007", "INTR2345"}},
      {"placement, special, no grades", {{"GetSpecialPlacement", "X"}}, {"INTR2007", "INTR2350"}},
      {"placement, special, with grades", {{"GetSpecialPlacement", "X"}, {"GetSpecialPlacementGradeWords", "grade 7"}},
       {"INTR2007", "INTR2355"}},
      {"a diagnosis follows the placement", {{"GetRegularPlacement", "X"}, {"GetADHDDiagnosed", "X"}},
       {"INTR2007", "INTR2340", "INTR2360"}},
      {"diagnosed and treated", {{"GetSpecialPlacement", "X"}, {"GetOtherDiagnosisText", "dyslexia"},
                                 {"GetLearnDisabTreated", "X"}}, {"INTR2007", "INTR2350", "INTR2365"}},
      {"an other diagnosis of blanks only is no diagnosis",
       {{"GetRegularPlacement", "X"}, {"GetOtherDiagnosisText", "   "}}, {"INTR2007", "INTR2340"}},
      // Nothing answered but the missing ethnicity: the section says once that nothing was recorded.
      {"an ethnicity of blanks only is not given", {{"GetEthnicity", " "}}, {"INTR2002"}},
      {"treated without a diagnosis", {{"GetRegularPlacement", "X"}, {"GetOtherTreatmentText", "tutoring"}},
       {"INTR2007", "INTR2340", "INTR2361"}},
      {"retention, grades only", {{"GetRetentionGradeWords", "grade 2"}}, {"INTR2007", "INTR2325"}},
      {"retention, both", {{"GetRetentionGradeWords", "grade 2"}, {"GetRetentionTimes", "1"},
                           {"GetRetentionTimesWords", "once"}}, {"INTR2007", "INTR2330"}},
      {"retention, times only", {{"GetRetentionTimes", "3"}, {"GetRetentionTimesWords", "3 times"}},
       {"INTR2007", "INTR2335"}},
      {"retention, never", {{"GetRetentionTimes", "0"}}, {"INTR2007", "INTR2336"}},
      {"retention, grades and 0 times", {{"GetRetentionGradeWords", "grade 2"}, {"GetRetentionTimes", "0"}},
       {"INTR2007", "INTR2325"}},
      {"subjects and average", {{"GetSubjectStrengths", "math"}, {"GetSubjectWeaknesses", "spelling"},
                                {"GetGradePointAverage", "3.1"}},
       {"INTR2007", "INTR2370", "INTR2375", "INTR2380"}},
      {"health from the client", {{"GetHealthAccordingTo", "Client"}, {"GetMedications", "aspirin"}},
       {"INTR2007", "INTR2500", "INTR2620"}},
      {"health from a parent", {{"GetHealthAccordingTo", "Parent"}}, {"INTR2007", "INTR2501"}},
      {"health from a physician", {{"GetHealthAccordingTo", "Physician"}}, {"INTR2007", "INTR2502"}},
      {"no major medical problems", {{"GetHealthDiagnoses", "no major medical problems"}}, {"INTR2007", "INTR2505"}},
      {"no major problems and another condition",
       {{"GetHealthDiagnoses", "no major medical problems and diabetes"}, {"GetHealthDiagnosisWords", "diabetes"}},
       {"INTR2007", "INTR2506"}},
      {"no major problems and an other condition of blanks",
       {{"GetHealthDiagnoses", "no major medical problems and "}}, {"INTR2007", "INTR2505"}},
      {"conditions with treatment",
       {{"GetHealthDiagnoses", "diabetes and lupus"}, {"GetHealthDiagnosisWords", "diabetes"},
        {"GetHealthOtherDiagnosis", "lupus"}, {"GetTreatedConditionWords", "diabetes"}},
       {"INTR2007", "INTR2506", "INTR2508", "INTR2507"}},
      {"a typed condition alone", {{"GetHealthDiagnoses", "lupus"}, {"GetHealthOtherDiagnosis", "lupus"}},
       {"INTR2007", "INTR2508"}},
      {"part-time without a job length",
       {{"GetEmploymentStatus", "part-time"}, {"GetCurrentJobTitle", "clerk"},
        {"GetWorkPastAttendance", "excellent work attendance record"},
        {"GetWorkPastAttendanceWords", "an excellent work attendance record"}},
       {"INTR2007", "INTR2517", "INTR2665", "INTR2512"}},
      {"an Other employment text is introduced and has no job rules",
       {{"GetEmploymentStatus", "volunteer"}, {"GetCurrentJobLengthWords", "two to five years"},
        {"GetCurrentJobTitle", "clerk"}, {"GetWorkPastPerformance", "satisfactory work performance"}},
       {"INTR2007", "INTR2519"}},
      {"not employed, a previous job", {{"GetEmploymentStatus", "not currently employed"}, {"GetPreviousJobTitle", "nurse"}},
       {"INTR2007", "INTR2518", "INTR2695"}},
      // Retired, on disability or a homemaker says the client is not employed.
      {"not employed and retired", {{"GetEmploymentStatus", "not currently employed"}, {"GetNotEmployedReason", "retired"}},
       {"INTR2007", "INTR2655"}},
      {"a previous job and its length",
       {{"GetPreviousJobTitle", "nurse"}, {"GetPreviousJobLengthWords", "six to ten years"}}, {"INTR2007", "INTR2696"}},
      {"the length of a previous job alone", {{"GetPreviousJobLengthWords", "six to ten years"}},
       {"INTR2007", "INTR2697"}},
  };
  // Each case's keys are compared in full, so a missing, extra or reordered paragraph fails the
  // case.
  for (const IntroductionCase& c : cases) EXPECT_EQ(keysOf(WriteIntroductionBackground, c.answers), c.keys) << c.name;
}

// A screen never stored gives no answer: the section says once where its
// sentences would stand that it was not recorded, and once for the whole
// when no background screen was stored.
TEST_F(IntroductionTest, BackgroundScreensNeverStored) {
  using Part = HistoryPart;
  // Each case names the history parts marked not stored; every other part keeps the source's
  // default.
  const struct {
    const char* name;
    std::vector<Part> notTaken;
    Answers answers;
    QStringList keys;
  } cases[] = {
      {"none of the four", {Part::Personal, Part::Education, Part::Health, Part::Work}, {}, {"INTR2002"}},
      {"no health history", {Part::Health}, {{"GetEthnicity", "Hispanic"}}, {"INTR2000", "INTR2005"}},
      {"no personal history", {Part::Personal}, {{"GetHealthDiagnoses", "no major medical problems"}},
       {"INTR2003", "INTR2505"}},
      {"no education and no work history", {Part::Education, Part::Work}, {}, {"INTR2007", "INTR2004", "INTR2006"}},
      {"every screen stored, nothing answered", {}, {}, {"INTR2002"}},
      {"the test session only", {Part::Behavior}, {}, {"INTR2002"}},
  };
  // Text answers only here: none of these cases uses a caution test.
  for (const auto& c : cases) {
    TablePhraseSource phrases;
    for (const auto& [getter, answer] : c.answers) phrases.setText(getter, answer);
    // Marking Personal, Education, Health and Work not stored gives INTR2002 alone, while marking
    // Behavior alone changes nothing in this section: that part is not among the background
    // screens.
    for (Part part : c.notTaken) phrases.setHistoryTaken(part, false);
    EXPECT_EQ(run(WriteIntroductionBackground, phrases), c.keys) << c.name;
  }
}

// Each answer about the current job is written, whatever else is known of
// it: a listed answer in a sentence, a typed one introduced by its own.
TEST_F(IntroductionTest, TheCurrentJob) {
  // Every case below is full-time, so each expected list starts with the status paragraph
  // INTR2517, which the part-time case in the Background test also gets.
  const Answers job = {{"GetEmploymentStatus", "full-time"}};
  // Puts the status answer ahead of the case's own answers.
  const auto with = [&](Answers more) {
    more.insert(more.begin(), job.begin(), job.end());
    return more;
  };
  // Each attendance answer has a plain getter and a "Words" getter; a case that sets only the
  // plain one gives a typed answer, which gets its own introducing paragraph rather than a place
  // in the listed sentence.
  const char* past = "GetWorkPastAttendance";
  const char* pastWords = "GetWorkPastAttendanceWords";
  const char* now = "GetWorkCurrentAttendance";
  const char* nowWords = "GetWorkCurrentAttendanceWords";
  // The "excellent, then frequent absences" case writes one combined paragraph, INTR2511, for both
  // listed attendance answers; a typed current answer beside a listed past one gives two
  // paragraphs, INTR2512 then INTR2522.
  const IntroductionCase cases[] = {
      {"title and length", with({{"GetCurrentJobTitle", "clerk"}, {"GetCurrentJobLengthWords", "two to five years"}}),
       {"INTR2665", "INTR2668"}},
      {"excellent, then frequent absences, without a length",
       with({{past, "excellent work attendance record"}, {pastWords, "an excellent work attendance record"},
             {now, "frequent absences from work"}, {nowWords, "frequent absences from work"}}),
       {"INTR2511"}},
      {"current attendance alone", with({{now, "maintaining good work attendance"}, {nowWords, "good work attendance"}}),
       {"INTR2515"}},
      {"listed past, typed current attendance",
       with({{past, "frequent absences from work"}, {pastWords, "frequent absences from work"},
             {now, "half days since the injury"}}),
       {"INTR2512", "INTR2522"}},
      {"typed past attendance", with({{past, "seasonal work only"}}), {"INTR2521"}},
      {"social, both listed", with({{"GetWorkPastSocial", "no social difficulties"},
                                    {"GetWorkCurrentSocial", "frequent social difficulties"}}),
       {"INTR2513"}},
      {"social, past listed, current typed",
       with({{"GetWorkPastSocial", "occasional social difficulties"},
             {"GetWorkCurrentSocial", "withdrawn from coworkers since the injury"}}),
       {"INTR2523", "INTR2526"}},
      {"social, current listed alone", with({{"GetWorkCurrentSocial", "no social difficulties"}}), {"INTR2524"}},
      {"social, past typed alone", with({{"GetWorkPastSocial", "kept to himself"}}), {"INTR2525"}},
      {"performance listed", with({{"GetWorkPastPerformance", "exemplary work performance"},
                                   {"GetWorkCurrentPerformance", "satisfactory work performance"}}),
       {"INTR2514", "INTR2516"}},
      {"performance typed", with({{"GetWorkPastPerformance", "promoted twice"},
                                  {"GetWorkCurrentPerformance", "on a written warning"}}),
       {"INTR2527", "INTR2528"}},
  };
  // Prefixes INTR2007 (no ethnicity given) and INTR2517 (the full-time status) to each case's
  // keys.
  for (const IntroductionCase& c : cases) {
    EXPECT_EQ(keysOf(WriteIntroductionBackground, c.answers), QStringList({"INTR2007", "INTR2517"}) + c.keys)
        << c.name;
  }
}

TEST_F(IntroductionTest, WhyTheClientIsNotEmployed) {
  // No employment status is set in these cases; the reason alone picks the paragraph.
  const char* reason = "GetNotEmployedReason";
  const std::pair<const char*, const char*> student = {reason, "student"};
  // Each reason gives exactly one paragraph; any text outside the listed reasons counts as an
  // Other reason, INTR2662.
  const IntroductionCase cases[] = {
      {"retired", {{reason, "retired"}}, {"INTR2655"}},
      {"disability", {{reason, "long-term/short-term disability"}}, {"INTR2656"}},
      {"homemaker", {{reason, "homemaker"}}, {"INTR2660"}},
      {"student with nothing else", {student}, {"INTR2630"}},
      {"an Other reason", {{reason, "caring for a parent"}}, {"INTR2662"}},
  };
  // INTR2007 comes first because no case gives an ethnicity.
  for (const IntroductionCase& c : cases) {
    EXPECT_EQ(keysOf(WriteIntroductionBackground, c.answers), QStringList({"INTR2007"}) + c.keys) << c.name;
  }
}

// A student's school answers: each one given is said, past and present, a
// listed answer in a sentence and a typed one introduced.
TEST_F(IntroductionTest, AStudentsSchool) {
  // The student reason must be set for any school attendance or conduct answer to be written.
  const std::pair<const char*, const char*> student = {"GetNotEmployedReason", "student"};
  // The first of each pair is the plain answer, the second its "Words" form; setting both makes
  // the answer a listed one.
  const std::pair<const char*, const char*> pastAttendance[] = {
      {"GetSchoolPastAttendance", "excellent school attendance record"},
      {"GetSchoolPastAttendanceWords", "an excellent school attendance record"}};
  const std::pair<const char*, const char*> nowAttendance[] = {
      {"GetSchoolCurrentAttendance", "good school attendance"},
      {"GetSchoolCurrentAttendanceWords", "good school attendance"}};
  const std::pair<const char*, const char*> pastSocial[] = {
      {"GetSchoolPastSocial", "no social or conduct difficulties"},
      {"GetSchoolPastSocialWords", "reportedly had no social or conduct difficulties at school"}};
  const std::pair<const char*, const char*> nowSocial[] = {
      {"GetSchoolCurrentSocial", "occasional social difficulties"},
      {"GetSchoolCurrentSocialWords", "reportedly has occasional social difficulties at school"}};
  // With grade and institution both given, the combined INTR2645 is written in place of the
  // separate grade and institution paragraphs (INTR2646 to INTR2649). The last case has no reason,
  // so its past conduct answer is dropped while the grade and institution still appear.
  const IntroductionCase cases[] = {
      {"attendance and conduct, past and present, with grade and institution",
       {student, pastAttendance[0], pastAttendance[1], nowAttendance[0], nowAttendance[1], pastSocial[0], pastSocial[1],
        nowSocial[0], nowSocial[1], {"GetStudentGrade", "10th grade"}, {"GetStudentGradeWords", "in the 10th grade"},
        {"GetStudentInstitution", "Hill"}},
       {"INTR2630", "INTR2645", "INTR2631", "INTR2641", "INTR2642"}},
      {"past attendance and present conduct", {student, pastAttendance[0], pastAttendance[1], nowSocial[0], nowSocial[1]},
       {"INTR2630", "INTR2639", "INTR2642"}},
      {"present attendance and past conduct", {student, nowAttendance[0], nowAttendance[1], pastSocial[0], pastSocial[1]},
       {"INTR2630", "INTR2640", "INTR2641"}},
      {"typed school answers",
       {student, {"GetSchoolPastAttendance", "missed most of grade 9"}, {"GetSchoolCurrentAttendance", "half days"},
        {"GetSchoolPastSocial", "bullied in middle school"}, {"GetSchoolCurrentSocial", "has two close friends"}},
       {"INTR2630", "INTR2634", "INTR2635", "INTR2637", "INTR2638"}},
      {"typed past and listed present answers",
       {student, {"GetSchoolPastAttendance", "missed most of grade 9"}, nowAttendance[0], nowAttendance[1],
        {"GetSchoolPastSocial", "bullied in middle school"}, nowSocial[0], nowSocial[1]},
       {"INTR2630", "INTR2634", "INTR2640", "INTR2637", "INTR2642"}},
      {"a typed grade with the institution",
       {student, {"GetStudentGrade", "second semester"}, {"GetStudentInstitution", "Hill"}}, {"INTR2630", "INTR2646"}},
      {"the institution alone", {student, {"GetStudentInstitution", "Hill"}}, {"INTR2630", "INTR2647"}},
      {"a grade alone", {student, {"GetStudentGrade", "junior"}, {"GetStudentGradeWords", "a junior"}},
       {"INTR2630", "INTR2648"}},
      {"a typed grade alone", {student, {"GetStudentGrade", "second semester"}}, {"INTR2630", "INTR2649"}},
      // Grade and institution are said whatever the reason; school answers only for a student.
      {"no reason, grade and institution",
       {{"GetStudentGrade", "10"}, {"GetStudentGradeWords", "in grade 10"}, {"GetStudentInstitution", "Hill"},
        pastSocial[0], pastSocial[1]},
       {"INTR2645"}},
  };
  // INTR2007 comes first because no case gives an ethnicity.
  for (const IntroductionCase& c : cases) {
    EXPECT_EQ(keysOf(WriteIntroductionBackground, c.answers), QStringList({"INTR2007"}) + c.keys) << c.name;
  }
}

TEST_F(IntroductionTest, OwnEducationForAdultsParentsForTheYoung) {
  // Ticks for the client's own schooling and for both parents' levels, all set at once, so the age
  // alone decides which of them are written.
  const Answers education = {{"GetClientEducHighSchool", "X"}, {"GetClientEducGED", "X"},
                             {"GetClientEducOutsideCountry", "X"}, {"GetMotherEducKnown", "X"},
                             {"GetMotherEducMasters", "X"}, {"GetMotherEducOutsideCountry", "X"},
                             {"GetFatherEducKnown", "X"}, {"GetFatherEducLessThan8th", "X"},
                             {"GetFatherEducDoctoral", "X"}, {"GetFatherEducOutsideCountry", "X"}};
  struct AgeCase {
    // Passed as keysOf's age; the zero case still selects the ZANT-III, which reads "0 years, 3
    // months".
    int age;  // negative: no battery chosen
    QStringList keys;
  };
  // The split falls between 18 and 19: 19 gives the client's own schooling, while 18, 0 and no
  // battery at all (age() returning 0) give the parents' levels.
  const AgeCase cases[] = {
      // An adult's report gives the client's own schooling, not the parents'.
      {19, {"INTR2195", "INTR2200", "INTR2285"}},
      {18, {"INTR2285", "INTR2276", "INTR2287", "INTR2302", "INTR2289", "INTR2301", "INTR2303"}},
      {0, {"INTR2285", "INTR2276", "INTR2287", "INTR2302", "INTR2289", "INTR2301", "INTR2303"}},
      {-1, {"INTR2285", "INTR2276", "INTR2287", "INTR2302", "INTR2289", "INTR2301", "INTR2303"}},
  };
  for (const AgeCase& c : cases) {
    // The age goes into the output message, so a failing row shows which age broke.
    EXPECT_EQ(keysOf(WriteIntroductionBackground, education, c.age), QStringList({"INTR2007"}) + c.keys) << c.age;
  }
  // Only one parent known: the other parent's levels are not written.
  const Answers mother = {{"GetMotherEducKnown", "X"}, {"GetMotherEducGED", "X"}, {"GetFatherEducGED", "X"}};
  // Age 12 places the client on the young side, so the parents' rules apply.
  EXPECT_EQ(keysOf(WriteIntroductionBackground, mother, 12), QStringList({"INTR2007", "INTR2276", "INTR2279"}));
  // Both rows left without a choice count as known, but no level was given:
  // nothing is said of the parents.
  const Answers noLevel = {{"GetMotherEducKnown", "X"}, {"GetFatherEducKnown", "X"}};
  // Age 12 again selects the parents' rules.
  EXPECT_EQ(keysOf(WriteIntroductionBackground, noLevel, 12), QStringList({"INTR2002"}));
}

// Only the MOX-III is chosen, at 19; the ZANT-III score reads 12. INTR2260, an adult's own
// schooling, appears only when the age is taken from the MOX-III, since 12 would give the young
// client's rules.
TEST_F(IntroductionTest, TheAgeIsTheMoxAgeWhenOnlyTheMoxIsChosen) {
  TablePhraseSource phrases;
  phrases.setText("GetClientEducMasters", "X");
  EXPECT_EQ(run(WriteIntroductionBackground, phrases, 19, true), QStringList({"INTR2007", "INTR2260"}));
}

// Caution tests such as HasMotorDifficulty become truth values through keysOf. A holding test is
// enough to write the difficulty without its Problem tick, as in "motor ratings without the mark";
// answers without a holding test write nothing, as in "hearing aids worn, no difficulty".
TEST_F(IntroductionTest, TestSession) {
  const IntroductionCase cases[] = {
      {"time, no company", {{"GetTimeOfArrival", "on time"}}, {"INTR3000"}},
      {"time, alone", {{"GetTimeOfArrival", "late"}, {"GetAttended", "alone"}}, {"INTR3005"}},
      {"time, attendant", {{"GetTimeOfArrival", "late"}, {"GetAttended", "with attendant"}}, {"INTR3010"}},
      {"time, parent", {{"GetTimeOfArrival", "late"}, {"GetAttended", "with parent"}}, {"INTR3015"}},
      {"time, partner", {{"GetTimeOfArrival", "late"}, {"GetAttended", "with spouse/partner"}}, {"INTR3020"}},
      {"time, other company", {{"GetTimeOfArrival", "late"}, {"GetAttended", "with a friend"}}, {"INTR3016"}},
      {"alone", {{"GetAttended", "alone"}}, {"INTR3021"}},
      {"attendant", {{"GetAttended", "with attendant"}}, {"INTR3022"}},
      {"parent", {{"GetAttended", "with parent"}}, {"INTR3023"}},
      {"partner", {{"GetAttended", "with spouse/partner"}}, {"INTR3024"}},
      {"other company", {{"GetAttended", "with a friend"}}, {"INTR3017"}},
      {"handedness and listed looks", {{"GetHandedness", "left"}, {"GetAppearance", "neat"},
                                       {"GetWeight", "recent weight loss"}, {"GetProblemSpeech", "X"}},
       {"INTR3070", "INTR3076", "INTR3077", "INTR3078"}},
      {"typed looks", {{"GetAppearance", "dressed for work"}, {"GetWeight", "slim"}}, {"INTR3082", "INTR3083"}},
      {"speech with its details", {{"GetProblemSpeech", "X"}, {"GetSpeechDetails", "very slow"}}, {"INTR3079"}},
      // Every difficulty the report cautions about (its caution test holds) is
      // told as recorded; a test that does not hold tells nothing.
      {"motor", {{"GetProblemMotor", "X"}, {"HasMotorDifficulty", "X"}, {"GetMotorArthritis", "Mild"}}, {"INTR3381"}},
      {"motor ratings without the mark", {{"HasMotorDifficulty", "X"}, {"GetMotorArthritis", "Mild"}}, {"INTR3381"}},
      {"motor ticked, no row rated", {{"GetProblemMotor", "X"}, {"HasMotorDifficulty", "X"}}, {"INTR3382"}},
      {"hearing, aids not worn", {{"GetProblemHearing", "X"}, {"HasHearingDifficulty", "X"},
                                  {"GetHearingDifficulties", "client reported difficulties hearing the examiner"},
                                  {"GetHearingAids", "required but not worn"}},
       {"INTR3315"}},
      {"hearing, aids worn", {{"GetProblemHearing", "X"}, {"HasHearingDifficulty", "X"},
                              {"GetHearingDifficulties", "client reported difficulties hearing the examiner"},
                              {"GetHearingAids", "required and worn"}},
       {"INTR3325"}},
      {"hearing reported, nothing of aids", {{"HasHearingDifficulty", "X"},
                                             {"GetHearingDifficulties", "client reported difficulties hearing the examiner"}},
       {"INTR3326"}},
      {"hearing aids not worn, no reported difficulty", {{"GetProblemHearing", "X"}, {"HasHearingDifficulty", "X"},
                                                         {"GetHearingAids", "required but not worn"}},
       {"INTR3316"}},
      {"hearing aids not compensating", {{"HasHearingDifficulty", "X"},
                                         {"GetHearingAids", "worn but did not compensate adequately for hearing problems"}},
       {"INTR3327"}},
      {"hearing ticked, aids worn", {{"GetProblemHearing", "X"}, {"HasHearingDifficulty", "X"},
                                     {"GetHearingAids", "required and worn"}},
       {"INTR3328"}},
      {"hearing ticked, details unknown", {{"GetProblemHearing", "X"}, {"HasHearingDifficulty", "X"}}, {"INTR3329"}},
      {"hearing aids worn, no difficulty", {{"GetHearingAids", "required and worn"}}, {}},
      {"vision", {{"GetProblemVision", "X"}, {"HasVisionDifficulty", "X"},
                  {"GetVisionDifficulties", "client reported difficulties seeing the stimuli"},
                  {"GetCorrectiveLenses", "worn but did not compensate adequately for vision problems"}},
       {"INTR3355"}},
      {"vision, lenses not worn",
       {{"GetProblemVision", "X"}, {"HasVisionDifficulty", "X"},
        {"GetVisionDifficulties", "client reported difficulties seeing the stimuli"},
        {"GetCorrectiveLenses", "required but not worn"}},
       {"INTR3345"}},
      {"vision ticked, lenses worn", {{"GetProblemVision", "X"}, {"HasVisionDifficulty", "X"},
                                      {"GetCorrectiveLenses", "required and worn"}},
       {"INTR3358"}},
      {"vision ticked alone", {{"GetProblemVision", "X"}, {"HasVisionDifficulty", "X"}}, {"INTR3359"}},
      {"English", {{"GetProblemEnglish", "X"}, {"HasEnglishDifficulty", "X"}, {"GetDominantLanguage", "Farsi"},
                   {"GetEnglishExaminerRating", "somewhat adequate"}},
       {"INTR3280"}},
      {"English rated poor, no dominant language", {{"GetProblemEnglish", "X"}, {"HasEnglishDifficulty", "X"},
                                                    {"GetEnglishExaminerRating", "poor"}},
       {"INTR3284"}},
      {"English rated adequate", {{"GetProblemEnglish", "X"}, {"HasEnglishDifficulty", "X"},
                                  {"GetDominantLanguage", "Farsi"}, {"GetEnglishExaminerRating", "adequate"}},
       {"INTR3285"}},
      {"English ticked, rated adequate, no dominant language",
       {{"GetProblemEnglish", "X"}, {"HasEnglishDifficulty", "X"}, {"GetEnglishExaminerRating", "adequate"}},
       {"INTR3286"}},
      {"English ticked, dominant language, no rating", {{"GetProblemEnglish", "X"}, {"HasEnglishDifficulty", "X"},
                                                        {"GetDominantLanguage", "Farsi"}},
       {"INTR3287"}},
      {"English ticked alone", {{"GetProblemEnglish", "X"}, {"HasEnglishDifficulty", "X"}}, {"INTR3288"}},
      {"English rated adequate, not ticked", {{"GetEnglishExaminerRating", "adequate"}}, {}},
      {"expressive language ticked, no row rated", {{"GetProblemExpressive", "X"}}, {"INTR3147"}},
      {"receptive language ticked, no row rated", {{"GetProblemReceptive", "X"}}, {"INTR3172"}},
      {"affect ticked, no row rated", {{"GetProblemAffect", "X"}}, {"INTR3243"}},
      {"other behaviour", {{"GetBehaviorProblemOther", "restless"}}, {"INTR3281"}},
  };
  // Default age 40 on the ZANT-III for every case.
  for (const IntroductionCase& c : cases) EXPECT_EQ(keysOf(WriteIntroduction_TestSession, c.answers), c.keys) << c.name;
}

TEST_F(IntroductionTest, Orientation) {
  // The four orientation answers of one row and the keys expected for them.
  struct Row {
    const char *person, *place, *time, *situation;
    QStringList keys;
  };
  // All Yes gives nothing, all No gives INTR3025, all Variable gives INTR3030, and any other mix
  // containing a No or Variable gives INTR3063; blanks alongside only Yes answers give nothing.
  const Row rows[] = {
      {"Yes", "Yes", "Yes", "Yes", {}},
      {"No", "No", "No", "No", {"INTR3025"}},
      {"Variable", "Variable", "Variable", "Variable", {"INTR3030"}},
      // Any other answers with an aspect not oriented or variable: one
      // sentence tells each aspect with its answer.
      {"Yes", "Yes", "Variable", "Yes", {"INTR3063"}},
      {"No", "Yes", "Variable", "Variable", {"INTR3063"}},
      {"Yes", "No", "No", "No", {"INTR3063"}},
      {"Variable", "Variable", "Variable", "", {"INTR3063"}},
      {"Yes", "", "", "", {}},
      {"No", "No", "", "No", {"INTR3063"}},
  };
  // Every row marks orientation known, so only the four answers differ.
  for (const Row& row : rows) {
    const Answers answers = {{"GetOrientationKnown", "X"}, {"GetOrientationPerson", row.person},
                             {"GetOrientationPlace", row.place}, {"GetOrientationTime", row.time},
                             {"GetOrientationSituation", row.situation}};
    // The four answers go into the failure message, because rows have no names.
    EXPECT_EQ(keysOf(WriteIntroduction_TestSession, answers), row.keys)
        << row.person << " " << row.place << " " << row.time << " " << row.situation;
  }
  // The same four No answers without the known mark write nothing: the mark guards every
  // orientation paragraph.
  EXPECT_EQ(keysOf(WriteIntroduction_TestSession, {{"GetOrientationPerson", "No"}, {"GetOrientationPlace", "No"},
                                                    {"GetOrientationTime", "No"}, {"GetOrientationSituation", "No"}}),
            QStringList()) << "orientation not marked known";
}

TEST_F(IntroductionTest, LanguageAndAffect) {
  // Each area's Problem tick; rows rated without it write nothing, as the "without the mark" cases
  // show.
  const Answers expressive = {{"GetProblemExpressive", "X"}};
  const Answers receptive = {{"GetProblemReceptive", "X"}};
  const Answers affect = {{"GetProblemAffect", "X"}};
  // Appends, unlike the job helper above, so the Problem tick comes first in each case.
  const auto with = [](Answers base, Answers more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  // Affect rows fall into three groups (frustration, agitation and impulsiveness; effort and
  // tiredness; eye contact), and each group with a rating adds its own paragraph in that order:
  // the last affect case gives INTR3222, INTR3231 and INTR3242.
  const IntroductionCase cases[] = {
      {"expressive, every row No",
       with(expressive, {{"GetExpressiveGrammar", "No"}, {"GetExpressiveSyntax", "No"},
                         {"GetExpressivePronunciation", "No"}, {"GetExpressiveUsage", "No"},
                         {"GetExpressiveLogic", "No"}, {"GetExpressiveWordFinding", "No"}}),
       {"INTR3147"}},
      {"expressive form rows", with(expressive, {{"GetExpressiveGrammar", "Occasionally"},
                                                 {"GetExpressiveSyntax", "Frequently"},
                                                 {"GetExpressivePronunciation", "Occasionally"}}),
       {"INTR3146"}},
      {"expressive use rows and word finding", with(expressive, {{"GetExpressiveUsage", "Frequently"},
                                                                 {"GetExpressiveLogic", "Occasionally"},
                                                                 {"GetExpressiveWordFinding", "Frequently"}}),
       {"INTR3146", "INTR3141"}},
      {"word finding alone", with(expressive, {{"GetExpressiveWordFinding", "Occasionally"}}), {"INTR3140"}},
      {"fluency alone", with(expressive, {{"GetExpressiveFluency", "Occasionally"}}), {"INTR3146"}},
      {"expressive ratings without the mark", {{"GetExpressiveGrammar", "Frequently"}}, {}},
      {"receptive repeat", with(receptive, {{"GetReceptiveRepeat", "Occasionally"}}), {"INTR3171"}},
      {"receptive remind", with(receptive, {{"GetReceptiveRemind", "Frequently"}}), {"INTR3171"}},
      {"receptive, every row No", with(receptive, {{"GetReceptiveRepeat", "No"}, {"GetReceptiveClarify", "No"},
                                                   {"GetReceptiveRemind", "No"}}),
       {"INTR3172"}},
      {"affect all mild", with(affect, {{"GetAffectFrustration", "Mild"}, {"GetAffectAgitation", "Mild"},
                                        {"GetAffectImpulsiveness", "Mild"}}),
       {"INTR3220"}},
      {"affect all significant", with(affect, {{"GetAffectFrustration", "Significant"},
                                               {"GetAffectAgitation", "Significant"},
                                               {"GetAffectImpulsiveness", "Significant"}}),
       {"INTR3230"}},
      {"affect mixed", with(affect, {{"GetAffectFrustration", "Mild"}, {"GetAffectAgitation", "Significant"},
                                     {"GetAffectImpulsiveness", "No"}}),
       {"INTR3222"}},
      {"motivation both mild", with(affect, {{"GetAffectEffort", "Mild"}, {"GetAffectTiredness", "Mild"}}),
       {"INTR3235"}},
      {"motivation both significant",
       with(affect, {{"GetAffectEffort", "Significant"}, {"GetAffectTiredness", "Significant"}}), {"INTR3240"}},
      {"motivation one", with(affect, {{"GetAffectTiredness", "Significant"}}), {"INTR3231"}},
      {"eye contact mild", with(affect, {{"GetAffectEyeContact", "Mild"}}), {"INTR3241"}},
      {"eye contact significant, with the other groups",
       with(affect, {{"GetAffectEyeContact", "Significant"}, {"GetAffectImpulsiveness", "Mild"},
                     {"GetAffectEffort", "Mild"}}),
       {"INTR3222", "INTR3231", "INTR3242"}},
      {"affect ratings without the mark", {{"GetAffectEyeContact", "Significant"}}, {}},
  };
  // Default age 40 on the ZANT-III for every case.
  for (const IntroductionCase& c : cases) EXPECT_EQ(keysOf(WriteIntroduction_TestSession, c.answers), c.keys) << c.name;
}

// A getter that fails is told in the writer's box and costs only its rule:
// the rule is left out (not written as if it held) and later rules still run.
TEST_F(IntroductionTest, AFailingGetterCostsOnlyItsRule) {
  // Adds the failing getter, the writer to run and the first message box expected to the usual
  // case fields.
  struct FailCase {
    const char* name;
    bool (*writer)(NarrativeContext&);
    const char* failing;
    Answers answers;
    QStringList keys;
    Message box;
  };
  // A box with only OK and the program's title.
  const auto box = [](const char* text, MessageIcon icon) {
    return Message{QString::fromUtf8(text), icon, MessageButtons::Ok, std::nullopt, QString()};
  };
  // Background failures show one fixed text naming the writer, with an Information icon, whatever
  // the getter; test-session and referral failures name the getter and use a Warning icon.
  const Message background = box("A error occurred in WriteIntroductionBackground in modIntrouduction",
                                 MessageIcon::Information);
  // A failing guard drops only its group: the failing GetNotEmployedReason still lets grade and
  // institution give INTR2645. A failing first line of a first-match group drops that group, so
  // the failing GetEthnicity leaves out both INTR2000 and INTR2007 while INTR2013 still follows. A
  // failing referral name counts as absent, giving INTR1030 in place of INTR1010.
  const FailCase cases[] = {
      {"a background rule", WriteIntroductionBackground, "GetMedications",
       {{"GetHealthAccordingTo", "Client"}, {"GetHealthDiagnoses", "diabetes"}, {"GetHealthDiagnosisWords", "diabetes"}},
       {"INTR2007", "INTR2500", "INTR2506"}, background},
      // Nothing else answered: the section says so once, and the failure is still told.
      {"a background rule where nothing was answered", WriteIntroductionBackground, "GetMedications", {},
       {"INTR2002"}, background},
      {"a guard of a first-match group", WriteIntroductionBackground, "GetNotEmployedReason",
       {{"GetStudentGrade", "10"}, {"GetStudentGradeWords", "in grade 10"}, {"GetStudentInstitution", "Hill"}},
       {"INTR2007", "INTR2645"}, background},
      {"the first line of a first-match group", WriteIntroductionBackground, "GetEthnicity",
       {{"GetMaritalStatus", "single"}, {"GetMaritalStatusWords", "single"}}, {"INTR2013"}, background},
      {"a test-session guard", WriteIntroduction_TestSession, "HasHearingDifficulty",
       {{"GetHearingDifficulties", "client reported difficulties hearing the examiner"},
        {"GetHearingAids", "required but not worn"}, {"GetBehaviorProblemOther", "restless"}},
       {"INTR3281"},
       box("The history getter HasHearingDifficulty failed. in WriteIntroduction_TestSession Function in Introduction", MessageIcon::Warning)},
      {"a referral fact counts as absent", Referral, "GetReferralName",
       {{"GetReferralReasons", "language problems"}, {"GetReferralName", "Dr. Lee"}}, {"INTR1030"},
       box("The history getter GetReferralName failed. in WriteIntroductionReferral Function in Introduction", MessageIcon::Warning)},
      {"a failing reasons text writes no detail", Referral, "GetReferralReasons",
       {{"GetReferralRelationship", "aunt"}, {"GetReferralRelationshipWords", "aunt"}, {"GetReasonLanguage", "X"},
        {"GetReferralLanguage", "speech"}},
       {"INTR1017"},
       box("The history getter GetReferralReasons failed. in WriteIntroductionReferral Function in Introduction", MessageIcon::Warning)},
  };
  for (const FailCase& c : cases) {
    // Clears the boxes from earlier cases, so front() is this case's first box.
    prompter.clear();
    TablePhraseSource phrases;
    // Text answers only, so no caution test is set; a failing Has getter fails before its value
    // would be used.
    for (const auto& [getter, answer] : c.answers) phrases.setText(getter, answer);
    // Every read of this getter now throws, wherever a rule reads it.
    phrases.failOn(c.failing);
    // Keys are checked before the boxes, so a case with a missing box still reports its keys.
    EXPECT_EQ(run(c.writer, phrases), c.keys) << c.name;
    // ASSERT rather than EXPECT: reading front() of an empty list is not allowed, so the test
    // stops here.
    ASSERT_FALSE(prompter.asked().empty()) << c.name;
    // Only the first box is compared; any later boxes from the same run are not checked.
    EXPECT_EQ(prompter.asked().front(), c.box) << c.name;
  }
}

}  // namespace
