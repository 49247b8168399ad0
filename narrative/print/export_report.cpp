/*
 * Saves the narrative report as RTF through a save dialog. The chosen path is first checked for an
 * existing name, and the file is written by a printed copy of the report, not by the editor on
 * screen. A cancelled dialog or a refused replacement returns false with no message. A failed
 * write is told once, with the reason the copy gives.
 */
#include "export_report.h"

#include <QDir>
#include <QFileInfo>

#include "editor_paragraph_sink.h"
#include "file_chooser.h"
#include "narrative_report.h"
#include "prompter.h"
#include "replacement_file.h"
#include "rich_text_editor.h"

bool ExportReport(const RichTextEditor& report, const QString& proposedFolder, const QString& proposedName,
                  FileChooser& files, Prompter& prompter) {
  const QString path = files.chooseFileToSave({.title = QStringLiteral("Save As"),
                                               .proposedPath = QDir(proposedFolder).filePath(proposedName),
                                               .filter = QStringLiteral("Rich Text Format (*.rtf);;All Files (*)"),
                                               .defaultSuffix = QStringLiteral("rtf")});
  // An empty path is the dialog's cancel, so nothing is said.
  if (path.isEmpty()) return false;
  // A refusal ends the save here with no further message.
  if (!MayReplaceFile(path, QStringLiteral("Save As"), prompter)) return false;
  QString reason;
  if (!PrintedCopy(report)->saveToFile(path, &reason)) {
    prompter.tell(QStringLiteral("Error: The file %1 could not be written: %2 (exporting report)").arg(path, reason),
                  MessageIcon::Critical, QLatin1String(kReportErrorTitle));
    return false;
  }
  return true;
}

bool MayReplaceFile(const QString& path, const QString& title, Prompter& prompter) {
  // The question is asked only when the name is in use, and its default answer is No.
  return !NameInUse(path) ||
         prompter.confirm(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
                          MessageIcon::Warning, MessageAnswer::No, title);
}
