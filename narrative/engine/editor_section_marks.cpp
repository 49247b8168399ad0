// The report editor's marks, with which a section that stayed empty is taken back.

#include <QTextCursor>
#include <QTextDocument>

#include "editor_paragraph_sink.h"
#include "rich_text_editor.h"

namespace {

// The report's text from the mark to its end.
QTextCursor FromMarkToEnd(QTextDocument& document, std::size_t mark) {
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  const int end = cursor.position();
  cursor.setPosition(std::min(int(mark), end));
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return cursor;
}

}  // namespace

std::size_t EditorParagraphSink::endMark() const { return std::size_t(report_.document()->characterCount() - 1); }

bool EditorParagraphSink::textSince(std::size_t mark) const {
  // Paragraph ends read as blanks here, so only line feeds and blanks do not count.
  const QString appended = FromMarkToEnd(*report_.document(), mark).selectedText();
  return std::any_of(appended.begin(), appended.end(), [](QChar c) { return !c.isSpace(); });
}

void EditorParagraphSink::cutBackTo(std::size_t mark) {
  QTextCursor cursor = FromMarkToEnd(*report_.document(), mark);
  cursor.removeSelectedText();
  report_.setSelectionStart(-1);
}
