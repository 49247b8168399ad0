#include "history/phrases/phrase_rules.h"
#include "history/phrases/screen_phrase_getters.h"

std::vector<PhraseGetter> WorkPhraseGetters() {
  constexpr TextForm kTrimmed = TextForm::Trimmed;
  constexpr TextForm kAsTyped = TextForm::AsTyped;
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
  static constexpr ListPhrase kLists[] = {
      {.getter = "GetPreviousJobLength", .list = "LenPrevJob", .unknown = "unknown"},
      {.getter = "GetCurrentJobLength", .list = "LenCurJob", .unknown = "unknown"},
  };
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
  return getters;
}
