#include "introduction_tables.h"

#include <span>

namespace {

IntroCondition Employed() { return Is("GetEmploymentStatus", {"full-time", "part-time"}); }
IntroCondition Student() { return Is("GetNotEmployedReason", {"student"}); }

// The living arrangement's sentence takes a listed arrangement; a typed one,
// and a length without a listed arrangement, have sentences of their own.
IntroCondition ListedArrangement() { return Given("GetLivingArrangementWords"); }

// One paragraph per level flag that is set.
struct LevelFlag {
  const char* key;
  std::string_view flag;
};
std::vector<IntroRule> LevelRules(std::span<const LevelFlag> levels) {
  std::vector<IntroRule> rules;
  for (const LevelFlag& level : levels) rules.push_back({level.key, Given(level.flag)});
  return rules;
}

// The client's own levels and the parents', in the order they are written.
constexpr LevelFlag kClientLevels[] = {
    {"INTR2185", "GetClientEducLessThan8th"},
    {"INTR2190", "GetClientEduc8thTo11th"},
    {"INTR2195", "GetClientEducGED"},
    {"INTR2200", "GetClientEducHighSchool"},
    {"INTR2197", "GetClientEducVocational"},
    {"INTR2207", "GetClientEducCollege2Yr"},
    {"INTR2212", "GetClientEducCollege4Yr"},
    {"INTR2217", "GetClientEducUniversity4Yr"},
    {"INTR2260", "GetClientEducMasters"},
    {"INTR2275", "GetClientEducDoctoral"},
};
// The place outside the country has its own rule.
constexpr LevelFlag kMotherLevels[] = {
    {"INTR2277", "GetMotherEducLessThan8th"},
    {"INTR2278", "GetMotherEduc8thTo11th"},
    {"INTR2279", "GetMotherEducGED"},
    {"INTR2281", "GetMotherEducHighSchool"},
    {"INTR2282", "GetMotherEducVocational"},
    {"INTR2283", "GetMotherEducCollege2Yr"},
    {"INTR2284", "GetMotherEducCollege4Yr"},
    {"INTR2286", "GetMotherEducUniversity4Yr"},
    {"INTR2287", "GetMotherEducMasters"},
    {"INTR2288", "GetMotherEducDoctoral"},
};
constexpr LevelFlag kFatherLevels[] = {
    {"INTR2289", "GetFatherEducLessThan8th"},
    {"INTR2291", "GetFatherEduc8thTo11th"},
    {"INTR2292", "GetFatherEducGED"},
    {"INTR2293", "GetFatherEducHighSchool"},
    {"INTR2294", "GetFatherEducVocational"},
    {"INTR2296", "GetFatherEducCollege2Yr"},
    {"INTR2297", "GetFatherEducCollege4Yr"},
    {"INTR2298", "GetFatherEducUniversity4Yr"},
    {"INTR2299", "GetFatherEducMasters"},
    {"INTR2301", "GetFatherEducDoctoral"},
};

// A level of the parent's education was chosen, a place outside the country included.
IntroCondition ParentLevelGiven(std::span<const LevelFlag> levels, std::string_view outside) {
  std::vector<IntroCondition> any{Given(outside)};
  for (const LevelFlag& level : levels) any.push_back(Given(level.flag));
  return AnyOf(std::move(any));
}

IntroCondition MotherLevelGiven() { return ParentLevelGiven(kMotherLevels, "GetMotherEducOutsideCountry"); }
IntroCondition FatherLevelGiven() { return ParentLevelGiven(kFatherLevels, "GetFatherEducOutsideCountry"); }

const IntroCondition kDiagnosed = AnyOf(
    {Given("GetLearnDisabDiagnosed"), Given("GetADHDDiagnosed"), Given("GetOtherDiagnosisText")});
const IntroCondition kTreated = AnyOf(
    {Given("GetLearnDisabTreated"), Given("GetADHDTreated"), Given("GetOtherTreatmentText")});

// A typed answer of a list with words for its items: given, and no listed item.
IntroCondition Typed(std::string_view answer, std::string_view words) { return AllOf({Given(answer), Empty(words)}); }

// The work lists whose items stand in a sentence as they are; any other
// answer is a typed one.
constexpr std::initializer_list<const char*> kWorkSocial = {
    "no social difficulties", "occasional social difficulties", "frequent social difficulties"};
constexpr std::initializer_list<const char*> kWorkPerformance = {
    "unsatisfactory work performance", "satisfactory work performance", "exemplary work performance"};
IntroCondition PastSocial() { return Is("GetWorkPastSocial", kWorkSocial); }
IntroCondition CurrentSocial() { return Is("GetWorkCurrentSocial", kWorkSocial); }
IntroCondition NotListed(std::string_view answer, std::initializer_list<const char*> items) {
  return AllOf({Given(answer), Not(Is(answer, items))});
}

// The reasons for not being employed whose sentence says so already.
constexpr std::initializer_list<const char*> kReasonsSayingNotEmployed = {"retired", "long-term/short-term disability",
                                                                         "homemaker"};

// A listed answer and the paragraph that says it in a sentence of its own.
struct ItemSentence {
  const char* item;
  const char* key;
};
constexpr ItemSentence kSchoolsAttendedSentences[] = {
    {.item = "same school since initial enrollment in school", .key = "INTR2367"},
    {.item = "more than one school during the current school year", .key = "INTR2368"},
    {.item = "several different schools since beginning of formal schooling", .key = "INTR2369"},
};

// A rule for each listed answer, and the rule of a typed answer, which
// introduces it as typed.
std::vector<IntroRule> SentencePerItem(std::string_view getter, std::span<const ItemSentence> items,
                                       const char* typedKey) {
  std::vector<IntroRule> rules;
  std::vector<const char*> listed;
  for (const ItemSentence& item : items) {
    rules.push_back({item.key, Is(getter, {item.item})});
    listed.push_back(item.item);
  }
  rules.push_back({typedKey, AllOf({Given(getter), Not(IsOneOf(getter, listed))})});
  return rules;
}

// The screens of the background section. A screen never stored gives no
// answer; the section says once that it was not recorded, where its
// sentences would stand. When no screen was stored, nothing is said of any:
// nothing was answered, and the writer says that once for the whole.
const IntroCondition kNothingTaken =
    AllOf({NotTaken(HistoryPart::Personal), NotTaken(HistoryPart::Education), NotTaken(HistoryPart::Health),
           NotTaken(HistoryPart::Work)});
IntroRuleGroup NotRecorded(const char* key, HistoryPart part) {
  return {.rules = {{key, AllOf({NotTaken(part), Not(kNothingTaken)})}}};
}

}  // namespace

