/*
 * Builds the work screen's phrase getters, covering employment, work and school conduct, the
 * student's grade and institution, and past and current jobs. Lists with an other box, plain lists
 * and text boxes are declared as tables and added through AddGetters. The word getters then map a
 * chosen item's text to the wording a report sentence needs, through ListWordsGetter over the same
 * lists. All of them read the Work row of the history answers. The grade words are the one getter
 * written by hand.
 */
#include "history/phrases/answer_wording.h"
#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"

namespace {

// The attendance answers as a sentence says them: "@he reportedly had ... in
// the past and has had ... in @his current job".
constexpr ItemWords kPastAttendanceWords[] = {
    {.item = "excellent work attendance record", .words = "an excellent work attendance record"},
    {.item = "no significant work attendance problems", .words = "no significant work attendance problems"},
    {.item = "frequent absences from work", .words = "frequent absences from work"},
};
// These words follow "has had ... in @his current job", so the first item drops "maintaining" and
// keeps only "good work attendance".
constexpr ItemWords kCurrentAttendanceWords[] = {
    {.item = "maintaining good work attendance", .words = "good work attendance"},
    {.item = "no significant work attendance problems", .words = "no significant work attendance problems"},
    {.item = "frequent absences from work", .words = "frequent absences from work"},
};
// School attendance, past and current: "the history noted ... in the past and
// ... at present".
constexpr ItemWords kPastSchoolAttendanceWords[] = {
    {.item = "excellent school attendance record", .words = "an excellent school attendance record"},
    {.item = "no significant attendance problems", .words = "no significant attendance problems"},
    {.item = "frequent unexcused absences", .words = "frequent unexcused absences"},
    {.item = "frequent excused absences", .words = "frequent excused absences"},
};
// Each row is keyed by the item's text, not its position. The current rows differ in wording from
// the past ones, so the two tables are kept apart even where items look alike.
constexpr ItemWords kCurrentSchoolAttendanceWords[] = {
    {.item = "good school attendance", .words = "good school attendance"},
    {.item = "significant attendance problems", .words = "significant attendance problems"},
    {.item = "many unexcused absences", .words = "many unexcused absences"},
    {.item = "many excused absences", .words = "many excused absences"},
};
// Conduct and relationships at school, past and current, as they follow
// "@he": each says what was so, "none" included.
constexpr ItemWords kPastSchoolSocialWords[] = {
    {.item = "no social or conduct difficulties", .words = "reportedly had no social or conduct difficulties at school"},
    {.item = "occasional social difficulties", .words = "reportedly had occasional social difficulties at school"},
    {.item = "frequent social difficulties", .words = "reportedly had frequent social difficulties at school"},
    {.item = "frequent disciplinary problems", .words = "reportedly had frequent disciplinary problems at school"},
    {.item = "involved in a discipline correction problem",
     .words = "was reportedly involved in a disciplinary problem at school"},
    {.item = "suspended from school", .words = "was reportedly suspended from school"},
    {.item = "expelled from school", .words = "was reportedly expelled from school"},
};
// The current rows turn "was reportedly suspended" into "has reportedly been suspended", keeping
// each phrase in the present after "@he".
constexpr ItemWords kCurrentSchoolSocialWords[] = {
    {.item = "no social or conduct difficulties", .words = "reportedly has no social or conduct difficulties at school"},
    {.item = "occasional social difficulties", .words = "reportedly has occasional social difficulties at school"},
    {.item = "frequent social difficulties", .words = "reportedly has frequent social difficulties at school"},
    {.item = "frequent disciplinary problems", .words = "reportedly has frequent disciplinary problems at school"},
    {.item = "involved in a discipline correction problem",
     .words = "has reportedly been involved in a disciplinary problem at school"},
    {.item = "suspended from school", .words = "has reportedly been suspended from school"},
    {.item = "expelled from school", .words = "has reportedly been expelled from school"},
};
// How long a job was held: "... held @his current job for ...".
constexpr ItemWords kJobLengthWords[] = {
    {.item = "less than 6 months", .words = "less than six months"},
    {.item = "6-12 months", .words = "six to 12 months"},
    {.item = "2-5 years", .words = "two to five years"},
    {.item = "6-10 years", .words = "six to ten years"},
    {.item = "11+ years", .words = "11 years or more"},
};

}  // namespace

