/*
 * Converts between the history screens' control values and stored field values without regard to
 * the user's locale. Number boxes parse with std::from_chars and print with std::to_chars, both
 * locale-independent. The medication boxes travel as one comma-joined text. The Stored functions
 * unwrap a FieldValue for one control kind, and StoredIndex range-checks list and row indexes.
 */
#include "history/history_values.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "history/history_items.h"

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// value.integer() does the kind check. The range is inclusive, so a five-item list accepts -1 to
// 4, and 5 throws.
int StoredIndex(const FieldValue& value, int low, int high) {
  const std::int64_t index = *value.integer();
  if (index < low || index > high) throw HistoryValueError("Invalid index.");
  return static_cast<int>(index);
}

}  // namespace

std::optional<double> NumberFromBoxText(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
  std::string number;
  bool point = false;
  bool digit = false;
  for (qsizetype i = start; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      digit = true;
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
    // Only digits and one point reach this line, so narrowing to char keeps them intact.
    number += static_cast<char>(c.unicode());
  }
  if (!digit) return std::nullopt;
  if (number.front() == '.') number.insert(number.begin(), '0');
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A digit string too long for a double, such as four hundred nines, fails here and reads as
  // Null, not as infinity.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString NumberBoxText(double value) {
  // Fixed notation with the fewest digits that give the value back.
  char buffer[400];
  // Fixed notation never uses an exponent, so 1e20 prints all 21 digits. The buffer leaves room
  // for such long texts, and a failure gives an empty text.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return {};
  return QString::fromLatin1(buffer, end - buffer);
}

// Takes the vector by value so the sort leaves the caller's vector untouched. Duplicates are kept:
// {3,3} gives "3,3".
QString MedicationText(std::vector<int> tickedBoxes) {
  std::sort(tickedBoxes.begin(), tickedBoxes.end());
  QStringList pieces;
  for (int box : tickedBoxes) pieces << QString::number(box);
  return pieces.join(QLatin1Char(','));
}

std::vector<int> MedicationBoxes(const QString& text) {
  std::vector<int> boxes;
  // Splitting "" yields one empty piece, so an empty text ticks nothing.
  for (const QString& piece : text.split(QLatin1Char(','))) {
    if (piece.isEmpty() || piece == QLatin1String("0")) continue;
    // The digit check rejects signs, spaces and points before toInt sees the piece, so toInt fails
    // only when the number overflows int.
    bool number = !piece.isEmpty() && std::all_of(piece.begin(), piece.end(), IsDigit);
    const int box = number ? piece.toInt(&number) : 0;
    if (!number || box < 1 || box > kMedicationBoxCount) {
      throw HistoryValueError("The medication list names \"" + piece.toStdString() +
                              "\", which is not a medication box from 1 to 19.");
    }
    // Boxes come back in text order, unsorted, with any duplicates kept.
    boxes.push_back(box);
  }
  return boxes;
}

int StoredListIndex(const FieldValue& value, const ItemList& items) {
  return StoredIndex(value, -1, items.count() - 1);
}

// Only the kind is checked; the integer is cast to 32 bits with no range check.
std::uint32_t StoredMask(const FieldValue& value) { return static_cast<std::uint32_t>(*value.integer()); }

// Unlike a list, a row has no -1. A Null means no button, and it is handled before this call.
int StoredButtonIndex(const FieldValue& value, const ItemList& buttons) {
  return StoredIndex(value, 0, buttons.count() - 1);
}

// An absent text becomes the empty string.
QString StoredText(const FieldValue& value) { return QString::fromStdString(value.text().value_or(std::string())); }

// number() also accepts an integer, so a stored 3 reads as 3.0, as the tests show.
double StoredNumber(const FieldValue& value) { return *value.number(); }
