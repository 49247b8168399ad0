/*
 * Holds canned answers for tests in maps keyed by getter name, and serves them through the
 * PhraseSource getters. The setters first check the name against the known phrase or truth getters
 * and return *this so that calls can be chained. getText and getTruth first throw for names marked
 * by failOn, then fall back to an empty QString or false. Education rows default to no button, and
 * history parts count as taken unless they sit in notTaken_.
 */
#include "table_phrase_source.h"

#include <stdexcept>

#include "phrase_getter_names.h"

namespace {

// The thrown message names the rejected getter, so a misspelt name in a test fails at once rather
// than reading as unanswered.
void CheckName(bool known, std::string_view getter) {
  if (!known) throw std::invalid_argument("There is no phrase getter " + std::string(getter) + ".");
}

}  // namespace

TablePhraseSource& TablePhraseSource::setText(std::string_view getter, QString answer) {
  CheckName(IsPhraseGetter(getter), getter);
  // A second call for the same getter replaces the earlier answer.
  texts_[std::string(getter)] = std::move(answer);
  return *this;
}

TablePhraseSource& TablePhraseSource::setTruth(std::string_view getter, bool answer) {
  CheckName(IsTruthGetter(getter), getter);
  truths_[std::string(getter)] = answer;
  return *this;
}

TablePhraseSource& TablePhraseSource::setClientAge(int years) {
  age_ = years;
  return *this;
}

TablePhraseSource& TablePhraseSource::setHighestEducation(EducationRow row, std::optional<int> button) {
  education_[row] = button;
  return *this;
}

// Only the parts not taken are stored, so marking a part taken twice, or never, leaves it taken.
TablePhraseSource& TablePhraseSource::setHistoryTaken(HistoryPart part, bool taken) {
  if (taken) {
    notTaken_.erase(part);
  } else {
    notTaken_.insert(part);
  }
  return *this;
}

// Either kind of name is accepted because getText and getTruth both consult failing_. A repeated
// name collapses in the set.
TablePhraseSource& TablePhraseSource::failOn(std::string_view getter) {
  CheckName(IsPhraseGetter(getter) || IsTruthGetter(getter), getter);
  failing_.emplace(getter);
  return *this;
}

// The transparent std::less<> lets find take the string_view without building a std::string.
void TablePhraseSource::throwIfFailing(std::string_view getter) const {
  if (failing_.find(getter) != failing_.end())
    throw std::runtime_error("The history getter " + std::string(getter) + " failed.");
}

QString TablePhraseSource::getText(std::string_view getter) const {
  throwIfFailing(getter);
  const auto found = texts_.find(getter);
  return found == texts_.end() ? QString() : found->second;
}

bool TablePhraseSource::getTruth(std::string_view getter) const {
  throwIfFailing(getter);
  const auto found = truths_.find(getter);
  // A getter never set reads false, as does one set to false.
  return found != truths_.end() && found->second;
}

// failing_ is not consulted here, so failOn cannot make this getter throw. A row set to
// std::nullopt reads the same as a row never set.
std::optional<int> TablePhraseSource::getHighestEducation(EducationRow row) const {
  const auto found = education_.find(row);
  return found == education_.end() ? std::nullopt : found->second;
}
