/*
 * Parses the table syntax described in table_format.h. parseTableFormat trims the text, allows one
 * trailing ";", splits the rest on "|" and hands each piece to parseColumnSpec. Any malformed
 * piece throws a DocumentError whose message quotes that spec. splitTableRows only splits row text
 * into cells and checks nothing. parseOneShotTable cuts a combined text at its first ";" and sends
 * each part to one of these two functions.
 */
#include "table_format.h"

#include "document_error.h"

namespace printdoc {
namespace {

bool alignmentMark(QChar c, HorizontalAlign* align) {
  switch (c.unicode()) {
    case '<': *align = HorizontalAlign::Left; return true;
    case '^': *align = HorizontalAlign::Centre; return true;
    case '>': *align = HorizontalAlign::Right; return true;
    default: return false;
  }
}

DocumentError badSpec(const QString& spec, const QString& why) {
  return DocumentError(QStringLiteral("Table column spec \"%1\" %2.").arg(spec, why));
}

// Every leading non-digit must be a mark or "+", in either order, so "+<5040" and "<+5040" parse
// alike. Everything after must convert whole through toInt. For "<+10x0" the loop stops at "1",
// toInt rejects "10x0", and the error is "has no width". A piece that is empty, as between the
// "||" of "<+100||>200", ends the same way. The spec is trimmed first, so blanks around it are
// allowed.
ColumnSpec parseColumnSpec(const QString& rawSpec) {
  const QString spec = rawSpec.trimmed();
  ColumnSpec column;
  bool haveMark = false;
  qsizetype i = 0;
  for (; i < spec.size() && !spec[i].isDigit(); ++i) {
    HorizontalAlign align;
    if (spec[i] == u'+') {
      if (column.wraps) throw badSpec(spec, QStringLiteral("has two \"+\""));
      column.wraps = true;
    } else if (alignmentMark(spec[i], &align)) {
      if (haveMark) throw badSpec(spec, QStringLiteral("has two alignment marks"));
      haveMark = true;
      column.align = align;
    } else {
      throw badSpec(spec, QStringLiteral("has the unknown character \"%1\"").arg(spec[i]));
    }
  }
  const QString digits = spec.mid(i);
  bool ok = false;
  const int width = digits.toInt(&ok);
  if (digits.isEmpty() || !ok) throw badSpec(spec, QStringLiteral("has no width in twips"));
  // A minus sign is rejected earlier as an unknown character, so only zero widths such as "0" or
  // "000" reach this check.
  if (width <= 0) throw badSpec(spec, QStringLiteral("has a width of 0"));
  column.width = width;
  return column;
}

}  // namespace

int TableFormat::totalWidth() const {
  int total = 0;
  for (const ColumnSpec& column : columns) total += column.width;
  return total;
}

TableFormat parseTableFormat(const QString& text) {
  QString body = text.trimmed();
  // Only the final ";" is removed. Any other ";" means a second row of specs, which a format may
  // not have.
  if (body.endsWith(u';')) body.chop(1);
  if (body.contains(u';')) {
    throw DocumentError(QStringLiteral("Table format \"%1\" has text after its \";\".").arg(text));
  }
  // This catches both "" and ";", which would otherwise split into one empty spec.
  if (body.trimmed().isEmpty()) throw DocumentError(QStringLiteral("Table format is empty."));
  TableFormat format;
  for (const QString& spec : body.split(u'|')) format.columns.push_back(parseColumnSpec(spec));
  return format;
}

std::vector<QStringList> splitTableRows(const QString& text) {
  std::vector<QStringList> rows;
  if (text.isEmpty()) return rows;
  // A closing ";" leaves an empty last piece, which is dropped. A last row without ";" is kept as
  // is. Cell texts are not trimmed, and empty cells inside a row survive, so "a| |;" gives three
  // cells, the last one "".
  QStringList rowTexts = text.split(u';');
  if (rowTexts.last().isEmpty()) rowTexts.removeLast();
  for (const QString& row : rowTexts) rows.push_back(row.split(u'|'));
  return rows;
}

OneShotTable parseOneShotTable(const QString& text) {
  // The format runs up to and including the first ";". With no ";", the whole text is the format
  // and there are no rows.
  const qsizetype end = text.indexOf(u';');
  OneShotTable table;
  table.format = parseTableFormat(end < 0 ? text : text.left(end + 1));
  if (end >= 0) table.rows = splitTableRows(text.mid(end + 1));
  return table;
}

}  // namespace printdoc
