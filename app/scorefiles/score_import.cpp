#include "scorefiles/score_import.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>

#include <memory>
#include <optional>

#include "cases/case_record.h"
#include "database.h"
#include "db_error.h"
#include "options/options_store.h"
#include "program/file_dialogs.h"
#include "program/globals.h"
#include "program/messages.h"
#include "scorefiles/import_battery.h"
#include "scorefiles/import_check.h"
#include "scorefiles/import_line.h"
#include "scorefiles/import_text.h"
#include "scorefiles/import_writer.h"
#include "scorefiles/library_snapshot.h"

namespace {

// What stops the import: a line (numbered from 1) and the reason, or line 0
// and a reason of the whole file or of the case database.
struct LineFailure {
  int line;
  QString reason;
};

QString Commas(qsizetype count) { return QStringLiteral("%1 comma%2").arg(count).arg(count == 1 ? "" : "s"); }

QString DatabaseFailure(const char* verb, const DbError& error) {
  QString why = QString::fromStdString(error.what());
  if (!why.endsWith(QLatin1Char('.'))) why += QLatin1Char('.');
  return QStringLiteral("The import stopped because the case database could not be %1:\n%2").arg(QLatin1String(verb), why);
}

// The numbers (from 0) of the lines to store: those before the first empty
// line, less the rows of nothing but commas that spreadsheets write. A line
// with fields after an empty one stops the import.
QList<int> LinesToImport(const QStringList& lines) {
  int end = 0;
  while (end < lines.size() && !lines[end].trimmed().isEmpty()) ++end;
  for (int i = end; i < lines.size(); ++i) {
    if (!HoldsNoFields(lines[i])) throw LineFailure{i + 1, QStringLiteral("it follows an empty line")};
  }
  QList<int> stored;
  for (int i = 0; i < end; ++i) {
    if (!HoldsNoFields(lines[i])) stored << i;
  }
  return stored;
}

// The first line's field count tells the battery of the whole file; a first
// line of another count is no score line, and the file no score file.
const ImportBattery& BatteryOfFirstLine(const QString& first) {
  const qsizetype commas = first.trimmed().count(QLatin1Char(','));
  if (const ImportBattery* battery = ImportBatteryOf(static_cast<int>(commas))) return *battery;
  throw LineFailure{0, QStringLiteral("This is not a score file: its first line has %1, neither the %2 of a ZANT-III "
                                      "line nor the %3 of a MOX-III line.")
                           .arg(Commas(commas))
                           .arg(kZantImport.fields)
                           .arg(kMoxImport.fields)};
}

// The case id of the first line to store (`stored`, numbered from 0); every
// one must find an id before any is stored.
std::int16_t FirstCaseId(Database& db, const QList<int>& stored) {
  std::optional<std::int16_t> first;
  try {
    first = NextCaseID(db);
  } catch (const DbError& error) {
    throw LineFailure{0, DatabaseFailure("read", error)};
  }
  const int idsLeft = first ? kNewCaseId - *first : 0;
  if (stored.size() > idsLeft) {
    throw LineFailure{stored[idsLeft] + 1, QStringLiteral("the next case id would reach 32000, the largest number of clients")};
  }
  return *first;
}

// The progress of a long import, shown when it has run for a second. Between
// lines only timers and paint events are let through: no user input and no
// shut-down signal reach the program while the import holds the case database.
class ImportProgress {
 public:
  explicit ImportProgress(int lines) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("Importing clients..."), QString(), 0, lines,
                                                QApplication::activeWindow());
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(1000);
    // The bar is moved directly: the dialog's own setValue() would let every event through.
    bar_ = new QProgressBar;
    dialog_->setBar(bar_);
    bar_->setRange(0, lines);
    dialog_->setValue(0);
    clock_.start();
  }

  void lineDone(int done) {
    if (!dialog_ || clock_.elapsed() - shown_ < 50) return;
    shown_ = clock_.elapsed();
    bar_->setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  }

 private:
  std::unique_ptr<QProgressDialog> dialog_;
  QProgressBar* bar_ = nullptr;
  QElapsedTimer clock_;
  qint64 shown_ = 0;
};

