#pragma once

// Table formats and row texts.
//
// A format is one column spec per column, joined by "|" and ended by ";", such
// as "<+3240|^+900|^+1800;". A spec is an optional alignment mark ("<" left,
// "^" centred, ">" right; none means left), an optional "+" before or after the
// mark, and the column width in twips. A "+" lets the cell's text wrap onto
// further lines within the column, so the row grows; a column without "+" holds
// one line and cuts its text at the column's edge.
//
// A row text is the cell texts joined by "|", each row ended by ";"; the ";" of
// the last row may be left out.

#include <QString>
#include <QStringList>
#include <vector>

#include "codes.h"

namespace printdoc {

struct ColumnSpec {
  HorizontalAlign align = HorizontalAlign::Left;
  bool wraps = false;  // the column was written with a "+"
  int width = 0;       // twips, above 0

  friend bool operator==(const ColumnSpec&, const ColumnSpec&) = default;
};

struct TableFormat {
  std::vector<ColumnSpec> columns;
  int totalWidth() const;
};

// Throws DocumentError naming the column when its text is empty, has an unknown
// character, two marks, two "+" or no width above 0.
TableFormat parseTableFormat(const QString& text);

// The rows of a row text, each a list of cell texts. "" has no rows.
std::vector<QStringList> splitTableRows(const QString& text);

// One-shot table text: the format up to its ";", directly followed by the rows.
struct OneShotTable {
  TableFormat format;
  std::vector<QStringList> rows;
};
OneShotTable parseOneShotTable(const QString& text);  // throws DocumentError

}  // namespace printdoc
