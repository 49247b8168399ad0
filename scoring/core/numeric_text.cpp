/*
 * Reads a numeric argument text; only null or the empty text give MISSING, so a text of blanks
 * alone gives 0.
 */
#include "numeric_text.h"

#include "missing.h"

namespace {

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int32_t ParseNumericText(const char* text) {
  if (text == nullptr || *text == '\0') return MISSING;
  const char* p = text;
  while (IsCSpace(*p)) ++p;
  return ParseLeadingInteger(p).value_or(0);
}
