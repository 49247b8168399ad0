#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "narrative_context.h"

// What the introduction's rules read: the history answers through the phrase
// getters, and the client's age.
class IntroductionAnswers {
 public:
  explicit IntroductionAnswers(const NarrativeSources& sources) : sources_(sources) {}

  QString text(std::string_view getter) const { return sources_.phrases.text(getter); }
  bool truth(std::string_view getter) const { return sources_.phrases.truth(getter); }
  template <class Value>
  std::optional<Value> rating(std::string_view getter) const {
    return sources_.phrases.rating<Value>(getter);
  }
  // A text of blanks only is not given: a sentence built on it would hold a gap.
  bool given(std::string_view getter) const { return !text(getter).trimmed().isEmpty(); }
  // Whole years of the ZANT-III age when the ZANT-III is in the report, else of
  // the MOX-III age when the MOX-III is; 0 without a battery or an age.
  int age() const;
  // The part's screen was stored for the case.
  bool taken(HistoryPart part) const { return sources_.phrases.historyTaken(part); }

 private:
  const NarrativeSources& sources_;
};

using IntroCondition = std::function<bool(const IntroductionAnswers&)>;

// A paragraph and the condition that selects it.
struct IntroRule {
  QString key;
  IntroCondition holds;
};

// Rules that share a guard. With firstMatchOnly only the first rule that
// holds is written (an "else if" chain).
struct IntroRuleGroup {
  IntroCondition when = {};  // none: the rules are always tried
  bool firstMatchOnly = false;
  std::vector<IntroRule> rules;
};

// Walks the groups in order and appends the key of each rule that holds. An
// error while a condition is read (a failing getter) is told through `tell`,
// unless the build has noted it (see UnreadableAnswer), and the rule is left out: a guard's error leaves out its group, a rule's
// error in a first-match group the rest of the group (which branch holds is
// not known), any other rule's error only that rule.
void RunIntroRules(const std::vector<IntroRuleGroup>& groups, NarrativeContext& context,
                   const std::function<void(const std::exception&)>& tell);

// Every key the groups can append, in order.
QStringList KeysOf(const std::vector<IntroRuleGroup>& groups);

// Conditions, to write the rule tables as data.
IntroCondition Always();
IntroCondition Given(std::string_view getter);
// A caution test holds (HasHearingDifficulty).
IntroCondition Truth(std::string_view getter);
IntroCondition Empty(std::string_view getter);
IntroCondition Is(std::string_view getter, std::initializer_list<const char*> answers);
IntroCondition IsOneOf(std::string_view getter, std::vector<const char*> answers);
IntroCondition AllOf(std::vector<IntroCondition> conditions);
IntroCondition AnyOf(std::vector<IntroCondition> conditions);
IntroCondition Not(IntroCondition condition);
// The getter's rating is one of the values; the same values for several
// getters: all of them, or any, is rated one of them.
template <class Value>
IntroCondition Rated(std::string_view getter, std::initializer_list<Value> values) {
  return [getter, wanted = std::vector<Value>(values)](const IntroductionAnswers& a) {
    const std::optional<Value> rating = a.rating<Value>(getter);
    return rating && std::find(wanted.begin(), wanted.end(), *rating) != wanted.end();
  };
}
template <class Value>
IntroCondition EachRated(const std::vector<std::string_view>& getters, std::initializer_list<Value> values) {
  std::vector<IntroCondition> each;
  for (std::string_view getter : getters) each.push_back(Rated(getter, values));
  return AllOf(std::move(each));
}
template <class Value>
IntroCondition AnyRated(const std::vector<std::string_view>& getters, std::initializer_list<Value> values) {
  std::vector<IntroCondition> any;
  for (std::string_view getter : getters) any.push_back(Rated(getter, values));
  return AnyOf(std::move(any));
}
// The part's screen was stored for the case (or was not).
IntroCondition Taken(HistoryPart part);
IntroCondition NotTaken(HistoryPart part);
IntroCondition AgeAbove(int years);
IntroCondition AgeAtMost(int years);
