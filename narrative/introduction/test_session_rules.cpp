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

// Hearing and vision, told as recorded for every client the report cautions
// about the sense (the problem ticked, the aid not worn or not enough, or
// difficulty reported): what the client reported, with the aid, then the aid
// alone, then the difficulty noted. The first that holds is told.
struct SenseKeys {
  const char* caution;       // the caution test the other parts read
  const char* difficulties;  // the client's report of difficulty
  const char* reported;
  const char* aid;
  const char* aidInadequate;  // the aid worn but not compensating
  const char* reportedAidNotWorn;
  const char* reportedAidWorn;
  const char* reportedAlone;
  const char* aidNotWorn;
  const char* aidWornInadequate;
  const char* aidWorn;
  const char* noted;
};
constexpr SenseKeys kHearingKeys = {.caution = "HasHearingDifficulty",
                                    .difficulties = "GetHearingDifficulties",
                                    .reported = "client reported difficulties hearing the examiner",
                                    .aid = "GetHearingAids",
                                    .aidInadequate = "worn but did not compensate adequately for hearing problems",
                                    .reportedAidNotWorn = "INTR3315",
                                    .reportedAidWorn = "INTR3325",
                                    .reportedAlone = "INTR3326",
                                    .aidNotWorn = "INTR3316",
                                    .aidWornInadequate = "INTR3327",
                                    .aidWorn = "INTR3328",
                                    .noted = "INTR3329"};
constexpr SenseKeys kVisionKeys = {.caution = "HasVisionDifficulty",
                                   .difficulties = "GetVisionDifficulties",
                                   .reported = "client reported difficulties seeing the stimuli",
                                   .aid = "GetCorrectiveLenses",
                                   .aidInadequate = "worn but did not compensate adequately for vision problems",
                                   .reportedAidNotWorn = "INTR3345",
                                   .reportedAidWorn = "INTR3355",
                                   .reportedAlone = "INTR3356",
                                   .aidNotWorn = "INTR3346",
                                   .aidWornInadequate = "INTR3357",
                                   .aidWorn = "INTR3358",
                                   .noted = "INTR3359"};

IntroRuleGroup SenseRules(const SenseKeys& sense) {
  const IntroCondition reported = IsOneOf(sense.difficulties, {sense.reported});
  const IntroCondition notWorn = Is(sense.aid, {"required but not worn"});
  const IntroCondition inadequate = IsOneOf(sense.aid, {sense.aidInadequate});
  const IntroCondition worn = Is(sense.aid, {"required and worn"});
  return {.when = Truth(sense.caution),
          .firstMatchOnly = true,
          .rules = {{sense.reportedAidNotWorn, AllOf({reported, notWorn})},
                    {sense.reportedAidWorn, AllOf({reported, AnyOf({inadequate, worn})})},
                    {sense.reportedAlone, reported},
                    {sense.aidNotWorn, notWorn},
                    {sense.aidWornInadequate, inadequate},
                    {sense.aidWorn, worn},
                    {sense.noted, Always()}}};
}

constexpr Answers kPoorEnglish = {"poor", "somewhat adequate"};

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
      // Ticked with no row so rated, the problem noted is said as such.
      {.when = Given("GetProblemExpressive"),
       .rules = {{"INTR3146", AnyIs({"GetExpressiveGrammar", "GetExpressiveSyntax", "GetExpressivePronunciation",
                                     "GetExpressiveFluency", "GetExpressiveUsage", "GetExpressiveLogic"},
                                    kOccasionallyOrFrequently)},
                 {"INTR3140", Is("GetExpressiveWordFinding", {"Occasionally"})},
                 {"INTR3141", Is("GetExpressiveWordFinding", {"Frequently"})},
                 {"INTR3147", Not(AnyIs({"GetExpressiveWordFinding", "GetExpressiveGrammar", "GetExpressiveSyntax",
                                         "GetExpressivePronunciation", "GetExpressiveFluency", "GetExpressiveUsage",
                                         "GetExpressiveLogic"},
                                        kOccasionallyOrFrequently))}}},
      // 6. Receptive language: one sentence names each kind of help with how
      // often it was needed; ticked with none so rated, the problem noted.
      {.when = Given("GetProblemReceptive"),
       .rules = {{"INTR3171", AnyIs({"GetReceptiveRepeat", "GetReceptiveClarify", "GetReceptiveRemind"},
                                    kOccasionallyOrFrequently)},
                 {"INTR3172", Not(AnyIs({"GetReceptiveRepeat", "GetReceptiveClarify", "GetReceptiveRemind"},
                                        kOccasionallyOrFrequently))}}},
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
                 {"INTR3242", Is("GetAffectEyeContact", {"Significant"})},
                 {"INTR3243", Not(AnyIs({"GetAffectFrustration", "GetAffectEffort", "GetAffectAgitation",
                                         "GetAffectImpulsiveness", "GetAffectTiredness", "GetAffectEyeContact"},
                                        kMildOrSignificant))}}},
      // From here on, every difficulty the report cautions about (the
      // caution tests the other parts read) is told here as recorded.
      // 8. Motor difficulties: the rows so rated, else the difficulty noted.
      {.when = Truth("HasMotorDifficulty"),
       .firstMatchOnly = true,
       .rules = {{"INTR3381", AnyIs({"GetMotorHands", "GetMotorTactile", "GetMotorArthritis", "GetMotorCentralNerv"},
                                    kMildOrSignificant)},
                 {"INTR3382", Always()}}},
      // 9. Hearing. 10. Vision.
      SenseRules(kHearingKeys),
      SenseRules(kVisionKeys),
      // 11. English: the examiner's rating, with the dominant language when
      // recorded; the difficulty marked against a rating of adequate says both.
      {.when = Truth("HasEnglishDifficulty"),
       .firstMatchOnly = true,
       .rules = {{"INTR3280", AllOf({Given("GetDominantLanguage"), Is("GetEnglishExaminerRating", kPoorEnglish)})},
                 {"INTR3284", Is("GetEnglishExaminerRating", kPoorEnglish)},
                 {"INTR3285", AllOf({Given("GetDominantLanguage"), Is("GetEnglishExaminerRating", {"adequate"})})},
                 {"INTR3286", Is("GetEnglishExaminerRating", {"adequate"})},
                 {"INTR3287", Given("GetDominantLanguage")},
                 {"INTR3288", Always()}}},
      // 12. Other behaviour.
      {.rules = {{"INTR3281", Given("GetBehaviorProblemOther")}}},
  };
  return groups;
}
