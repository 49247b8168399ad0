#include "introduction_tables.h"

#include "frequency_ratings.h"
#include "rating_scales.h"

namespace {

using Answers = std::initializer_list<const char*>;

// All four alike have their own sentences; any other answers with one aspect
// not oriented or variable are told aspect by aspect, so that no combination
// is left without a sentence. Full orientation needs no sentence.
std::vector<IntroRule> OrientationRules() {
  const std::vector<std::string_view> aspects = GroupGetters(BehaviorGroup::Orientation);
  return {{"INTR3025", EachRated(aspects, {ratings::Orientation::No})},
          {"INTR3030", EachRated(aspects, {ratings::Orientation::Variable})},
          {"INTR3063", AnyRated(aspects, {ratings::Orientation::No, ratings::Orientation::Variable})}};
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

constexpr std::initializer_list<ratings::Severity> kMildOrSignificant = {ratings::Severity::Mild, ratings::Severity::Significant};

// Ratings alike: all mild, else all significant, else any of the two.
std::vector<IntroRule> RatingRules(const std::vector<std::string_view>& ratings, const char* allMild,
                                   const char* allSignificant, const char* some) {
  return {{allMild, EachRated(ratings, {ratings::Severity::Mild})},
          {allSignificant, EachRated(ratings, {ratings::Severity::Significant})},
          {some, AnyRated(ratings, kMildOrSignificant)}};
}

// Hearing and vision, told as recorded for every client the report cautions
// about the sense (the problem ticked, the aid not worn or not enough, or
// difficulty reported): what the client reported, with the aid, then the aid
// alone, then the difficulty noted. The first that holds is told.
struct SenseKeys {
  const char* caution;       // the caution test the other parts read
  const char* difficulties;  // the client's report of difficulty
  const char* aid;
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
                                    .aid = "GetHearingAids",
                                    .reportedAidNotWorn = "INTR3315",
                                    .reportedAidWorn = "INTR3325",
                                    .reportedAlone = "INTR3326",
                                    .aidNotWorn = "INTR3316",
                                    .aidWornInadequate = "INTR3327",
                                    .aidWorn = "INTR3328",
                                    .noted = "INTR3329"};
constexpr SenseKeys kVisionKeys = {.caution = "HasVisionDifficulty",
                                   .difficulties = "GetVisionDifficulties",
                                   .aid = "GetCorrectiveLenses",
                                   .reportedAidNotWorn = "INTR3345",
                                   .reportedAidWorn = "INTR3355",
                                   .reportedAlone = "INTR3356",
                                   .aidNotWorn = "INTR3346",
                                   .aidWornInadequate = "INTR3357",
                                   .aidWorn = "INTR3358",
                                   .noted = "INTR3359"};

IntroRuleGroup SenseRules(const SenseKeys& sense) {
  const IntroCondition reported = Rated(sense.difficulties, {ratings::DifficultyReport::Reported});
  const IntroCondition notWorn = Rated(sense.aid, {ratings::AidUse::RequiredButNotWorn});
  const IntroCondition inadequate = Rated(sense.aid, {ratings::AidUse::WornButInadequate});
  const IntroCondition worn = Rated(sense.aid, {ratings::AidUse::RequiredAndWorn});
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

// The expressive ratings other than word finding, which has sentences of its own.
std::vector<std::string_view> ExpressiveButWordFinding() {
  std::vector<std::string_view> getters = GroupGetters(BehaviorGroup::Expressive);
  std::erase(getters, std::string_view("GetExpressiveWordFinding"));
  return getters;
}

constexpr std::initializer_list<ratings::EnglishRating> kPoorEnglish = {ratings::EnglishRating::Poor, ratings::EnglishRating::SomewhatAdequate};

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
       .rules = {{"INTR3146", AnyRated(ExpressiveButWordFinding(), kDifficultyShowed)},
                 {"INTR3140", Rated("GetExpressiveWordFinding", {ratings::Frequency::Occasionally})},
                 {"INTR3141", Rated("GetExpressiveWordFinding", {ratings::Frequency::Frequently})},
                 {"INTR3147", Not(AnyRated(GroupGetters(BehaviorGroup::Expressive), kDifficultyShowed))}}},
      // 6. Receptive language: one sentence names each kind of help with how
      // often it was needed; ticked with none so rated, the problem noted.
      {.when = Given("GetProblemReceptive"),
       .rules = {{"INTR3171", AnyRated(GroupGetters(BehaviorGroup::Receptive), kDifficultyShowed)},
                 {"INTR3172", Not(AnyRated(GroupGetters(BehaviorGroup::Receptive), kDifficultyShowed))}}},
      // 7. Affect and motivation.
      {.when = affect,
       .firstMatchOnly = true,
       .rules = RatingRules({"GetAffectFrustration", "GetAffectAgitation", "GetAffectImpulsiveness"}, "INTR3220",
                            "INTR3230", "INTR3222")},
      {.when = affect,
       .firstMatchOnly = true,
       .rules = RatingRules({"GetAffectEffort", "GetAffectTiredness"}, "INTR3235", "INTR3240", "INTR3231")},
      {.when = affect,
       .rules = {{"INTR3241", Rated("GetAffectEyeContact", {ratings::Severity::Mild})},
                 {"INTR3242", Rated("GetAffectEyeContact", {ratings::Severity::Significant})},
                 {"INTR3243", Not(AnyRated(GroupGetters(BehaviorGroup::Affect), kMildOrSignificant))}}},
      // From here on, every difficulty the report cautions about (the
      // caution tests the other parts read) is told here as recorded.
      // 8. Motor difficulties: the rows so rated, else the difficulty noted.
      {.when = Truth("HasMotorDifficulty"),
       .firstMatchOnly = true,
       .rules = {{"INTR3381", AnyRated(GroupGetters(BehaviorGroup::Motor), kMildOrSignificant)},
                 {"INTR3382", Always()}}},
      // 9. Hearing. 10. Vision.
      SenseRules(kHearingKeys),
      SenseRules(kVisionKeys),
      // 11. English: the examiner's rating, with the dominant language when
      // recorded; the difficulty marked against a rating of adequate says both.
      {.when = Truth("HasEnglishDifficulty"),
       .firstMatchOnly = true,
       .rules = {{"INTR3280", AllOf({Given("GetDominantLanguage"), Rated("GetEnglishExaminerRating", kPoorEnglish)})},
                 {"INTR3284", Rated("GetEnglishExaminerRating", kPoorEnglish)},
                 {"INTR3285", AllOf({Given("GetDominantLanguage"), Rated("GetEnglishExaminerRating", {ratings::EnglishRating::Adequate})})},
                 {"INTR3286", Rated("GetEnglishExaminerRating", {ratings::EnglishRating::Adequate})},
                 {"INTR3287", Given("GetDominantLanguage")},
                 {"INTR3288", Always()}}},
      // 12. Other behaviour.
      {.rules = {{"INTR3281", Given("GetBehaviorProblemOther")}}},
  };
  return groups;
}
