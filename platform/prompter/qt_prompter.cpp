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

// Leave and Stay borrow the buttons whose roles they share: Leave closes
// without the work, Stay is what Escape answers.
QMessageBox::StandardButton ToQt(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    case MessageAnswer::SaveAs: return QMessageBox::Save;
    case MessageAnswer::Discard: return QMessageBox::Discard;
    case MessageAnswer::Leave: return QMessageBox::Discard;
    case MessageAnswer::Stay: return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// The button's words where the style's own would not say what it does
// ("Save" opens the file dialog, "Close without Saving" is no answer to Leave).
QString ButtonText(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::SaveAs: return QStringLiteral("Save As...");
    case MessageAnswer::Discard: return QStringLiteral("Discard");
    case MessageAnswer::Leave: return QStringLiteral("Leave");
    case MessageAnswer::Stay: return QStringLiteral("Stay");
    default: return {};
  }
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
  for (MessageAnswer answer : answers) {
    if (const QString text = ButtonText(answer); !text.isEmpty()) box->button(ToQt(answer))->setText(text);
  }
  MessageAnswer preferred = message.defaultAnswer.value_or(answers.front());
  if (!answers.contains(preferred)) preferred = answers.front();
  box->setDefaultButton(ToQt(preferred));
  return box;
}

MessageAnswer QtPrompter::ask(const Message& message) {
  std::unique_ptr<QMessageBox> box = build(message);
  box->exec();
  const QList<MessageAnswer> answers = ButtonAnswers(message.buttons);
  if (QAbstractButton* clicked = box->clickedButton()) {
    const QMessageBox::StandardButton pressed = box->standardButton(clicked);
    for (MessageAnswer answer : answers) {
      if (ToQt(answer) == pressed) return answer;
    }
  }
  // Closed without a button (Esc or the close box): the box's escape answer.
  for (MessageAnswer escape : {MessageAnswer::Cancel, MessageAnswer::Stay, MessageAnswer::No}) {
    if (answers.contains(escape)) return escape;
  }
  return answers.front();
}
