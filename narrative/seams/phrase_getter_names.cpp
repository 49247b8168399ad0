/*
 * Holds the tables of history getter names, one for getters that answer a text and one for those
 * that answer a truth value. Each table is kept sorted in byte order. Lookups use binary search on
 * the table, and the span getters expose the tables in that same order. A name is known only if it
 * appears exactly, case included, in its own table. A truth getter is therefore no phrase getter,
 * and PhraseSource::text refuses "HasMotorDifficulty". Adding a getter means inserting its name at
 * its sorted place, not appending it at the end.
 */
#include "phrase_getter_names.h"

#include <algorithm>

namespace {

// Sorted, so that a name is found by binary search.
constexpr std::string_view kTextGetters[] = {
    "GetADHDDiagnosed", "GetADHDTreated", "GetAffectAgitation", "GetAffectConductDetails", "GetAffectEffort",
    "GetAffectEnergyDetails", "GetAffectEyeContact", "GetAffectFrustration", "GetAffectImpulsiveness",
    "GetAffectKnown", "GetAffectMildItems", "GetAffectNoItems", "GetAffectSigItems", "GetAffectTiredness",
    "GetAppearance", "GetAttended", "GetBehaviorProblemList", "GetBehaviorProblemOther", "GetChildrenNumber",
    "GetChildrenWords", "GetClientEduc8thTo11th", "GetClientEducCollege2Yr", "GetClientEducCollege4Yr",
    "GetClientEducDoctoral", "GetClientEducGED", "GetClientEducHighSchool", "GetClientEducLessThan8th",
    "GetClientEducMasters", "GetClientEducOutsideCountry", "GetClientEducUniversity4Yr", "GetClientEducVocational",
    "GetCorrectiveLenses", "GetCurrentJobLength", "GetCurrentJobLengthWords", "GetCurrentJobTitle",
    "GetDoctoralYears", "GetDominantLanguage", "GetEmploymentStatus", "GetEnglishExaminerRating", "GetEthnicity",
    "GetExpressiveAllDetails", "GetExpressiveDetails", "GetExpressiveFluency", "GetExpressiveFreqItems",
    "GetExpressiveGrammar", "GetExpressiveKnown", "GetExpressiveLogic", "GetExpressiveNoItems",
    "GetExpressiveOccasItems", "GetExpressivePronunciation", "GetExpressiveSyntax", "GetExpressiveUsage",
    "GetExpressiveWordFinding", "GetFatherEduc8thTo11th", "GetFatherEducCollege2Yr", "GetFatherEducCollege4Yr",
    "GetFatherEducDoctoral", "GetFatherEducGED", "GetFatherEducHighSchool", "GetFatherEducKnown",
    "GetFatherEducLessThan8th", "GetFatherEducMasters", "GetFatherEducOutsideCountry", "GetFatherEducUniversity4Yr",
    "GetFatherEducVocational", "GetGradePointAverage", "GetHandedness", "GetHealthAccordingTo",
    "GetHealthDiagnoses", "GetHealthDiagnosisWords", "GetHealthOtherDiagnosis", "GetHearingAids",
    "GetHearingDifficulties", "GetLearnDisabDiagnosed", "GetLearnDisabTreated", "GetLivingArrangement",
    "GetLivingArrangementWords", "GetLivingLength", "GetLivingMonths", "GetLivingYears", "GetMaritalStatus",
    "GetMaritalStatusWords", "GetMedications", "GetMotherEduc8thTo11th", "GetMotherEducCollege2Yr",
    "GetMotherEducCollege4Yr", "GetMotherEducDoctoral", "GetMotherEducGED", "GetMotherEducHighSchool",
    "GetMotherEducKnown", "GetMotherEducLessThan8th", "GetMotherEducMasters", "GetMotherEducOutsideCountry",
    "GetMotherEducUniversity4Yr", "GetMotherEducVocational", "GetMotorArthritis", "GetMotorCentralNerv",
    "GetMotorDetails", "GetMotorDifficultyMark", "GetMotorHands", "GetMotorMildItems", "GetMotorNoItems",
    "GetMotorSigItems", "GetMotorTactile", "GetNeuroItemAttention", "GetNeuroItemDementia", "GetNeuroItemMemory",
    "GetNotEmployedReason", "GetOrientationDetails", "GetOrientationKnown", "GetOrientationNoItems",
    "GetOrientationPerson", "GetOrientationPlace", "GetOrientationSituation", "GetOrientationTime",
    "GetOrientationUnknownItems", "GetOrientationVarItems", "GetOrientationYesItems", "GetOtherDiagnosisText",
    "GetOtherTreatmentText", "GetPreviousJobLength", "GetPreviousJobLengthWords", "GetPreviousJobTitle",
    "GetProblemAffect", "GetProblemEnglish", "GetProblemExpressive", "GetProblemHearing", "GetProblemMotor",
    "GetProblemReceptive", "GetProblemSpeech", "GetProblemVision", "GetReasonLanguage", "GetReasonNeurological",
    "GetReasonPhysical", "GetReasonSchool", "GetReasonSocial", "GetReasonVocational", "GetReceptiveClarify",
    "GetReceptiveDetails", "GetReceptiveFreqItems", "GetReceptiveKnown", "GetReceptiveNoItems",
    "GetReceptiveOccasItems", "GetReceptiveRemind", "GetReceptiveRepeat", "GetReferralLanguage", "GetReferralName",
    "GetReferralNeurological", "GetReferralPhysical", "GetReferralReasons", "GetReferralRelationship",
    "GetReferralRelationshipWords", "GetReferralSchool", "GetReferralSocial", "GetReferralVocational",
    "GetRegularPlacement", "GetRegularPlacementGradeWords", "GetRegularPlacementGrades", "GetRetentionGradeWords",
    "GetRetentionGrades", "GetRetentionTimes", "GetRetentionTimesWords", "GetSchoolCurrentAttendance",
    "GetSchoolCurrentAttendanceWords", "GetSchoolCurrentSocial", "GetSchoolCurrentSocialWords",
    "GetSchoolPastAttendance", "GetSchoolPastAttendanceWords", "GetSchoolPastSocial", "GetSchoolPastSocialWords",
    "GetSchoolingDiagnoses", "GetSchoolingTreatments", "GetSchoolsAttended", "GetSelfReferral", "GetSiblingNumber",
    "GetSiblingWords", "GetSpecialPlacement", "GetSpecialPlacementGradeWords", "GetSpecialPlacementGrades",
    "GetSpeechAccent", "GetSpeechAmount", "GetSpeechDetails", "GetSpeechFastItems", "GetSpeechKnown",
    "GetSpeechNormalItems", "GetSpeechRate", "GetSpeechRhythm", "GetSpeechSlowItems", "GetSpeechVolume",
    "GetStudentGrade", "GetStudentGradeWords", "GetStudentInstitution", "GetSubjectStrengths",
    "GetSubjectWeaknesses", "GetTimeOfArrival", "GetTreatedConditionWords", "GetTreatedConditions",
    "GetUniversityYears", "GetVisionDifficulties", "GetVocationalItemSsi", "GetWeight", "GetWorkCurrentAttendance",
    "GetWorkCurrentAttendanceWords", "GetWorkCurrentPerformance", "GetWorkCurrentSocial", "GetWorkPastAttendance",
    "GetWorkPastAttendanceWords", "GetWorkPastPerformance", "GetWorkPastSocial",
};

// Binary search needs this table sorted too. "HasVisionDifficulty" comes before
// "HearingAidsInadequate" because 'a' is less than 'e' in the third byte.
constexpr std::string_view kTruthGetters[] = {
    "HasEnglishDifficulty", "HasHearingDifficulty", "HasMotorDifficulty", "HasVisionDifficulty",
    "HearingAidsInadequate",
};

// std::binary_search compares string_views byte by byte, so uppercase letters sort before
// lowercase ones. For example, "GetSchoolPastSocialWords" precedes "GetSchoolingDiagnoses" because
// 'P' (0x50) is less than 'i' (0x69). Likewise "GetRegularPlacementGradeWords" precedes
// "GetRegularPlacementGrades" because 'W' (0x57) is less than 's' (0x73). If a name is out of
// place, searches can miss it or its neighbours even though the name is in the table.
bool Contains(std::span<const std::string_view> names, std::string_view name) {
  // The search gives only a yes or no, not the position; a name that is absent, or that differs
  // only in case, gives false.
  return std::binary_search(names.begin(), names.end(), name);
}

}  // namespace

// The spans view the static arrays, so they stay valid as long as the program runs.
std::span<const std::string_view> PhraseGetterNames() { return kTextGetters; }
std::span<const std::string_view> TruthGetterNames() { return kTruthGetters; }
// Each check costs about log2 of the table size in comparisons, about eight for the text table.
bool IsPhraseGetter(std::string_view name) { return Contains(kTextGetters, name); }
bool IsTruthGetter(std::string_view name) { return Contains(kTruthGetters, name); }
