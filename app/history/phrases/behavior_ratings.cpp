/*
 * Turns the behaviour table's row of answers into named phrase getters. Three tables drive it. The
 * rows from BehaviorRows each give one rating getter. kItemLists gives a getter per group and
 * button that joins the names of the rows at that button. kKnownMarks gives a known mark per
 * group. Orientation's known mark is built separately because it counts rated words rather than
 * unknown buttons. Every getter reads answers.row(kBehavior) only when called, so it holds no
 * answers of its own.
 */
#include "history/phrases/behavior_ratings.h"

#include <QStringList>

#include <optional>
#include <span>

#include "history/history_items.h"
#include "history/phrases/behavior_rows.h"
#include "history/phrases/phrase_rules.h"
#include "joined_list.h"

namespace {

// The row's rating in the getter's words; "" for its unknown button and when
// no button is chosen.
QString RatingWord(const HistoryRow& answers, const BehaviorRow& row) {
  // An empty optional, or a button beyond the row's words, gives the empty string instead of
  // reading past the array.
  const std::optional<int> button = answers.chosenButton(row.field);
  if (!button || *button >= static_cast<int>(row.ratings.size())) return {};
  const char* word = row.ratings[static_cast<size_t>(*button)];
  // A nullptr word marks the row's unknown button, so that button reads as "" just like no choice.
  return word == nullptr ? QString() : QString::fromLatin1(word);
}

// Button 2 of the rhythm row is its unknown button, so it never counts as slow.
constexpr const char* kSpeechRowsWithSlowButton[] = {"SpeechRate", "SpeechVolume", "SpeechAmount", "SpeechAccent"};
// Whether expressive language is known does not depend on pronunciation.
constexpr const char* kExpressiveRowsButPronunciation[] = {"ELWord",    "ELGrammar", "ELSyntax",
                                                           "ELFluency", "ELUsage",   "ELLogic"};

// The names of the rows that have `button` chosen, joined.
struct RatingItemList {
  const char* getter;
  RowFields rows;
  int button;
};

// Each entry pairs a getter name with a group and one button; for example, with Person and Place
// both at button 1, GetOrientationYesItems gives "person and place".
constexpr RatingItemList kItemLists[] = {
    {.getter = "GetOrientationNoItems", .rows = kOrientationRows, .button = 0},
    {.getter = "GetOrientationYesItems", .rows = kOrientationRows, .button = 1},
    {.getter = "GetOrientationVarItems", .rows = kOrientationRows, .button = 2},
    {.getter = "GetOrientationUnknownItems", .rows = kOrientationRows, .button = 3},
    {.getter = "GetSpeechNormalItems", .rows = kSpeechRows, .button = 0},
    {.getter = "GetSpeechFastItems", .rows = kSpeechRows, .button = 1},
    {.getter = "GetSpeechSlowItems", .rows = kSpeechRowsWithSlowButton, .button = 2},
    {.getter = "GetExpressiveNoItems", .rows = kExpressiveRows, .button = 0},
    {.getter = "GetExpressiveOccasItems", .rows = kExpressiveRows, .button = 1},
    {.getter = "GetExpressiveFreqItems", .rows = kExpressiveRows, .button = 2},
    {.getter = "GetReceptiveNoItems", .rows = kReceptiveRows, .button = 0},
    {.getter = "GetReceptiveOccasItems", .rows = kReceptiveRows, .button = 1},
    {.getter = "GetReceptiveFreqItems", .rows = kReceptiveRows, .button = 2},
    {.getter = "GetAffectNoItems", .rows = kAffectRows, .button = 0},
    {.getter = "GetAffectMildItems", .rows = kAffectRows, .button = 1},
    {.getter = "GetAffectSigItems", .rows = kAffectRows, .button = 2},
    {.getter = "GetMotorNoItems", .rows = kMotorRows, .button = 0},
    {.getter = "GetMotorMildItems", .rows = kMotorRows, .button = 1},
    {.getter = "GetMotorSigItems", .rows = kMotorRows, .button = 2},
};

QString RowsRatedAlike(const HistoryRow& answers, const RatingItemList& list) {
  QStringList names;
  for (const char* field : list.rows) {
    // Comparing the optional to an int never matches a row with no choice, so such rows are left
    // out; names follow the list's order, and BehaviorRowOf throws for a field that has no row.
    if (answers.chosenButton(field) == list.button) names << QString::fromLatin1(BehaviorRowOf(field).name);
  }
  return JoinedList(names);
}

// "X" unless every row of the group has its unknown button (its last)
// chosen; a row with no choice counts as known.
struct KnownMark {
  const char* getter;
  RowFields rows;
};

constexpr KnownMark kKnownMarks[] = {
    {.getter = "GetSpeechKnown", .rows = kSpeechRows},
    {.getter = "GetExpressiveKnown", .rows = kExpressiveRowsButPronunciation},
    {.getter = "GetReceptiveKnown", .rows = kReceptiveRows},
    {.getter = "GetAffectKnown", .rows = kAffectRows},
};

bool AtUnknown(const HistoryRow& answers, const char* field) {
  // The unknown index comes from the field's item count on the table, so it follows the screen:
  // with four buttons it is 3.
  return answers.chosenButton(field) == answers.table().field(field).items->count() - 1;
}

QString GroupKnown(const HistoryRow& answers, RowFields rows) {
  for (const char* field : rows) {
    // The loop stops at the first row that is not unknown; an empty list of rows gives
    // Mark(false).
    if (!AtUnknown(answers, field)) return Mark(true);
  }
  return Mark(false);
}

// Orientation is known when at least one of its rows is rated.
QString OrientationKnown(const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(kBehavior);
  for (const char* field : kOrientationRows) {
    // Unlike GroupKnown, this treats a row with no choice as "", so it does not count as known
    // here.
    if (!RatingWord(row, BehaviorRowOf(field)).isEmpty()) return Mark(true);
  }
  return Mark(false);
}

}  // namespace

std::vector<PhraseGetter> BehaviorRatingGetters() {
  std::vector<PhraseGetter> getters;
  for (const BehaviorRow& row : BehaviorRows()) {
    // The lambdas hold references into the static kRows, kItemLists and kKnownMarks arrays, so
    // they stay valid after this function returns.
    getters.push_back({.name = row.getter, .answer = [&row](const HistoryAnswers& answers) {
                         return RatingWord(answers.row(kBehavior), row);
                       }});
  }
  for (const RatingItemList& list : kItemLists) {
    getters.push_back({.name = list.getter, .answer = [&list](const HistoryAnswers& answers) {
                         return RowsRatedAlike(answers.row(kBehavior), list);
                       }});
  }
  for (const KnownMark& known : kKnownMarks) {
    getters.push_back({.name = known.getter, .answer = [&known](const HistoryAnswers& answers) {
                         return GroupKnown(answers.row(kBehavior), known.rows);
                       }});
  }
  // OrientationKnown already takes the whole answers, so it is passed as it is; it is the last
  // getter added.
  getters.push_back({.name = "GetOrientationKnown", .answer = OrientationKnown});
  return getters;
}
