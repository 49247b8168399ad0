#include "history/phrases/behavior_ratings.h"

#include <QStringList>

#include <array>
#include <stdexcept>
#include <string>

#include "history/history_items.h"
#include "history/phrases/phrase_rules.h"
#include "joined_list.h"

namespace {

constexpr HistoryTableId kBehavior = HistoryTableId::Behavior;

// The getters' words for a row's buttons before its unknown button. They are
// the getters' own: the screen captions some buttons "Ocassionally" and
// "Signifcant", and the phrases never do.
using RatingWords = std::array<const char*, 3>;  // nullptr: the row's unknown button

constexpr RatingWords kOrientationWords = {"No", "Yes", "Variable"};
constexpr RatingWords kFrequencyWords = {"No", "Occasionally", "Frequently"};
constexpr RatingWords kSeverityWords = {"No", "Mild", "Significant"};

struct RatedRow {
  const char* getter;  // the row's rating
  const char* field;
  const char* name;  // the row in an item list, in words (no slash-joined label)
  RatingWords words;
};

constexpr RatedRow kRatedRows[] = {
    {.getter = "GetOrientationPerson", .field = "OrientationPerson", .name = "person", .words = kOrientationWords},
    {.getter = "GetOrientationPlace", .field = "OrientationPlace", .name = "place", .words = kOrientationWords},
    {.getter = "GetOrientationTime", .field = "OrientationTime", .name = "time", .words = kOrientationWords},
    {.getter = "GetOrientationSituation",
     .field = "OrientationSituation",
     .name = "situation",
     .words = kOrientationWords},
    {.getter = "GetSpeechRate",
     .field = "SpeechRate",
     .name = "rate",
     .words = {"within normal limits", "very fast", "very slow"}},
    {.getter = "GetSpeechVolume",
     .field = "SpeechVolume",
     .name = "volume",
     .words = {"within normal limits", "very loud", "very quiet"}},
    {.getter = "GetSpeechRhythm",
     .field = "SpeechRhythm",
     .name = "rhythm",
     .words = {"within normal limits", "remarkable", nullptr}},
    {.getter = "GetSpeechAmount",
     .field = "SpeechAmount",
     .name = "amount",
     .words = {"within normal limits", "excessive", "sparse"}},
    {.getter = "GetSpeechAccent",
     .field = "SpeechAccent",
     .name = "accent",
     .words = {"easily understood", "difficult to understand", "N/A"}},
    {.getter = "GetExpressiveWordFinding", .field = "ELWord", .name = "word finding", .words = kFrequencyWords},
    {.getter = "GetExpressiveGrammar", .field = "ELGrammar", .name = "grammar", .words = kFrequencyWords},
    {.getter = "GetExpressiveSyntax", .field = "ELSyntax", .name = "syntax", .words = kFrequencyWords},
    {.getter = "GetExpressivePronunciation",
     .field = "ELPronunciation",
     .name = "pronunciation",
     .words = kFrequencyWords},
    {.getter = "GetExpressiveFluency", .field = "ELFluency", .name = "fluency", .words = kFrequencyWords},
    {.getter = "GetExpressiveUsage", .field = "ELUsage", .name = "usage", .words = kFrequencyWords},
    {.getter = "GetExpressiveLogic", .field = "ELLogic", .name = "logic or coherence", .words = kFrequencyWords},
    {.getter = "GetReceptiveRepeat",
     .field = "RLRepeat",
     .name = "repetition of instructions",
     .words = kFrequencyWords},
    {.getter = "GetReceptiveClarify",
     .field = "RLClarify",
     .name = "clarification or simplification of instructions",
     .words = kFrequencyWords},
    {.getter = "GetReceptiveRemind",
     .field = "RLRemind",
     .name = "reminders while completing test items",
     .words = kFrequencyWords},
    {.getter = "GetAffectFrustration", .field = "AMFrust", .name = "frustration tolerance", .words = kSeverityWords},
    {.getter = "GetAffectEffort", .field = "AMEffort", .name = "effort or motivation", .words = kSeverityWords},
    {.getter = "GetAffectAgitation", .field = "AMAnx", .name = "agitation", .words = kSeverityWords},
    {.getter = "GetAffectImpulsiveness", .field = "AMImp", .name = "impulsiveness", .words = kSeverityWords},
    {.getter = "GetAffectTiredness", .field = "AMTired", .name = "tiredness or fatigue", .words = kSeverityWords},
    {.getter = "GetAffectEyeContact", .field = "AMEye", .name = "eye contact", .words = kSeverityWords},
    // The motor rows' names are the phrases' own, not the screen's labels
    // (whose tactile label has two blanks before "tasks").
    {.getter = "GetMotorHands",
     .field = "MotorHands",
     .name = "difficulty using hands as planned (e.g., ataxia)",
     .words = kSeverityWords},
    {.getter = "GetMotorTactile",
     .field = "MotorTactile",
     .name = "difficulty with tactile functioning when completing tasks",
     .words = kSeverityWords},
    {.getter = "GetMotorArthritis", .field = "MotorArthritis", .name = "arthritis", .words = kSeverityWords},
    {.getter = "GetMotorCentralNerv",
     .field = "MotorCNS",
     .name = "central nervous system problem (e.g., cerebral palsy)",
     .words = kSeverityWords},
};

const RatedRow& RatedRowOf(const char* field) {
  for (const RatedRow& row : kRatedRows) {
    if (std::string_view(row.field) == field) return row;
  }
  throw std::logic_error("No rated row shows the field " + std::string(field) + ".");
}

// The row's rating in the getter's words; "" for its unknown button and when
// no button is chosen.
QString RatingWord(const HistoryRow& answers, const RatedRow& row) {
  const std::optional<int> button = answers.chosenButton(row.field);
  if (!button || *button >= static_cast<int>(row.words.size())) return {};
  const char* word = row.words[static_cast<size_t>(*button)];
  return word == nullptr ? QString() : QString::fromLatin1(word);
}

// The rows of each item list, in the order the list names them.
constexpr const char* kOrientationRows[] = {"OrientationPerson", "OrientationPlace", "OrientationTime",
                                            "OrientationSituation"};
constexpr const char* kSpeechRows[] = {"SpeechRate", "SpeechVolume", "SpeechRhythm", "SpeechAmount",
                                       "SpeechAccent"};
// Button 2 of the rhythm row is its unknown button, so it never counts as slow.
constexpr const char* kSpeechRowsWithSlowButton[] = {"SpeechRate", "SpeechVolume", "SpeechAmount", "SpeechAccent"};
constexpr const char* kExpressiveRows[] = {"ELWord",    "ELGrammar", "ELSyntax", "ELPronunciation",
                                           "ELFluency", "ELUsage",   "ELLogic"};
constexpr const char* kReceptiveRows[] = {"RLRepeat", "RLClarify", "RLRemind"};
constexpr const char* kAffectRows[] = {"AMFrust", "AMEffort", "AMAnx", "AMImp", "AMTired", "AMEye"};
constexpr const char* kMotorRows[] = {"MotorHands", "MotorTactile", "MotorArthritis", "MotorCNS"};
// Whether expressive language is known does not depend on pronunciation.
constexpr const char* kExpressiveRowsButPronunciation[] = {"ELWord",    "ELGrammar", "ELSyntax",
                                                           "ELFluency", "ELUsage",   "ELLogic"};

using Rows = std::span<const char* const>;

// The names of the rows that have `button` chosen, joined.
struct RatingItemList {
  const char* getter;
  Rows rows;
  int button;
};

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
    if (answers.chosenButton(field) == list.button) names << QString::fromLatin1(RatedRowOf(field).name);
  }
  return JoinedList(names);
}

