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
#include "program/std_error.h"
#include "scorefiles/import_battery.h"
#include "scorefiles/import_check.h"
#include "scorefiles/import_line.h"
#include "scorefiles/import_writer.h"
#include "scorefiles/library_snapshot.h"

namespace {

// What stops the import: a line (numbered from 1) and the reason, or line 0 and a reason of the whole file.
struct LineFailure {
  int line;
  QString reason;
};

QString Commas(qsizetype count) { return QStringLiteral("%1 comma%2").arg(count).arg(count == 1 ? "" : "s"); }

// The number of lines to import: those before the first empty line. A line
// after an empty one stops the import.
int LinesToImport(const QList<QByteArray>& lines) {
  int count = 0;
  while (count < lines.size() && !QString::fromLatin1(lines[count]).trimmed().isEmpty()) ++count;
  for (int i = count; i < lines.size(); ++i) {
    if (!QString::fromLatin1(lines[i]).trimmed().isEmpty()) throw LineFailure{i + 1, QStringLiteral("it follows an empty line")};
  }
  return count;
}

// The first line's field count tells the battery of the whole file.
const ImportBattery& BatteryOfFirstLine(const QByteArray& first) {
  const qsizetype commas = QString::fromLatin1(first).trimmed().count(QLatin1Char(','));
  if (const ImportBattery* battery = ImportBatteryOf(static_cast<int>(commas))) return *battery;
  throw LineFailure{1, QStringLiteral("it has %1, neither the %2 of a ZANT-III line nor the %3 of a MOX-III line")
                           .arg(Commas(commas))
                           .arg(kZantImport.fields)
                           .arg(kMoxImport.fields)};
}

// The case id of the first line; every line must find an id before any is stored.
std::int16_t FirstCaseId(Database& db, const ImportBattery& battery, int lineCount) {
  std::optional<std::int16_t> first;
  try {
    first = NextCaseID(db);
  } catch (const DbError& error) {
    StdError(QStringLiteral("SetupCase"), kImportModule,
             QString::fromStdString(error.what()) + QLatin1Char('\n') + QLatin1String(battery.tag), error.code());
    throw LineFailure{1, QString::fromStdString(error.what())};
  }
  const int idsLeft = first ? kNewCaseId - *first : 0;
  if (lineCount > idsLeft) {
    throw LineFailure{idsLeft + 1, QStringLiteral("the next case id would reach 32000, the largest number of clients")};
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
const ImportBattery& ImportLines(const QList<QByteArray>& lines) {
  const int count = LinesToImport(lines);
  if (count == 0) return kZantImport;
  const ImportBattery& battery = BatteryOfFirstLine(lines.front());
  Database& db = CaseDatabase();
  const std::int16_t firstId = FirstCaseId(db, battery, count);
  OptionSet defaults = gOptions;
  if (!DBLoadOptions(OptionsContext{db, kNewCaseId, gUserName, false, Messages()}, defaults)) {
    throw LineFailure{0, QStringLiteral("The defaults for new clients of user %1 cannot be read").arg(gUserName)};
  }
  const int dateFormat = defaults.dateFormat >= 0 && defaults.dateFormat <= 2 ? defaults.dateFormat : 0;
  const OpenCaseKeeper keeper;  // the checks push each line's values into the library
  ImportProgress progress(count);
  Transaction transaction(db);
  ImportWriter writer(db, battery, defaults);
  QStringList fields;
  for (int i = 0; i < count; ++i) {
    const QString problem = ReadImportLine(QString::fromLatin1(lines[i]), battery, dateFormat, &fields);
    if (!problem.isEmpty()) throw LineFailure{i + 1, problem};
    try {
      writer.write(static_cast<std::int16_t>(firstId + i), fields);
    } catch (const DbError& error) {
      throw LineFailure{i + 1, QStringLiteral("the client could not be stored (%1)").arg(QString::fromStdString(error.what()))};
    }
    gImportCount = i + 1;
    progress.lineDone(i + 1);
  }
  transaction.commit();
  return battery;
}

void TellNotOpened(const QString& path, const QString& detail) {
  Messages().tell(QStringLiteral("Unable to successfully open: ") + path +
                      QStringLiteral("\n\nPlease verify the path and file name and try again.") + detail,
                  MessageIcon::Critical);
}

}  // namespace

QString GetImportFileName(const QString& fileName, const QString& defaultExtension, const QString& filter) {
  return FileDialogs().chooseFileToOpen({QStringLiteral("Import Data"), fileName, filter, defaultExtension});
}

bool ImportDat(const QString& path) {
  gImportCount = 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    TellNotOpened(path, QString());
    return false;
  }
  const QList<QByteArray> lines = SplitImportLines(file.readAll());
  const ImportBattery* battery = nullptr;
  try {
    battery = &ImportLines(lines);
  } catch (const LineFailure& failure) {
    gImportCount = 0;
    const QString why = failure.line > 0 ? QStringLiteral("Line %1 cannot be imported: %2").arg(failure.line).arg(failure.reason)
                                         : failure.reason;
    TellNotOpened(path, QStringLiteral("\n\n") + why + QStringLiteral(".\nNothing of the file was imported."));
    return false;
  } catch (const DbError& error) {
    gImportCount = 0;
    StdError(QStringLiteral("ImportDat"), kImportModule, QString::fromStdString(error.what()), error.code());
    TellNotOpened(path, QStringLiteral("\n\nNothing of the file was imported."));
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
