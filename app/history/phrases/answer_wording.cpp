/*
 * Puts history answers into the words a report sentence needs. Chosen list items are looked up in
 * item-to-words tables, counts become singular or plural phrases, and typed grades, grade levels
 * and referral relationships are matched against regular expressions. ListWordsGetter wraps a
 * table lookup in a PhraseGetter that reads the chosen item of one list from a HistoryAnswers row.
 * The functions share no state except function-local static patterns, which are built on first
 * use. The string functions give "" where there is nothing to say or the sentence introduces the
 * typed text itself, while GradesInWords quotes text it cannot read as grades.
 */
#include "history/phrases/answer_wording.h"

#include <QRegularExpression>

#include <algorithm>

#include "joined_list.h"

// A linear scan with an exact, case-sensitive comparison, in which the first row whose item
// matches wins. A repeated item therefore hides any later row, and an answer that matches no row
// gives "".
QString WordsFor(const QString& answer, std::span<const ItemWords> table) {
  for (const ItemWords& row : table) {
    if (answer == QLatin1String(row.item)) return QString::fromLatin1(row.words);
  }
  return {};
}

PhraseGetter ListWordsGetter(const char* name, HistoryTableId table, const char* list,
                             std::span<const ItemWords> words) {
  // The lambda copies the span, which views the table without owning it, so the table must outlive
  // the getter.
  PhraseGetter getter{.name = name, .answer = [table, list, words](const HistoryAnswers& answers) {
                        return WordsFor(answers.row(table).chosenItem(list), words);
                      }};
  // One compare per table row, holding the item text, lets each item the table names be checked
  // against the list's real items.
  for (const ItemWords& row : words) getter.compares.push_back({table, list, QString::fromLatin1(row.item)});
  return getter;
}

namespace {

// "1 year", "6 years", "1.5 years"; "" for 0 or nothing.
QString Counted(const QString& typed, const char* one, const char* many) {
  // toInt fails on text such as "1.5", so `whole` stays false and the text is kept with the
  // plural: "1.5" gives "1.5 years". Only an exact whole 1 takes the singular.
  const QString text = typed.trimmed();
  bool whole = false;
  const int count = text.toInt(&whole);
  if (text.isEmpty() || (whole && count == 0)) return {};
  return text + u' ' + QLatin1String(whole && count == 1 ? one : many);
}

}  // namespace

QString YearsAndMonths(const QString& years, const QString& months) {
  QStringList parts;
  // Years come before months, and an empty part is dropped before joining: ("0", "4") gives only
  // "4 months", and ("6", "4") gives "6 years and 4 months".
  for (const QString& part : {Counted(years, "year", "years"), Counted(months, "month", "months")}) {
    if (!part.isEmpty()) parts << part;
  }
  return JoinedList(parts);
}

QString GradesInWords(const QString& typed) {
  const QString text = typed.trimmed();
  if (text.isEmpty()) return {};
  // A grade: a number, with or without its ending, or K for kindergarten.
  static const QRegularExpression kGrade(QStringLiteral("^(?:\\d{1,2}(?:st|nd|rd|th)?|[Kk])$"));
  // The range is tried before the list, because splitting "1 to 6" on spaces gives "1", "to" and
  // "6", and "to" would fail the grade check. As a range, both ends pass and the result is "grades
  // 1 through 6".
  static const QRegularExpression kRange(QStringLiteral("^(\\S+)\\s*(?:-|–|\\bto\\b|\\bthrough\\b)\\s*(\\S+)$"));
  const QRegularExpressionMatch range = kRange.match(text);
  // Both ends must be grades; otherwise, as with "a to z", the text falls through to the list
  // reading.
  if (range.hasMatch() && kGrade.match(range.captured(1)).hasMatch() && kGrade.match(range.captured(2)).hasMatch()) {
    return QStringLiteral("grades %1 through %2").arg(range.captured(1), range.captured(2));
  }
  // The separators are a comma, a semicolon, "&", the word "and" or bare whitespace, so "2,3,4"
  // splits into three grades and gives "grades 2, 3 and 4".
  static const QRegularExpression kSeparator(QStringLiteral("\\s*(?:,|;|&|\\band\\b)\\s*|\\s+"));
  QStringList grades = text.split(kSeparator, Qt::SkipEmptyParts);
  const bool allGrades =
      std::all_of(grades.begin(), grades.end(), [](const QString& g) { return kGrade.match(g).hasMatch(); });
  // The empty check covers text made only of separators, such as ",", which splits into nothing. A
  // single non-grade token, as in "first and third", quotes the whole trimmed text.
  if (grades.isEmpty() || !allGrades) return QStringLiteral("the grades given as \u201C%1\u201D").arg(text);
  // Grades are kept as typed, ending and case included: " 3rd " gives "grade 3rd" and "K" gives
  // "grade K".
  return (grades.size() == 1 ? QStringLiteral("grade ") : QStringLiteral("grades ")) + JoinedList(grades);
}

