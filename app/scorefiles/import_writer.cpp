/*
 * Stores each checked import line as one new case through TableInserters built once in the
 * constructor: client, examiner, options, this battery's scores and an empty row for the other
 * battery. The values given to each insert must follow the column list that the constructor names
 * for that inserter. Options are handled differently from the other tables. The first case's
 * option row goes through DBSaveOptions and is read back. Every later case reuses that row with
 * only CaseID replaced.
 */
#include "scorefiles/import_writer.h"

#include <QRegularExpression>

#include "database.h"
#include "date_formats.h"
#include "db_error.h"
#include "options/options_store.h"
#include "program/globals.h"
#include "prompter.h"
#include "scorefiles/import_battery.h"
#include "scorefiles/import_fields.h"
#include "scorefiles/import_line.h"
#include "scores/scores_string.h"

namespace {

// Empty text is stored as Null rather than as an empty string.
FieldValue TextOrNull(const QString& text) { return text.isEmpty() ? FieldValue() : FieldValue(text.toStdString()); }

// The field's text cut to its column.
FieldValue StoredText(const QStringList& fields, const ImportField& field) {
  return TextOrNull(FieldText(fields, field).left(field.length));
}

// The identifier's numeric value, or Null when it is not a number. Only an
// identifier that fits its field is read, so that the value is exact.
FieldValue NumericValue(const QString& id) {
  static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
  const QString trimmed = id.trimmed();
  // For example, " +12.50 " trims to "+12.50" and is stored as 12.5. Exponents, commas and a lone
  // "." give Null.
  if (trimmed.size() > kImportId.length || !number.match(trimmed).hasMatch()) return {};
  return FieldValue(trimmed.toDouble());
}

FieldValue SexText(const QString& field) {
  // Only the first letter counts, in either case: "f", "female" and "Fem" all give "Female". Any
  // other text gives Null.
  if (field.startsWith(QLatin1Char('F'), Qt::CaseInsensitive)) return FieldValue("Female");
  if (field.startsWith(QLatin1Char('M'), Qt::CaseInsensitive)) return FieldValue("Male");
  return {};
}

// Keeps what the options store would tell, so that the import tells it in its one message.
class KeptMessage : public Prompter {
 public:
  // Answers Ok to every message and keeps only the first text, so that a failed DBSaveOptions can
  // report its first reason through DbError.
  MessageAnswer ask(const Message& message) override {
    if (text.isEmpty()) text = message.text;
    return MessageAnswer::Ok;
  }
  QString text;
};

}  // namespace

// The empty date mask and the other battery's all-empty ScoresString are built once here, because
// every case reuses them.
ImportWriter::ImportWriter(Database& db, const ImportBattery& battery, const OptionSet& defaults)
    : db_(db),
      battery_(battery),
      defaults_(defaults),
      dateFormat_(defaults.dateFormat),
      emptyDate_(DateMask(dateFormat_)),
      otherScores_(BuildScoresString(QStringList(battery.otherSlots)).toStdString()),
      caseData_(db, "tblCaseData", {"CaseID", "FirstName", "MI", "LastName", "id", "sex", "BirthDate"}),
      examiner_(db, "tblExaminer", {"CaseID", "name", "id"}),
      scores_(db, battery.table, {"CaseID", "TestDate", battery.ageField, "ScoresString", "ExaminerID"}),
      otherScoreRows_(db, battery.otherTable, {"CaseID", "TestDate", "ScoresString"}) {}

QString ImportWriter::dateText(const QString& field) const {
  const QString text = ImportDateToText(field, dateFormat_);
  // Only a result of exactly ten characters counts as a date. An age text, an empty text or any
  // other length is stored as the format's empty date mask, so the column is never Null.
  return text.size() == 10 ? text : emptyDate_;
}

void ImportWriter::write(std::int16_t caseId, const QStringList& f) {
  const int id = caseId;
  // The values follow the caseData_ column order: CaseID, first name, middle initial, last name,
  // id, sex, birth date.
  caseData_.insert({id, StoredText(f, kImportFirstName), StoredText(f, kImportMiddleInitial),
                    StoredText(f, kImportLastName), StoredText(f, kImportId), SexText(FieldText(f, kImportSex)),
                    dateText(FieldText(f, kImportBirthDate)).toStdString()});
  examiner_.insert({id, StoredText(f, kImportExaminer), NumericValue(FieldText(f, kImportId))});
  writeOptions(caseId);
  // Unlike the test date, an unreadable age is stored as Null and not as the mask. The examiner id
  // is the line's identifier read as a number.
  scores_.insert({id, dateText(FieldText(f, kImportTestDate)).toStdString(),
                  TextOrNull(ImportDateToText(FieldText(f, kImportAge), dateFormat_)),
                  battery_.scoresString(f).toStdString(), NumericValue(FieldText(f, kImportId))});
  // Each case also gets a row for the other battery, with the empty date mask and no scores.
  otherScoreRows_.insert({id, emptyDate_.toStdString(), otherScores_});
}

void ImportWriter::writeOptions(std::int16_t caseId) {
  // Every case after the first copies the row read back on the first call, with its own CaseID put
  // into the CaseID column.
  if (options_) {
    optionValues_[optionCaseColumn_] = FieldValue(int{caseId});
    options_->insert(optionValues_);
    return;
  }
  // The user's defaults for new clients become the case's options.
  KeptMessage kept;
  if (!DBSaveOptions(OptionsContext{db_, caseId, gUserName, false, kept}, defaults_)) {
    // The options store's own first message, when there was one, is the error text.
    throw DbError(kept.text.isEmpty() ? "The client's options could not be stored." : kept.text.toStdString());
  }
  TableRecordset stored = db_.openTable("tblOptions");
  stored.setIndex("PrimaryKey");
  // The row just saved is looked up by its primary key, the case id.
  if (!stored.seek(int{caseId})) throw DbError("The client's options could not be read back.");
  std::vector<std::string> fields;
  for (const FieldSpec& field : db_.schema("tblOptions").fields) {
    // Records where CaseID falls among the schema's fields, so that later cases overwrite only
    // that value.
    if (field.name == "CaseID") optionCaseColumn_ = fields.size();
    fields.push_back(field.name);
    optionValues_.push_back(stored.value(field.name));
  }
  // The inserter takes every column in schema order, the same order as optionValues_.
  options_.emplace(db_, "tblOptions", fields);
}
