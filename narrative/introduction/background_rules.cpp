#include "introduction_tables.h"

namespace {

IntroCondition Employed() { return Is("GetEmploymentStatus", {"full-time", "part-time"}); }
IntroCondition Student() { return Is("GetNotEmployedReason", {"student"}); }

// The marital status and living arrangement table: which of status, arrangement,
// years and months are given.
struct LivingRow {
  const char* key;
  bool status, arrangement, years, months;
};
constexpr LivingRow kLivingRows[] = {
    {.key = "INTR2013", .status = true, .arrangement = false, .years = false, .months = false},
    {.key = "INTR2012", .status = true, .arrangement = true, .years = true, .months = true},
    {.key = "INTR2014", .status = true, .arrangement = true, .years = false, .months = false},
    {.key = "INTR2016", .status = true, .arrangement = true, .years = true, .months = false},
    {.key = "INTR2017", .status = false, .arrangement = true, .years = false, .months = false},
    {.key = "INTR2018", .status = false, .arrangement = true, .years = true, .months = false},
};

IntroCondition GivenAs(std::string_view getter, bool given) { return given ? Given(getter) : Empty(getter); }

std::vector<IntroRule> LivingRules() {
  std::vector<IntroRule> rules;
  for (const LivingRow& row : kLivingRows) {
    rules.push_back({row.key, AllOf({GivenAs("GetMaritalStatus", row.status),
                                     GivenAs("GetLivingArrangement", row.arrangement),
                                     GivenAs("GetLivingYears", row.years), GivenAs("GetLivingMonths", row.months)})});
  }
  return rules;
}

// One paragraph per level flag that is set.
struct LevelFlag {
  const char* key;
  std::string_view flag;
};
std::vector<IntroRule> LevelRules(std::initializer_list<LevelFlag> levels) {
  std::vector<IntroRule> rules;
  for (const LevelFlag& level : levels) rules.push_back({level.key, Given(level.flag)});
  return rules;
}

const IntroCondition kDiagnosed = AnyOf(
    {Given("GetLearnDisabDiagnosed"), Given("GetADHDDiagnosed"), Given("GetOtherDiagnosisText")});
const IntroCondition kTreated = AnyOf(
    {Given("GetLearnDisabTreated"), Given("GetADHDTreated"), Given("GetOtherTreatmentText")});
const IntroCondition kNeitherDiagnosedNorTreated = AllOf({Not(kDiagnosed), Not(kTreated)});

// School social answers: the four of social conduct, the three of discipline.
constexpr std::initializer_list<const char*> kSocialAnswers = {
    "no social or conduct difficulties", "occasional social difficulties", "frequent social difficulties",
    "frequent disciplinary problems"};
constexpr std::initializer_list<const char*> kDisciplineAnswers = {
    "involved in a discipline correction problem", "suspended from school", "expelled from school"};

// The screens of the background section. A screen never stored gives no
// answer; the section says once that it was not recorded, where its
// sentences would stand, or once for the whole when no screen was stored.
const IntroCondition kNothingTaken =
    AllOf({NotTaken(HistoryPart::Personal), NotTaken(HistoryPart::Education), NotTaken(HistoryPart::Health),
           NotTaken(HistoryPart::Work)});
IntroRuleGroup NotRecorded(const char* key, HistoryPart part) {
  return {.rules = {{key, AllOf({NotTaken(part), Not(kNothingTaken)})}}};
}

}  // namespace

