#pragma once

#include <QLineEdit>

// The order of the fields of a date box (the numbers are the box's format setting).
enum class DateFieldOrder { MonthDayYear = 1, DayMonthYear = 2, YearMonthDay = 3 };

// A masked date box: the text always has the form of its field order, with "/"
// between the fields and "_" in every position not typed, such as "12/2_/____"
// or "____/__/__" when empty. Typing fills the digit positions and skips the
// slashes.
class DateBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit DateBox(QWidget* parent = nullptr);

  DateFieldOrder fieldOrder() const { return order_; }
  // Changes the field order and shows the date typed so far in the new order,
  // field by field, so that day and month never swap.
  void setFieldOrder(DateFieldOrder order);

  // The text as shown, "_" included.
  QString dateText() const { return displayText(); }
  // Shows a text of the current order; each position that does not hold a
  // digit shows "_". Anything beyond the box's ten positions is ignored.
  void setDateText(const QString& text);

  // The text of an empty box: "__/__/____" or "____/__/__".
  static QString emptyText(DateFieldOrder order);
  // A text of order `from` with each field moved to its place in order `to`,
  // as it stands ("_" included); a field the text is too short for is untyped.
  static QString reorderedText(const QString& text, DateFieldOrder from, DateFieldOrder to);

 private:
  DateFieldOrder order_ = DateFieldOrder::MonthDayYear;
};
