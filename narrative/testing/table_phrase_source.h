#pragma once

#include <map>
#include <set>
#include <string>

#include "phrase_source.h"

// A PhraseSource over a table of answers, for tests: a getter that was not set
// answers "" (or false), as an unanswered question does, and an education row
// that was not set has no button chosen. Every part of the history counts as
// taken unless a test says otherwise.
//
//   TablePhraseSource phrases;
//   phrases.setText("GetReferralReasons", "language problems").setTruth("HasVisionDifficulty", true);
class TablePhraseSource : public PhraseSource {
 public:
  // Names are checked as the getters' callers are: an unknown one throws std::invalid_argument.
  TablePhraseSource& setText(std::string_view getter, QString answer);
  TablePhraseSource& setTruth(std::string_view getter, bool answer);
  TablePhraseSource& setClientAge(int years);
  TablePhraseSource& setHighestEducation(EducationRow row, std::optional<int> button);
  TablePhraseSource& setHistoryTaken(HistoryPart part, bool taken);
  // Every later call of this getter throws std::runtime_error, as a failing
  // getter would, so tests can see how a writer handles the failure.
  TablePhraseSource& failOn(std::string_view getter);

 protected:
  QString getText(std::string_view getter) const override;
  bool getTruth(std::string_view getter) const override;
  int getClientAge() const override { return age_; }
  std::optional<int> getHighestEducation(EducationRow row) const override;
  bool getHistoryTaken(HistoryPart part) const override { return !notTaken_.contains(part); }

 private:
  void throwIfFailing(std::string_view getter) const;

  std::map<std::string, QString, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> truths_;
  std::set<std::string, std::less<>> failing_;
  int age_ = 0;
  std::map<EducationRow, std::optional<int>> education_;
  std::set<HistoryPart> notTaken_;
};
