#include "detokenize.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include "rich_text_editor.h"
#include "token_replacement.h"

namespace {

// Marks the characters of an inserted value in the document.
constexpr int kInsertedValueProperty = QTextFormat::UserProperty + 0x4e31;

QTextCharFormat FormatOfCharacter(QTextDocument& document, int position) {
  QTextCursor cursor(&document);
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

class EditorReplacementText : public ReplacementText {
 public:
  EditorReplacementText(RichTextEditor& editor, bool traceMode)
      : document_(*editor.document()), traceMode_(traceMode) {}

  QString plainText() const override { return document_.toPlainText(); }

  bool inInsertedValue(int position, int length) const override {
    for (int i = position; i < position + length; ++i) {
      if (FormatOfCharacter(document_, i).hasProperty(kInsertedValueProperty)) return true;
    }
    return false;
  }

  void replace(int position, int length, const QString& value) override {
    const QTextCharFormat token = FormatOfCharacter(document_, position);
    QTextCursor cursor(&document_);
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    // The value is written in the token's format, its font name, size and italic included.
    QTextCharFormat format = token;
    format.clearProperty(QTextFormat::ObjectType);
    if (traceMode_) format.setForeground(QColor(Qt::black));
    format.setProperty(kInsertedValueProperty, true);
    cursor.insertText(value, format);
  }

 private:
  QTextDocument& document_;
  bool traceMode_;
};

}  // namespace

int Detokenize(RichTextEditor& editor, const QString& token, const TokenValue& value, bool traceMode) {
  EditorReplacementText text(editor, traceMode);
  const int replaced = ReplaceEvery(text, token, value.text());
  editor.setSelectionStart(-1);
  return replaced;
}

bool IsInsertedValue(const RichTextEditor& editor, int position) {
  return FormatOfCharacter(*editor.document(), position).hasProperty(kInsertedValueProperty);
}
