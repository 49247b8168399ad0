/*
 * Rewrites a case's stored date texts from one date format's field order to another, and words the
 * notice for any text that could not be read. RewriteStoredDates walks the fixed list of table and
 * field pairs and seeks the case's row in each by primary key. It edits and updates each readable,
 * non-empty text, and collects instead those that IsReadableDateText rejects.
 * UnreadableDatesMessage joins the collected entries into one sentence, worded singular or plural
 * by their count.
 */
#include "cases/stored_dates.h"

#include <QStringList>

#include "common/date_format.h"
#include "common/date_part.h"
#include "database.h"
#include "joined_list.h"

namespace {

// what is the wording that names this date in the notice built by UnreadableDatesMessage.
struct StoredDate {
  const char* table;
  const char* field;
  const char* what;
};

constexpr StoredDate kStoredDates[] = {
    {"tblCaseData", "BirthDate", "birth date"},
    {"tblZantRawScores", "TestDate", "ZANT-III test date"},
    {"tblMoxRawScores", "TestDate", "MOX-III test date"},
};

}  // namespace

std::vector<UnreadableDate> RewriteStoredDates(Database& db, std::int16_t caseId, int fromFormat, int toFormat) {
  std::vector<UnreadableDate> unreadable;
  // With equal formats nothing needs moving, so no row is opened and nothing is reported.
  if (fromFormat == toFormat) return unreadable;
  for (const StoredDate& date : kStoredDates) {
    TableRecordset row = db.openTable(date.table);
    row.setIndex("PrimaryKey");
    if (!row.seek(int{caseId})) continue;
    const std::optional<std::string> stored = row.value(date.field).text();
    if (!stored || stored->empty()) continue;
    const QString text = QString::fromStdString(*stored);
    if (!IsReadableDateText(text, fromFormat)) {
      unreadable.push_back({QString::fromLatin1(date.what), text});
      continue;
    }
    row.edit();
    // For example, moving from format 0 (mm/dd/yyyy) to format 2 (dd/mm/yyyy) turns 05/14/1980
    // into 14/05/1980, as the tests' table shows.
    row.setValue(date.field, ReorderDateText(text, fromFormat, toFormat).toStdString());
    row.update();
  }
  return unreadable;
}

QString UnreadableDatesMessage(const std::vector<UnreadableDate>& dates, int fromFormat) {
  QStringList named;
  for (const UnreadableDate& date : dates) named << QStringLiteral("the %1 \"%2\"").arg(date.what, date.text);
  const QString list = JoinedList(named);
  // one picks the singular words. With two entries the text reads "They were left as they stood;
  // please check them".
  const bool one = dates.size() == 1;
  const QLatin1String format(DateFormatOf(fromFormat).name);
  return QStringLiteral("The client's dates are now stored in the new date format, except %1, which could not be "
                        "read as %2. %3 left as %4; please check %5 on the Demographics screen.")
      .arg(list, format, one ? QStringLiteral("It was") : QStringLiteral("They were"),
           one ? QStringLiteral("it stood") : QStringLiteral("they stood"), one ? QStringLiteral("it") : QStringLiteral("them"));
}
