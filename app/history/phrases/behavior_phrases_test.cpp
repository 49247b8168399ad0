/*
 * Checks the behavior getters by name. Each PhraseCase gives answers on table B as field and
 * value, plus the text expected, and ExpectPhrases runs them; TruthCase and ExpectTruths do the
 * same for the caution tests. List and row values are item or button indexes, and BehaviorProb is
 * a bit mask in which 1 << n ticks item n. AllAt and With build answer sets in which many rows
 * share one button, then add or override a row.
 */
#include "history/phrases/phrase_test_cases.h"

namespace {

// Each list's unknown item gives "", except GetEnglishExaminerRating, which returns "unknown" as
// chosen.
TEST(BehaviorPhrases, GiveTheGeneralAndLanguageAnswers) {
  const PhraseCase cases[] = {
      {"GetTimeOfArrival", {{B, "TOA", 1}}, "late"},
      {"GetTimeOfArrival", {{B, "TOA", 3}}, ""},
      {"GetAttended", {{B, "Attend", 4}, {B, "AttendOther", " with a friend "}}, "with a friend"},
      {"GetAttended", {{B, "Attend", 5}}, ""},
      {"GetHandedness", {{B, "Handedness", 2}}, "ambidextrous"},
      {"GetHandedness", {{B, "Handedness", 3}}, ""},
      {"GetAppearance", {{B, "Appearance", 1}}, "neat"},
      {"GetAppearance", {{B, "Appearance", 3}, {B, "AppearanceOther", ""}}, ""},
      {"GetWeight", {{B, "Weight", 0}}, "recent weight loss"},
      {"GetWeight", {{B, "Weight", 2}, {B, "WeightOther", " stable "}}, "stable"},
      {"GetDominantLanguage", {{B, "DominantLang", 1}}, "German"},
      {"GetDominantLanguage", {{B, "DominantLang", 4}}, ""},  // "Unknown"
      {"GetDominantLanguage", {{B, "DominantLang", 3}, {B, "DominantLangOther", " Tagalog "}}, "Tagalog"},
      {"GetEnglishExaminerRating", {{B, "EngFluency", 2}}, "poor"},
      {"GetEnglishExaminerRating", {{B, "EngFluency", 3}}, "unknown"},
      {"GetEnglishExaminerRating", {}, ""},
      {"GetHearingAids", {{B, "HearingAids", 2}}, "worn but did not compensate adequately for hearing problems"},
      {"GetHearingAids", {{B, "HearingAids", 3}}, ""},
      {"GetHearingDifficulties", {{B, "HearingDiff", 0}}, "client reported difficulties hearing the examiner"},
      {"GetHearingDifficulties", {{B, "HearingDiff", 1}}, ""},
      {"GetCorrectiveLenses", {{B, "CorrectiveLenses", 1}}, "required but not worn"},
      {"GetCorrectiveLenses", {}, ""},
      {"GetVisionDifficulties", {{B, "VisionDiff", 0}}, "client reported difficulties seeing the stimuli"},
      {"GetVisionDifficulties", {{B, "VisionDiff", 1}}, ""},
  };
  ExpectPhrases(cases);
}

// Bit 4 ticks English, so GetProblemHearing is "" there. Bit 8 is the other difficulty, which
// names nothing when its box is empty.
TEST(BehaviorPhrases, GiveTheDifficultiesShown) {
  const PhraseCase cases[] = {
      {"GetProblemSpeech", {{B, "BehaviorProb", 1}}, "X"},
      {"GetProblemExpressive", {{B, "BehaviorProb", 1 << 1}}, "X"},
      {"GetProblemReceptive", {{B, "BehaviorProb", 1 << 2}}, "X"},
      {"GetProblemAffect", {{B, "BehaviorProb", 1 << 3}}, "X"},
      {"GetProblemEnglish", {{B, "BehaviorProb", 1 << 4}}, "X"},
      {"GetProblemHearing", {{B, "BehaviorProb", 1 << 4}}, ""},
      {"GetProblemHearing", {{B, "BehaviorProb", 1 << 5}}, "X"},
      {"GetProblemVision", {{B, "BehaviorProb", 1 << 6}}, "X"},
      {"GetProblemMotor", {{B, "BehaviorProb", 1 << 7}}, "X"},
      {"GetProblemMotor", {{B, "BehaviorProb", 1 << 8}}, ""},
      // The list keeps the other difficulty as typed; on its own it is trimmed.
      {"GetBehaviorProblemList",
       {{B, "BehaviorProb", 1 << 5 | 1 << 6 | 1 << 8}, {B, "BehaviorProbOther", " restless "}},
       "hearing, vision and  restless "},
      {"GetBehaviorProblemOther",
       {{B, "BehaviorProb", 1 << 5 | 1 << 6 | 1 << 8}, {B, "BehaviorProbOther", " restless "}},
       "restless"},
      {"GetBehaviorProblemList", {{B, "BehaviorProb", 1 << 8}, {B, "BehaviorProbOther", ""}}, ""},
      {"GetBehaviorProblemOther", {{B, "BehaviorProb", 1 << 8}, {B, "BehaviorProbOther", ""}}, ""},
      {"GetBehaviorProblemOther", {{B, "BehaviorProb", 1 << 5}, {B, "BehaviorProbOther", "restless"}}, ""},
      {"GetBehaviorProblemList",
       {{B, "BehaviorProb", 1 | 1 << 7}},
       "speech (e.g., rate, volume) and fine/gross motor functioning due to upper extremity disability"},
  };
  ExpectPhrases(cases);
}

// Each row's rating in the getters' own words, never the buttons' captions.
TEST(BehaviorPhrases, GiveEachRatingInItsOwnWords) {
  // Buttons mean different things per row: SpeechRhythm's button 2 is its unknown button,
  // SpeechAccent's button 2 gives "N/A", and button 3 gives "" for most rows.
  const PhraseCase cases[] = {
      {"GetOrientationPerson", {{B, "OrientationPerson", 0}}, "No"},
      {"GetOrientationPlace", {{B, "OrientationPlace", 1}}, "Yes"},
      {"GetOrientationTime", {{B, "OrientationTime", 2}}, "Variable"},
      {"GetOrientationSituation", {{B, "OrientationSituation", 3}}, ""},
      {"GetSpeechRate", {{B, "SpeechRate", 0}}, "within normal limits"},
      {"GetSpeechRate", {{B, "SpeechRate", 1}}, "very fast"},
      {"GetSpeechRate", {{B, "SpeechRate", 2}}, "very slow"},
      {"GetSpeechRate", {{B, "SpeechRate", 3}}, ""},
      {"GetSpeechVolume", {{B, "SpeechVolume", 1}}, "very loud"},
      {"GetSpeechVolume", {{B, "SpeechVolume", 2}}, "very quiet"},
      {"GetSpeechRhythm", {{B, "SpeechRhythm", 1}}, "remarkable"},
      {"GetSpeechRhythm", {{B, "SpeechRhythm", 2}}, ""},  // its unknown button
      {"GetSpeechAmount", {{B, "SpeechAmount", 1}}, "excessive"},
      {"GetSpeechAmount", {{B, "SpeechAmount", 2}}, "sparse"},
      {"GetSpeechAccent", {{B, "SpeechAccent", 0}}, "easily understood"},
      {"GetSpeechAccent", {{B, "SpeechAccent", 1}}, "difficult to understand"},
      {"GetSpeechAccent", {{B, "SpeechAccent", 2}}, "N/A"},
      {"GetExpressiveWordFinding", {{B, "ELWord", 0}}, "No"},
      {"GetExpressiveWordFinding", {{B, "ELWord", 1}}, "Occasionally"},
      {"GetExpressiveLogic", {{B, "ELLogic", 2}}, "Frequently"},
      {"GetExpressivePronunciation", {{B, "ELPronunciation", 3}}, ""},
      {"GetReceptiveRepeat", {{B, "RLRepeat", 1}}, "Occasionally"},
      {"GetReceptiveRemind", {{B, "RLRemind", 2}}, "Frequently"},
      {"GetAffectEffort", {{B, "AMEffort", 1}}, "Mild"},
      {"GetAffectEyeContact", {{B, "AMEye", 2}}, "Significant"},
      {"GetAffectAgitation", {{B, "AMAnx", 3}}, ""},
      {"GetMotorTactile", {{B, "MotorTactile", 2}}, "Significant"},
      {"GetMotorCentralNerv", {{B, "MotorCNS", 0}}, "No"},
      {"GetMotorHands", {}, ""},
      {"GetAffectTiredness", {}, ""},
  };
  ExpectPhrases(cases);
}

TEST(BehaviorPhrases, ListTheRowsRatedAlike) {
  const std::vector<Given> allNo = {{B, "OrientationPerson", 0},
                                    {B, "OrientationPlace", 0},
                                    {B, "OrientationTime", 0},
                                    {B, "OrientationSituation", 0}};
  // Here place is unknown (3) and situation is not answered, so situation falls into no group.
  const std::vector<Given> mixed = {{B, "OrientationPerson", 1}, {B, "OrientationPlace", 3}, {B, "OrientationTime", 2}};
  const std::vector<Given> pronunciation = {{B, "ELWord", 0},   {B, "ELGrammar", 0}, {B, "ELSyntax", 0},
                                            {B, "ELPronunciation", 2}, {B, "ELFluency", 0}, {B, "ELUsage", 0},
                                            {B, "ELLogic", 0}};
  // Rhythm's button 2 is unknown, so only rate and amount count as slow. Accent's button 1 is
  // listed as fast.
  const std::vector<Given> speech = {{B, "SpeechRate", 2}, {B, "SpeechVolume", 0}, {B, "SpeechRhythm", 2},
                                     {B, "SpeechAmount", 2}, {B, "SpeechAccent", 1}};
  const PhraseCase cases[] = {
      {"GetOrientationNoItems", allNo, "person, place, time and situation"},
      {"GetOrientationYesItems", allNo, ""},
      {"GetOrientationYesItems", mixed, "person"},
      {"GetOrientationVarItems", mixed, "time"},
      {"GetOrientationUnknownItems", mixed, "place"},
      {"GetOrientationNoItems", mixed, ""},
      {"GetExpressiveFreqItems", pronunciation, "pronunciation"},
      {"GetExpressiveNoItems", pronunciation, "word finding, grammar, syntax, fluency, usage and logic or coherence"},
      {"GetExpressiveOccasItems", pronunciation, ""},
      // Button 2 of the rhythm row is its unknown button, never "slow".
      {"GetSpeechSlowItems", speech, "rate and amount"},
      {"GetSpeechNormalItems", speech, "volume"},
      {"GetSpeechFastItems", speech, "accent"},
      {"GetReceptiveOccasItems", {{B, "RLClarify", 1}}, "clarification or simplification of instructions"},
      {"GetReceptiveNoItems", {{B, "RLRepeat", 0}, {B, "RLRemind", 0}},
       "repetition of instructions and reminders while completing test items"},
      {"GetReceptiveFreqItems", {{B, "RLRepeat", 2}}, "repetition of instructions"},
      {"GetAffectSigItems", {{B, "AMAnx", 2}, {B, "AMEye", 2}}, "agitation and eye contact"},
      {"GetAffectMildItems", {{B, "AMFrust", 1}, {B, "AMImp", 1}, {B, "AMTired", 1}},
       "frustration tolerance, impulsiveness and tiredness or fatigue"},
      {"GetAffectNoItems", {{B, "AMEffort", 0}}, "effort or motivation"},
      {"GetMotorMildItems", {{B, "MotorArthritis", 1}, {B, "MotorCNS", 1}},
       "arthritis and central nervous system problem (e.g., cerebral palsy)"},
      {"GetMotorSigItems", {{B, "MotorHands", 2}, {B, "MotorTactile", 2}},
       "difficulty using hands as planned (e.g., ataxia) and difficulty with tactile functioning when completing "
       "tasks"},
      {"GetMotorNoItems", {{B, "MotorTactile", 0}, {B, "MotorArthritis", 0}},
       "difficulty with tactile functioning when completing tasks and arthritis"},
  };
  ExpectPhrases(cases);
}

// The introduction names each row that shows a difficulty with its own
// rating and leaves out the rows rated "No" or unknown.
TEST(BehaviorPhrases, NameEachDifficultyWithItsRating) {
  // Rows rated 0 or unknown drop out, and the rest keep their table's order. In the conduct
  // details, agitation follows frustration and impulsiveness at 3 names nothing; in the energy
  // details, tiredness is named before effort.
  const PhraseCase cases[] = {
      {"GetSpeechDetails", {{B, "SpeechRate", 2}, {B, "SpeechVolume", 2}, {B, "SpeechAmount", 2}},
       "very slow, very quiet and sparse"},
      {"GetSpeechDetails", {{B, "SpeechRate", 1}, {B, "SpeechRhythm", 1}, {B, "SpeechAmount", 1},
                            {B, "SpeechAccent", 1}},
       "very fast, unusual in rhythm, excessive in amount and difficult to understand because of an accent"},
      // Normal limits, the rhythm's unknown button and an accent "N/A" name nothing.
      {"GetSpeechDetails", {{B, "SpeechRate", 0}, {B, "SpeechRhythm", 2}, {B, "SpeechAccent", 2},
                            {B, "SpeechVolume", 3}},
       ""},
      // Word finding has sentences of its own.
      {"GetExpressiveDetails", {{B, "ELWord", 2}, {B, "ELGrammar", 1}, {B, "ELSyntax", 0}, {B, "ELFluency", 2},
                                {B, "ELLogic", 2}},
       "occasional difficulty with grammar, frequent difficulty with fluency and frequent difficulty with the logic and "
       "coherence of speech"},
      // The Clinical Review names every expressive rating, word finding first.
      {"GetExpressiveAllDetails", {{B, "ELWord", 2}, {B, "ELGrammar", 1}, {B, "ELSyntax", 0}, {B, "ELLogic", 2}},
       "frequent difficulty finding words, occasional difficulty with grammar and frequent difficulty with the logic "
       "and coherence of speech"},
      {"GetExpressiveAllDetails", {{B, "ELWord", 1}, {B, "ELGrammar", 0}}, "occasional difficulty finding words"},
      {"GetExpressiveAllDetails", {{B, "ELWord", 0}, {B, "ELUsage", 1}}, "occasional difficulty with word usage"},
      {"GetReceptiveDetails", {{B, "RLRepeat", 2}, {B, "RLClarify", 0}, {B, "RLRemind", 1}},
       "frequent repetition of instructions and occasional reminders while completing test items"},
      {"GetReceptiveDetails", {{B, "RLClarify", 1}}, "occasional clarification or simplification of instructions"},
      {"GetAffectConductDetails", {{B, "AMFrust", 1}, {B, "AMAnx", 0}, {B, "AMImp", 0}},
       "mild difficulty with frustration tolerance"},
      {"GetAffectConductDetails", {{B, "AMFrust", 1}, {B, "AMAnx", 2}, {B, "AMImp", 3}},
       "mild difficulty with frustration tolerance and marked agitation"},
      {"GetAffectEnergyDetails", {{B, "AMEffort", 1}, {B, "AMTired", 2}},
       "marked tiredness or fatigue and mild difficulty with effort and motivation"},
      {"GetAffectEnergyDetails", {{B, "AMEffort", 0}, {B, "AMTired", 0}, {B, "AMEye", 2}}, ""},
      {"GetMotorDetails", {{B, "MotorHands", 2}, {B, "MotorTactile", 0}, {B, "MotorArthritis", 0},
                           {B, "MotorCNS", 0}},
       "marked difficulty using the hands as planned"},
      {"GetMotorDetails", {{B, "MotorTactile", 1}, {B, "MotorCNS", 2}},
       "mild difficulty with tactile functioning and marked difficulty related to a central nervous system problem"},
  };
  ExpectPhrases(cases);
}

// Every combination of the four orientation answers gives a true phrase.
TEST(BehaviorPhrases, TellOrientationAspectByAspect) {
  // Always sets all four aspects, so every combination below is complete.
  const auto orientation = [](int person, int place, int time, int situation) {
    return std::vector<Given>{{B, "OrientationPerson", person},
                              {B, "OrientationPlace", place},
                              {B, "OrientationTime", time},
                              {B, "OrientationSituation", situation}};
  };
  // The orientation buttons, as GiveEachRatingInItsOwnWords shows: 0 is No, 1 is Yes, 2 is
  // Variable and 3 gives "".
  constexpr int no = 0, yes = 1, variable = 2, unknown = 3;
  // Groups come in the order oriented, variably oriented, not oriented, with ", and" before the
  // last group. Unknown aspects drop out, so all unknown gives "".
  const PhraseCase cases[] = {
      {"GetOrientationDetails", orientation(yes, yes, variable, yes),
       "oriented to person, place and the situation, and variably oriented to time"},
      {"GetOrientationDetails", orientation(yes, no, variable, no),
       "oriented to person, variably oriented to time, and not oriented to place or the situation"},
      {"GetOrientationDetails", orientation(no, no, unknown, no), "not oriented to person, place or the situation"},
      {"GetOrientationDetails", orientation(variable, unknown, unknown, unknown), "variably oriented to person"},
      {"GetOrientationDetails", orientation(yes, yes, yes, yes), "oriented to person, place, time and the situation"},
      {"GetOrientationDetails", orientation(unknown, unknown, unknown, unknown), ""},
  };
  ExpectPhrases(cases);
}

// Puts every named row of table B at the same button.
std::vector<Given> AllAt(std::initializer_list<const char*> rows, int button) {
  std::vector<Given> given;
  for (const char* row : rows) given.emplace_back(B, row, button);
  return given;
}

// Takes the list by value, so the base list stays unchanged for the next case.
std::vector<Given> With(std::vector<Given> given, Given more) {
  given.push_back(std::move(more));
  return given;
}

TEST(BehaviorPhrases, KnowAGroupUnlessEveryRowIsAtUnknown) {
  const auto expressiveUnknown = AllAt(
      {"ELWord", "ELGrammar", "ELSyntax", "ELPronunciation", "ELFluency", "ELUsage", "ELLogic"}, 3);
  // Rhythm's unknown button is 2, not 3, so it is set apart from the other speech rows.
  const auto speechUnknown =
      With(AllAt({"SpeechRate", "SpeechVolume", "SpeechAmount", "SpeechAccent"}, 3), {B, "SpeechRhythm", 2});
  const auto receptiveUnknown = AllAt({"RLRepeat", "RLClarify", "RLRemind"}, 3);
  const auto affectUnknown = AllAt({"AMFrust", "AMEffort", "AMAnx", "AMImp", "AMTired", "AMEye"}, 3);
  const auto orientationUnknown =
      AllAt({"OrientationPerson", "OrientationPlace", "OrientationTime", "OrientationSituation"}, 3);
  // A later Given for a field already in the list changes the result, as with rhythm at 1 turning
  // speech to "X". Setting a row to nullptr after all-unknown answers also gives "X", as the empty
  // cases do.
  const PhraseCase cases[] = {
      // No choice anywhere: the rows count as known, except orientation,
      // which is known only when a row is rated.
      {"GetSpeechKnown", {}, "X"},
      {"GetExpressiveKnown", {}, "X"},
      {"GetReceptiveKnown", {}, "X"},
      {"GetAffectKnown", {}, "X"},
      {"GetOrientationKnown", {}, ""},
      {"GetSpeechKnown", speechUnknown, ""},
      {"GetSpeechKnown", With(speechUnknown, {B, "SpeechRhythm", 1}), "X"},
      {"GetExpressiveKnown", expressiveUnknown, ""},
      {"GetExpressiveKnown", With(expressiveUnknown, {B, "ELPronunciation", 0}), ""},
      {"GetExpressiveKnown", With(expressiveUnknown, {B, "ELSyntax", 0}), "X"},
      {"GetReceptiveKnown", receptiveUnknown, ""},
      {"GetReceptiveKnown", With(receptiveUnknown, {B, "RLClarify", nullptr}), "X"},
      {"GetAffectKnown", affectUnknown, ""},
      {"GetAffectKnown", With(affectUnknown, {B, "AMEye", nullptr}), "X"},
      {"GetOrientationKnown", orientationUnknown, ""},
      {"GetOrientationKnown", With(orientationUnknown, {B, "OrientationTime", 0}), "X"},
  };
  ExpectPhrases(cases);
}

TEST(BehaviorPhrases, CautionHoldsOnEachOfItsConditionsAlone) {
  // Each case sets one condition alone, or answers that must not count, such as aids worn and
  // adequate or no difficulty reported.
  const TruthCase cases[] = {
      {"HasHearingDifficulty", {}, false},
      {"HasHearingDifficulty", {{B, "BehaviorProb", 1 << 5}}, true},
      {"HasHearingDifficulty", {{B, "HearingAids", 1}}, true},
      {"HasHearingDifficulty", {{B, "HearingAids", 2}}, true},
      {"HasHearingDifficulty", {{B, "HearingDiff", 0}}, true},
      {"HasHearingDifficulty", {{B, "HearingAids", 0}, {B, "HearingDiff", 1}}, false},
      {"HearingAidsInadequate", {{B, "HearingAids", 1}}, true},
      {"HearingAidsInadequate", {{B, "HearingAids", 2}}, true},
      {"HearingAidsInadequate", {{B, "HearingAids", 0}}, false},
      {"HearingAidsInadequate", {{B, "BehaviorProb", 1 << 5}}, false},
      {"HearingAidsInadequate", {{B, "HearingDiff", 0}}, false},
      {"HasVisionDifficulty", {}, false},
      {"HasVisionDifficulty", {{B, "BehaviorProb", 1 << 6}}, true},
      {"HasVisionDifficulty", {{B, "CorrectiveLenses", 1}}, true},
      {"HasVisionDifficulty", {{B, "CorrectiveLenses", 2}}, true},
      {"HasVisionDifficulty", {{B, "VisionDiff", 0}}, true},
      {"HasVisionDifficulty", {{B, "CorrectiveLenses", 0}, {B, "VisionDiff", 1}}, false},
      {"HasMotorDifficulty", {}, false},
      {"HasMotorDifficulty", {{B, "BehaviorProb", 1 << 7}}, true},
      {"HasMotorDifficulty", {{B, "MotorHands", 1}}, true},
      {"HasMotorDifficulty", {{B, "MotorTactile", 2}}, true},
      {"HasMotorDifficulty", {{B, "MotorArthritis", 1}}, true},
      {"HasMotorDifficulty", {{B, "MotorCNS", 2}}, true},
      {"HasMotorDifficulty", {{B, "MotorHands", 0}, {B, "MotorCNS", 3}}, false},
      {"HasEnglishDifficulty", {}, false},
      {"HasEnglishDifficulty", {{B, "BehaviorProb", 1 << 4}}, true},
      {"HasEnglishDifficulty", {{B, "EngFluency", 1}}, true},
      {"HasEnglishDifficulty", {{B, "EngFluency", 2}}, true},
      {"HasEnglishDifficulty", {{B, "EngFluency", 0}}, false},
      {"HasEnglishDifficulty", {{B, "EngFluency", 3}}, false},
  };
  ExpectTruths(cases);

  // The motor mark shows the motor caution as "X", whether from a ticked difficulty or a rated
  // motor row.
  const PhraseCase marks[] = {
      {"GetMotorDifficultyMark", {{B, "MotorArthritis", 1}}, "X"},
      {"GetMotorDifficultyMark", {{B, "BehaviorProb", 1 << 7}}, "X"},
      {"GetMotorDifficultyMark", {{B, "MotorArthritis", 0}}, ""},
  };
  ExpectPhrases(marks);
}

}  // namespace
