#include "scorefiles/score_import.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

#include "cases/case_record.h"
#include "database.h"
#include "db_error.h"
#include "options/options_store.h"
#include "program/file_dialogs.h"
#include "program/globals.h"
#include "program/messages.h"
#include "program/std_error.h"
#include "scorefiles/import_line.h"
#include "scores/raw_score_rows.h"
#include "scores/scores_string.h"

namespace {

const QString kModule = QStringLiteral("modImportDat");
constexpr int kLongestLine = 10000;
constexpr int kZantFileCommas = 60;

struct ImportBattery {
  const char* name;       // in the messages
  const char* tag;        // in error boxes
  const char* table;      // its raw-score rows
  const char* ageField;
  const char* otherTable;  // the other battery's, left empty
  int otherSlots;
  QList<int> (*scoreFields)();
  QString (*scoresString)(const QStringList&);
  const char* emptied;  // which scores the file cannot give
};

const ImportBattery kZant{"ZANT3", "(ZANT)", "tblZantRawScores", "ZantAge", "tblMoxRawScores", kMoxScoreSlots,
                          ZantScoreFields, ScoreString_ZANT,
                          "The digit span scores (forward, backward and their total) were left empty: the file "
                          "holds only the total, which cannot be split."};
const ImportBattery kMox{"MOX3", "(MOX)", "tblMoxRawScores", "MoxAge", "tblZantRawScores", kZantScoreSlots,
                         MoxScoreFields, ScoreString_MOX,
                         "All MOX-III raw scores were left empty: the file holds sums of them, from which the "
                         "single scores cannot be recovered."};

// A line that stops the import.
struct LineFailure {
  QString reason;
};

FieldValue TextOrNull(const QString& text) { return text.isEmpty() ? FieldValue() : FieldValue(text.toStdString()); }

// The client identifier's numeric value, or Null when it is not a number.
FieldValue NumericValue(const QString& id) {
  static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
  const QString trimmed = id.trimmed();
  if (!number.match(trimmed).hasMatch()) return {};
  return FieldValue(trimmed.toDouble());
}

FieldValue SexText(const QString& field) {
  if (field.startsWith(QLatin1Char('F'), Qt::CaseInsensitive)) return FieldValue("Female");
  if (field.startsWith(QLatin1Char('M'), Qt::CaseInsensitive)) return FieldValue("Male");
  return {};
}

// Runs one saver; a database error is shown with the procedure's name and stops the line.
template <class Save>
void Saving(const char* procedure, Save&& save) {
  try {
    save();
  } catch (const DbError& error) {
    StdError(QLatin1String(procedure), kModule, QString::fromStdString(error.what()), error.code());
    throw LineFailure{QStringLiteral("the client could not be stored (%1)").arg(QString::fromStdString(error.what()))};
  }
}

class CaseImporter {
 public:
  CaseImporter(Database& db, const ImportBattery& battery, const OptionSet& defaults)
      : db_(db), battery_(battery), defaults_(defaults) {
    const int format = defaults.dateFormat >= 0 && defaults.dateFormat <= 2 ? defaults.dateFormat : 0;
    dateFormat_ = format;
    emptyDate_ = gDateMask[format];
  }

  void importLine(const QString& line, int commas) {
    const std::int16_t caseId = SetupCase();
    QStringList fields;
    if (!Parse(line.trimmed(), QLatin1Char(','), commas, &fields)) {
      throw LineFailure{QStringLiteral("it has %1 commas, the first line %2")
                            .arg(line.trimmed().count(QLatin1Char(',')))
                            .arg(commas)};
    }
    while (fields.size() < 9) fields << QString();
    if (const int bad = FirstBadScoreField(fields, battery_.scoreFields())) {
      throw LineFailure{QStringLiteral("field %1, a raw score, is not a whole number: \"%2\"").arg(bad).arg(fields[bad - 1])};
    }
    SaveCaseData(caseId, fields);
    SaveExaminerData(caseId, fields);
    SaveOptionsData(caseId);
    SaveScoresData(caseId, fields, battery_.scoresString(fields));
  }

 private:
  std::int16_t SetupCase() {
    std::optional<std::int16_t> id;
    try {
      id = NextCaseID(db_);
    } catch (const DbError& error) {
      StdError(QStringLiteral("SetupCase"), kModule,
               QString::fromStdString(error.what()) + QLatin1Char('\n') + QLatin1String(battery_.tag), error.code());
      throw LineFailure{QString::fromStdString(error.what())};
    }
    if (!id) throw LineFailure{QStringLiteral("the next case id would reach 32000, the largest number of clients")};
    return *id;
  }

  QString dateText(const QString& field) const {
    const QString text = ImportDateToText(field, dateFormat_);
    return text.size() == 10 ? text : emptyDate_;
  }

