#pragma once

#include "message.h"

// Every message box of the program goes through a Prompter, so that tests can
// answer the boxes and see what was asked.
class Prompter {
 public:
  virtual ~Prompter() = default;

  // Shows the box and waits for the answer.
  virtual MessageAnswer ask(const Message& message) = 0;

  // A box with only an OK button.
  void tell(const QString& text, MessageIcon icon = MessageIcon::None, const QString& title = {}) {
    ask(Message{text, icon, MessageButtons::Ok, std::nullopt, title});
  }

  // A Yes/No box; true when the answer is Yes.
  bool confirm(const QString& text, MessageIcon icon, MessageAnswer defaultAnswer, const QString& title = {}) {
    return ask(Message{text, icon, MessageButtons::YesNo, defaultAnswer, title}) == MessageAnswer::Yes;
  }
};
