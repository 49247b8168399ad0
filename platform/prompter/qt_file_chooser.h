#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "file_chooser.h"

class QFileDialog;

// Modal QFileDialogs over `parent`.
class QtFileChooser : public FileChooser {
 public:
  explicit QtFileChooser(QWidget* parent = nullptr) : parent_(parent) {}

  void setParent(QWidget* parent) { parent_ = parent; }
  QString chooseFileToSave(const FileRequest& request) override;
  QString chooseFileToOpen(const FileRequest& request) override;

  // The dialog that a choose call shows, built but not shown.
  std::unique_ptr<QFileDialog> build(const FileRequest& request, bool save) const;

 private:
  QPointer<QWidget> parent_;
};
