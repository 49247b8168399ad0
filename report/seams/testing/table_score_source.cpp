/*
 * Keeps test values in two maps keyed by the getter name and the exact argument vector. A lookup
 * that misses gives the library's missing value: the empty text or -999. A getter named through
 * failOn throws before any lookup, whether or not a value was set for it. Each setter overwrites
 * an earlier value for the same key and returns *this for chaining.
 */
#include "table_score_source.h"

#include <stdexcept>

TableScoreSource& TableScoreSource::setText(std::string_view getter, std::vector<int> args, QString value) {
  texts_[{std::string(getter), std::move(args)}] = std::move(value);
  return *this;
}

TableScoreSource& TableScoreSource::setNumber(std::string_view getter, std::vector<int> args, double value) {
  numbers_[{std::string(getter), std::move(args)}] = value;
  return *this;
}

TableScoreSource& TableScoreSource::failOn(std::string_view getter) {
  failing_.emplace(getter);
  return *this;
}

void TableScoreSource::clear() {
  texts_.clear();
  numbers_.clear();
  failing_.clear();
}

void TableScoreSource::throwIfFailing(std::string_view getter) const {
  // failing_ uses std::less<>, so a string_view finds its entry without a std::string being built.
  if (failing_.find(getter) != failing_.end())
    throw std::runtime_error("The scoring library failed in " + std::string(getter) + ".");
}

QString TableScoreSource::getText(std::string_view getter, const std::vector<int>& args) const {
  throwIfFailing(getter);
  // The arguments must match exactly: {3} and {} are different keys.
  const auto found = texts_.find({std::string(getter), args});
  return found == texts_.end() ? QString() : found->second;
}

double TableScoreSource::getNumber(std::string_view getter, const std::vector<int>& args) const {
  throwIfFailing(getter);
  const auto found = numbers_.find({std::string(getter), args});
  return found == numbers_.end() ? kMissingNumber : found->second;
}