const std::vector<IntroRuleGroup>& BackgroundRules() {
  static const std::vector<IntroRuleGroup> groups = {
      {.rules = {{"INTR2002", kNothingTaken}}},
      NotRecorded("INTR2003", HistoryPart::Personal),
      // 1. Ethnicity, when the personal history was taken.
      {.when = Taken(HistoryPart::Personal),
       .firstMatchOnly = true,
       .rules = {{"INTR2000", Given("GetEthnicity")}, {"INTR2007", Always()}}},
      // 2. Marital status and living arrangement; other combinations give nothing.
      {.rules = LivingRules()},
      // 3. Children and siblings.
      {.rules = {{"INTR2060", Given("GetChildrenNumber")}, {"INTR2145", Given("GetSiblingNumber")}}},
      NotRecorded("INTR2004", HistoryPart::Education),
      // 4. The client's own education, for clients over 18.
      {.when = AgeAbove(18),
       .rules = LevelRules({{"INTR2185", "GetClientEducLessThan8th"},
                            {"INTR2190", "GetClientEduc8thTo11th"},
                            {"INTR2195", "GetClientEducGED"},
                            {"INTR2200", "GetClientEducHighSchool"},
                            {"INTR2197", "GetClientEducVocational"},
                            {"INTR2207", "GetClientEducCollege2Yr"},
                            {"INTR2212", "GetClientEducCollege4Yr"},
                            {"INTR2217", "GetClientEducUniversity4Yr"},
                            {"INTR2260", "GetClientEducMasters"},
                            {"INTR2275", "GetClientEducDoctoral"}})},
      // 5. Educated outside the country, at any age.
      {.rules = {{"INTR2285", Given("GetClientEducOutsideCountry")}}},
      // 6. The parents' education, for clients of 18 or younger.
      {.rules = {{"INTR2276",
                  AllOf({AgeAtMost(18), AnyOf({Given("GetFatherEducKnown"), Given("GetMotherEducKnown")})})}}},
      // 7. Mother's education.
      {.when = AllOf({AgeAtMost(18), Given("GetMotherEducKnown")}),
       .rules = LevelRules({{"INTR2277", "GetMotherEducLessThan8th"},
                            {"INTR2278", "GetMotherEduc8thTo11th"},
                            {"INTR2279", "GetMotherEducGED"},
                            {"INTR2281", "GetMotherEducHighSchool"},
                            {"INTR2282", "GetMotherEducVocational"},
                            {"INTR2283", "GetMotherEducCollege2Yr"},
                            {"INTR2284", "GetMotherEducCollege4Yr"},
                            {"INTR2286", "GetMotherEducUniversity4Yr"},
                            {"INTR2287", "GetMotherEducMasters"},
                            {"INTR2288", "GetMotherEducDoctoral"}})},
      // 8.
      {.rules = {{"INTR2302", Given("GetMotherEducOutsideCountry")}}},
      // 9. Father's education.
      {.when = AllOf({AgeAtMost(18), Given("GetFatherEducKnown")}),
       .rules = LevelRules({{"INTR2289", "GetFatherEducLessThan8th"},
                            {"INTR2291", "GetFatherEduc8thTo11th"},
                            {"INTR2292", "GetFatherEducGED"},
                            {"INTR2293", "GetFatherEducHighSchool"},
                            {"INTR2294", "GetFatherEducVocational"},
                            {"INTR2296", "GetFatherEducCollege2Yr"},
                            {"INTR2297", "GetFatherEducCollege4Yr"},
                            {"INTR2298", "GetFatherEducUniversity4Yr"},
                            {"INTR2299", "GetFatherEducMasters"},
                            {"INTR2301", "GetFatherEducDoctoral"}})},
      // 10.
      {.rules = {{"INTR2303", Given("GetFatherEducOutsideCountry")}}},
      // 11.
      {.rules = {{"INTR2366", Given("GetSchoolsAttended")}}},
      // 12. Class placement and diagnoses; treated without diagnosed gives nothing.
      {.rules = {{"INTR2340", AllOf({Given("GetRegularPlacement"), kNeitherDiagnosedNorTreated,
                                     Empty("GetRegularPlacementGrades")})},
                 {"INTR2345", AllOf({Given("GetRegularPlacement"), kNeitherDiagnosedNorTreated,
                                     Given("GetRegularPlacementGrades")})},
                 {"INTR2350", AllOf({Given("GetSpecialPlacement"), kNeitherDiagnosedNorTreated,
                                     Empty("GetSpecialPlacementGrades")})},
                 {"INTR2355", AllOf({Given("GetSpecialPlacement"), kNeitherDiagnosedNorTreated,
                                     Given("GetSpecialPlacementGrades")})},
                 {"INTR2360", AllOf({kDiagnosed, Not(kTreated)})},
                 {"INTR2365", AllOf({kDiagnosed, kTreated})}}},
      // 13. Retention: the grades, the number of times, or both.
      {.rules = {{"INTR2325", AllOf({Given("GetRetentionGrades"), Empty("GetRetentionTimes")})},
                 {"INTR2330", AllOf({Given("GetRetentionGrades"), Given("GetRetentionTimes")})},
                 {"INTR2335", AllOf({Empty("GetRetentionGrades"), Given("GetRetentionTimes")})}}},
      // 14.
      {.rules = {{"INTR2370", Given("GetSubjectStrengths")},
                 {"INTR2375", Given("GetSubjectWeaknesses")},
                 {"INTR2380", Given("GetGradePointAverage")}}},
      NotRecorded("INTR2005", HistoryPart::Health),
      // 15. Who gave the health history.
      {.rules = {{"INTR2500", Is("GetHealthAccordingTo", {"Client"})},
                 {"INTR2501", AllOf({Given("GetHealthAccordingTo"), Not(Is("GetHealthAccordingTo", {"Client"}))})}}},
      // 16.
      {.rules = {{"INTR2620", Given("GetMedications")}}},
      // 17. Diagnosed conditions.
      {.firstMatchOnly = true,
       .rules = {{"INTR2505", Is("GetHealthDiagnoses", {"no major medical problems"})},
                 {"INTR2507", AllOf({Given("GetHealthDiagnoses"), Given("GetTreatedConditions")})},
                 {"INTR2506", Given("GetHealthDiagnoses")}}},
      NotRecorded("INTR2006", HistoryPart::Work),
      // 18. Employed, full- or part-time or in another way.
      {.rules = {{"INTR2517",
                  AllOf({Given("GetEmploymentStatus"), Not(Is("GetEmploymentStatus", {"not currently employed"}))})}}},
      // 19. The current job, when its length is known.
      {.when = AllOf({Employed(), Given("GetCurrentJobLength")}),
       .rules = {{"INTR2511", AllOf({Is("GetWorkPastAttendance", {"excellent work attendance record"}),
                                     Is("GetWorkCurrentAttendance", {"maintaining good work attendance"})})},
                 {"INTR2512", EachIs({"GetWorkPastAttendance", "GetWorkCurrentAttendance"},
                                     {"no significant work attendance problems", "frequent absences from work"})},
                 {"INTR2513", AllOf({Given("GetWorkPastSocial"), Given("GetWorkCurrentSocial")})},
                 {"INTR2514", Given("GetWorkPastPerformance")},
                 {"INTR2516", Given("GetWorkCurrentPerformance")}}},
      // 20.
      {.rules = {{"INTR2695", Given("GetPreviousJobTitle")}}},
      // 21.
      {.rules = {{"INTR2665", AllOf({Employed(), Given("GetCurrentJobTitle")})}}},
      // 22. Why the client is not employed: the first line that holds.
      {.when = Given("GetNotEmployedReason"),
       .firstMatchOnly = true,
       .rules = {{"INTR2655", Is("GetNotEmployedReason", {"retired"})},
                 {"INTR2656", Is("GetNotEmployedReason", {"long-term/short-term disability"})},
                 {"INTR2660", Is("GetNotEmployedReason", {"homemaker"})},
                 {"INTR2631", AllOf({Student(), Given("GetSchoolPastAttendance"), Given("GetSchoolCurrentAttendance")})},
                 {"INTR2632", AllOf({Student(), EachIs({"GetSchoolPastSocial", "GetSchoolCurrentSocial"}, kSocialAnswers)})},
                 {"INTR2633",
                  AllOf({Student(), EachIs({"GetSchoolPastSocial", "GetSchoolCurrentSocial"}, kDisciplineAnswers)})},
                 {"INTR2630", AllOf({Student(), Empty("GetStudentGrade"), Empty("GetStudentInstitution")})},
                 {"INTR2662", Always()}}},
      // 23. Grade and institution, whatever the reason.
      {.rules = {{"INTR2645", AllOf({Given("GetStudentGrade"), Given("GetStudentInstitution")})}}},
  };
  return groups;
}

