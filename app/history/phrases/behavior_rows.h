#pragma once

#include <array>
#include <span>

#include "history/history_tables.h"
#include "rating_scales.h"

// The rated rows of the test session behaviour screen (orientation, speech,
// expressive and receptive language, affect and motivation, motor
// functioning), each with the words the phrases give its ratings.

// The table the behaviour screen keeps its answers in.
inline constexpr HistoryTableId kBehavior = HistoryTableId::Behavior;

// A row's words for its buttons 0 to 2 (any button after them is the row's
// unknown button).
using ButtonWords = RatingWords;

struct BehaviorRow {
  const char* field;
  const char* getter;  // the getter of the row's rating
  const char* name;    // the row in an item list, in words (no slash-joined label)
  // The rating getter's words, those of the row's scale; nullptr: the row's
  // unknown button. They are the getters' own: the screen captions some
  // buttons "Ocassionally" and "Signifcant", and the phrases never do.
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
inline constexpr auto kOrientationRows = GroupFields<BehaviorGroup::Orientation>();
inline constexpr auto kSpeechRows = GroupFields<BehaviorGroup::Speech>();
inline constexpr auto kExpressiveRows = GroupFields<BehaviorGroup::Expressive>();
inline constexpr auto kReceptiveRows = GroupFields<BehaviorGroup::Receptive>();
inline constexpr auto kAffectRows = GroupFields<BehaviorGroup::Affect>();
inline constexpr auto kMotorRows = GroupFields<BehaviorGroup::Motor>();