// "X" unless every row of the group has its unknown button (its last)
// chosen; a row with no choice counts as known.
struct KnownMark {
  const char* getter;
  Rows rows;
};

constexpr KnownMark kKnownMarks[] = {
    {.getter = "GetSpeechKnown", .rows = kSpeechRows},
    {.getter = "GetExpressiveKnown", .rows = kExpressiveRowsButPronunciation},
    {.getter = "GetReceptiveKnown", .rows = kReceptiveRows},
    {.getter = "GetAffectKnown", .rows = kAffectRows},
};

bool AtUnknown(const HistoryRow& answers, const char* field) {
  return answers.chosenButton(field) == answers.table().field(field).items->count() - 1;
}

QString GroupKnown(const HistoryRow& answers, Rows rows) {
  for (const char* field : rows) {
    if (!AtUnknown(answers, field)) return Mark(true);
  }
  return Mark(false);
}

// Orientation is known when at least one of its rows is rated.
QString OrientationKnown(const HistoryAnswers& answers) {
  const HistoryRow& row = answers.row(kBehavior);
  for (const char* field : kOrientationRows) {
    if (!RatingWord(row, RatedRowOf(field)).isEmpty()) return Mark(true);
  }
  return Mark(false);
}

}  // namespace

std::span<const char* const> MotorRows() { return kMotorRows; }

std::vector<PhraseGetter> BehaviorRatingGetters() {
  std::vector<PhraseGetter> getters;
  for (const RatedRow& row : kRatedRows) {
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
  getters.push_back({.name = "GetOrientationKnown", .answer = OrientationKnown});
  return getters;
}
