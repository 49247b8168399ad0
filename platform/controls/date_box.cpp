/*
 * Keeps a masked date text in one of three field orders. LayoutOf gives each field's span for an
 * order. reorderedText copies every field from its old span into an empty text of the new order,
 * and setFieldOrder does this before it swaps the mask. setDateText then writes the result one
 * digit at a time with signals blocked, and raises one textChanged only if the shown text changed.
 */
#include "date_box.h"

#include <QSignalBlocker>

namespace {

struct FieldSpan {
  int start;
  int length;
};

// Where month, day and year stand in a text of the given order.
struct Layout {
  FieldSpan month, day, year;
};

Layout LayoutOf(DateFieldOrder order) {
  switch (order) {
    case DateFieldOrder::MonthDayYear: return {{0, 2}, {3, 2}, {6, 4}};
    case DateFieldOrder::DayMonthYear: return {{3, 2}, {0, 2}, {6, 4}};
    case DateFieldOrder::YearMonthDay: return {{5, 2}, {8, 2}, {0, 4}};
  }
  // Reached only for a value outside the three named orders, which is then laid out as month, day,
  // year.
  return {{0, 2}, {3, 2}, {6, 4}};
}

QString InputMask(DateFieldOrder order) {
  return order == DateFieldOrder::YearMonthDay ? QStringLiteral("9999/99/99;_") : QStringLiteral("99/99/9999;_");
}

}  // namespace

QString DateBox::emptyText(DateFieldOrder order) {
  return order == DateFieldOrder::YearMonthDay ? QStringLiteral("____/__/__") : QStringLiteral("__/__/____");
}

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) { setInputMask(InputMask(order_)); }

QString DateBox::reorderedText(const QString& text, DateFieldOrder from, DateFieldOrder to) {
  const Layout source = LayoutOf(from);
  const Layout target = LayoutOf(to);
  QString moved = emptyText(to);
  for (auto field : {&Layout::month, &Layout::day, &Layout::year}) {
    const FieldSpan span = source.*field;
    // A field the text is too short for is padded with "_": from "12/2" in MDY the day reads "2_"
    // and the year reads "____".
    const QString value = text.mid(span.start, span.length).leftJustified(span.length, QLatin1Char('_'));
    moved.replace((target.*field).start, (target.*field).length, value);
  }
  return moved;
}

void DateBox::setFieldOrder(DateFieldOrder order) {
  if (order == order_) return;
  const QString moved = reorderedText(dateText(), order_, order);
  order_ = order;
  {
    const QSignalBlocker quiet(this);  // one change signal for the whole switch
    setInputMask(InputMask(order_));
  }
  setDateText(moved);
}

void DateBox::setDateText(const QString& shown) {
  const QString before = dateText();
  {
    // The mask would shift typed digits left over untyped positions, so each
    // digit is put into its own position.
    const QSignalBlocker quiet(this);
    clear();
    const int positions = qMin<int>(shown.size(), emptyText(order_).size());
    for (int i = 0; i < positions; ++i) {
      // Only ASCII digits go in, and only at positions that are "_" in the empty text, so slashes
      // and any other characters are skipped.
      if (shown[i].isDigit() && shown[i].unicode() < 128 && emptyText(order_)[i] == QLatin1Char('_')) {
        setCursorPosition(i);
        insert(QString(shown[i]));
      }
    }
    setCursorPosition(0);
  }
  if (dateText() != before) emit textChanged(text());
}
