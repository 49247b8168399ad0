#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "score_source.h"

// A ScoreSource over a table of values, for tests: a getter and arguments that
// were not set give the empty text or -999, as a missing score does.
class TableScoreSource : public ScoreSource {
 public:
  TableScoreSource& setText(std::string_view getter, std::vector<int> args, QString value);
  TableScoreSource& setNumber(std::string_view getter, std::vector<int> args, double value);
  // Every later call of this getter throws std::runtime_error, as a failing
  // library call would, so tests can see how a writer handles the failure.
  TableScoreSource& failOn(std::string_view getter);
  void clear();

 protected:
  QString getText(std::string_view getter, const std::vector<int>& args) const override;
  double getNumber(std::string_view getter, const std::vector<int>& args) const override;

 private:
  using Key = std::pair<std::string, std::vector<int>>;
  void throwIfFailing(std::string_view getter) const;

  std::map<Key, QString> texts_;
  std::map<Key, double> numbers_;
  std::set<std::string, std::less<>> failing_;
};
