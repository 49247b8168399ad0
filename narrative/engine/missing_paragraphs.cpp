/*
 * Collects the keys of requested paragraphs the store lacks and turns them into one message. A key
 * is recorded once per table, whatever its letter case, in the spelling and order of its first
 * request. The message gives the count, names the first five keys and counts the rest.
 */
#include "missing_paragraphs.h"

namespace {

// Enough keys to tell which part of the report is hit, few enough to read.
constexpr qsizetype kKeysNamed = 5;

}  // namespace

void MissingParagraphs::add(ParagraphTable table, const QString& key) {
  // insert reports a new pair only the first time. "SUM100" then "sum100" in one table keeps just
  // "SUM100".
  if (seen_.insert({table, key.toUpper()}).second) keys_ << key;
}

QString MissingParagraphs::message(const std::filesystem::path& database) const {
  QString named = keys_.mid(0, kKeysNamed).join(QStringLiteral(", "));
  // With 7 keys, A1 to A5 are named and " and 2 more" is added.
  if (keys_.size() > kKeysNamed) named += QStringLiteral(" and %1 more").arg(keys_.size() - kKeysNamed);
  const QString file = QString::fromStdString(database.string());
  if (keys_.size() == 1) {
    return QStringLiteral("Error: 1 paragraph was not found in the paragraph database %1: %2. "
                          "The report is incomplete without it.")
        .arg(file, named);
  }
  return QStringLiteral("Error: %1 paragraphs were not found in the paragraph database %2: %3. "
                        "The report is incomplete without them.")
      .arg(QString::number(keys_.size()), file, named);
}
