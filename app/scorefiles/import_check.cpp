/*
 * Checks one line of a score import file in a fixed order and stops at the first failure,
 * returning a message that names the field. The order is length, NUL, field count, Latin-1 text
 * fields, whole-number scores, scores the library takes, then the two dates. The score and date
 * checks push their values into the scoring library, so the library ends holding what the line
 * gave up to the point where the check stopped.
 */
#include "scorefiles/import_check.h"

#include <QRegularExpression>

#include <utility>

#include "common/refused_characters.h"
#include "scorefiles/import_battery.h"
#include "scorefiles/import_fields.h"
#include "scorefiles/import_line.h"
#include "screens/demographics/date_entry.h"

namespace {

DateKind KindOf(LibraryDate which) {
  switch (which) {
    case LibraryDate::ZantTest: return kZantTestDate;
    case LibraryDate::MoxTest: return kMoxTestDate;
    case LibraryDate::Birth:
    // The birth date and any other value are checked as a birth date.
    default: return kBirthDate;
  }
}

// An empty date field gives no date; any other must be a date the library takes.
bool DateTaken(const QString& field, LibraryDate which, int dateFormat) {
  static const QRegularExpression yyyymmdd(QStringLiteral("^[0-9]{8}$"));
  if (field.isEmpty()) return true;
  // Only exactly eight digits reach the library, e.g. "19500304"; "1950-03-04" is refused here.
  if (!yyyymmdd.match(field).hasMatch()) return false;
  // The date is converted to the text of the user's date format and pushed; the library then
  // judges the date of the same kind.
  SetDllDate(ImportDateToText(field, dateFormat), which, dateFormat);
  return LibraryDateValid(KindOf(which));
}

QString Count(qsizetype count, const char* unit) {
  // Count(1, "comma") gives "1 comma" and Count(3, "comma") gives "3 commas".
  return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(unit)).arg(count == 1 ? "" : "s");
}

}  // namespace

QString ReadImportLine(const QString& line, const ImportBattery& battery, int dateFormat, QStringList* fields) {
  if (line.size() > kLongestImportLine) return QStringLiteral("it is longer than 10,000 characters");
  if (const qsizetype nul = line.indexOf(QChar(u'\0')); nul >= 0) {
    // The field is the number of commas before the NUL plus one, e.g. "a,b" followed by a NUL is
    // field 2.
    return QStringLiteral("field %1 holds a NUL character").arg(line.left(nul).count(QLatin1Char(',')) + 1);
  }
  // Whitespace at both ends, such as a trailing CR, is not part of the line's fields.
  const QString trimmed = line.trimmed();
  if (!Parse(trimmed, QLatin1Char(','), battery.fields, fields)) {
    // Every field is followed by a comma, so the number of commas counted is set against the
    // expected field count.
    return QStringLiteral("it has %1, the first line %2")
        .arg(Count(trimmed.count(QLatin1Char(',')), "comma"))
        .arg(battery.fields);
  }
  const QStringList& f = *fields;
  // The screens keep such characters out of these fields: the scoring library cannot hold them.
  for (const ImportField& text : kImportTextFields) {
    const QString outside = CharactersOutsideLatin1(FieldText(f, text));
    if (outside.isEmpty()) continue;
    return QStringLiteral("field %1, %2, holds %3, which cannot be stored: only Western European (Latin-1) "
                          "characters can")
        .arg(text.position)
        .arg(QLatin1String(text.name), NamedCharacters(outside));
  }
  // A non-zero result is a field number counted from 1, hence the index bad - 1.
  if (const int bad = FirstBadScoreField(f, battery.scoreFields())) {
    return QStringLiteral("field %1, a raw score, is not a whole number: \"%2\"").arg(bad).arg(f[bad - 1]);
  }
  for (int field : battery.scoreFields()) {
    // Fields beyond the parsed list are skipped. On a ZANT-III line this call pushes the score
    // into the library.
    if (field <= f.size() && !battery.scoreTaken(field, f[field - 1])) {
      return QStringLiteral("field %1, a raw score, is out of range: \"%2\"").arg(field).arg(f[field - 1]);
    }
  }
  // The birth date is checked before the date of test.
  for (const auto& [field, which] : {std::pair{kImportBirthDate, LibraryDate::Birth},
                                     std::pair{kImportTestDate, battery.testDate}}) {
    if (!DateTaken(FieldText(f, field), which, dateFormat)) {
      return QStringLiteral("field %1, %2, is not a valid date: \"%3\"")
          .arg(field.position)
          .arg(QLatin1String(field.name), FieldText(f, field));
    }
  }
  return {};
}