// Parsed like the counted years and months: text that is not a whole number keeps its digits and
// takes "times", so "1.5" gives "1.5 times".
QString TimesInWords(const QString& typed) {
  const QString text = typed.trimmed();
  bool whole = false;
  const int count = text.toInt(&whole);
  if (text.isEmpty() || (whole && count == 0)) return {};
  if (whole && count == 1) return QStringLiteral("once");
  if (whole && count == 2) return QStringLiteral("twice");
  return text + QStringLiteral(" times");
}

// Unlike TimesInWords, text that is not a whole number, or is negative, gives "". The count is
// rewritten with QString::number, and 0 takes "no" with the plural: "0" gives "no children".
QString CountInWords(const QString& typed, const char* one, const char* many) {
  const QString text = typed.trimmed();
  bool whole = false;
  const int count = text.toInt(&whole);
  if (!whole || count < 0) return {};
  if (count == 0) return QStringLiteral("no ") + QLatin1String(many);
  return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}

// The text is lower-cased and one trailing period is dropped before matching, so " 10TH grade. "
// becomes "10th grade". The forms are tried in table order and the first match wins, here the
// second form, giving "in the 10th grade".
QString GradeOrYearInWords(const QString& typed) {
  // Each form a grade or year is typed in, and the words it gives: %1 is the
  // number, %2 its ending, as typed but in lower case.
  static const struct {
    QRegularExpression form;
    const char* words;
  } kForms[] = {
      {QRegularExpression(QStringLiteral("^(?:grade\\s+)?(\\d{1,2})$")), "in grade %1"},
      {QRegularExpression(QStringLiteral("^(\\d{1,2})(st|nd|rd|th)(?:\\s+grade)?$")), "in the %1%2 grade"},
      {QRegularExpression(QStringLiteral("^(\\d{1,2})(st|nd|rd|th)\\s+year$")), "in the %1%2 year"},
      {QRegularExpression(QStringLiteral("^year\\s+(\\d{1,2})$")), "in year %1"},
      {QRegularExpression(QStringLiteral("^(?:k|kindergarten)$")), "in kindergarten"},
      {QRegularExpression(QStringLiteral("^(freshman|sophomore|junior|senior)(?:\\s+year)?$")), "a %1"},
  };
  QString text = typed.trimmed().toLower();
  if (text.endsWith(u'.')) text.chop(1);
  for (const auto& form : kForms) {
    const QRegularExpressionMatch match = form.form.match(text);
    if (!match.hasMatch()) continue;
    QString words = QLatin1String(form.words);
    // QString::arg fills the lowest-numbered marker left, so group 1 fills %1 and group 2 fills
    // %2. Non-capturing groups add nothing, so "junior year" captures only "junior" and gives "a
    // junior".
    for (int group = 1; group <= match.lastCapturedIndex(); ++group) words = words.arg(match.captured(group));
    return words;
  }
  return {};
}

// Only whole entries match, after trimming, lower-casing and dropping one trailing period:
// "Self-referred." matches, but "self referral source" does not.
bool IsSelfReferral(const QString& typed) {
  // What an examiner types for a client who asked for the evaluation.
  static const QStringList kSelf = {"self", "self-referral", "self referral", "self-referred", "self referred",
                                    "client", "the client", "himself", "herself"};
  QString bare = typed.trimmed().toLower();
  if (bare.endsWith(u'.')) bare.chop(1);
  return kSelf.contains(bare);
}

// The self-referral check runs on the whole text before any article is stripped, so "the client"
// gives "" rather than "client".
QString RelationshipWords(const QString& typed) {
  static const QRegularExpression kArticle(
      QStringLiteral("^(?:the|a|an|his|her|their|my|client's)\\s+"), QRegularExpression::CaseInsensitiveOption);
  const QString text = typed.trimmed();
  if (text.isEmpty() || IsSelfReferral(text)) return {};
  QString words = text;
  // Only one leading word is removed, only at the start, and in any case: " The school nurse "
  // becomes "school nurse" and "client's attorney" becomes "attorney". The next line falls back to
  // the trimmed text when nothing is left.
  words.remove(kArticle);
  return words.isEmpty() ? text : words;
}
