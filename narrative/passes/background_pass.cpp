#include "background_pass.h"

#include <string_view>

namespace {

// A row whose value is the history phrase getter's answer.
TokenRow History(const char16_t* token, std::string_view getter) {
  return {.token = QString::fromUtf16(token),
          .value = [getter](const PassInputs& in) { return TokenValue(in.sources.phrases.text(getter)); }};
}

}  // namespace

const TokenPass& BackgroundPass() {
  // The order is the pass's own: a token that begins a longer one stands after
  // it ("@BEHAVIOR_CLIENT_OTHER" before "@BEHAVIOR_CLIENT", "@SCHOOLING" last of
  // its family). "@PERSONAL_CHILDREN_NUMBER " takes the blank after it.
  static const TokenPass pass{
      .name = QStringLiteral("background"),
      .rows = {
          History(u"@BEHAVIOR_AFFECT_MILD_ITEMS", "GetAffectMildItems"),
          History(u"@BEHAVIOR_AFFECT_NO_ITEMS", "GetAffectNoItems"),
          History(u"@BEHAVIOR_AFFECT_SIG_ITEMS", "GetAffectSigItems"),
          History(u"@BEHAVIOR_APPEARANCE", "GetAppearance"),
          History(u"@BEHAVIOR_ENGLISH_EXAMINER", "GetEnglishExaminerRating"),
          History(u"@BEHAVIOR_EXPRESSIVE_FREQ_ITEMS", "GetExpressiveFreqItems"),
          History(u"@BEHAVIOR_EXPRESSIVE_NO_ITEMS", "GetExpressiveNoItems"),
          History(u"@BEHAVIOR_EXPRESSIVE_OCCAS_ITEMS", "GetExpressiveOccasItems"),
          History(u"@BEHAVIOR_ORIENTATION_NO_ITEMS", "GetOrientationNoItems"),
          History(u"@BEHAVIOR_ORIENTATION_VAR_ITEMS", "GetOrientationVarItems"),
          History(u"@BEHAVIOR_ORIENTATION_YES_ITEMS", "GetOrientationYesItems"),
          History(u"@BEHAVIOR_RECEPTIVE_FREQ_ITEMS", "GetReceptiveFreqItems"),
          History(u"@BEHAVIOR_RECEPTIVE_NO_ITEMS", "GetReceptiveNoItems"),
          History(u"@BEHAVIOR_RECEPTIVE_OCCAS_ITEMS", "GetReceptiveOccasItems"),
          History(u"@BEHAVIOR_SPEECH_AMOUNT", "GetSpeechAmount"),
          History(u"@BEHAVIOR_SPEECH_FAST", "GetSpeechFastItems"),
          History(u"@BEHAVIOR_SPEECH_NORMAL", "GetSpeechNormalItems"),
          History(u"@BEHAVIOR_SPEECH_SLOW", "GetSpeechSlowItems"),
          History(u"@BEHAVIOR_SPEECH_RHYTHM", "GetSpeechRhythm"),
          History(u"@BEHAVIOR_SPEECH_VOLUME", "GetSpeechVolume"),
          History(u"@BEHAVIOR_TIME", "GetTimeOfArrival"),
          History(u"@BEHAVIOR_WEIGHT", "GetWeight"),
          History(u"@BEHAVIOR_ENGLISH_CLIENTS", "GetDominantLanguage"),
          History(u"@BEHAVIOR_ATTENDED", "GetAttended"),
          History(u"@BEHAVIOR_CLIENT_OTHER", "GetBehaviorProblemOther"),
          History(u"@BEHAVIOR_CLIENT", "GetBehaviorProblemList"),
          History(u"@EDUCATION_PHD_YEARS", "GetDoctoralYears"),
          History(u"@EDUCATION_UNIVERSITY_YEARS", "GetUniversityYears"),
          History(u"@HEALTH_ACCORDING_TO", "GetHealthAccordingTo"),
          History(u"@HEALTH_MEDICATIONS", "GetMedications"),
          History(u"@HEALTH_DIAGNOSED", "GetHealthDiagnoses"),
          History(u"@MOTOR_DIFFICULTIES_MILD_ITEMS", "GetMotorMildItems"),
          History(u"@MOTOR_DIFFICULTIES_NO_ITEMS", "GetMotorNoItems"),
          History(u"@MOTOR_DIFFICULTIES_SIG_ITEMS", "GetMotorSigItems"),
          History(u"@PERSONAL_CHILDREN_NUMBER ", "GetChildrenNumber"),
          History(u"@PERSONAL_ETHNICITY", "GetEthnicity"),
          History(u"@PERSONAL_LENGTH_MONTHS", "GetLivingMonths"),
          History(u"@PERSONAL_LENGTH_YEARS", "GetLivingYears"),
          History(u"@PERSONAL_LIVING", "GetLivingArrangement"),
          History(u"@PERSONAL_MARITAL", "GetMaritalStatus"),
          History(u"@PERSONAL_SIBLING_NUMBER", "GetSiblingNumber"),
          History(u"@REFERRAL_NAME", "GetReferralName"),
          History(u"@REFERRAL_REASON", "GetReferralReasons"),
          History(u"@REFERRAL_RELATIONSHIP", "GetReferralRelationship"),
          History(u"@REFERRAL_VOCATIONAL", "GetReferralVocational"),
          History(u"@REFERRAL_SCHOOL", "GetReferralSchool"),
          History(u"@REFERRAL_LANGUAGE", "GetReferralLanguage"),
          History(u"@REFERRAL_NEUROLOGICAL", "GetReferralNeurological"),
          History(u"@REFERRAL_SOCIAL", "GetReferralSocial"),
          History(u"@REFERRAL_PHYSICAL", "GetReferralPhysical"),
          History(u"@SCHOOLING_GRADE_POINT_AVERAGE", "GetGradePointAverage"),
          History(u"@SCHOOLING_REGULAR_PLACEMENT_GRADES", "GetRegularPlacementGrades"),
          History(u"@SCHOOLING_RETENTION_GRADE", "GetRetentionGrades"),
          History(u"@SCHOOLING_RETENTION_TIME", "GetRetentionTimes"),
          History(u"@SCHOOLING_SPECIAL_PLACEMENT_GRADES", "GetSpecialPlacementGrades"),
          History(u"@SCHOOLING_SUBJECTS_STRENGTHS", "GetSubjectStrengths"),
          History(u"@SCHOOLING_SUBJECTS_WEAKNESSES", "GetSubjectWeaknesses"),
          History(u"@SCHOOL_PAST_ATTENDANCE", "GetSchoolPastAttendance"),
          History(u"@SCHOOL_PAST_SOCIAL", "GetSchoolPastSocial"),
          History(u"@SCHOOL_THIS_TIME_ATTENDANCE", "GetSchoolCurrentAttendance"),
          History(u"@SCHOOL_THIS_TIME_SOCIAL", "GetSchoolCurrentSocial"),
          History(u"@SCHOOLING_DIAGNOSIS", "GetSchoolingDiagnoses"),
          History(u"@SCHOOLING_TREATMENT", "GetSchoolingTreatments"),
          History(u"@SCHOOLING", "GetSchoolsAttended"),
          History(u"@UNIVERSITY_EDUCATION_YEARS", "GetUniversityYears"),
          History(u"@WORK_CLIENT", "GetWorkPastPerformance"),
          History(u"@WORK_EMPLOYED", "GetEmploymentStatus"),
          History(u"@WORK_EMPLOYER", "GetWorkCurrentPerformance"),
          History(u"@WORK_NOT_EMPLOYED", "GetNotEmployedReason"),
          History(u"@WORK_PAST_ATTENDANCE", "GetWorkPastAttendance"),
          History(u"@WORK_PAST_SOCIAL", "GetWorkPastSocial"),
          History(u"@WORK_STUDENT_GRADE", "GetStudentGrade"),
          History(u"@WORK_STUDENT_INSTITUTION", "GetStudentInstitution"),
          History(u"@WORK_THIS_TIME_ATTENDANCE", "GetWorkCurrentAttendance"),
          History(u"@WORK_THIS_TIME_SOCIAL", "GetWorkCurrentSocial"),
          History(u"@WORK_TITLE_CURRENT", "GetCurrentJobTitle"),
          History(u"@WORK_TITLE_PREVIOUS", "GetPreviousJobTitle"),
          History(u"@WORK_LENGTH_PREVIOUS", "GetPreviousJobLength"),
          History(u"@WORK_LENGTH_CURRENT", "GetCurrentJobLength"),
      }};
  return pass;
}
