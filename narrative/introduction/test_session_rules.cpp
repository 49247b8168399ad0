#include "introduction_tables.h"

namespace {

// The answers of the orientation rows; "NV" is "No" or "Variable".
using Answers = std::initializer_list<const char*>;
constexpr Answers kNo = {"No"};
constexpr Answers kYes = {"Yes"};
constexpr Answers kVariable = {"Variable"};
constexpr Answers kNV = {"No", "Variable"};
constexpr Answers kYesOrVariable = {"Yes", "Variable"};

// Person, place, time and situation; every row is tested.
struct OrientationRow {
  const char* key;
  Answers person, place, time, situation;
};
const OrientationRow kOrientationRows[] = {
    {.key = "INTR3025", .person = kNo, .place = kNo, .time = kNo, .situation = kNo},
    {.key = "INTR3030", .person = kVariable, .place = kVariable, .time = kVariable, .situation = kVariable},
    {.key = "INTR3035", .person = kNV, .place = kNV, .time = kNV, .situation = kYes},
    {.key = "INTR3040", .person = kNV, .place = kNV, .time = kYes, .situation = kNV},
    {.key = "INTR3045", .person = kNV, .place = kYes, .time = kNV, .situation = kNV},
    {.key = "INTR3050", .person = kYes, .place = kNV, .time = kNV, .situation = kNV},
    {.key = "INTR3055", .person = kYes, .place = kYes, .time = kNV, .situation = kNV},
    {.key = "INTR3060", .person = kNV, .place = kNV, .time = kYes, .situation = kYes},
    {.key = "INTR3061", .person = kYes, .place = kNV, .time = kYes, .situation = kNV},
    {.key = "INTR3062", .person = kNo, .place = kYes, .time = kNV, .situation = kYesOrVariable},
};

std::vector<IntroRule> OrientationRules() {
  std::vector<IntroRule> rules;
  for (const OrientationRow& row : kOrientationRows) {
    rules.push_back({row.key, AllOf({Is("GetOrientationPerson", row.person), Is("GetOrientationPlace", row.place),
                                     Is("GetOrientationTime", row.time),
                                     Is("GetOrientationSituation", row.situation)})});
  }
  return rules;
}

// Arrival: by the company, with or without a time of arrival.
struct ArrivalRow {
  const char* company;  // nullptr: any other text
  const char* withTime;
  const char* withoutTime;
};
constexpr ArrivalRow kArrivalRows[] = {
    {.company = "alone", .withTime = "INTR3005", .withoutTime = "INTR3021"},
    {.company = "with attendant", .withTime = "INTR3010", .withoutTime = "INTR3022"},
    {.company = "with parent", .withTime = "INTR3015", .withoutTime = "INTR3023"},
    {.company = "with spouse/partner", .withTime = "INTR3020", .withoutTime = "INTR3024"},
    {.company = nullptr, .withTime = "INTR3016", .withoutTime = "INTR3017"},
};

std::vector<IntroRule> ArrivalRules() {
  std::vector<IntroRule> rules = {{"INTR3000", AllOf({Given("GetTimeOfArrival"), Empty("GetAttended")})}};
  for (bool timeGiven : {true, false}) {
    for (const ArrivalRow& row : kArrivalRows) {
      const IntroCondition company = row.company ? Is("GetAttended", {row.company}) : Given("GetAttended");
      rules.push_back({timeGiven ? row.withTime : row.withoutTime,
                       AllOf({timeGiven ? Given("GetTimeOfArrival") : Empty("GetTimeOfArrival"), company})});
    }
  }
  return rules;
}

constexpr Answers kOccasionallyOrFrequently = {"Occasionally", "Frequently"};
constexpr Answers kMildOrSignificant = {"Mild", "Significant"};

// Three ratings alike: all "Mild", else all "Significant", else any of the two.
std::vector<IntroRule> RatingRules(std::initializer_list<std::string_view> ratings, const char* allMild,
                                   const char* allSignificant, const char* some) {
  return {{allMild, EachIs(ratings, {"Mild"})},
          {allSignificant, EachIs(ratings, {"Significant"})},
          {some, AnyIs(ratings, kMildOrSignificant)}};
}

}  // namespace

