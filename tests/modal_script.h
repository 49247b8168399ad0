#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

// Answers the modal windows that the code under test opens, in order, as a
// user would. Each step names the window (its object name) and what to do in
// it. A window that comes out of turn is closed unanswered and noted, so a
// test never hangs on it. Polls from the event loop of the modal window itself;
// nothing waits on the clock.
class ModalScript : public QObject {
 public:
  struct Step {
    QString window;
    std::function<void(QWidget*)> act;
  };

  explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
    timer_.start(0);
  }

  bool finished() const { return next_ == steps_.size(); }
  const QStringList& unexpected() const { return unexpected_; }

  // Types into the line edits named by `texts` (name, text pairs), then clicks a button.
  static std::function<void(QWidget*)> Fill(std::vector<std::pair<QString, QString>> texts, QString button) {
    return [texts = std::move(texts), button](QWidget* window) {
      for (const auto& [name, text] : texts) {
        if (auto* box = window->findChild<QLineEdit*>(name)) box->setText(text);
      }
      Click(button)(window);
    };
  }

  static std::function<void(QWidget*)> Click(QString button) {
    return [button](QWidget* window) {
      if (auto* found = window->findChild<QPushButton*>(button)) found->click();
    };
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (modal == lastActedOn_ && (finished() || steps_[next_].window != modal->objectName())) return;
    if (finished() || steps_[next_].window != modal->objectName()) {
      unexpected_ << modal->objectName();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    lastActedOn_ = modal;
    steps_[next_++].act(modal);
  }

  std::vector<Step> steps_;
  size_t next_ = 0;
  QPointer<QWidget> lastActedOn_;
  QStringList unexpected_;
  QTimer timer_;
};
