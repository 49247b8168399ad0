#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "rating_scales.h"

// What the narrative writers read of the background history: the phrase
// getters, named by their names ("GetReferralReasons"). A text getter answers
// "" for unknown, not answered or not ticked, "X" for a mark that is set, and
// otherwise the answer's own words; the five caution tests answer a truth
// value. The writers never look at the history screens themselves, so every
// report builds headless against a table of answers (TablePhraseSource); the
// program supplies the getters over the history screens' answers.
//
//   phrases.text("GetReferralReasons")     // "school-related problems and physical problems"
//   phrases.isSet("GetProblemHearing")     // the mark "X"
//   phrases.truth("HasHearingDifficulty")
//   phrases.rating<ratings::Frequency>("GetReceptiveRepeat")   // ratings::Frequency::Occasionally
//   phrases.clientAge()                    // GetClientAge: whole years, 0 when unknown
//   phrases.highestEducation(EducationRow::Father)   // 8: a masters degree
//   phrases.historyTaken(HistoryPart::Health)        // the Health screen was stored for the case

// The parts of the background history, one screen each, in screen order.
enum class HistoryPart { Referral, Personal, Education, Health, Work, Behavior };
inline constexpr HistoryPart kHistoryParts[] = {HistoryPart::Referral, HistoryPart::Personal,
                                                HistoryPart::Education, HistoryPart::Health,
                                                HistoryPart::Work,     HistoryPart::Behavior};

class PhraseSource {
 public:
  virtual ~PhraseSource() = default;

  // A text getter's answer. A name that is not a text getter's throws
  // std::invalid_argument naming it: a misspelt getter is a programming error.
  QString text(std::string_view getter) const;
  // The answer is not empty (a mark is set, a phrase was given).
  bool isSet(std::string_view getter) const { return !text(getter).isEmpty(); }
  // A caution test's answer; any other name throws std::invalid_argument.
  bool truth(std::string_view getter) const;
  // A rating getter's answer as its value; none when it is not rated (or
  // rated unknown). A getter that gives no rating, or one on a scale of other
  // values, throws std::invalid_argument.
  template <class Value>
  std::optional<Value> rating(std::string_view getter) const {
    const std::optional<int> position = ratingPosition(getter, [](RatingScale scale) { return RatesOn<Value>(scale); });
    return position ? std::optional<Value>(static_cast<Value>(*position)) : std::nullopt;
  }
  // GetClientAge: the client's age in whole years from the age of the battery
  // chosen for the report, 0 when that age is empty.
  int clientAge() const { return getClientAge(); }

  // The three rows of the highest level of education reached.
  enum class EducationRow { Client, Father, Mother };
  // The chosen button of that row: 0 "less than 8th grade" to 9 a doctoral
  // degree, 10 "educated outside of country", 11 "unknown"; none when no
  // button is chosen, which is not the same as "unknown".
  std::optional<int> highestEducation(EducationRow row) const { return getHighestEducation(row); }

  // Whether the part's screen was ever stored for the case. A part never
  // stored holds only the screen's design values, which nobody gave: every
  // getter of it answers as unanswered.
  bool historyTaken(HistoryPart part) const { return getHistoryTaken(part); }

 private:
  std::optional<int> ratingPosition(std::string_view getter, bool (*ratesOn)(RatingScale)) const;

 protected:
  virtual QString getText(std::string_view getter) const = 0;
  virtual bool getTruth(std::string_view getter) const = 0;
  virtual int getClientAge() const = 0;
  virtual std::optional<int> getHighestEducation(EducationRow row) const = 0;
  virtual bool getHistoryTaken(HistoryPart part) const = 0;
};

// The answers of a case whose history is not known to the writers: every
// text "", every test false, the age 0, no education row chosen, no part taken.
class EmptyPhraseSource : public PhraseSource {
 protected:
  QString getText(std::string_view) const override { return {}; }
  bool getTruth(std::string_view) const override { return false; }
  int getClientAge() const override { return 0; }
  std::optional<int> getHighestEducation(EducationRow) const override { return std::nullopt; }
  bool getHistoryTaken(HistoryPart) const override { return false; }
};
