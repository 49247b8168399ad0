/*
 * Tidies a report document block by block, skipping blocks inside tables. CollapseEmptyLines walks
 * pairs of adjacent blocks and merges an empty one into an empty predecessor, so each run of empty
 * lines shrinks to its first line. TrimLineEnds removes trailing blanks and tabs from each line.
 * IsEmptyLine is the shared test: a line is empty when it holds only whitespace.
 */
#include "empty_lines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

bool IsEmptyBlock(const QTextBlock& block) {
  if (!IsEmptyLine(block.text())) return false;
  return QTextCursor(block).currentTable() == nullptr;
}

}  // namespace

bool IsEmptyLine(const QString& line) { return line.trimmed().isEmpty(); }

void CollapseEmptyLines(QTextDocument& document) {
  QTextBlock previous = document.begin();
  if (!previous.isValid()) return;
  // The loop advances from `previous`, not `block`, because a merge removes `block` and leaves the
  // next line after `previous`.
  for (QTextBlock block = previous.next(); block.isValid(); block = previous.next()) {
    if (!IsEmptyBlock(previous) || !IsEmptyBlock(block)) {
      previous = block;
      continue;
    }
    // The empty line merges into the one before it.
    QTextCursor cursor(&document);
    // The selection runs from the end of the earlier line to the end of the empty one. This
    // removes the separator and the empty line's text, so the earlier block's format stays. In
    // "one\n\n\n\ntwo" the empty lines after the first are merged one at a time.
    cursor.setPosition(previous.position() + previous.length() - 1);
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // `previous` is found again after the removal, so the next empty line is compared with the
    // same surviving line.
    previous = document.findBlock(cursor.position());
  }
}

void TrimLineEnds(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
    // Lines with nothing to trim, and lines inside a table, are left unchanged.
    if (end == text.size() || QTextCursor(block).currentTable() != nullptr) continue;
    QTextCursor cursor(&document);
    cursor.setPosition(block.position() + int(end));
    cursor.setPosition(block.position() + int(text.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
}
