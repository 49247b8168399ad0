/*
 * Builds a QFileDialog from a FileRequest and runs it modally. Both choose methods share build and
 * Chosen and differ only in the save flag.
 */
#include "qt_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

std::unique_ptr<QFileDialog> QtFileChooser::build(const FileRequest& request, bool save) const {
  // QPointer gives null once the parent is deleted, so the dialog then has no parent.
  auto dialog = std::make_unique<QFileDialog>(parent_.data(), request.title);
  dialog->setObjectName(save ? QStringLiteral("dlgSaveFile") : QStringLiteral("dlgOpenFile"));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The caller asks its own question about an existing file.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.filter.isEmpty()) dialog->setNameFilter(request.filter);
  if (!request.defaultSuffix.isEmpty()) dialog->setDefaultSuffix(request.defaultSuffix);
  // The proposed path is split into the folder to open and the name to preselect.
  if (!request.proposedPath.isEmpty()) {
    const QFileInfo proposed(request.proposedPath);
    dialog->setDirectory(proposed.absolutePath());
    dialog->selectFile(proposed.fileName());
  }
  return dialog;
}

namespace {

QString Chosen(QFileDialog& dialog) {
  // A rejected dialog answers the empty text.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

}  // namespace

QString QtFileChooser::chooseFileToSave(const FileRequest& request) { return Chosen(*build(request, true)); }

QString QtFileChooser::chooseFileToOpen(const FileRequest& request) { return Chosen(*build(request, false)); }
