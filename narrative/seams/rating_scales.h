#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

// The ratings the history records of the test session, as values the rules
// name, with the one table of the words the phrase getters give them. The
// screens build their lists and getters from this table, so a rating renamed
// here is renamed everywhere, and the rules, which compare values, never see
// the words. Each value is the position of its button or item on the screen.

namespace ratings {

enum class Orientation { No, Yes, Variable };
enum class SpeechRate { WithinNormalLimits, VeryFast, VerySlow };
enum class SpeechVolume { WithinNormalLimits, VeryLoud, VeryQuiet };
enum class SpeechRhythm { WithinNormalLimits, Remarkable };
enum class SpeechAmount { WithinNormalLimits, Excessive, Sparse };
enum class SpeechAccent { EasilyUnderstood, DifficultToUnderstand, NotApplicable };
// How often a language difficulty showed.
enum class Frequency { No, Occasionally, Frequently };
// How marked a difficulty of affect, motivation or motor functioning was.
enum class Severity { No, Mild, Significant };
// Hearing aids or corrective lenses.
enum class AidUse { RequiredAndWorn, RequiredButNotWorn, WornButInadequate };
// The client's report of difficulty hearing the examiner or seeing the stimuli.
enum class DifficultyReport { Reported };
// The examiner's rating of the client's English.
enum class EnglishRating { Adequate, SomewhatAdequate, Poor };

}  // namespace ratings

enum class RatingScale {
  Orientation, SpeechRate, SpeechVolume, SpeechRhythm, SpeechAmount, SpeechAccent, Frequency, Severity,
  HearingAid, CorrectiveLens, HearingReport, VisionReport, English
};

// A scale's words by value; nullptr past its last value. Any button or item
// after them on the screen is its unknown one.
using RatingWords = std::array<const char*, 3>;

inline constexpr RatingWords kRatingWords[] = {
    /* Orientation */ {"No", "Yes", "Variable"},
    /* SpeechRate */ {"within normal limits", "very fast", "very slow"},
    /* SpeechVolume */ {"within normal limits", "very loud", "very quiet"},
    /* SpeechRhythm */ {"within normal limits", "remarkable", nullptr},
    /* SpeechAmount */ {"within normal limits", "excessive", "sparse"},
    /* SpeechAccent */ {"easily understood", "difficult to understand", "N/A"},
    /* Frequency */ {"No", "Occasionally", "Frequently"},
    /* Severity */ {"No", "Mild", "Significant"},
    /* HearingAid */
    {"required and worn", "required but not worn", "worn but did not compensate adequately for hearing problems"},
    /* CorrectiveLens */
    {"required and worn", "required but not worn", "worn but did not compensate adequately for vision problems"},
    /* HearingReport */ {"client reported difficulties hearing the examiner", nullptr, nullptr},
    /* VisionReport */ {"client reported difficulties seeing the stimuli", nullptr, nullptr},
    /* English */ {"adequate", "somewhat adequate", "poor"},
};

constexpr const RatingWords& WordsOf(RatingScale scale) { return kRatingWords[static_cast<std::size_t>(scale)]; }
// How many values the scale has.
constexpr std::size_t ValueCount(RatingScale scale) {
  std::size_t count = 0;
  for (const char* word : WordsOf(scale)) count += word != nullptr ? 1 : 0;
  return count;
}

// The scales each kind of value rates on.
template <class Value>
constexpr bool RatesOn(RatingScale scale);
template <>
constexpr bool RatesOn<ratings::Orientation>(RatingScale scale) { return scale == RatingScale::Orientation; }
template <>
constexpr bool RatesOn<ratings::SpeechRate>(RatingScale scale) { return scale == RatingScale::SpeechRate; }
template <>
constexpr bool RatesOn<ratings::SpeechVolume>(RatingScale scale) { return scale == RatingScale::SpeechVolume; }
template <>
constexpr bool RatesOn<ratings::SpeechRhythm>(RatingScale scale) { return scale == RatingScale::SpeechRhythm; }
template <>
constexpr bool RatesOn<ratings::SpeechAmount>(RatingScale scale) { return scale == RatingScale::SpeechAmount; }
template <>
constexpr bool RatesOn<ratings::SpeechAccent>(RatingScale scale) { return scale == RatingScale::SpeechAccent; }
template <>
constexpr bool RatesOn<ratings::Frequency>(RatingScale scale) { return scale == RatingScale::Frequency; }
template <>
constexpr bool RatesOn<ratings::Severity>(RatingScale scale) { return scale == RatingScale::Severity; }
template <>
constexpr bool RatesOn<ratings::AidUse>(RatingScale scale) {
  return scale == RatingScale::HearingAid || scale == RatingScale::CorrectiveLens;
}
template <>
constexpr bool RatesOn<ratings::DifficultyReport>(RatingScale scale) {
  return scale == RatingScale::HearingReport || scale == RatingScale::VisionReport;
}
template <>
constexpr bool RatesOn<ratings::EnglishRating>(RatingScale scale) { return scale == RatingScale::English; }

// The value's words on the scale.
template <class Value>
constexpr const char* WordOf(RatingScale scale, Value value) {
  return WordsOf(scale)[static_cast<std::size_t>(value)];
}

// The groups of the behaviour screen's rated answers.
enum class BehaviorGroup { Orientation, Speech, Expressive, Receptive, Affect, Motor, Hearing, Vision, English };

// A rated answer of the behaviour screen: its field, the phrase getter that
// gives its rating in words, and the scale it is rated on.
struct RatedAnswer {
  BehaviorGroup group;
  const char* field;
  const char* getter;
  RatingScale scale;
};

