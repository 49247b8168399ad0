#include "reports/print_to_file.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrintDialog>

#include "export_report.h"
#include "replacement_file.h"

namespace {

// The dialog's own checks of its fields (a folder chosen, a file that cannot
// be made, options that exclude each other), then its accept.
void CheckFieldsAndAccept(QPrintDialog& dialog) {
  if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
}

}  // namespace

void AskBeforePrintingOverAFile(QPrintDialog& dialog, Prompter& prompter) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (buttons == nullptr || fileName == nullptr) return;
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName, &prompter] {
    QString path = fileName->text();
    // The dialog prints a relative name into the home folder.
    if (QDir::isRelativePath(path)) path = QDir::homePath() + QDir::separator() + path;
    if (!fileName->isEnabled() || QFileInfo(path).isDir() || !NameInUse(path)) {
      CheckFieldsAndAccept(dialog);
      return;
    }
    if (!MayReplaceFile(path, dialog.windowTitle(), prompter)) return;
    // Asked and answered: the dialog's check of the file would ask again and open it.
    fileName->setEnabled(false);
    CheckFieldsAndAccept(dialog);
    fileName->setEnabled(true);
  });
}
