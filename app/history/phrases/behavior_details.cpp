#include "history/phrases/behavior_details.h"

#include <QStringList>

#include <optional>
#include <span>

#include "history/phrases/behavior_rows.h"
#include "joined_list.h"

namespace {

// The rows of one phrase, by field, in the order it names them.
struct DetailList {
  const char* getter;
  RowFields rows;
};

// Word finding leads the expressive rows only in the phrase that names every
// expressive rating; the introduction gives it sentences of its own. The
// logic row stays last: the "and" inside it then never joins two items.
constexpr const char* kExpressiveRowsButWordFinding[] = {"ELGrammar", "ELSyntax", "ELPronunciation",
                                                         "ELFluency", "ELUsage",  "ELLogic"};

constexpr const char* kConductRows[] = {"AMFrust", "AMAnx", "AMImp"};

// Tiredness comes first so that the "and" inside the effort item never reads
// as the one that joins the two.
constexpr const char* kEnergyRows[] = {"AMTired", "AMEffort"};

constexpr DetailList kDetailLists[] = {
    {.getter = "GetSpeechDetails", .rows = kSpeechRows},
    {.getter = "GetExpressiveDetails", .rows = kExpressiveRowsButWordFinding},
    {.getter = "GetExpressiveAllDetails", .rows = kExpressiveRows},
    {.getter = "GetReceptiveDetails", .rows = kReceptiveRows},
    {.getter = "GetAffectConductDetails", .rows = kConductRows},
    {.getter = "GetAffectEnergyDetails", .rows = kEnergyRows},
    {.getter = "GetMotorDetails", .rows = kMotorRows},
};

QString Details(const HistoryRow& answers, const DetailList& list) {
  QStringList named;
  for (const char* field : list.rows) {
    const ButtonWords& words = BehaviorRowOf(field).details;
    const std::optional<int> button = answers.chosenButton(field);
    if (!button || *button < 0 || *button >= static_cast<int>(words.size())) continue;
    if (const char* word = words[static_cast<size_t>(*button)]) named << QString::fromLatin1(word);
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
