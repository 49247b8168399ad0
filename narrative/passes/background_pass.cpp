/*
 * Defines the background token pass. Its rows pair a placeholder token with a function that, when
 * the row is evaluated, looks up a history answer by getter name in the phrases source. Plain rows
 * hand the getter's text on unchanged. Worded rows first pass the text through a converter such as
 * ChecklistWords or ChecklistLabelsWords. BackgroundPass builds the pass once: behavior,
 * education, health, motor, personal, schooling and work rows in a fixed order, with the referral
 * rows from ReferralRows appended after them. The pass is named "background" and has no home
 * table.
 */
#include "background_pass.h"

#include <string_view>

#include "checklist_words.h"

// The getter name is captured by value and looked up each time the row's value function runs, not
// when the row is built. The string_view must stay valid as long as the row exists, which holds
// for the string literals passed throughout this file. QString::fromUtf16 copies the
// null-terminated UTF-16 token into the row.
TokenRow HistoryTextRow(const char16_t* token, std::string_view getter) {
  return {.token = QString::fromUtf16(token),
          .value = [getter](const PassInputs& in) { return TokenValue(in.sources.phrases.text(getter)); }};
}

// Does the same lookup as HistoryTextRow, but hands the answer to words before wrapping it in a
// TokenValue. words is a plain function pointer, so the closure carries only it and the getter
// name.
TokenRow HistoryWordsRow(const char16_t* token, std::string_view getter, QString (*words)(const QString&)) {
  return {.token = QString::fromUtf16(token),
          .value = [getter, words](const PassInputs& in) { return TokenValue(words(in.sources.phrases.text(getter))); }};
}

// The referral rows, which BackgroundPass places after all of its own. The name and the two
// relationship rows pass text through. The reason list goes through ChecklistLabelsWords, and the
// six area lists (vocational, school, language, neurological, social, physical) go through
// ChecklistWords. "@REFERRAL_RELATIONSHIP_WORDS" precedes "@REFERRAL_RELATIONSHIP" by the same
// longer-first rule BackgroundPass follows.
std::vector<TokenRow> ReferralRows() {
  return {
      HistoryTextRow(u"@REFERRAL_NAME", "GetReferralName"),
      HistoryTextRow(u"@REFERRAL_RELATIONSHIP_WORDS", "GetReferralRelationshipWords"),
      HistoryTextRow(u"@REFERRAL_RELATIONSHIP", "GetReferralRelationship"),
      HistoryWordsRow(u"@REFERRAL_REASON", "GetReferralReasons", ChecklistLabelsWords),
      HistoryWordsRow(u"@REFERRAL_VOCATIONAL", "GetReferralVocational", ChecklistWords),
      HistoryWordsRow(u"@REFERRAL_SCHOOL", "GetReferralSchool", ChecklistWords),
      HistoryWordsRow(u"@REFERRAL_LANGUAGE", "GetReferralLanguage", ChecklistWords),
      HistoryWordsRow(u"@REFERRAL_NEUROLOGICAL", "GetReferralNeurological", ChecklistWords),
      HistoryWordsRow(u"@REFERRAL_SOCIAL", "GetReferralSocial", ChecklistWords),
      HistoryWordsRow(u"@REFERRAL_PHYSICAL", "GetReferralPhysical", ChecklistWords),
  };
}

