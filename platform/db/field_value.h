#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// One field value as stored: Null, a whole number, a double or a text (UTF-8).
// The readers answer std::nullopt for Null ("no value"); a value of another kind
// than asked for is a DbError, except that whole numbers read as doubles and
// numbers read as their decimal text.
class FieldValue {
 public:
  using Storage = std::variant<std::monostate, std::int64_t, double, std::string>;

  FieldValue() = default;  // Null
  FieldValue(std::nullptr_t) {}
  FieldValue(int value) : storage_(std::int64_t{value}) {}
  FieldValue(std::int64_t value) : storage_(value) {}
  FieldValue(double value) : storage_(value) {}
  FieldValue(bool value) : storage_(std::int64_t{value ? 1 : 0}) {}
  FieldValue(std::string value) : storage_(std::move(value)) {}
  FieldValue(const char* value) : storage_(std::string(value)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(storage_); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(storage_); }
  bool isDouble() const { return std::holds_alternative<double>(storage_); }
  bool isText() const { return std::holds_alternative<std::string>(storage_); }

  std::optional<std::int64_t> integer() const;
  std::optional<double> number() const;
  std::optional<std::string> text() const;
  // Yes/No fields: any nonzero number is Yes.
  std::optional<bool> flag() const;

  const Storage& storage() const { return storage_; }
  bool operator==(const FieldValue&) const = default;

 private:
  Storage storage_;
};