  void SaveCaseData(std::int16_t caseId, const QStringList& f) {
    Saving("SaveCaseData", [&] {
      TableRecordset row = db_.openTable("tblCaseData");
      row.addNew();
      row.setValue("CaseID", int{caseId});
      row.setValue("FirstName", TextOrNull(f[0].left(25)));
      row.setValue("MI", TextOrNull(f[1].left(1)));
      row.setValue("LastName", TextOrNull(f[2].left(25)));
      row.setValue("id", TextOrNull(f[3].left(15)));
      row.setValue("sex", SexText(f[7]));
      row.setValue("BirthDate", dateText(f[4]).toStdString());
      row.update();
    });
  }

  void SaveExaminerData(std::int16_t caseId, const QStringList& f) {
    Saving("SaveExaminerData", [&] {
      TableRecordset row = db_.openTable("tblExaminer");
      row.addNew();
      row.setValue("CaseID", int{caseId});
      row.setValue("name", TextOrNull(f[8].left(30)));
      row.setValue("id", NumericValue(f[3]));
      row.update();
    });
  }

  // The user's defaults for new clients become the case's options.
  void SaveOptionsData(std::int16_t caseId) {
    Saving("SaveOptionsData", [&] {
      OptionsContext context{db_, caseId, gUserName, false, Messages()};
      if (!DBSaveOptions(context, defaults_)) throw DbError("The client's options could not be stored.");
    });
  }

  void SaveScoresData(std::int16_t caseId, const QStringList& f, const QString& scores) {
    Saving("SaveScoresData", [&] {
      TableRecordset row = db_.openTable(battery_.table);
      row.addNew();
      row.setValue("CaseID", int{caseId});
      row.setValue("TestDate", dateText(f[5]).toStdString());
      row.setValue(battery_.ageField, TextOrNull(ImportDateToText(f[6], dateFormat_)));
      row.setValue("ScoresString", scores.toStdString());
      row.setValue("ExaminerID", NumericValue(f[3]));
      row.update();
      TableRecordset other = db_.openTable(battery_.otherTable);
      other.addNew();
      other.setValue("CaseID", int{caseId});
      other.setValue("TestDate", emptyDate_.toStdString());
      other.setValue("ScoresString", BuildScoresString(QStringList(battery_.otherSlots)).toStdString());
      other.update();
      ++gImportCount;
    });
  }

  Database& db_;
  const ImportBattery& battery_;
  const OptionSet& defaults_;
  int dateFormat_ = 0;
  QString emptyDate_;
};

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
  QList<QByteArray> lines = file.readAll().split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  const int commas = lines.front().count(',');
  const ImportBattery& battery = commas <= kZantFileCommas ? kZant : kMox;

  int lineNumber = 0;
  try {
    Database& db = CaseDatabase();
    OptionSet defaults = gOptions;
    if (!DBLoadOptions(OptionsContext{db, kNewCaseId, gUserName, false, Messages()}, defaults)) {
      throw LineFailure{QStringLiteral("the defaults for new clients of user %1 cannot be read").arg(gUserName)};
    }
    Transaction transaction(db);
    CaseImporter importer(db, battery, defaults);
    bool emptyLineSeen = false;
    for (const QByteArray& bytes : lines) {
      ++lineNumber;
      const QString line = QString::fromLatin1(bytes);
      if (line.trimmed().isEmpty()) {
        emptyLineSeen = true;
        continue;
      }
      if (emptyLineSeen) throw LineFailure{QStringLiteral("it follows an empty line")};
      if (line.size() > kLongestLine) throw LineFailure{QStringLiteral("it is longer than 10,000 characters")};
      importer.importLine(line, commas);
    }
    transaction.commit();
  } catch (const LineFailure& failure) {
    gImportCount = 0;
    TellNotOpened(path, QStringLiteral("\n\nLine %1 cannot be imported: %2.\nNothing of the file was imported.")
                            .arg(lineNumber)
                            .arg(failure.reason));
    return false;
  } catch (const DbError& error) {
    gImportCount = 0;
    StdError(QStringLiteral("ImportDat"), kModule, QString::fromStdString(error.what()), error.code());
    TellNotOpened(path, QStringLiteral("\n\nNothing of the file was imported."));
    return false;
  }
  QString message = QStringLiteral("Successfull imported %1 %2 records.").arg(gImportCount).arg(QLatin1String(battery.name));
  if (gImportCount > 0) message += QStringLiteral("\n\n") + QLatin1String(battery.emptied);
  Messages().tell(message, MessageIcon::Information);
  return true;
}

void ImportScoreFileCommand() {
  const QString path = GetImportFileName(gProgramFolder + QStringLiteral("*.DAT"), QStringLiteral("DAT"),
                                         QStringLiteral("Text Files (*.dat *.Dat *.DAT);;All Files (*)"));
  if (!path.isEmpty() && QFileInfo::exists(path)) ImportDat(path);
}