// Every rated answer, the rows of each group in the screen's order.
inline constexpr RatedAnswer kRatedAnswers[] = {
    {BehaviorGroup::Orientation, "OrientationPerson", "GetOrientationPerson", RatingScale::Orientation},
    {BehaviorGroup::Orientation, "OrientationPlace", "GetOrientationPlace", RatingScale::Orientation},
    {BehaviorGroup::Orientation, "OrientationTime", "GetOrientationTime", RatingScale::Orientation},
    {BehaviorGroup::Orientation, "OrientationSituation", "GetOrientationSituation", RatingScale::Orientation},
    {BehaviorGroup::Speech, "SpeechRate", "GetSpeechRate", RatingScale::SpeechRate},
    {BehaviorGroup::Speech, "SpeechVolume", "GetSpeechVolume", RatingScale::SpeechVolume},
    {BehaviorGroup::Speech, "SpeechRhythm", "GetSpeechRhythm", RatingScale::SpeechRhythm},
    {BehaviorGroup::Speech, "SpeechAmount", "GetSpeechAmount", RatingScale::SpeechAmount},
    {BehaviorGroup::Speech, "SpeechAccent", "GetSpeechAccent", RatingScale::SpeechAccent},
    {BehaviorGroup::Expressive, "ELWord", "GetExpressiveWordFinding", RatingScale::Frequency},
    {BehaviorGroup::Expressive, "ELGrammar", "GetExpressiveGrammar", RatingScale::Frequency},
    {BehaviorGroup::Expressive, "ELSyntax", "GetExpressiveSyntax", RatingScale::Frequency},
    {BehaviorGroup::Expressive, "ELPronunciation", "GetExpressivePronunciation", RatingScale::Frequency},
    {BehaviorGroup::Expressive, "ELFluency", "GetExpressiveFluency", RatingScale::Frequency},
    {BehaviorGroup::Expressive, "ELUsage", "GetExpressiveUsage", RatingScale::Frequency},
    {BehaviorGroup::Expressive, "ELLogic", "GetExpressiveLogic", RatingScale::Frequency},
    {BehaviorGroup::Receptive, "RLRepeat", "GetReceptiveRepeat", RatingScale::Frequency},
    {BehaviorGroup::Receptive, "RLClarify", "GetReceptiveClarify", RatingScale::Frequency},
    {BehaviorGroup::Receptive, "RLRemind", "GetReceptiveRemind", RatingScale::Frequency},
    {BehaviorGroup::Affect, "AMFrust", "GetAffectFrustration", RatingScale::Severity},
    {BehaviorGroup::Affect, "AMEffort", "GetAffectEffort", RatingScale::Severity},
    {BehaviorGroup::Affect, "AMAnx", "GetAffectAgitation", RatingScale::Severity},
    {BehaviorGroup::Affect, "AMImp", "GetAffectImpulsiveness", RatingScale::Severity},
    {BehaviorGroup::Affect, "AMTired", "GetAffectTiredness", RatingScale::Severity},
    {BehaviorGroup::Affect, "AMEye", "GetAffectEyeContact", RatingScale::Severity},
    {BehaviorGroup::Motor, "MotorHands", "GetMotorHands", RatingScale::Severity},
    {BehaviorGroup::Motor, "MotorTactile", "GetMotorTactile", RatingScale::Severity},
    {BehaviorGroup::Motor, "MotorArthritis", "GetMotorArthritis", RatingScale::Severity},
    {BehaviorGroup::Motor, "MotorCNS", "GetMotorCentralNerv", RatingScale::Severity},
    {BehaviorGroup::Hearing, "HearingAids", "GetHearingAids", RatingScale::HearingAid},
    {BehaviorGroup::Hearing, "HearingDiff", "GetHearingDifficulties", RatingScale::HearingReport},
    {BehaviorGroup::Vision, "CorrectiveLenses", "GetCorrectiveLenses", RatingScale::CorrectiveLens},
    {BehaviorGroup::Vision, "VisionDiff", "GetVisionDifficulties", RatingScale::VisionReport},
    {BehaviorGroup::English, "EngFluency", "GetEnglishExaminerRating", RatingScale::English},
};

// The rated answer of the field; a field without one is a fault of the caller.
constexpr const RatedAnswer& RatedAnswerOfField(std::string_view field) {
  for (const RatedAnswer& answer : kRatedAnswers) {
    if (field == answer.field) return answer;
  }
  throw std::logic_error("No rated answer shows the field.");
}

// The fields of a group's rows, in the screen's order, for the screens' tables.
template <BehaviorGroup group>
constexpr auto GroupFields() {
  constexpr std::size_t count = [] {
    std::size_t n = 0;
    for (const RatedAnswer& answer : kRatedAnswers) n += answer.group == group ? 1 : 0;
    return n;
  }();
  std::array<const char*, count> fields{};
  std::size_t next = 0;
  for (const RatedAnswer& answer : kRatedAnswers) {
    if (answer.group == group) fields[next++] = answer.field;
  }
  return fields;
}

// The rated answer the getter gives; a getter that gives none throws std::invalid_argument.
const RatedAnswer& RatedAnswerOf(std::string_view getter);
// The getters of a group's rows, in the screen's order.
std::vector<std::string_view> GroupGetters(BehaviorGroup group);
// The position of the words on the scale; none for other words ("" included).
std::optional<int> RatingPosition(RatingScale scale, const QString& words);
