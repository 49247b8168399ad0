/*
 * Writes the ZANT-III or MOX-III export file. The user picks a path, and the export loads the
 * user's defaults for new clients and opens the export recordset. BuildLines then reads each case
 * and builds its line with the battery's builder, while an OpenCaseKeeper holds the library's case
 * in hand. The file is a header line with today's date, one line per case and a closing CRLF.
 * Cases left out or scored with defaults are gathered as notes, which are shown as one warning
 * after the file is written.
 */
#include "scorefiles/score_export.h"

#include <QApplication>
#include <QStringList>

#include "case_date_text.h"
#include "database.h"
#include "db_error.h"
#include "options/options_store.h"
#include "program/globals.h"
#include "program/messages.h"
#include "replacement_file.h"
#include "scorefiles/export_file_name.h"
#include "scorefiles/export_lines.h"
#include "scorefiles/export_texts.h"
#include "scorefiles/library_snapshot.h"

namespace {

// A battery's export header, failure message, default file name, display name and line builder.
struct BatteryFile {
  const char* header;
  const char* failure;
  const char* fileName;
  const char* name;
  CaseLine (*build)(const ExportCase&);
};

const BatteryFile& FileOf(ExportBattery battery) {
  static const BatteryFile zant{"ZANT-III DATA  ", "Unable to create ZANT-III Export file.", "ZANT3.DAT", "ZANT-III",
                                BuildZantRecordLine};
  static const BatteryFile mox{"MOX-III DATA  ", "Unable to create MOX-III Export file.", "MOX3.DAT", "MOX-III",
                               BuildMoxRecordLine};
  // Any battery other than Zant gets the MOX-III file.
  return battery == ExportBattery::Zant ? zant : mox;
}

void TellFailure(const BatteryFile& file, const QString& reason) {
  // The normal pointer is restored before the critical message is shown.
  RestoreNormalPointer();
  Messages().tell(QLatin1String(file.failure) + QLatin1Char('\n') + reason, MessageIcon::Critical);
}

QString CaseName(const ExportCase& exported) {
  QStringList parts;
  for (const QString& part : {exported.firstName, exported.lastName}) {
    if (!part.trimmed().isEmpty()) parts << part.trimmed();
  }
  // For example, "Case id 12 (Ann Lee)". When both names are blank it is only "Case id 12".
  return QStringLiteral("Case id %1%2").arg(exported.caseId).arg(parts.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(parts.join(QLatin1Char(' '))));
}

struct ExportLines {
  QByteArrayList bytes;  // one per case, joined once: appending to one array copies it again and again
  QStringList notes;
};

// The user's defaults for new clients: the options of a case without an option row.
OptionSet UserDefaults(Database& db) {
  // The defaults start as gOptions. The load goes into a copy, so a failed DBLoadOptions leaves
  // them as they were.
  OptionSet defaults = gOptions;
  OptionsContext context{db, kNewCaseId, gUserName, false, Messages()};
  OptionSet loaded = defaults;
  if (DBLoadOptions(context, loaded)) defaults = loaded;
  return defaults;
}

ExportLines BuildLines(const BatteryFile& file, ExportBattery battery, Recordset& cases, const OptionSet& defaults) {
  ExportLines lines;
  for (cases.moveFirst(); !cases.eof(); cases.moveNext()) {
    QString problem;
    const ExportCase exported = ReadExportCase(cases, battery, defaults, &problem);
    // A case is built only when it was read without a problem. A build problem is then noted in
    // the same way.
    if (problem.isEmpty()) {
      const CaseLine line = file.build(exported);
      problem = line.problem;
      if (!line.bytes.isEmpty()) lines.bytes << line.bytes;
    }
    if (!problem.isEmpty()) {
      lines.notes << CaseName(exported) + QStringLiteral(": left out: ") + problem + QLatin1Char('.');
    } else if (!exported.ownOptions) {
      lines.notes << CaseName(exported) + QStringLiteral(": no options are stored; scored with the defaults for "
                                                         "new clients of user ") +
                         gUserName + QLatin1Char('.');
    }
  }
  return lines;
}

QString AskAndExport(ExportBattery battery) {
  // The file dialog starts at the battery's default file name in the program folder.
  const QString path = GetExportFileName(gProgramFolder + QLatin1String(FileOf(battery).fileName));
  if (path.isEmpty()) return {};
  // The busy pointer once the file is chosen, while the cases are scored.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = ExportScoreFile(battery, path);
  RestoreNormalPointer();
  // Empty when the dialog was cancelled or the export failed.
  return written ? path : QString();
}

}  // namespace

bool ExportScoreFile(ExportBattery battery, const QString& path, const QDate& today) {
  const BatteryFile& file = FileOf(battery);
  const QString date = CaseDateText(today, gOptions.dateFormat);
  ExportLines lines;
  try {
    Database& db = CaseDatabase();
    const OptionSet defaults = UserDefaults(db);
    Recordset cases = OpenExportRecordset(db, battery);
    // The keeper is created after the recordset and before any case is loaded. Its destructor runs
    // on leaving the try block, also when a DbError is thrown, so the case in hand is back before
    // the failure message.
    const OpenCaseKeeper keeper;
    lines = BuildLines(file, battery, cases, defaults);
  } catch (const DbError& error) {
    TellFailure(file, QString::fromStdString(error.what()));
    return false;
  }
  // The header line is the battery's header text, then today's date in the user's date format, as
  // Latin-1 bytes, then CRLF.
  lines.bytes.prepend(QByteArray(file.header) + date.toLatin1() + "\r\n");
  // The file ends with an empty CRLF line after the last case.
  lines.bytes.append("\r\n");
  const QByteArray content = lines.bytes.join();
  const QString error = WriteWholeFile(path, content);
  if (!error.isEmpty()) {
    TellFailure(file, path + QStringLiteral(": ") + error);
    return false;
  }
  // Notes never stop the export. They are shown only after the file has been written.
  if (!lines.notes.isEmpty()) {
    RestoreNormalPointer();
    Messages().tell(QStringLiteral("The %1 export file %2 was written, but these clients need attention:\n\n")
                            .arg(QLatin1String(file.name), path) +
                        lines.notes.join(QLatin1Char('\n')),
                    MessageIcon::Warning);
  }
  return true;
}

QString ExportZantFile() { return AskAndExport(ExportBattery::Zant); }

QString ExportMoxFile() { return AskAndExport(ExportBattery::Mox); }
