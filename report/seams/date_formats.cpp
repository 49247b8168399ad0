/*
 * Looks up a format by its number, falling back to the first entry.
 */
#include "date_formats.h"

const DateFormat& DateFormatOf(int number) {
  for (const DateFormat& format : kDateFormats) {
    if (format.number == number) return format;
  }
  return kDateFormats[0];
}
