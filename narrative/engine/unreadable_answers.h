#pragma once

#include <QString>
#include <QStringList>

#include "phrase_source.h"

// The history answers a report could not read. Each costs only what depends
// on it; they are told in one message after the build, as the paragraphs the
// database lacks are, instead of a box wherever one was asked for.
class UnreadableAnswers {
 public:
  // An answer that fails again is counted once.
  void add(const QString& getter);
  bool empty() const { return getters_.isEmpty(); }
  // The getters in the order they first failed.
  const QStringList& getters() const { return getters_; }

  // The message: which answers, and that the report leaves out what needs them.
  QString message() const;

 private:
  QStringList getters_;
};

// The history answers of one build: those of `answers`, with every getter
// that fails noted in `unreadable` and thrown as an UnreadableAnswer.
class NotingPhraseSource : public PhraseSource {
 public:
  NotingPhraseSource(const PhraseSource& answers, UnreadableAnswers& unreadable)
      : answers_(answers), unreadable_(unreadable) {}

 protected:
  QString getText(std::string_view getter) const override;
  bool getTruth(std::string_view getter) const override;
  int getClientAge() const override { return answers_.clientAge(); }
  std::optional<int> getHighestEducation(EducationRow row) const override { return answers_.highestEducation(row); }
  bool getHistoryTaken(HistoryPart part) const override { return answers_.historyTaken(part); }

 private:
  template <typename Read>
  auto noted(std::string_view getter, const Read& read) const;

  const PhraseSource& answers_;
  UnreadableAnswers& unreadable_;
};
