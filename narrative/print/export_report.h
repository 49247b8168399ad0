#pragma once

#include <QString>

class FileChooser;
class Prompter;
class RichTextEditor;

// Save As of the narrative report: the save dialog proposes the name given in
// the folder given and the whole report is written there as RTF at single line
// spacing, the report on screen left as it is (an existing file is replaced
// only when the user confirms).
// True when the file was written. Cancelling gives false without a message; a
// failure is told with the file and the reason ("Error: <what> (exporting
// report)", titled "Report Error"), and an earlier file stays as it was.
bool ExportReport(const RichTextEditor& report, const QString& proposedFolder, const QString& proposedName,
                  FileChooser& files, Prompter& prompter);

// Save As's question before a file is replaced: true when `path` names
// nothing (a link that names no file counts as something) or the user
// agrees to replace it. The box carries `title`.
bool MayReplaceFile(const QString& path, const QString& title, Prompter& prompter);
