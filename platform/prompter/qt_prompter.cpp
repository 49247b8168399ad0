#include "qt_prompter.h"

#include <QAbstractButton>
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
    case MessageAnswer::SaveAs: return QMessageBox::Save;
    case MessageAnswer::Discard: return QMessageBox::Discard;
  }
  return QMessageBox::Ok;
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent, QString programTitle) : parent_(parent), programTitle_(std::move(programTitle)) {}

std::unique_ptr<QMessageBox> QtPrompter::build(const Message& message) const {
  auto box = std::make_unique<QMessageBox>(parent_.data());
  box->setWindowTitle(message.title.isEmpty() ? programTitle_ : message.title);
  box->setText(message.text);
  box->setIcon(ToQt(message.icon));
  QMessageBox::StandardButtons buttons;
  const QList<MessageAnswer> answers = ButtonAnswers(message.buttons);
  for (MessageAnswer answer : answers) buttons |= ToQt(answer);
  box->setStandardButtons(buttons);
  // The save opens the file dialog; the style's own words ("Save", "Close without Saving") would not say so.
  if (QAbstractButton* saveAs = box->button(QMessageBox::Save)) saveAs->setText(QStringLiteral("Save As..."));
  if (QAbstractButton* discard = box->button(QMessageBox::Discard)) discard->setText(QStringLiteral("Discard"));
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
    case QMessageBox::Save: return MessageAnswer::SaveAs;
    case QMessageBox::Discard: return MessageAnswer::Discard;
    default: break;
  }
  // Closed without a button (Esc or the close box): the box's escape answer.
  const QList<MessageAnswer> answers = ButtonAnswers(message.buttons);
  if (answers.contains(MessageAnswer::Cancel)) return MessageAnswer::Cancel;
  if (answers.contains(MessageAnswer::No)) return MessageAnswer::No;
  return answers.front();
}
