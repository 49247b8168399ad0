/*
 * Copies a document's paragraphs and formatted text runs in at a cursor as a single undo step.
 */
#include "document_insertion.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

void InsertDocument(QTextCursor& cursor, const QTextDocument& source) {
  cursor.beginEditBlock();
  if (cursor.hasSelection()) cursor.removeSelectedText();
  for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
    if (block != source.begin()) {
      // Each later source paragraph opens a new paragraph carrying its own formats.
      cursor.insertBlock(block.blockFormat(), block.charFormat());
    } else if (cursor.block().length() == 1) {
      // A length of one is only the paragraph separator, so the paragraph is empty and takes the
      // source's formats.
      cursor.setBlockFormat(block.blockFormat());
      cursor.setBlockCharFormat(block.charFormat());
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      cursor.insertText(fragment.text(), fragment.charFormat());
    }
  }
  cursor.endEditBlock();
}
