#include "qt_prompter.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQt(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The buttons in the order they stand, left to right.
QList<MessageAnswer> Answers(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return {MessageAnswer::Ok};
    case MessageButtons::OkCancel: return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo: return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel: return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
  }
  return {MessageAnswer::Ok};
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent, QString programTitle) : parent_(parent), programTitle_(std::move(programTitle)) {}

std::unique_ptr<QMessageBox> QtPrompter::build(const Message& message) const {
  auto box = std::make_unique<QMessageBox>(parent_.data());
  box->setWindowTitle(message.title.isEmpty() ? programTitle_ : message.title);
  box->setText(message.text);
  box->setIcon(ToQt(message.icon));
  QMessageBox::StandardButtons buttons;
  const QList<MessageAnswer> answers = Answers(message.buttons);
  for (MessageAnswer answer : answers) buttons |= ToQt(answer);
  box->setStandardButtons(buttons);
  MessageAnswer preferred = message.defaultAnswer.value_or(answers.front());
  if (!answers.contains(preferred)) preferred = answers.front();
  box->setDefaultButton(ToQt(preferred));
  return box;
}

MessageAnswer QtPrompter::ask(const Message& message) {
  std::unique_ptr<QMessageBox> box = build(message);
  box->exec();
  switch (box->standardButton(box->clickedButton())) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: break;
  }
  // Closed without a button (Esc or the close box): the box's escape answer.
  const QList<MessageAnswer> answers = Answers(message.buttons);
  if (answers.contains(MessageAnswer::Cancel)) return MessageAnswer::Cancel;
  if (answers.contains(MessageAnswer::No)) return MessageAnswer::No;
  return answers.front();
}
