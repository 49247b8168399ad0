#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "prompter.h"

class QMessageBox;

// Shows messages as modal QMessageBoxes over `parent`, titled with the
// program's name unless the message has its own title.
class QtPrompter : public Prompter {
 public:
  QtPrompter(QWidget* parent, QString programTitle);

  void setParent(QWidget* parent) { parent_ = parent; }
  MessageAnswer ask(const Message& message) override;

  // The box that ask() shows, built but not shown.
  std::unique_ptr<QMessageBox> build(const Message& message) const;

 private:
  QPointer<QWidget> parent_;
  QString programTitle_;
};
