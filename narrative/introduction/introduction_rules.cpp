/*
 * Runs tables of introduction rule groups against the history answers and appends the paragraph
 * key of each rule that holds to the context's sink, and builds the conditions those tables are
 * written with. Each builder returns a closure over an IntroductionAnswers, so nothing is read
 * until RunIntroRules calls the condition. Conditions compose through AllOf, AnyOf and Not, and an
 * exception from any getter inside them travels up to RunIntroRules, which turns it into a told
 * error and a rule left out.
 */
#include "introduction_rules.h"

#include <algorithm>
#include <optional>

#include "unreadable_answer.h"
#include "unscored_batteries.h"

// Reads the leading number of whichever age score the report's battery selection names; with no
// such getter the age is 0, so AgeAtMost holds and AgeAbove fails for any positive limit.
int IntroductionAnswers::age() const {
  const char* getter = ReportAgeGetter(sources_);
  return getter != nullptr ? sources_.scores.leadingNumber(getter) : 0;
}

void RunIntroRules(const std::vector<IntroRuleGroup>& groups, NarrativeContext& context,
                   const std::function<void(const std::exception&)>& tell) {
  // One view of the answers serves every condition in this run; it keeps a reference to
  // context.sources, so it must not outlive the context.
  const IntroductionAnswers answers(context.sources);
  // The condition's truth; none when reading it failed (told, unless the
  // build noted the answer already).
  const auto check = [&](const IntroCondition& condition) -> std::optional<bool> {
    // Exceptions are caught per condition, so a throw inside an AllOf or AnyOf leaves out the
    // whole compound condition rather than only its failing part.
    try {
      return condition(answers);
    } catch (const std::exception& error) {
      if (!AlreadyNoted(error)) tell(error);
      return std::nullopt;
    }
  };
  for (const IntroRuleGroup& group : groups) {
    // A guard that failed yields nullopt, and nullopt != true, so an unreadable guard skips its
    // group just as a false one does.
    if (group.when && check(group.when) != true) continue;
    for (const IntroRule& rule : group.rules) {
      const std::optional<bool> holds = check(rule.holds);
      // In a first-match group an unreadable rule ends the group, because a later branch might
      // only be reached when this one is false; in other groups the rule is just passed over.
      if (!holds && group.firstMatchOnly) break;
      if (holds != true) continue;
      // Errors from the sink are always told, without the AlreadyNoted check that getter errors
      // get.
      try {
        context.sink.addParagraph(rule.key);
      } catch (const std::exception& error) {
        tell(error);
      }
      // Reached even when addParagraph threw, so a rule that held still ends its first-match group
      // although its paragraph was not written.
      if (group.firstMatchOnly) break;
    }
  }
}

// Lists every rule's key whatever its condition, in table order, with duplicates kept if two rules
// share a key.
QStringList KeysOf(const std::vector<IntroRuleGroup>& groups) {
  QStringList keys;
  for (const IntroRuleGroup& group : groups) {
    for (const IntroRule& rule : group.rules) keys << rule.key;
  }
  return keys;
}

IntroCondition Always() {
  return [](const IntroductionAnswers&) { return true; };
}

// The lambda stores the string_view, not a copy of its characters, so the text it views must
// outlive the condition; string literals do.
IntroCondition Given(std::string_view getter) {
  return [getter](const IntroductionAnswers& a) { return a.given(getter); };
}

IntroCondition Truth(std::string_view getter) {
  return [getter](const IntroductionAnswers& a) { return a.truth(getter); };
}

IntroCondition Empty(std::string_view getter) {
  return [getter](const IntroductionAnswers& a) { return !a.given(getter); };
}

// Copies the braced list into a vector so that the closure owns its answers.
IntroCondition Is(std::string_view getter, std::initializer_list<const char*> answers) {
  return IsOneOf(getter, std::vector<const char*>(answers));
}

// Holds only for an exact match with no trimming: for "alone", the text "alone" holds and " alone"
// does not. An empty list never holds.
IntroCondition IsOneOf(std::string_view getter, std::vector<const char*> answers) {
  return [getter, list = std::move(answers)](const IntroductionAnswers& a) {
    const QString answer = a.text(getter);
    return std::any_of(list.begin(), list.end(), [&](const char* text) { return answer == QLatin1String(text); });
  };
}

// Stops at the first false condition; an empty list holds.
IntroCondition AllOf(std::vector<IntroCondition> conditions) {
  return [conditions = std::move(conditions)](const IntroductionAnswers& a) {
    return std::all_of(conditions.begin(), conditions.end(), [&](const IntroCondition& c) { return c(a); });
  };
}

// Stops at the first true condition; an empty list never holds.
IntroCondition AnyOf(std::vector<IntroCondition> conditions) {
  return [conditions = std::move(conditions)](const IntroductionAnswers& a) {
    return std::any_of(conditions.begin(), conditions.end(), [&](const IntroCondition& c) { return c(a); });
  };
}

IntroCondition Not(IntroCondition condition) {
  return [condition = std::move(condition)](const IntroductionAnswers& a) { return !condition(a); };
}

IntroCondition Taken(HistoryPart part) {
  return [part](const IntroductionAnswers& a) { return a.taken(part); };
}

IntroCondition NotTaken(HistoryPart part) { return Not(Taken(part)); }

// With no battery chosen the age is 0, so AgeAbove(18) is false and the client is treated as
// young.
IntroCondition AgeAbove(int years) {
  return [years](const IntroductionAnswers& a) { return a.age() > years; };
}

IntroCondition AgeAtMost(int years) {
  return [years](const IntroductionAnswers& a) { return a.age() <= years; };
}
