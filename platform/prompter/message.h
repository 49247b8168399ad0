#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class MessageIcon { None, Information, Question, Warning, Critical };

// SaveAsDiscardCancel asks what becomes of changed work before its window
// closes: save it under a file name, close without it, or keep the window.
// LeaveStay asks, when work could not be saved, whether to go on without it
// or to stay where it is kept.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveAsDiscardCancel, LeaveStay };

enum class MessageAnswer { Ok, Cancel, Yes, No, SaveAs, Discard, Leave, Stay };

// The answers of a box's buttons, in the order they stand, left to right.
inline QList<MessageAnswer> ButtonAnswers(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return {MessageAnswer::Ok};
    case MessageButtons::OkCancel: return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo: return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel: return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::SaveAsDiscardCancel:
      return {MessageAnswer::SaveAs, MessageAnswer::Discard, MessageAnswer::Cancel};
    case MessageButtons::LeaveStay: return {MessageAnswer::Leave, MessageAnswer::Stay};
  }
  return {MessageAnswer::Ok};
}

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
