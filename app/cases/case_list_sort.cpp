#include "cases/case_list_sort.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>

#include "database.h"

namespace {

// A field as the text it shows: a case id (a whole number) is written out in
// `buffer`, so that it compares as text without a string being made.
std::string_view AsText(const FieldValue& field, char (&buffer)[24]) {
  const FieldValue::Storage& value = field.storage();
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), *number);
    return {buffer, static_cast<size_t>(written.ptr - buffer)};
  }
  return {};
}

}  // namespace

Recordset ReadCaseList(const Database& db) {
  return db.query("SELECT ClientName, ZantDate, MoxDate, Examiner, CaseID FROM qryselAll");
}

std::vector<int> SortedCaseRows(const Recordset& rows, int column, Qt::SortOrder order) {
  const size_t first = static_cast<size_t>(std::clamp(column, 0, kCaseListColumns - 2));
  // Byte order of UTF-8 text: case-sensitive, as SQLite compares text.
  const auto compare = [&rows, first](int a, int b) {
    char left[24];
    char right[24];
    for (size_t key = first; key < kCaseListColumns; ++key) {
      const int result = AsText(rows.at(a, key), left).compare(AsText(rows.at(b, key), right));
      if (result != 0) return result;
    }
    return 0;
  };
  std::vector<int> sorted(static_cast<size_t>(rows.recordCount()));
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
    const int result = compare(a, b);
    return order == Qt::AscendingOrder ? result < 0 : result > 0;
  });
  return sorted;
}
