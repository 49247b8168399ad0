#pragma once

#include <QStringList>

#include <deque>
#include <vector>

#include "prompter.h"

// A Prompter for tests: records every message and answers from a script.
// Boxes with only an OK button answer Ok without using the script; a box with
// a choice takes the next scripted answer, or, when the script is empty, its
// default button (and counts as unscripted, so a test can notice).
class ScriptedPrompter : public Prompter {
 public:
  void answerNext(MessageAnswer answer) { script_.push_back(answer); }
  MessageAnswer ask(const Message& message) override;

  const std::vector<Message>& asked() const { return asked_; }
  QStringList texts() const;
  int unscripted() const { return unscripted_; }
  void clear();

 private:
  std::deque<MessageAnswer> script_;
  std::vector<Message> asked_;
  int unscripted_ = 0;
};
