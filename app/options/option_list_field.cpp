/*
 * Converts list options between their stored comma-joined text and a span of 16-bit values.
 * Parsing zeroes the whole list first, so every entry is defined whether or not the text is a
 * list.
 */
#include "option_list_field.h"

#include <QStringList>

#include <algorithm>

#include "option_number.h"

bool ParseOptionList(const QString& text, std::span<std::int16_t> list) {
  // Zeroing first leaves missing pieces at 0: "1,0" into three entries gives 1,0,0.
  std::fill(list.begin(), list.end(), std::int16_t{0});
  // A text like "1" is not a list and leaves all entries at 0.
  if (!text.contains(u',')) return false;
  const QStringList pieces = text.split(u',');
  // Extra pieces are dropped: "0,1,1,1,1" into three entries uses only the first three pieces.
  const std::size_t filled = std::min(list.size(), static_cast<std::size_t>(pieces.size()));
  for (std::size_t i = 0; i < filled; ++i) list[i] = OptionNumber(pieces[static_cast<qsizetype>(i)]);
  return true;
}

QString JoinOptionList(std::span<const std::int16_t> list) {
  QStringList pieces;
  for (std::int16_t value : list) pieces << QString::number(value);
  return pieces.join(u',');
}
