#include "detokenize.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "rich_text_editor.h"
#include "token_replacement.h"

namespace {

// Marks the characters of an inserted value in the document.
constexpr int kInsertedValueProperty = QTextFormat::UserProperty + 0x4e31;

bool IsInserted(const QTextFormat& format) { return format.hasProperty(kInsertedValueProperty); }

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

  std::vector<TextRange> insertedValues() const override {
    // Read by format number: the document holds few formats and many fragments.
    std::vector<bool> insertedFormat;
    for (const QTextFormat& format : document_.allFormats()) insertedFormat.push_back(IsInserted(format));
    const auto inserted = [&](int format) { return format >= 0 && insertedFormat[std::size_t(format)]; };
    std::vector<TextRange> ranges;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
      // Counted along the block: asking each fragment for its position would
      // search the document for it.
      qsizetype position = block.position();
      for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (inserted(fragment.charFormatIndex())) AppendRange(ranges, {position, fragment.length()});
        position += fragment.length();
      }
      // The character that ends the block reads, as a cursor after it reads
      // it, with the format of the next block's first character.
      const QTextBlock next = block.next();
      if (!next.isValid()) break;
      const int end = next.length() > 1 ? next.begin().fragment().charFormatIndex() : next.charFormatIndex();
      if (inserted(end)) AppendRange(ranges, {position, 1});
    }
    return ranges;
  }

  void replaceAt(const std::vector<qsizetype>& positions, qsizetype length, const QString& value) override {
    // One edit block: the document is laid out once, not after every value.
    // From the last occurrence back, so the positions before it stay valid.
    QTextCursor batch(&document_);
    batch.beginEditBlock();
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) replace(int(*at), int(length), value);
    batch.endEditBlock();
  }

 private:
  void replace(int position, int length, const QString& value) {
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

int DetokenizeInTextOrder(RichTextEditor& editor, const QStringList& tokens,
                          const std::function<TokenValue(qsizetype token, qsizetype line)>& value, bool traceMode) {
  EditorReplacementText text(editor, traceMode);
  const int replaced =
      ReplaceInTextOrder(text, tokens, [&](qsizetype token, qsizetype line) { return value(token, line).text(); });
  editor.setSelectionStart(-1);
  return replaced;
}

std::vector<qsizetype> TokenOccurrences(RichTextEditor& editor, const QString& token) {
  return TokenPositions(EditorReplacementText(editor, false), token);
}

bool IsInsertedValue(const RichTextEditor& editor, int position) {
  return IsInserted(FormatOfCharacter(*editor.document(), position));
}
