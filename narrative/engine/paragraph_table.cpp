/*
 * Maps each ParagraphTable to its database name and back through one shared list of rows, so the
 * two lookups always agree. Both search the seven rows linearly.
 */
#include "paragraph_table.h"

namespace {

struct TableNameRow {
  ParagraphTable table;
  const char* name;
};

constexpr TableNameRow kTableNames[] = {
    {ParagraphTable::Zant, "tblZANT"},
    {ParagraphTable::Mox, "tblMOX"},
    {ParagraphTable::Summary, "tblSummary"},
    {ParagraphTable::Introduction, "tblIntroduction"},
    {ParagraphTable::Recommend, "tblRecommend"},
    {ParagraphTable::ClinicalReview, "tblClinicalReview"},
    {ParagraphTable::Client, "tblClient"},
};

}  // namespace

QString TableName(ParagraphTable table) {
  for (const TableNameRow& row : kTableNames) {
    if (row.table == table) return QLatin1String(row.name);
  }
  // A value not among the rows, such as one cast from an out-of-range int, yields an empty name.
  return {};
}

std::optional<ParagraphTable> TableNamed(const QString& name) {
  for (const TableNameRow& row : kTableNames) {
    // The match is exact and case-sensitive, so "tblzant" finds no table.
    if (name == QLatin1String(row.name)) return row.table;
  }
  return std::nullopt;
}
