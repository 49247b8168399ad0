#include "editor_paragraph_sink.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include <exception>

#include "detokenize.h"
#include "document_insertion.h"
#include "paragraph_store.h"
#include "prompter.h"
#include "rich_text_editor.h"
#include "rtf_reader.h"
#include "trim_reader_line_feed.h"

namespace {

// Paragraphs whose keys begin so keep the line feed that ends them.
bool KeepsLastLineFeed(const QString& key) {
  const QString start = key.left(2).toUpper();
  return start == u"CR" || start == u"RE";
}

}  // namespace

EditorParagraphSink::EditorParagraphSink(RichTextEditor& report, ParagraphStore& store, Prompter& prompter,
                                         ReportModes modes)
    : report_(report), store_(store), prompter_(prompter), modes_(modes) {}

void EditorParagraphSink::reportError(const QString& text) {
  prompter_.tell(text, MessageIcon::Critical, QLatin1String(kReportErrorTitle));
}

void EditorParagraphSink::appendStored(const QString& key, const QByteArray& rtf, bool trimLineFeed) {
  QTextDocument reader;
  reader.setDefaultFont(report_.document()->defaultFont());
  QString error;
  if (!ReadRtf(rtf, reader, &error)) {
    throw std::runtime_error(QStringLiteral("the paragraph %1 is not rich text (%2)").arg(key, error).toStdString());
  }
  if (trimLineFeed) TrimReaderLineFeed(reader);
  QTextCursor end(report_.document());
  end.movePosition(QTextCursor::End);
  InsertDocument(end, reader);
  report_.setSelectionStart(-1);
}

void EditorParagraphSink::addParagraph(const QString& key) {
  try {
    if (modes_.trace) showTraceText(QStringLiteral(" ") + key);
    if (modes_.dump) {
      // Dump mode lists the whole current table at every request.
      for (const StoredParagraph& paragraph : store_.all(table_)) {
        showTraceText(QStringLiteral(" ") + paragraph.key);
        appendStored(paragraph.key, paragraph.rtf, false);
        addBlankLines();
      }
      return;
    }
    const std::optional<QByteArray> rtf = store_.find(table_, key);
    if (!rtf) {
      reportError(QStringLiteral("Error: No Match for %1 (adding to paragraph)").arg(key));
      return;
    }
    appendStored(key, *rtf, !KeepsLastLineFeed(key));
  } catch (const std::exception& error) {
    reportError(QStringLiteral("Error: %1 (adding to paragraph)").arg(QString::fromStdString(error.what())));
  }
}

void EditorParagraphSink::insertAfter(const QString& text) {
  try {
    report_.setSelectionStart(-1);
    report_.setSelectedText(text);
  } catch (const std::exception& error) {
    reportError(QStringLiteral("Error: %1 (InsertAfter)").arg(QString::fromStdString(error.what())));
  }
}

void EditorParagraphSink::showTraceText(const QString& text) {
  if (!modes_.trace && !modes_.dump) return;
  report_.setSelectionStart(-1);
  const int start = report_.selectionStart();
  insertAfter(text);
  report_.setSelectionStart(start);
  report_.setSelectionLength(int(text.size()));
  report_.setFontName(QStringLiteral("Arial"));
  report_.setFontSize(12);
  report_.setBold(false);
  report_.setTextColor(QColor(255, 0, 0));
  report_.setSelectionStart(-1);
  report_.setTextColor(QColor(Qt::black));
}

void EditorParagraphSink::detokenize(const QString& token, const TokenValue& value) {
  try {
    Detokenize(report_, token, value, modes_.trace);
  } catch (const std::exception& error) {
    reportError(QStringLiteral("Error: %1 (detokenizing)").arg(QString::fromStdString(error.what())));
  }
}
