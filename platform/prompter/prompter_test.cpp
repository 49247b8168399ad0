/*
 * Tests QtPrompter by comparing the boxes it builds against each Message's title, icon, buttons
 * and default button. It also presses buttons and Escape on shown boxes to check the answers ask
 * returns. The last test covers how ScriptedPrompter records messages and uses its script.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "qt_prompter.h"
#include "qt_test_app.h"
#include "scripted_prompter.h"

namespace {

// A message together with the title, icon, standard buttons and default button the built
// QMessageBox should have.
struct BoxCase {
  Message message;
  QString title;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
};

TEST(QtPrompter, BuildsTheBoxTheMessageDescribes) {
  // An empty title falls back to "Program", the prompter's title. A missing default takes the
  // first button. A default that is not on the box (Yes on OkCancel) also falls back to the first
  // button, Ok.
  const BoxCase cases[] = {
      {{"Saved.", MessageIcon::None, MessageButtons::Ok, std::nullopt, {}},
       "Program", QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
      {{"Start over?", MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::No, {}},
       "Program", QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
      {{"Another?", MessageIcon::Question, MessageButtons::YesNo, std::nullopt, "More?"},
       "More?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
      {{"Keep changes?", MessageIcon::Warning, MessageButtons::YesNoCancel, MessageAnswer::Cancel, {}},
       "Program", QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
      {{"Failed.", MessageIcon::Critical, MessageButtons::OkCancel, MessageAnswer::Yes, "Login Failure"},
       "Login Failure", QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
      {{"Save the report?", MessageIcon::Warning, MessageButtons::SaveAsDiscardCancel, MessageAnswer::Cancel, {}},
       "Program", QMessageBox::Warning, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
       QMessageBox::Cancel},
  };
  // A null parent builds boxes that belong to no window.
  QtPrompter prompter(nullptr, "Program");
  for (const BoxCase& c : cases) {
    // Names the failing case by its message text.
    SCOPED_TRACE(c.message.text.toStdString());
    std::unique_ptr<QMessageBox> box = prompter.build(c.message);
    EXPECT_EQ(box->text(), c.message.text);
    EXPECT_EQ(box->windowTitle(), c.title);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->standardButtons(), c.buttons);
    // defaultButton returns a push button, so it is cast to compare with the button found by its
    // standard id.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
  }
}

// The Save standard button leads to a file dialog, so its text becomes "Save As...". With no
// default given, SaveAs, the first answer, is the default.
TEST(QtPrompter, TheSaveButtonSaysThatItAsksForAFileName) {
  QtPrompter prompter(nullptr, "Program");
  std::unique_ptr<QMessageBox> box =
      prompter.build({"Save the report?", MessageIcon::Warning, MessageButtons::SaveAsDiscardCancel, std::nullopt, {}});
  EXPECT_EQ(box->button(QMessageBox::Save)->text(), "Save As...");
  EXPECT_EQ(box->button(QMessageBox::Discard)->text(), "Discard");
  EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Save));
}

// Each row clicks a standard button and expects the answer mapped back from it. Leave and Stay
// ride on the Discard and Cancel buttons.
TEST(QtPrompter, AnswersWithTheButtonPressed) {
  const struct {
    MessageButtons buttons;
    QMessageBox::StandardButton pressed;
    MessageAnswer answer;
  } presses[] = {
      {MessageButtons::YesNoCancel, QMessageBox::Yes, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, QMessageBox::No, MessageAnswer::No},
      {MessageButtons::YesNoCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::SaveAsDiscardCancel, QMessageBox::Save, MessageAnswer::SaveAs},
      {MessageButtons::SaveAsDiscardCancel, QMessageBox::Discard, MessageAnswer::Discard},
      {MessageButtons::SaveAsDiscardCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
      {MessageButtons::LeaveStay, QMessageBox::Discard, MessageAnswer::Leave},
      {MessageButtons::LeaveStay, QMessageBox::Cancel, MessageAnswer::Stay},
  };
  QtPrompter prompter(nullptr, "Program");
  for (const auto& press : presses) {
    // The button is captured by value because the callback only runs later, once ask shows the
    // box.
    OnNextModal([button = press.pressed](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      box->button(button)->click();
    });
    EXPECT_EQ(prompter.ask({"Keep changes?", MessageIcon::Question, press.buttons, std::nullopt, {}}), press.answer);
  }
}

// Escape answers Cancel here even though SaveAs is the default button.
TEST(QtPrompter, EscapeOnASaveQuestionCancels) {
  QtPrompter prompter(nullptr, "Program");
  OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(prompter.ask({"Save the report?", MessageIcon::Warning, MessageButtons::SaveAsDiscardCancel,
                          MessageAnswer::SaveAs, {}}),
            MessageAnswer::Cancel);
}

TEST(QtPrompter, TheLeaveQuestionSaysLeaveAndStayAndEscapeStays) {
  QtPrompter prompter(nullptr, "Program");
  const Message question{"Leave without the change?", MessageIcon::Warning, MessageButtons::LeaveStay,
                         MessageAnswer::Stay, {}};
  std::unique_ptr<QMessageBox> box = prompter.build(question);
  // Leave and Stay relabel Discard and Cancel. Stay, on Cancel, is what Escape answers.
  EXPECT_EQ(box->button(QMessageBox::Discard)->text(), "Leave");
  EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "Stay");
  EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
  OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(prompter.ask(question), MessageAnswer::Stay);
}

// A YesNo box has no Cancel or Stay, so Escape falls through to No.
TEST(QtPrompter, EscapeOnAYesNoBoxAnswersNo) {
  QtPrompter prompter(nullptr, "Program");
  OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(prompter.ask({"Start over?", MessageIcon::Information, MessageButtons::YesNo, MessageAnswer::No, {}}),
            MessageAnswer::No);
}

TEST(ScriptedPrompter, RecordsEveryMessageAndAnswersFromTheScript) {
  ScriptedPrompter prompter;
  // The script holds one answer, No.
  prompter.answerNext(MessageAnswer::No);
  // The OK box returns Ok without taking the scripted No.
  prompter.tell("Saved.", MessageIcon::Information);  // an OK box leaves the script alone
  // confirm takes the scripted No and so returns false.
  EXPECT_FALSE(prompter.confirm("Start over?", MessageIcon::Information, MessageAnswer::Yes));
  EXPECT_EQ(prompter.unscripted(), 0);

  // With the script used up, a choice takes its default button and is counted.
  EXPECT_FALSE(prompter.confirm("Again?", MessageIcon::Question, MessageAnswer::No, "More?"));
  EXPECT_EQ(prompter.unscripted(), 1);

  // The OK box's text is recorded too, in the order the messages were asked.
  EXPECT_EQ(prompter.texts(), (QStringList{"Saved.", "Start over?", "Again?"}));
  ASSERT_EQ(prompter.asked().size(), 3u);
  EXPECT_EQ(prompter.asked()[2].title, "More?");
  EXPECT_EQ(prompter.asked()[2].icon, MessageIcon::Question);
  // confirm always asks with Yes and No buttons.
  EXPECT_EQ(prompter.asked()[1].buttons, MessageButtons::YesNo);
}

}  // namespace