std::vector<PhraseGetter> WorkPhraseGetters() {
  // The two forms say how an other or box text is read: trimmed of outer blanks, or kept exactly
  // as typed.
  constexpr TextForm kTrimmed = TextForm::Trimmed;
  constexpr TextForm kAsTyped = TextForm::AsTyped;
  // Each row gives the chosen button's item text, or, when the other item is chosen, the other
  // text in the row's form. The work test shows " unknown " typed in the other box reading back as
  // nothing once trimmed. The three as-typed rows keep blanks, so "   " there is still a phrase.
  static constexpr ListOrOtherPhrase kListsWithOther[] = {
      {.getter = "GetEmploymentStatus", .list = "Employment", .other = "EmployedOther", .form = kTrimmed,
       .unknown = "unknown"},
      {.getter = "GetNotEmployedReason", .list = "NotEmployed", .other = "NotEmployedOther", .form = kTrimmed,
       .unknown = "unknown"},
      {.getter = "GetWorkPastAttendance", .list = "PastAttend", .other = "PastWorkAttendanceOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetWorkPastSocial", .list = "PastSocProb", .other = "PastSocialDifficultiesOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetWorkPastPerformance", .list = "PastAccToClient", .other = "PastWorkClientOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetWorkCurrentAttendance", .list = "CurAttend", .other = "CurrentWorkAttendanceOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetWorkCurrentSocial", .list = "CurSocProb", .other = "CurrentSocialDifficultiesOther",
       .form = kAsTyped, .unknown = "unknown"},
      {.getter = "GetWorkCurrentPerformance", .list = "CurAccToEmp", .other = "CurrentWorkEmployerOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetSchoolPastAttendance", .list = "PastSchAttend", .other = "PastSchoolAttendanceOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetSchoolPastSocial", .list = "PastSchSocial", .other = "PastSchoolSocialDifficultiesOther",
       .form = kTrimmed, .unknown = "unknown"},
      {.getter = "GetSchoolCurrentAttendance", .list = "CurSchAttend", .other = "CurrentSchoolAttendanceOther",
       .form = kAsTyped, .unknown = "unknown"},
      {.getter = "GetSchoolCurrentSocial", .list = "CurSchSocial", .other = "CurrentSchoolSocialDifficultiesOther",
       .form = kAsTyped, .unknown = "unknown"},
  };
  // The job lengths read their list alone, with no other box. The work test shows button 2 giving
  // "2-5 years" and button 5 giving an empty phrase.
  static constexpr ListPhrase kLists[] = {
      {.getter = "GetPreviousJobLength", .list = "LenPrevJob", .unknown = "unknown"},
      {.getter = "GetCurrentJobLength", .list = "LenCurJob", .unknown = "unknown"},
  };
  // Grade and institution come back as typed, outer blanks included, while the job titles are
  // trimmed.
  static constexpr BoxPhrase kBoxes[] = {
      {.getter = "GetStudentGrade", .box = "GradeYear", .form = kAsTyped},
      {.getter = "GetStudentInstitution", .box = "EdInst", .form = kAsTyped},
      {.getter = "GetPreviousJobTitle", .box = "PrevJobDesc", .form = kTrimmed},
      {.getter = "GetCurrentJobTitle", .box = "CurJobDesc", .form = kTrimmed},
  };
  std::vector<PhraseGetter> getters;
  AddGetters(getters, HistoryTableId::Work, kListsWithOther);
  AddGetters(getters, HistoryTableId::Work, kLists);
  AddGetters(getters, HistoryTableId::Work, kBoxes);
  // The word getters read the same lists as the table getters above. A list's item texts and its
  // words table must therefore stay in step.
  getters.push_back(
      ListWordsGetter("GetWorkPastAttendanceWords", HistoryTableId::Work, "PastAttend", kPastAttendanceWords));
  getters.push_back(
      ListWordsGetter("GetWorkCurrentAttendanceWords", HistoryTableId::Work, "CurAttend", kCurrentAttendanceWords));
  getters.push_back(ListWordsGetter("GetSchoolPastAttendanceWords", HistoryTableId::Work, "PastSchAttend",
                                    kPastSchoolAttendanceWords));
  getters.push_back(ListWordsGetter("GetSchoolCurrentAttendanceWords", HistoryTableId::Work, "CurSchAttend",
                                    kCurrentSchoolAttendanceWords));
  getters.push_back(ListWordsGetter("GetSchoolPastSocialWords", HistoryTableId::Work, "PastSchSocial",
                                    kPastSchoolSocialWords));
  getters.push_back(ListWordsGetter("GetSchoolCurrentSocialWords", HistoryTableId::Work, "CurSchSocial",
                                    kCurrentSchoolSocialWords));
  // GradeYear is read trimmed here, while GetStudentGrade above returns the same box as typed, so
  // GradeOrYearInWords sees the text without its outer blanks.
  getters.push_back({.name = "GetStudentGradeWords", .answer = [](const HistoryAnswers& answers) {
                       return GradeOrYearInWords(BoxText(answers.row(HistoryTableId::Work), "GradeYear",
                                                         TextForm::Trimmed));
                     }});
  // Previous and current job lengths share one words table, so both lists' item texts must match
  // its keys alike.
  getters.push_back(ListWordsGetter("GetPreviousJobLengthWords", HistoryTableId::Work, "LenPrevJob", kJobLengthWords));
  getters.push_back(ListWordsGetter("GetCurrentJobLengthWords", HistoryTableId::Work, "LenCurJob", kJobLengthWords));
  return getters;
}
