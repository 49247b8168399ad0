/*
 * Turns the stored date format option into its table row, and from a row derives the empty mask
 * and the order of its fields, which the date box uses to move a date text between formats.
 */
#include "common/date_format.h"

#include "date_box.h"
#include "options/option_set.h"

int DateFormatInForce() { return DateFormatOf(gOptions.dateFormat).number; }

QString EmptyDateText() { return DateMask(DateFormatInForce()); }

DateFieldOrder DateFieldOrderOf(int dateFormat) {
  // The order of the fields is where the format puts them.
  const DateFormat& format = DateFormatOf(dateFormat);
  // A format whose year starts at 0 is year-month-day; otherwise the field at 0 picks
  // month-day-year or day-month-year.
  if (format.year.start == 0) return DateFieldOrder::YearMonthDay;
  return format.month.start == 0 ? DateFieldOrder::MonthDayYear : DateFieldOrder::DayMonthYear;
}

QString ReorderDateText(const QString& text, int fromFormat, int toFormat) {
  return DateBox::reorderedText(text, DateFieldOrderOf(fromFormat), DateFieldOrderOf(toFormat));
}
