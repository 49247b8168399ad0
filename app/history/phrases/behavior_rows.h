#pragma once

#include <array>
#include <span>

#include "history/history_tables.h"

// The rated rows of the test session behaviour screen (orientation, speech,
// expressive and receptive language, affect and motivation, motor
// functioning), each with the words the phrases give its ratings.

// The table the behaviour screen keeps its answers in.
inline constexpr HistoryTableId kBehavior = HistoryTableId::Behavior;

// A row's words for its buttons 0 to 2 (any button after them is the row's
// unknown button).
using ButtonWords = std::array<const char*, 3>;

struct BehaviorRow {
  const char* field;
  const char* getter;  // the getter of the row's rating
  const char* name;    // the row in an item list, in words (no slash-joined label)
  // The rating getter's words; nullptr: the row's unknown button. They are the
  // getters' own: the screen captions some buttons "Ocassionally" and
  // "Signifcant", and the phrases never do.
  ButtonWords ratings;
  // The introduction's words, which name the difficulty a button shows;
  // nullptr where the button shows none (or is the row's unknown button).
  ButtonWords details;
};

// Every rated row, in the screen's order.
std::span<const BehaviorRow> BehaviorRows();

// The row that shows the field; a field no rated row shows is a fault of the caller.
const BehaviorRow& BehaviorRowOf(const char* field);

// Rows named by their fields.
using RowFields = std::span<const char* const>;

// The rows of each group, by field, in the screen's order.
inline constexpr const char* kOrientationRows[] = {"OrientationPerson", "OrientationPlace", "OrientationTime",
                                                   "OrientationSituation"};
inline constexpr const char* kSpeechRows[] = {"SpeechRate", "SpeechVolume", "SpeechRhythm", "SpeechAmount",
                                              "SpeechAccent"};
inline constexpr const char* kExpressiveRows[] = {"ELWord",    "ELGrammar", "ELSyntax", "ELPronunciation",
                                                  "ELFluency", "ELUsage",   "ELLogic"};
inline constexpr const char* kReceptiveRows[] = {"RLRepeat", "RLClarify", "RLRemind"};
inline constexpr const char* kAffectRows[] = {"AMFrust", "AMEffort", "AMAnx", "AMImp", "AMTired", "AMEye"};
inline constexpr const char* kMotorRows[] = {"MotorHands", "MotorTactile", "MotorArthritis", "MotorCNS"};
