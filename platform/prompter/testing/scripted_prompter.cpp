/*
 * Records each message and answers OK boxes at once. Any other box takes the front of the script,
 * or its default once the script is empty.
 */
#include "scripted_prompter.h"

MessageAnswer ScriptedPrompter::ask(const Message& message) {
  asked_.push_back(message);
  // OK boxes never use the script or count as unscripted.
  if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (script_.empty()) {
    ++unscripted_;
    if (message.defaultAnswer) return *message.defaultAnswer;
    return ButtonAnswers(message.buttons).front();
  }
  MessageAnswer answer = script_.front();
  script_.pop_front();
  return answer;
}

QStringList ScriptedPrompter::texts() const {
  QStringList texts;
  for (const Message& message : asked_) texts << message.text;
  return texts;
}

void ScriptedPrompter::clear() {
  script_.clear();
  asked_.clear();
  unscripted_ = 0;
}
