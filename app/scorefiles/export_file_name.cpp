/*
 * Repeats the save dialog and the overwrite question until the user gives a free name, agrees to
 * overwrite, or cancels.
 */
#include "scorefiles/export_file_name.h"

#include "program/file_dialogs.h"
#include "program/messages.h"
#include "replacement_file.h"

QString GetExportFileName(const QString& proposed) {
  QString offered = proposed;
  for (;;) {
    const QString path = FileDialogs().chooseFileToSave(
        {QStringLiteral("Export Data"), offered, QStringLiteral("Text Files (*.dat *.Dat *.DAT);;All Files (*)"), QStringLiteral("DAT")});
    // An empty path is a cancelled dialog and goes back as it is.
    if (path.isEmpty() || !NameInUse(path)) return path;
    const MessageAnswer answer =
        Messages().ask({path + QStringLiteral(" already exist.\nDo you wish to overwrite it?"), MessageIcon::Question,
                        MessageButtons::YesNoCancel, MessageAnswer::No, QStringLiteral("Exsting File")});
    if (answer == MessageAnswer::Yes) return path;
    if (answer != MessageAnswer::No) return {};
    // A No leads to a new proposal, e.g. ZANT3_1.DAT is offered as ZANT3_1_1.DAT.
    offered = path.left(path.size() - 4) + QStringLiteral("_1.DAT");
  }
}
