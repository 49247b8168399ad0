#pragma once

#include <QString>

#include <optional>

enum class MessageIcon { None, Information, Question, Warning, Critical };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MessageAnswer { Ok, Cancel, Yes, No };

// One message box: its text, icon, buttons, the button that Enter presses and
// its title (empty: the program's name).
struct Message {
  QString text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  std::optional<MessageAnswer> defaultAnswer;  // none: the first button
  QString title;

  bool operator==(const Message&) const = default;
};
