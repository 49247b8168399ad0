/*
 * Turns declared column types into FieldSpecs and checks each value against its spec before it is
 * stored, with case-insensitive name look-ups and identifier quoting beside. ParseFieldSpec maps a
 * declared type name to a FieldKind, and a length for VARCHAR. FieldSpec::accept then lets nulls
 * through and refuses a value of the wrong kind, out of range or too long with a DbError naming
 * field and table; otherwise it returns the value to store. TableSchema finds fields and indexes
 * by name through EqualsIgnoreCase.
 */
#include "table_schema.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "db_error.h"

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is 0xC3 0xA9 and counts
// once, so VARCHAR limits are in characters, not bytes.
size_t CountCharacters(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Every refusal reads "The value for field <name> of <table> <why>"; it never returns, so callers
// need no return after it.
[[noreturn]] void Refuse(const FieldSpec& field, std::string_view table, const std::string& why) {
  throw DbError("The value for field " + field.name + " of " + std::string(table) + " " + why);
}

// Checks a whole number against an inclusive range: for SMALLINT, 40000 is refused with "is out of
// range (-32768 to 32767).", while 32767 passes unchanged.
FieldValue AcceptInteger(const FieldSpec& field, const FieldValue& value, std::string_view table,
                         std::int64_t low, std::int64_t high) {
  if (!value.isInteger()) Refuse(field, table, "must be a whole number.");
  std::int64_t number = *value.integer();
  if (number < low || number > high) {
    Refuse(field, table, "is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ").");
  }
  return value;
}

}  // namespace

// Compares byte by byte after std::tolower; strings of different lengths never match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Wraps the name in double quotes and doubles each quote inside, so a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// Matches the declared type after upper-casing, so "varchar(20)" and "VARCHAR(20)" are alike; an
// unknown type leaves the kind Any with no limit.
FieldSpec ParseFieldSpec(std::string name, std::string_view declaredType) {
  FieldSpec spec{std::move(name), FieldKind::Any, 0};
  std::string type = UpperCaseAscii(declaredType);
  if (type == "SMALLINT") {
    spec.kind = FieldKind::Integer16;
  } else if (type == "INTEGER") {
    spec.kind = FieldKind::Integer32;
  } else if (type == "DOUBLE") {
    spec.kind = FieldKind::Double;
  } else if (type == "BOOLEAN") {
    spec.kind = FieldKind::YesNo;
  } else if (type == "TEXT") {
    spec.kind = FieldKind::Text;
  } else if (type.starts_with("VARCHAR(") && type.ends_with(")")) {
    // The bytes between "VARCHAR(" (8 bytes) and the closing parenthesis: for "VARCHAR(40)", 11
    // bytes, they are the 2 bytes "40".
    std::string_view digits(type.data() + 8, type.size() - 9);
    int length = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    // The whole span must parse as a positive number: "VARCHAR(4x)", "VARCHAR(0)" and "VARCHAR()"
    // all stay Any.
    if (ec == std::errc() && end == digits.data() + digits.size() && length > 0) {
      spec.kind = FieldKind::Text;
      spec.maxLength = length;
    }
  }
  return spec;
}

FieldValue FieldSpec::accept(const FieldValue& value, std::string_view table) const {
  // Nulls pass for every kind.
  if (value.isNull()) return value;
  switch (kind) {
    case FieldKind::Integer16:
      return AcceptInteger(*this, value, table, std::numeric_limits<std::int16_t>::min(),
                           std::numeric_limits<std::int16_t>::max());
    case FieldKind::Integer32:
      return AcceptInteger(*this, value, table, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    case FieldKind::Double:
      // Text is refused; other values are stored as the double number() gives, and NaN or infinity
      // is refused.
      if (value.isText()) Refuse(*this, table, "must be a number.");
      if (!std::isfinite(*value.number())) Refuse(*this, table, "must be a finite number.");
      return FieldValue(*value.number());
    case FieldKind::YesNo:
      if (!value.isInteger()) Refuse(*this, table, "must be Yes or No.");
      // Any non-zero whole number becomes Yes: 2 and -1 are both stored as true.
      return FieldValue(*value.integer() != 0);
    case FieldKind::Text:
      if (!value.isText()) Refuse(*this, table, "must be a text.");
      // maxLength 0 means no limit, as for TEXT.
      if (maxLength > 0 && CountCharacters(*value.text()) > static_cast<size_t>(maxLength)) {
        Refuse(*this, table, "is longer than " + std::to_string(maxLength) + " characters.");
      }
      return value;
    case FieldKind::Any:
      return value;
  }
  // Reached only when kind holds none of the listed enumerators.
  return value;
}

int TableSchema::fieldIndex(std::string_view field) const {
  for (size_t i = 0; i < fields.size(); ++i) {
    // The first match wins, so of two names differing only in case the earlier one is found.
    if (EqualsIgnoreCase(fields[i].name, field)) return static_cast<int>(i);
  }
  return -1;
}

const IndexSpec* TableSchema::findIndex(std::string_view index) const {
  for (const IndexSpec& spec : indexes) {
    if (EqualsIgnoreCase(spec.name, index)) return &spec;
  }
  return nullptr;
}