// Returns one TokenPass shared by every caller for the program's life. It is built on first call
// through a function-local static initialized by a lambda, which C++ makes thread-safe.
const TokenPass& BackgroundPass() {
  // The order is the pass's own: a token that begins a longer one stands after
  // it ("@BEHAVIOR_CLIENT_OTHER" before "@BEHAVIOR_CLIENT", "@SCHOOLING" last of
  // its family, "@PERSONAL_LENGTH" after the years and months). "@PERSONAL_CHILDREN_NUMBER "
  // takes the blank after it. The worded rows give an answer as a sentence says it.
  static const TokenPass pass = [] {
    // Further examples of the longer-first order: "@HEALTH_DIAGNOSED_WORDS" precedes
    // "@HEALTH_DIAGNOSED", "@PERSONAL_LIVING_WORDS" precedes "@PERSONAL_LIVING", and
    // "@WORK_STUDENT_GRADE_WORDS" precedes "@WORK_STUDENT_GRADE". Moving a shorter token up would
    // let it take the start of the longer one. Two tokens, "@EDUCATION_UNIVERSITY_YEARS" and
    // "@UNIVERSITY_EDUCATION_YEARS", read the same getter, GetUniversityYears, so both yield the
    // same text. Every row here is a plain text row. The worded forms at the end come from getters
    // whose answers are already in a sentence's words, not from a converter.
    TokenPass made{
      .name = QStringLiteral("background"),
      .homeTable = std::nullopt,
      .rows = {
          HistoryTextRow(u"@BEHAVIOR_AFFECT_CONDUCT_DETAILS", "GetAffectConductDetails"),
          HistoryTextRow(u"@BEHAVIOR_AFFECT_ENERGY_DETAILS", "GetAffectEnergyDetails"),
          HistoryTextRow(u"@BEHAVIOR_AFFECT_MILD_ITEMS", "GetAffectMildItems"),
          HistoryTextRow(u"@BEHAVIOR_AFFECT_NO_ITEMS", "GetAffectNoItems"),
          HistoryTextRow(u"@BEHAVIOR_AFFECT_SIG_ITEMS", "GetAffectSigItems"),
          HistoryTextRow(u"@BEHAVIOR_APPEARANCE", "GetAppearance"),
          HistoryTextRow(u"@BEHAVIOR_ENGLISH_EXAMINER", "GetEnglishExaminerRating"),
          HistoryTextRow(u"@BEHAVIOR_EXPRESSIVE_DETAILS", "GetExpressiveDetails"),
          HistoryTextRow(u"@BEHAVIOR_EXPRESSIVE_FREQ_ITEMS", "GetExpressiveFreqItems"),
          HistoryTextRow(u"@BEHAVIOR_EXPRESSIVE_NO_ITEMS", "GetExpressiveNoItems"),
          HistoryTextRow(u"@BEHAVIOR_EXPRESSIVE_OCCAS_ITEMS", "GetExpressiveOccasItems"),
          HistoryTextRow(u"@BEHAVIOR_ORIENTATION_DETAILS", "GetOrientationDetails"),
          HistoryTextRow(u"@BEHAVIOR_ORIENTATION_NO_ITEMS", "GetOrientationNoItems"),
          HistoryTextRow(u"@BEHAVIOR_ORIENTATION_VAR_ITEMS", "GetOrientationVarItems"),
          HistoryTextRow(u"@BEHAVIOR_ORIENTATION_YES_ITEMS", "GetOrientationYesItems"),
          HistoryTextRow(u"@BEHAVIOR_RECEPTIVE_DETAILS", "GetReceptiveDetails"),
          HistoryTextRow(u"@BEHAVIOR_RECEPTIVE_FREQ_ITEMS", "GetReceptiveFreqItems"),
          HistoryTextRow(u"@BEHAVIOR_RECEPTIVE_NO_ITEMS", "GetReceptiveNoItems"),
          HistoryTextRow(u"@BEHAVIOR_RECEPTIVE_OCCAS_ITEMS", "GetReceptiveOccasItems"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_AMOUNT", "GetSpeechAmount"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_DETAILS", "GetSpeechDetails"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_FAST", "GetSpeechFastItems"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_NORMAL", "GetSpeechNormalItems"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_SLOW", "GetSpeechSlowItems"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_RHYTHM", "GetSpeechRhythm"),
          HistoryTextRow(u"@BEHAVIOR_SPEECH_VOLUME", "GetSpeechVolume"),
          HistoryTextRow(u"@BEHAVIOR_TIME", "GetTimeOfArrival"),
          HistoryTextRow(u"@BEHAVIOR_WEIGHT", "GetWeight"),
          HistoryTextRow(u"@BEHAVIOR_ENGLISH_CLIENTS", "GetDominantLanguage"),
          HistoryTextRow(u"@BEHAVIOR_ATTENDED", "GetAttended"),
          HistoryTextRow(u"@BEHAVIOR_CLIENT_OTHER", "GetBehaviorProblemOther"),
          HistoryTextRow(u"@BEHAVIOR_CLIENT", "GetBehaviorProblemList"),
          HistoryTextRow(u"@EDUCATION_PHD_YEARS", "GetDoctoralYears"),
          HistoryTextRow(u"@EDUCATION_UNIVERSITY_YEARS", "GetUniversityYears"),
          HistoryTextRow(u"@HEALTH_ACCORDING_TO", "GetHealthAccordingTo"),
          HistoryTextRow(u"@HEALTH_MEDICATIONS", "GetMedications"),
          HistoryTextRow(u"@HEALTH_DIAGNOSED_WORDS", "GetHealthDiagnosisWords"),
          HistoryTextRow(u"@HEALTH_DIAGNOSED", "GetHealthDiagnoses"),
          HistoryTextRow(u"@MOTOR_DIFFICULTIES_DETAILS", "GetMotorDetails"),
          HistoryTextRow(u"@HEALTH_OTHER_CONDITION", "GetHealthOtherDiagnosis"),
          HistoryTextRow(u"@HEALTH_TREATED", "GetTreatedConditionWords"),
          HistoryTextRow(u"@MOTOR_DIFFICULTIES_MILD_ITEMS", "GetMotorMildItems"),
          HistoryTextRow(u"@MOTOR_DIFFICULTIES_NO_ITEMS", "GetMotorNoItems"),
          HistoryTextRow(u"@MOTOR_DIFFICULTIES_SIG_ITEMS", "GetMotorSigItems"),
          HistoryTextRow(u"@PERSONAL_CHILDREN_NUMBER ", "GetChildrenNumber"),
          HistoryTextRow(u"@PERSONAL_ETHNICITY", "GetEthnicity"),
          HistoryTextRow(u"@PERSONAL_LENGTH_MONTHS", "GetLivingMonths"),
          HistoryTextRow(u"@PERSONAL_LENGTH_YEARS", "GetLivingYears"),
          HistoryTextRow(u"@PERSONAL_LENGTH", "GetLivingLength"),
          HistoryTextRow(u"@PERSONAL_LIVING_WORDS", "GetLivingArrangementWords"),
          HistoryTextRow(u"@PERSONAL_LIVING", "GetLivingArrangement"),
          HistoryTextRow(u"@PERSONAL_MARITAL_WORDS", "GetMaritalStatusWords"),
          HistoryTextRow(u"@PERSONAL_MARITAL", "GetMaritalStatus"),
          HistoryTextRow(u"@PERSONAL_CHILDREN_WORDS", "GetChildrenWords"),
          HistoryTextRow(u"@PERSONAL_SIBLING_WORDS", "GetSiblingWords"),
          HistoryTextRow(u"@PERSONAL_SIBLING_NUMBER", "GetSiblingNumber"),
          HistoryTextRow(u"@SCHOOLING_GRADE_POINT_AVERAGE", "GetGradePointAverage"),
          HistoryTextRow(u"@SCHOOLING_REGULAR_PLACEMENT_GRADES", "GetRegularPlacementGrades"),
          HistoryTextRow(u"@SCHOOLING_RETENTION_GRADE", "GetRetentionGrades"),
          HistoryTextRow(u"@SCHOOLING_RETENTION_TIME", "GetRetentionTimes"),
          HistoryTextRow(u"@SCHOOLING_SPECIAL_PLACEMENT_GRADES", "GetSpecialPlacementGrades"),
          HistoryTextRow(u"@SCHOOLING_SUBJECTS_STRENGTHS", "GetSubjectStrengths"),
          HistoryTextRow(u"@SCHOOLING_SUBJECTS_WEAKNESSES", "GetSubjectWeaknesses"),
          HistoryTextRow(u"@SCHOOL_PAST_ATTENDANCE", "GetSchoolPastAttendance"),
          HistoryTextRow(u"@SCHOOL_PAST_SOCIAL", "GetSchoolPastSocial"),
          HistoryTextRow(u"@SCHOOL_THIS_TIME_ATTENDANCE", "GetSchoolCurrentAttendance"),
          HistoryTextRow(u"@SCHOOL_THIS_TIME_SOCIAL", "GetSchoolCurrentSocial"),
          HistoryTextRow(u"@SCHOOLING_DIAGNOSIS", "GetSchoolingDiagnoses"),
          HistoryTextRow(u"@SCHOOLING_TREATMENT", "GetSchoolingTreatments"),
          HistoryTextRow(u"@SCHOOLING_REGULAR_GRADES", "GetRegularPlacementGradeWords"),
          HistoryTextRow(u"@SCHOOLING_SPECIAL_GRADES", "GetSpecialPlacementGradeWords"),
          HistoryTextRow(u"@SCHOOLING_RETAINED_GRADES", "GetRetentionGradeWords"),
          HistoryTextRow(u"@SCHOOLING_RETAINED_TIMES", "GetRetentionTimesWords"),
          HistoryTextRow(u"@SCHOOLING", "GetSchoolsAttended"),
          HistoryTextRow(u"@UNIVERSITY_EDUCATION_YEARS", "GetUniversityYears"),
          HistoryTextRow(u"@WORK_CLIENT", "GetWorkPastPerformance"),
          HistoryTextRow(u"@WORK_EMPLOYED", "GetEmploymentStatus"),
          HistoryTextRow(u"@WORK_EMPLOYER", "GetWorkCurrentPerformance"),
          HistoryTextRow(u"@WORK_NOT_EMPLOYED", "GetNotEmployedReason"),
          HistoryTextRow(u"@WORK_PAST_ATTENDANCE", "GetWorkPastAttendance"),
          HistoryTextRow(u"@WORK_PAST_SOCIAL", "GetWorkPastSocial"),
          HistoryTextRow(u"@WORK_STUDENT_GRADE_WORDS", "GetStudentGradeWords"),
          HistoryTextRow(u"@WORK_STUDENT_GRADE", "GetStudentGrade"),
          HistoryTextRow(u"@WORK_STUDENT_INSTITUTION", "GetStudentInstitution"),
          HistoryTextRow(u"@WORK_THIS_TIME_ATTENDANCE", "GetWorkCurrentAttendance"),
          HistoryTextRow(u"@WORK_THIS_TIME_SOCIAL", "GetWorkCurrentSocial"),
          HistoryTextRow(u"@WORK_TITLE_CURRENT", "GetCurrentJobTitle"),
          HistoryTextRow(u"@WORK_TITLE_PREVIOUS", "GetPreviousJobTitle"),
          HistoryTextRow(u"@WORK_LENGTH_PREVIOUS", "GetPreviousJobLength"),
          HistoryTextRow(u"@WORK_LENGTH_CURRENT", "GetCurrentJobLength"),
          // The answers in the words of a sentence: no check-list label in a sentence.
          HistoryTextRow(u"@WORK_ATTENDED_PAST", "GetWorkPastAttendanceWords"),
          HistoryTextRow(u"@WORK_ATTENDED_NOW", "GetWorkCurrentAttendanceWords"),
          HistoryTextRow(u"@WORK_HELD_PREVIOUS", "GetPreviousJobLengthWords"),
          HistoryTextRow(u"@SCHOOL_ATTENDED_PAST", "GetSchoolPastAttendanceWords"),
          HistoryTextRow(u"@SCHOOL_ATTENDED_NOW", "GetSchoolCurrentAttendanceWords"),
          HistoryTextRow(u"@SCHOOL_SOCIAL_PAST", "GetSchoolPastSocialWords"),
          HistoryTextRow(u"@SCHOOL_SOCIAL_NOW", "GetSchoolCurrentSocialWords"),
          HistoryTextRow(u"@WORK_HELD_CURRENT", "GetCurrentJobLengthWords"),
      }};
    // ReferralRows returns a temporary vector. The range-for keeps it alive for the whole loop,
    // and each row is moved into made.rows, so the referral tokens stand after every row listed
    // above.
    for (TokenRow& row : ReferralRows()) made.rows.push_back(std::move(row));
    return made;
  }();
  return pass;
}
