#include "introduction_tables.h"

#include "frequency_ratings.h"

namespace {

using Answers = std::initializer_list<const char*>;
constexpr Answers kNoOrVariable = {"No", "Variable"};

// All four alike have their own sentences; any other answers with one aspect
// not oriented or variable are told aspect by aspect, so that no combination
// is left without a sentence. Full orientation needs no sentence.
std::vector<IntroRule> OrientationRules() {
  const auto aspects = [](IntroCondition (*test)(std::initializer_list<std::string_view>, Answers), Answers answers) {
    return test({"GetOrientationPerson", "GetOrientationPlace", "GetOrientationTime", "GetOrientationSituation"},
                answers);
  };
  return {{"INTR3025", aspects(EachIs, {"No"})},
          {"INTR3030", aspects(EachIs, {"Variable"})},
          {"INTR3063", aspects(AnyIs, kNoOrVariable)}};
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

// The listed appearances and weights, which a sentence says as they are.
constexpr Answers kAppearances = {"disheveled", "neat", "meticulous"};
constexpr Answers kWeights = {"recent weight loss", "recent weight gain"};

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
      {.when = Given("GetOrientationKnown"), .firstMatchOnly = true, .rules = OrientationRules()},
      // 3. Handedness.
      {.rules = {{"INTR3065", Is("GetHandedness", {"right"})},
                 {"INTR3070", Is("GetHandedness", {"left"})},
                 {"INTR3075", Is("GetHandedness", {"ambidextrous"})}}},
      // 4. Appearance and weight, a listed answer in a sentence and a typed
      // one introduced; speech.
      {.rules = {{"INTR3076", Is("GetAppearance", kAppearances)},
                 {"INTR3082", AllOf({Given("GetAppearance"), Not(Is("GetAppearance", kAppearances))})},
                 {"INTR3077", Is("GetWeight", kWeights)},
                 {"INTR3083", AllOf({Given("GetWeight"), Not(Is("GetWeight", kWeights))})},
                 {"INTR3078", AllOf({Given("GetProblemSpeech"), Empty("GetSpeechDetails")})},
                 {"INTR3079", AllOf({Given("GetProblemSpeech"), Given("GetSpeechDetails")})}}},
      // 5. Expressive language: one sentence names each difficulty with how
      // often it was noted; word finding has its own.
      {.when = Given("GetProblemExpressive"),
       .rules = {{"INTR3146", AnyIs({"GetExpressiveGrammar", "GetExpressiveSyntax", "GetExpressivePronunciation",
                                     "GetExpressiveFluency", "GetExpressiveUsage", "GetExpressiveLogic"},
                                    kOccasionallyOrFrequently)},
                 {"INTR3140", Is("GetExpressiveWordFinding", {"Occasionally"})},
                 {"INTR3141", Is("GetExpressiveWordFinding", {"Frequently"})}}},
      // 6. Receptive language: one sentence names each kind of help with how
      // often it was needed.
      {.when = Given("GetProblemReceptive"),
       .rules = {{"INTR3171", AnyIs({"GetReceptiveRepeat", "GetReceptiveClarify", "GetReceptiveRemind"},
                                    kOccasionallyOrFrequently)}}},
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
