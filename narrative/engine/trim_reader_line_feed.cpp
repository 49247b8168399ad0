/*
 * Finds the first line feed among the document's last two characters (index 3 of "abc\n\n") and
 * deletes it through a one-character cursor selection.
 */
#include "trim_reader_line_feed.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

bool TrimReaderLineFeed(QTextDocument& reader) {
  const QString text = reader.toPlainText();
  const qsizetype at = text.indexOf(u'\n', std::max<qsizetype>(0, text.size() - 2));
  if (at < 0) return false;
  QTextCursor cursor(&reader);
  cursor.setPosition(int(at));
  cursor.setPosition(int(at) + 1, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  return true;
}
