#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"

// What a field may hold, read from the type it is declared with:
// SMALLINT (16-bit), INTEGER (32-bit), DOUBLE, BOOLEAN (Yes/No), VARCHAR(n)
// (text of at most n characters), TEXT (text of any length). Columns of views
// and undeclared columns take anything.
enum class FieldKind { Integer16, Integer32, Double, YesNo, Text, Any };

struct FieldSpec {
  std::string name;
  FieldKind kind = FieldKind::Any;
  int maxLength = 0;  // VARCHAR(n): n; otherwise 0 (no limit)

  // The value as it will be stored, or a DbError naming the field when it does
  // not fit: wrong kind, out of the integer range, text too long.
  FieldValue accept(const FieldValue& value, std::string_view table) const;
};

FieldSpec ParseFieldSpec(std::string name, std::string_view declaredType);

// A named index of a table. In the file the index is called <table>_<name>
// ("tblCaseData_PrimaryKey"), because SQLite index names are global.
struct IndexSpec {
  std::string name;
  std::vector<std::string> columns;
};

struct TableSchema {
  std::string name;  // as stored in the file
  bool isView = false;
  std::vector<FieldSpec> fields;
  std::vector<IndexSpec> indexes;

  // Field and index names match without regard to letter case; -1 or nullptr when unknown.
  int fieldIndex(std::string_view field) const;
  const IndexSpec* findIndex(std::string_view index) const;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The text with its ASCII letters in upper case.
std::string UpperCaseAscii(std::string_view text);
// "name" with any double quote doubled: only ever applied to names read from the file's own schema.
std::string QuoteIdentifier(std::string_view name);
