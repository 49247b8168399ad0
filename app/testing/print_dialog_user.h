#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

// A user of the program's print dialog, which runs modal: as soon as it shows,
// chooses printing to a PDF file, types the file's name and presses Print. A
// dialog still open after that is cancelled, and `leftOpen` says so.
class PrintDialogUser {
 public:
  explicit PrintDialogUser(const QString& file) {
    QTimer::singleShot(0, [this, file] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shown = true;
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      printers->setCurrentIndex(printers->count() - 1);  // the PDF file, always the last
      dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      leftOpen = dialog->isVisible();
      if (leftOpen) dialog->reject();
    });
  }

  bool shown = false;
  bool leftOpen = false;
};
