#include "common/date_part.h"

#include <array>

#include "common/date_format.h"

namespace {

struct Span {
  int start;  // 0-based
  int length;
};

// Year, month and day of each date format.
constexpr std::array<std::array<Span, 3>, 3> kPositions = {{
    {{{6, 4}, {0, 2}, {3, 2}}},  // mm/dd/yyyy
    {{{0, 4}, {5, 2}, {8, 2}}},  // yyyy/mm/dd
    {{{6, 4}, {3, 2}, {0, 2}}},  // dd/mm/yyyy
}};

}  // namespace

QString GetDatePart(const QString& text, int part, int dateFormat) {
  if (part < 0 || part > 2) return {};
  const int format = dateFormat >= 0 && dateFormat <= 2 ? dateFormat : 0;
  const Span span = kPositions[format][part];
  const QString field = text.mid(span.start, span.length);
  return part == kDateYear ? field.trimmed() : field;
}

QString GetDatePart(const QString& text, int part) { return GetDatePart(text, part, DateFormatInForce()); }
