#include "common/date_format.h"

#include "date_box.h"
#include "options/option_set.h"
#include "program/globals.h"

int DateFormatInForce() {
  const int format = gOptions.dateFormat;
  return format >= 0 && format <= 2 ? format : 0;
}

QString EmptyDateText() { return gDateMask[DateFormatInForce()]; }

DateFieldOrder DateFieldOrderOf(int dateFormat) {
  switch (dateFormat) {
    case 1: return DateFieldOrder::YearMonthDay;
    case 2: return DateFieldOrder::DayMonthYear;
    default: return DateFieldOrder::MonthDayYear;
  }
}

QString ReorderDateText(const QString& text, int fromFormat, int toFormat) {
  return DateBox::reorderedText(text, DateFieldOrderOf(fromFormat), DateFieldOrderOf(toFormat));
}