// Stores every line as a new case, in one transaction; the battery of the file.
const ImportBattery& ImportLines(const ImportText& text) {
  // A wide encoding first: its first line would count as many commas as a score line.
  if (!text.refusal.isEmpty() && text.line == 0) throw LineFailure{0, text.refusal};
  const QStringList& lines = text.lines;
  if (lines.isEmpty()) throw LineFailure{0, QStringLiteral("This is not a score file: it is empty.")};
  // An empty first line refuses the line after it, or leaves no score line.
  const bool firstLine = !lines.front().trimmed().isEmpty();
  const ImportBattery& battery = firstLine ? BatteryOfFirstLine(lines.front()) : kZantImport;
  if (!text.refusal.isEmpty()) throw LineFailure{text.line, text.refusal};
  const QList<int> stored = LinesToImport(lines);
  if (stored.isEmpty()) {
    throw LineFailure{0, QStringLiteral("This is not a score file: it holds no score line, only blank lines or rows of "
                                        "nothing but commas.")};
  }
  Database& db = CaseDatabase();
  const std::int16_t firstId = FirstCaseId(db, stored);
  OptionSet defaults = gOptions;
  if (!DBLoadOptions(OptionsContext{db, kNewCaseId, gUserName, false, Messages()}, defaults)) {
    throw LineFailure{0, QStringLiteral("The defaults for new clients of user %1 cannot be read.").arg(gUserName)};
  }
  const OpenCaseKeeper keeper;  // the checks push each line's values into the library
  ImportProgress progress(static_cast<int>(stored.size()));
  Transaction transaction(db);
  ImportWriter writer(db, battery, defaults);
  QStringList fields;
  for (int i = 0; i < stored.size(); ++i) {
    const int line = stored[i];
    const QString problem = ReadImportLine(lines[line], battery, defaults.dateFormat, &fields);
    if (!problem.isEmpty()) throw LineFailure{line + 1, problem};
    writer.write(static_cast<std::int16_t>(firstId + i), fields);
    gImportCount = i + 1;
    progress.lineDone(i + 1);
  }
  transaction.commit();
  return battery;
}

// The file's bytes, or in `reason` why it cannot be read, in the system's words.
QByteArray ReadWholeFile(const QString& path, QString* reason) {
  if (QFileInfo(path).isDir()) {
    *reason = QStringLiteral("It is a folder, not a file.");
    return {};
  }
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *reason = QStringLiteral("It cannot be read: %1.").arg(file.errorString());
  }
  return bytes;
}

// A file that opened but could not be imported: the file, what stopped the import.
void TellNotImported(const QString& path, const QString& why) {
  Messages().tell(path + QStringLiteral("\n\n") + why + QStringLiteral("\n\nNothing of the file was imported."),
                  MessageIcon::Critical);
}

}  // namespace

QString GetImportFileName(const QString& fileName, const QString& defaultExtension, const QString& filter) {
  return FileDialogs().chooseFileToOpen({QStringLiteral("Import Data"), fileName, filter, defaultExtension});
}

bool ImportDat(const QString& path) {
  gImportCount = 0;
  QString unreadable;
  const QByteArray bytes = ReadWholeFile(path, &unreadable);
  if (!unreadable.isEmpty()) {
    Messages().tell(QStringLiteral("Unable to successfully open: ") + path + QStringLiteral("\n\n") + unreadable +
                        QStringLiteral("\n\nPlease verify the path and file name and try again."),
                    MessageIcon::Critical);
    return false;
  }
  const ImportBattery* battery = nullptr;
  try {
    battery = &ImportLines(ReadImportText(bytes));
  } catch (const LineFailure& failure) {
    gImportCount = 0;
    TellNotImported(path, failure.line > 0
                              ? QStringLiteral("Line %1 cannot be imported: %2.").arg(failure.line).arg(failure.reason)
                              : failure.reason);
    return false;
  } catch (const DbError& error) {
    gImportCount = 0;
    TellNotImported(path, DatabaseFailure("written", error));
    return false;
  }
  QString message = QStringLiteral("Successfull imported %1 %2 records.").arg(gImportCount).arg(QLatin1String(battery->name));
  if (gImportCount > 0) message += QStringLiteral("\n\n") + QLatin1String(battery->emptied);
  Messages().tell(message, MessageIcon::Information);
  return true;
}

void ImportScoreFileCommand() {
  const QString path = GetImportFileName(gProgramFolder + QStringLiteral("*.DAT"), QStringLiteral("DAT"),
                                         QStringLiteral("Text Files (*.dat *.Dat *.DAT);;All Files (*)"));
  if (!path.isEmpty() && QFileInfo::exists(path)) ImportDat(path);
}
