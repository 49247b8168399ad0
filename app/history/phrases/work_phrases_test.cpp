/*
 * Checks the work screen's getters against answers set on the Work row. The first test covers
 * employment, the reason for not working, the student boxes, job titles and job lengths. The
 * second covers the work and school performance lists with their other boxes. Each case pairs a
 * getter with the given answers and its expected text.
 */
#include "history/phrases/phrase_test_cases.h"

namespace {

TEST(WorkPhrases, GiveEmploymentAndTheReasonForNotWorking) {
  // Button 3 of Employment takes the other text trimmed, so " seasonal " gives "seasonal"; with no
  // other text it gives nothing. Button 4 gives nothing as well. Grade and institution keep their
  // outer blanks, while job titles lose them.
  const PhraseCase cases[] = {
      {"GetEmploymentStatus", {{W, "Employment", 0}}, "full-time"},
      {"GetEmploymentStatus", {{W, "Employment", 2}}, "not currently employed"},
      {"GetEmploymentStatus", {{W, "Employment", 4}}, ""},
      {"GetEmploymentStatus", {{W, "Employment", 3}, {W, "EmployedOther", " seasonal "}}, "seasonal"},
      {"GetEmploymentStatus", {{W, "Employment", 3}}, ""},
      {"GetNotEmployedReason", {{W, "NotEmployed", 1}}, "long-term/short-term disability"},
      {"GetNotEmployedReason", {{W, "NotEmployed", 4}, {W, "NotEmployedOther", "  caregiver "}}, "caregiver"},
      // Trimmed first, then looked at for "unknown".
      {"GetNotEmployedReason", {{W, "NotEmployed", 4}, {W, "NotEmployedOther", " unknown "}}, ""},
      {"GetNotEmployedReason", {{W, "NotEmployed", 4}, {W, "NotEmployedOther", "  "}}, ""},
      {"GetNotEmployedReason", {{W, "NotEmployed", 5}}, ""},
      {"GetNotEmployedReason", {}, ""},
      {"GetStudentGrade", {{W, "GradeYear", " 11th "}}, " 11th "},
      {"GetStudentInstitution", {{W, "EdInst", " Lakeside College"}}, " Lakeside College"},
      {"GetPreviousJobTitle", {{W, "PrevJobDesc", " clerk "}}, "clerk"},
      {"GetCurrentJobTitle", {{W, "CurJobDesc", " nurse aide "}}, "nurse aide"},
      {"GetPreviousJobLength", {{W, "LenPrevJob", 2}}, "2-5 years"},
      {"GetPreviousJobLength", {{W, "LenPrevJob", 5}}, ""},
      {"GetCurrentJobLength", {{W, "LenCurJob", 4}}, "11+ years"},
      {"GetCurrentJobLength", {{W, "LenCurJob", 5}}, ""},
  };
  ExpectPhrases(cases);
}

// Three of the performance answers keep their other text as typed, so a text
// of blanks is still a phrase there; the others trim it away.
TEST(WorkPhrases, GiveWorkAndSchoolPerformance) {
  // Most work lists reach their other text at button 3. The school lists reach it later: button 4
  // for attendance and button 7 for conduct. "   " survives only in the as-typed rows, while
  // trimmed rows such as GetWorkPastSocial turn it into nothing. A button past the other one, as 5
  // for current school attendance or 8 for current school conduct, gives an empty phrase.
  const PhraseCase cases[] = {
      {"GetWorkPastAttendance", {{W, "PastAttend", 0}}, "excellent work attendance record"},
      {"GetWorkPastAttendance", {{W, "PastAttend", 3}, {W, "PastWorkAttendanceOther", " late often "}}, "late often"},
      {"GetWorkPastSocial", {{W, "PastSocProb", 3}, {W, "PastSocialDifficultiesOther", "   "}}, ""},
      {"GetWorkPastPerformance", {{W, "PastAccToClient", 4}}, ""},
      {"GetWorkCurrentAttendance", {{W, "CurAttend", 3}, {W, "CurrentWorkAttendanceOther", " ok "}}, "ok"},
      {"GetWorkCurrentSocial", {{W, "CurSocProb", 3}, {W, "CurrentSocialDifficultiesOther", " shy "}}, " shy "},
      {"GetWorkCurrentSocial", {{W, "CurSocProb", 3}, {W, "CurrentSocialDifficultiesOther", "   "}}, "   "},
      {"GetWorkCurrentSocial", {{W, "CurSocProb", 4}}, ""},
      {"GetWorkCurrentPerformance", {{W, "CurAccToEmp", 2}}, "exemplary work performance"},
      {"GetWorkCurrentPerformance", {{W, "CurAccToEmp", 3}, {W, "CurrentWorkEmployerOther", " mixed "}}, "mixed"},
      {"GetSchoolPastAttendance", {{W, "PastSchAttend", 4}, {W, "PastSchoolAttendanceOther", " fair "}}, "fair"},
      {"GetSchoolPastSocial", {{W, "PastSchSocial", 5}}, "suspended from school"},
      {"GetSchoolPastSocial", {{W, "PastSchSocial", 7}, {W, "PastSchoolSocialDifficultiesOther", "  "}}, ""},
      {"GetSchoolCurrentAttendance", {{W, "CurSchAttend", 4}, {W, "CurrentSchoolAttendanceOther", " home "}},
       " home "},
      {"GetSchoolCurrentAttendance", {{W, "CurSchAttend", 5}}, ""},
      {"GetSchoolCurrentSocial", {{W, "CurSchSocial", 8}}, ""},
      {"GetSchoolCurrentSocial", {{W, "CurSchSocial", 7}, {W, "CurrentSchoolSocialDifficultiesOther", " quiet"}},
       " quiet"},
      {"GetSchoolCurrentSocial", {{W, "CurSchSocial", 6}}, "expelled from school"},
  };
  ExpectPhrases(cases);
}

}  // namespace
