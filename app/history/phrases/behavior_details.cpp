#include "history/phrases/behavior_details.h"

#include <QStringList>

#include <array>
#include <span>

#include "joined_list.h"

namespace {

constexpr HistoryTableId kBehavior = HistoryTableId::Behavior;

// A row's words for its buttons 0 to 2; nullptr where the button shows no
// difficulty (or is the row's unknown button).
struct DetailRow {
  const char* field;
  std::array<const char*, 3> words;
};

// The rows of one phrase, in the order it names them: the lead rows first.
struct DetailList {
  const char* getter;
  std::span<const DetailRow> rows;
  std::span<const DetailRow> lead = {};
};

constexpr DetailRow kSpeechRows[] = {
    {"SpeechRate", {nullptr, "very fast", "very slow"}},
    {"SpeechVolume", {nullptr, "very loud", "very quiet"}},
    {"SpeechRhythm", {nullptr, "unusual in rhythm", nullptr}},
    {"SpeechAmount", {nullptr, "excessive in amount", "sparse"}},
    {"SpeechAccent", {nullptr, "difficult to understand because of an accent", nullptr}},
};

// The logic row stays last: the "and" inside it then never joins two items.
constexpr DetailRow kExpressiveRows[] = {
    {"ELGrammar", {nullptr, "occasional difficulty with grammar", "frequent difficulty with grammar"}},
    {"ELSyntax", {nullptr, "occasional difficulty with syntax", "frequent difficulty with syntax"}},
    {"ELPronunciation",
     {nullptr, "occasional difficulty with pronunciation", "frequent difficulty with pronunciation"}},
    {"ELFluency", {nullptr, "occasional difficulty with fluency", "frequent difficulty with fluency"}},
    {"ELUsage", {nullptr, "occasional difficulty with word usage", "frequent difficulty with word usage"}},
    {"ELLogic",
     {nullptr, "occasional difficulty with the logic and coherence of speech",
      "frequent difficulty with the logic and coherence of speech"}},
};

// Word finding leads the expressive rows in the phrase that names every
// expressive rating; the introduction gives it sentences of its own.
constexpr DetailRow kWordFindingRows[] = {
    {"ELWord", {nullptr, "occasional difficulty finding words", "frequent difficulty finding words"}},
};

constexpr DetailRow kReceptiveRows[] = {
    {"RLRepeat", {nullptr, "occasional repetition of instructions", "frequent repetition of instructions"}},
    {"RLClarify",
     {nullptr, "occasional clarification or simplification of instructions",
      "frequent clarification or simplification of instructions"}},
    {"RLRemind",
     {nullptr, "occasional reminders while completing test items", "frequent reminders while completing test items"}},
};

constexpr DetailRow kConductRows[] = {
    {"AMFrust",
     {nullptr, "mild difficulty with frustration tolerance", "marked difficulty with frustration tolerance"}},
    {"AMAnx", {nullptr, "mild agitation", "marked agitation"}},
    {"AMImp", {nullptr, "mild impulsiveness", "marked impulsiveness"}},
};

// Tiredness comes first so that the "and" inside the effort item never reads
// as the one that joins the two.
constexpr DetailRow kEnergyRows[] = {
    {"AMTired", {nullptr, "mild tiredness or fatigue", "marked tiredness or fatigue"}},
    {"AMEffort",
     {nullptr, "mild difficulty with effort and motivation", "marked difficulty with effort and motivation"}},
};

constexpr DetailRow kMotorRows[] = {
    {"MotorHands",
     {nullptr, "mild difficulty using the hands as planned", "marked difficulty using the hands as planned"}},
    {"MotorTactile",
     {nullptr, "mild difficulty with tactile functioning", "marked difficulty with tactile functioning"}},
    {"MotorArthritis", {nullptr, "mild difficulty related to arthritis", "marked difficulty related to arthritis"}},
    {"MotorCNS",
     {nullptr, "mild difficulty related to a central nervous system problem",
      "marked difficulty related to a central nervous system problem"}},
};

constexpr DetailList kDetailLists[] = {
    {"GetSpeechDetails", kSpeechRows},
    {"GetExpressiveDetails", kExpressiveRows},
    {.getter = "GetExpressiveAllDetails", .rows = kExpressiveRows, .lead = kWordFindingRows},
    {"GetReceptiveDetails", kReceptiveRows},
    {"GetAffectConductDetails", kConductRows},
    {"GetAffectEnergyDetails", kEnergyRows},
    {"GetMotorDetails", kMotorRows},
};

QString Details(const HistoryRow& answers, const DetailList& list) {
  QStringList named;
  for (std::span<const DetailRow> rows : {list.lead, list.rows}) {
    for (const DetailRow& row : rows) {
      const std::optional<int> button = answers.chosenButton(row.field);
      if (!button || *button < 0 || *button >= static_cast<int>(row.words.size())) continue;
      if (const char* word = row.words[static_cast<size_t>(*button)]) named << QString::fromLatin1(word);
    }
  }
  return JoinedList(named);
}

// Orientation groups the rows by answer: "oriented to person and place,
// variably oriented to time, and not oriented to the situation". The comma
// before the last group keeps the "and" inside a group from joining groups.
QString OrientationDetails(const HistoryAnswers& answers) {
  struct Aspect {
    const char* field;
    const char* name;
  };
  static constexpr Aspect kAspects[] = {{"OrientationPerson", "person"},
                                        {"OrientationPlace", "place"},
                                        {"OrientationTime", "time"},
                                        {"OrientationSituation", "the situation"}};
  struct Group {
    int button;
    const char* lead;
    const char16_t* beforeLast;
  };
  static constexpr Group kGroups[] = {
      {1, "oriented to ", u" and "}, {2, "variably oriented to ", u" and "}, {0, "not oriented to ", u" or "}};

  const HistoryRow& row = answers.row(kBehavior);
  QStringList groups;
  for (const Group& group : kGroups) {
    QStringList names;
    for (const Aspect& aspect : kAspects) {
      if (row.chosenButton(aspect.field) == group.button) names << QString::fromLatin1(aspect.name);
    }
    if (!names.isEmpty()) groups << QString::fromLatin1(group.lead) + JoinedList(names, group.beforeLast);
  }
  return JoinedList(groups, u", and ");
}

}  // namespace

std::vector<PhraseGetter> BehaviorDetailGetters() {
  std::vector<PhraseGetter> getters;
  for (const DetailList& list : kDetailLists) {
    getters.push_back({.name = list.getter, .answer = [&list](const HistoryAnswers& answers) {
                         return Details(answers.row(kBehavior), list);
                       }});
  }
  getters.push_back({.name = "GetOrientationDetails", .answer = OrientationDetails});
  return getters;
}