const std::vector<IntroRuleGroup>& TestSessionRules() {
  static const IntroCondition affect = Given("GetProblemAffect");
  static const std::vector<IntroRuleGroup> groups = {
      // 1. Arrival and company.
      {.firstMatchOnly = true, .rules = ArrivalRules()},
      // 2. Orientation.
      {.when = Given("GetOrientationKnown"), .rules = OrientationRules()},
      // 3. Handedness.
      {.rules = {{"INTR3065", Is("GetHandedness", {"right"})},
                 {"INTR3070", Is("GetHandedness", {"left"})},
                 {"INTR3075", Is("GetHandedness", {"ambidextrous"})}}},
      // 4. Appearance, weight, speech.
      {.rules = {{"INTR3076", Given("GetAppearance")},
                 {"INTR3077", Given("GetWeight")},
                 {"INTR3078", Given("GetProblemSpeech")}}},
      // 5. Expressive language.
      {.when = Given("GetProblemExpressive"),
       .rules = {{"INTR3146", AnyIs({"GetExpressiveGrammar", "GetExpressiveSyntax", "GetExpressivePronunciation",
                                     "GetExpressiveUsage", "GetExpressiveLogic"},
                                    kOccasionallyOrFrequently)},
                 {"INTR3145", EachIs({"GetExpressiveGrammar", "GetExpressiveSyntax", "GetExpressivePronunciation"},
                                     kOccasionallyOrFrequently)},
                 {"INTR3155", EachIs({"GetExpressiveUsage", "GetExpressiveLogic"}, kOccasionallyOrFrequently)},
                 {"INTR3140", Is("GetExpressiveWordFinding", kOccasionallyOrFrequently)}}},
      // 6. Receptive language.
      {.when = Given("GetProblemReceptive"),
       .rules = {{"INTR3171", AnyIs({"GetReceptiveRepeat", "GetReceptiveClarify", "GetReceptiveRemind"},
                                    kOccasionallyOrFrequently)},
                 {"INTR3165", AnyIs({"GetReceptiveRepeat", "GetReceptiveClarify"}, kOccasionallyOrFrequently)},
                 {"INTR3170", Is("GetReceptiveRemind", kOccasionallyOrFrequently)}}},
      // 7. Affect and motivation.
      {.when = affect,
       .firstMatchOnly = true,
       .rules = RatingRules({"GetAffectFrustration", "GetAffectAgitation", "GetAffectImpulsiveness"}, "INTR3220",
                            "INTR3230", "INTR3222")},
      {.when = affect,
       .firstMatchOnly = true,
       .rules = RatingRules({"GetAffectEffort", "GetAffectTiredness"}, "INTR3235", "INTR3240", "INTR3231")},
      {.when = affect,
       .rules = {{"INTR3241", Is("GetAffectEyeContact", {"Mild"})},
                 {"INTR3242", Is("GetAffectEyeContact", {"Significant"})}}},
      // 8. Motor difficulties.
      {.rules = {{"INTR3381", AllOf({Given("GetProblemMotor"),
                                     AnyIs({"GetMotorHands", "GetMotorTactile", "GetMotorArthritis",
                                            "GetMotorCentralNerv"},
                                           kMildOrSignificant)})}}},
      // 9. Hearing.
      {.when = AllOf({Given("GetProblemHearing"),
                      Is("GetHearingDifficulties", {"client reported difficulties hearing the examiner"})}),
       .rules = {{"INTR3315", Is("GetHearingAids", {"required but not worn"})},
                 {"INTR3325", Is("GetHearingAids", {"worn but did not compensate adequately for hearing problems",
                                                    "required and worn"})}}},
      // 10. Vision.
      {.when = AllOf({Given("GetProblemVision"),
                      Is("GetVisionDifficulties", {"client reported difficulties seeing the stimuli"})}),
       .rules = {{"INTR3345", Is("GetCorrectiveLenses", {"required but not worn"})},
                 {"INTR3355", Is("GetCorrectiveLenses", {"worn but did not compensate adequately for vision problems",
                                                         "required and worn"})}}},
      // 11. English.
      {.rules = {{"INTR3280", AllOf({Given("GetProblemEnglish"), Given("GetDominantLanguage"),
                                     Is("GetEnglishExaminerRating", {"poor", "somewhat adequate"})})}}},
      // 12. Other behaviour.
      {.rules = {{"INTR3281", Given("GetBehaviorProblemOther")}}},
  };
  return groups;
}
