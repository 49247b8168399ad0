/*
 * Reads one comma-separated line of a score import file. Parse splits the line into numbered
 * fields and marks empty score fields as "-1". FirstBadScoreField then checks the raw-score field
 * numbers that ZantScoreFields or MoxScoreFields give. ScoreString_ZANT places those raw scores
 * into ScoresString slots. ImportDateToText turns a digit-only date or age field into text.
 */
#include "scorefiles/import_line.h"

#include <QRegularExpression>

#include <algorithm>

#include "common/date_part.h"
#include "scores/raw_score_rows.h"
#include "scorefiles/zant_subtest_order.h"
#include "scores/scores_string.h"

namespace {

// Fields, from `first` on, every third one, `count` of them.
QList<int> EveryThird(int first, int count) {
  // For example, EveryThird(19, 14) gives 19, 22, … 58, and EveryThird(87, 29) ends at 87 + 3 × 28
  // = 171.
  QList<int> fields;
  for (int i = 0; i < count; ++i) fields << first + 3 * i;
  return fields;
}

bool IsScore(const QString& value) {
  static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
  return whole.match(value).hasMatch();
}

QString Unit(int value, const char* unit) {
  // One is singular and every other count takes an "s": "1 year", "0 months", "3 days".
  return QStringLiteral("%1 %2%3").arg(value).arg(QLatin1String(unit)).arg(value == 1 ? "" : "s");
}

}  // namespace

bool HoldsNoFields(const QString& line) {
  return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u',' || c.isSpace(); });
}

bool Parse(const QString& line, QChar delimiter, int count, QStringList* fields) {
  QStringList pieces = line.split(delimiter);
  // A line that ends in its delimiter splits into one piece more than it has fields: "a,b," gives
  // three pieces for a count of 2, and the last, empty one is dropped.
  if (pieces.size() - 1 != count) return false;
  pieces.removeLast();
  // Index 9 is field 10, since indexes run from 0 and field numbers from 1.
  for (int j = 9; j < pieces.size(); ++j) {
    if (pieces[j].isEmpty()) pieces[j] = QStringLiteral("-1");
  }
  *fields = pieces;
  return true;
}

QList<int> ZantScoreFields() { return EveryThird(19, 14); }

QList<int> MoxScoreFields() { return EveryThird(12, 11) + EveryThird(87, 29); }

int FirstBadScoreField(const QStringList& fields, const QList<int>& scoreFields) {
  for (int field : scoreFields) {
    // Field numbers count from 1, hence field - 1. A field past the end of the list is not
    // checked. A "-1" that Parse wrote passes as a score.
    if (field <= fields.size() && !IsScore(fields[field - 1])) return field;
  }
  return 0;
}

QString ScoreString_ZANT(const QStringList& fields) {
  QStringList slotValues(kZantScoreSlots);
  const QList<int> scoreFields = ZantScoreFields();
  for (int i = 0; i < scoreFields.size(); ++i) {
    // The i-th score field goes to the slot that kScoreFileSubtestOrder names for it. The
    // digit-span slot is skipped, and "-1" is stored as an empty slot.
    const int slot = kScoreFileSubtestOrder[i];
    const int field = scoreFields[i];
    if (slot == zant::DigitSpan || field > fields.size()) continue;
    slotValues[slot] = fields[field - 1] == QLatin1String("-1") ? QString() : fields[field - 1];
  }
  return BuildScoresString(slotValues);
}

QString ScoreString_MOX(const QStringList&) { return BuildScoresString(QStringList(kMoxScoreSlots)); }

QString ImportDateToText(const QString& field, int dateFormat) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  // Signs, blanks and the empty field fail here and give the empty text.
  if (!digits.match(field).hasMatch()) return {};
  if (field.size() == 8) {
    return DateTextOfParts(field.mid(0, 4), field.mid(4, 2), field.mid(6, 2), dateFormat);
  }
  // Seven digits are three for years, then two each for months and days: "0450302" gives "45
  // years, 3 months, 2 days".
  if (field.size() == 7) {
    return Unit(field.mid(0, 3).toInt(), "year") + QStringLiteral(", ") + Unit(field.mid(3, 2).toInt(), "month") +
           QStringLiteral(", ") + Unit(field.mid(5, 2).toInt(), "day");
  }
  return {};
}
