/*
 * Implements the typed readers of FieldValue. Each reader answers no value for Null and returns a
 * stored value of the kind asked for. Where the header allows it, a reader widens a whole number
 * to a double or formats a number as text; any other kind throws DbError.
 */
#include "field_value.h"

#include <charconv>

#include "db_error.h"

namespace {

// Only reached for a non-Null value of the wrong kind, so anything that is neither a whole number
// nor a double is a text.
const char* KindName(const FieldValue& value) {
  if (value.isInteger()) return "a whole number";
  if (value.isDouble()) return "a number";
  return "a text";
}

}  // namespace

std::optional<std::int64_t> FieldValue::integer() const {
  if (isNull()) return std::nullopt;
  if (isInteger()) return std::get<std::int64_t>(storage_);
  throw DbError(std::string("Type mismatch: a whole number was expected, the field holds ") + KindName(*this) + ".");
}

std::optional<double> FieldValue::number() const {
  if (isNull()) return std::nullopt;
  if (isInteger()) return static_cast<double>(std::get<std::int64_t>(storage_));
  if (isDouble()) return std::get<double>(storage_);
  throw DbError("Type mismatch: a number was expected, the field holds a text.");
}

std::optional<std::string> FieldValue::text() const {
  if (isNull()) return std::nullopt;
  if (isText()) return std::get<std::string>(storage_);
  // 32 bytes hold any int64 and the shortest round-trip form of any double, e.g. 1.5 gives "1.5"
  // and -3 gives "-3".
  char buffer[32];
  std::to_chars_result result = isInteger()
      ? std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int64_t>(storage_))
      : std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(storage_));
  return std::string(buffer, result.ptr);
}

std::optional<bool> FieldValue::flag() const {
  // Built on number(), so a text throws while whole numbers and doubles both work; -1 reads as
  // Yes.
  std::optional<double> value = number();
  if (!value) return std::nullopt;
  return *value != 0;
}