const std::vector<IntroRuleGroup>& BackgroundRules() {
  static const std::vector<IntroRuleGroup> groups = {
      NotRecorded("INTR2003", HistoryPart::Personal),
      // 1. Ethnicity, when the personal history was taken.
      {.when = Taken(HistoryPart::Personal),
       .firstMatchOnly = true,
       .rules = {{"INTR2000", Given("GetEthnicity")}, {"INTR2007", Always()}}},
      // 2. Marital status and living arrangement, each in a sentence of its
      // own: a listed answer said plainly, a typed one introduced.
      {.rules = {{"INTR2013", Given("GetMaritalStatusWords")},
                 {"INTR2015", Typed("GetMaritalStatus", "GetMaritalStatusWords")}}},
      {.firstMatchOnly = true,
       .rules = {{"INTR2018", AllOf({ListedArrangement(), Given("GetLivingLength")})},
                 {"INTR2017", ListedArrangement()}}},
      {.rules = {{"INTR2020", AllOf({Given("GetLivingArrangement"), Not(ListedArrangement())})},
                 {"INTR2019", AllOf({Given("GetLivingLength"), Not(ListedArrangement())})}}},
      // 3. Children and siblings: a count in words, any other text as typed.
      {.rules = {{"INTR2060", Given("GetChildrenWords")},
                 {"INTR2061", Typed("GetChildrenNumber", "GetChildrenWords")},
                 {"INTR2145", Given("GetSiblingWords")},
                 {"INTR2146", Typed("GetSiblingNumber", "GetSiblingWords")}}},
      NotRecorded("INTR2004", HistoryPart::Education),
      // 4. The client's own education, for clients over 18.
      {.when = AgeAbove(18), .rules = LevelRules(kClientLevels)},
      // 5. Educated outside the country, at any age.
      {.rules = {{"INTR2285", Given("GetClientEducOutsideCountry")}}},
      // 6. The parents' education, for clients of 18 or younger, when a level
      // of either parent was chosen.
      {.rules = {{"INTR2276", AllOf({AgeAtMost(18), AnyOf({MotherLevelGiven(), FatherLevelGiven()})})}}},
      // 7. Mother's education.
      {.when = AllOf({AgeAtMost(18), Given("GetMotherEducKnown")}), .rules = LevelRules(kMotherLevels)},
      // 8.
      {.rules = {{"INTR2302", AllOf({AgeAtMost(18), Given("GetMotherEducOutsideCountry")})}}},
      // 9. Father's education.
      {.when = AllOf({AgeAtMost(18), Given("GetFatherEducKnown")}), .rules = LevelRules(kFatherLevels)},
      // 10.
      {.rules = {{"INTR2303", AllOf({AgeAtMost(18), Given("GetFatherEducOutsideCountry")})}}},
      // 11. The schools attended: a sentence for each listed answer, a typed
      // one introduced.
      {.rules = SentencePerItem("GetSchoolsAttended", kSchoolsAttendedSentences, "INTR2366")},
      // 12. Class placement, then earlier diagnoses and treatment.
      {.rules = {{"INTR2340", AllOf({Given("GetRegularPlacement"), Empty("GetRegularPlacementGradeWords")})},
                 {"INTR2345", AllOf({Given("GetRegularPlacement"), Given("GetRegularPlacementGradeWords")})},
                 {"INTR2350", AllOf({Given("GetSpecialPlacement"), Empty("GetSpecialPlacementGradeWords")})},
                 {"INTR2355", AllOf({Given("GetSpecialPlacement"), Given("GetSpecialPlacementGradeWords")})},
                 {"INTR2360", AllOf({kDiagnosed, Not(kTreated)})},
                 {"INTR2365", AllOf({kDiagnosed, kTreated})},
                 {"INTR2361", AllOf({Not(kDiagnosed), kTreated})}}},
      // 13. Retention: the grades, the number of times, or both; a number of 0
      // says the client was never retained.
      {.rules = {{"INTR2325", AllOf({Given("GetRetentionGradeWords"), Empty("GetRetentionTimesWords")})},
                 {"INTR2330", AllOf({Given("GetRetentionGradeWords"), Given("GetRetentionTimesWords")})},
                 {"INTR2335", AllOf({Empty("GetRetentionGradeWords"), Given("GetRetentionTimesWords")})},
                 {"INTR2336", AllOf({Empty("GetRetentionGradeWords"), Given("GetRetentionTimes"),
                                     Empty("GetRetentionTimesWords")})}}},
      // 14.
      {.rules = {{"INTR2370", Given("GetSubjectStrengths")},
                 {"INTR2375", Given("GetSubjectWeaknesses")},
                 {"INTR2380", Given("GetGradePointAverage")}}},
      NotRecorded("INTR2005", HistoryPart::Health),
      // 15. Who gave the health history, named.
      {.rules = {{"INTR2500", Is("GetHealthAccordingTo", {"Client"})},
                 {"INTR2501", Is("GetHealthAccordingTo", {"Parent"})},
                 {"INTR2502", Is("GetHealthAccordingTo", {"Physician"})}}},
      // 16.
      {.rules = {{"INTR2620", Given("GetMedications")}}},
      // 17. Diagnosed conditions, a typed condition, and the conditions treated.
      {.rules = {{"INTR2505", AllOf({Given("GetHealthDiagnoses"), Empty("GetHealthDiagnosisWords"),
                                     Empty("GetHealthOtherDiagnosis")})},
                 {"INTR2506", Given("GetHealthDiagnosisWords")},
                 {"INTR2508", Given("GetHealthOtherDiagnosis")},
                 {"INTR2507", Given("GetTreatedConditionWords")}}},
      NotRecorded("INTR2006", HistoryPart::Work),
      // 18. Employed full- or part-time, another status as typed, or not
      // employed where no reason for it says so.
      {.rules = {{"INTR2517", Employed()},
                 {"INTR2519", NotListed("GetEmploymentStatus", {"full-time", "part-time", "not currently employed"})},
                 {"INTR2518", AllOf({Is("GetEmploymentStatus", {"not currently employed"}),
                                     Not(Is("GetNotEmployedReason", kReasonsSayingNotEmployed))})}}},
      // 19. The current job: its title and how long it has been held.
      {.when = Employed(),
       .rules = {{"INTR2665", Given("GetCurrentJobTitle")}, {"INTR2668", Given("GetCurrentJobLengthWords")}}},
      // 20. Attendance, relationships and performance at work, past and
      // current. A listed answer stands in a sentence; a typed one is
      // introduced by a sentence of its own.
      {.when = Employed(),
       .rules = {{"INTR2511", AllOf({Given("GetWorkPastAttendanceWords"), Given("GetWorkCurrentAttendanceWords")})},
                 {"INTR2512", AllOf({Given("GetWorkPastAttendanceWords"), Empty("GetWorkCurrentAttendanceWords")})},
                 {"INTR2515", AllOf({Empty("GetWorkPastAttendanceWords"), Given("GetWorkCurrentAttendanceWords")})},
                 {"INTR2521", Typed("GetWorkPastAttendance", "GetWorkPastAttendanceWords")},
                 {"INTR2522", Typed("GetWorkCurrentAttendance", "GetWorkCurrentAttendanceWords")},
                 {"INTR2513", AllOf({PastSocial(), CurrentSocial()})},
                 {"INTR2523", AllOf({PastSocial(), Not(CurrentSocial())})},
                 {"INTR2524", AllOf({Not(PastSocial()), CurrentSocial()})},
                 {"INTR2525", NotListed("GetWorkPastSocial", kWorkSocial)},
                 {"INTR2526", NotListed("GetWorkCurrentSocial", kWorkSocial)},
                 {"INTR2514", Is("GetWorkPastPerformance", kWorkPerformance)},
                 {"INTR2527", NotListed("GetWorkPastPerformance", kWorkPerformance)},
                 {"INTR2516", Is("GetWorkCurrentPerformance", kWorkPerformance)},
                 {"INTR2528", NotListed("GetWorkCurrentPerformance", kWorkPerformance)}}},
      // 21. The previous job, whatever the employment status.
      {.firstMatchOnly = true,
       .rules = {{"INTR2696", AllOf({Given("GetPreviousJobTitle"), Given("GetPreviousJobLengthWords")})},
                 {"INTR2695", Given("GetPreviousJobTitle")},
                 {"INTR2697", Given("GetPreviousJobLengthWords")}}},
      // 22. Why the client is not employed: the listed reason said plainly,
      // a typed one introduced.
      {.when = Given("GetNotEmployedReason"),
       .firstMatchOnly = true,
       .rules = {{"INTR2655", Is("GetNotEmployedReason", {"retired"})},
                 {"INTR2656", Is("GetNotEmployedReason", {"long-term/short-term disability"})},
                 {"INTR2660", Is("GetNotEmployedReason", {"homemaker"})},
                 {"INTR2630", Student()},
                 {"INTR2662", Always()}}},
      // 23. The institution and the grade or year, whatever the reason: a
      // grade in words, any other text introduced as typed.
      {.rules = {{"INTR2645", AllOf({Given("GetStudentInstitution"), Given("GetStudentGradeWords")})},
                 {"INTR2646", AllOf({Given("GetStudentInstitution"), Typed("GetStudentGrade", "GetStudentGradeWords")})},
                 {"INTR2647", AllOf({Given("GetStudentInstitution"), Empty("GetStudentGrade")})},
                 {"INTR2648", AllOf({Empty("GetStudentInstitution"), Given("GetStudentGradeWords")})},
                 {"INTR2649", AllOf({Empty("GetStudentInstitution"), Typed("GetStudentGrade", "GetStudentGradeWords")})}}},
      // 24. A student's attendance and conduct at school, past and present,
      // each answer given: a listed one in a sentence, a typed one introduced.
      {.when = Student(),
       .rules = {{"INTR2631", AllOf({Given("GetSchoolPastAttendanceWords"), Given("GetSchoolCurrentAttendanceWords")})},
                 {"INTR2639", AllOf({Given("GetSchoolPastAttendanceWords"), Empty("GetSchoolCurrentAttendanceWords")})},
                 {"INTR2634", Typed("GetSchoolPastAttendance", "GetSchoolPastAttendanceWords")},
                 {"INTR2640", AllOf({Empty("GetSchoolPastAttendanceWords"), Given("GetSchoolCurrentAttendanceWords")})},
                 {"INTR2635", Typed("GetSchoolCurrentAttendance", "GetSchoolCurrentAttendanceWords")},
                 {"INTR2641", Given("GetSchoolPastSocialWords")},
                 {"INTR2637", Typed("GetSchoolPastSocial", "GetSchoolPastSocialWords")},
                 {"INTR2642", Given("GetSchoolCurrentSocialWords")},
                 {"INTR2638", Typed("GetSchoolCurrentSocial", "GetSchoolCurrentSocialWords")}}},
  };
  return groups;
}

