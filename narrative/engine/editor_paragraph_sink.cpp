#include "editor_paragraph_sink.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <exception>

#include "chart_row.h"
#include "detokenize.h"
#include "document_insertion.h"
#include "missing_paragraphs.h"
#include "paragraph_store.h"
#include "prompter.h"
#include "rich_text_editor.h"
#include "report_entries.h"
#include "rtf_reader.h"
#include "trim_reader_line_feed.h"

namespace {

// The line feeds the report ends with: 1 after a paragraph that ended its
// line, 2 after a blank line.
int TrailingLineFeeds(const QTextDocument& document) {
  int count = 0;
  for (int at = document.characterCount() - 2; at >= 0 && document.characterAt(at) == QChar::ParagraphSeparator; --at) {
    ++count;
  }
  return count;
}

// The empty lines an entry begins with.
int LeadingLineFeeds(const QTextDocument& reader) {
  int leading = 0;
  for (QTextBlock block = reader.begin(); block.isValid() && block.length() == 1 && block.next().isValid();
       block = block.next()) {
    ++leading;
  }
  return leading;
}

void DropLeadingLineFeeds(QTextDocument& reader, int count) {
  if (count <= 0) return;
  QTextCursor cursor(&reader);
  cursor.setPosition(count, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

// An entry that begins with two or more line feeds asks for a blank line
// before it. The line feeds the report already ends with count towards them,
// so such an entry stands after exactly the space it asks for, whether what
// comes before it is a paragraph in progress, an ended line or a blank line.
void DropLineFeedsAlreadyThere(QTextDocument& reader, int endingLineFeeds) {
  const int leading = LeadingLineFeeds(reader);
  if (leading < 2) return;
  DropLeadingLineFeeds(reader, std::min(leading, endingLineFeeds));
}

// Paragraphs whose keys begin so keep the line feed that ends them.
bool KeepsLastLineFeed(const QString& key) {
  const QString start = key.left(2).toUpper();
  return start == u"CR" || start == u"RE";
}

// The lines from `from` on that are set out in tab columns are rows of a chart.
void MarkChartRows(QTextDocument& report, int from) {
  QTextCursor cursor(&report);
  for (QTextBlock block = report.findBlock(from); block.isValid(); block = block.next()) {
    if (!block.text().contains(u'\t')) continue;
    QTextBlockFormat format = block.blockFormat();
    MarkChartRow(format);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
}

}  // namespace

EditorParagraphSink::EditorParagraphSink(RichTextEditor& report, ParagraphStore& store, Prompter& prompter,
                                         ReportModes modes, MissingParagraphs& missing)
    : report_(report), store_(store), prompter_(prompter), modes_(modes), missing_(missing) {}

void EditorParagraphSink::reportError(const QString& text) {
  prompter_.tell(text, MessageIcon::Critical, QLatin1String(kReportErrorTitle));
}

void EditorParagraphSink::appendStored(const QString& key, const QByteArray& rtf, bool trimLineFeed,
                                       int endingLineFeeds, const QString& traceLabel) {
  QTextDocument reader;
  reader.setDefaultFont(report_.document()->defaultFont());
  QString error;
  if (!ReadRtf(rtf, reader, &error)) {
    throw std::runtime_error(QStringLiteral("the paragraph %1 is not rich text (%2)").arg(key, error).toStdString());
  }
  if (trimLineFeed) TrimReaderLineFeed(reader);
  DropLineFeedsAlreadyThere(reader, endingLineFeeds);
  if (!traceLabel.isEmpty()) {
    // The label stands where the entry's text begins, after the lines it opens with.
    const int leading = LeadingLineFeeds(reader);
    DropLeadingLineFeeds(reader, leading);
    if (leading > 0) insertAfter(QString(leading, u'\n'));
    showTraceText(traceLabel);
  }
  QTextCursor end(report_.document());
  end.movePosition(QTextCursor::End);
  const int start = end.position();
  InsertDocument(end, reader);
  MarkEntry(*report_.document(), start, ++entries_);
  report_.setSelectionStart(-1);
}

void EditorParagraphSink::addParagraph(const QString& key) {
  try {
    const int endingLineFeeds = TrailingLineFeeds(*report_.document());
    const QString label = modes_.trace ? QStringLiteral(" ") + key : QString();
    if (modes_.dump) {
      showTraceText(label);
      // Dump mode lists the whole current table at every request.
      for (const StoredParagraph& paragraph : store_.all(table_)) {
        showTraceText(QStringLiteral(" ") + paragraph.key);
        appendStored(paragraph.key, paragraph.rtf, false, 0, {});
        addBlankLines();
      }
      return;
    }
    const std::optional<QByteArray> rtf = store_.find(table_, key);
    if (!rtf) {
      showTraceText(label);
      missing_.add(table_, key);
      return;
    }
    appendStored(key, *rtf, !KeepsLastLineFeed(key), endingLineFeeds, label);
  } catch (const std::exception& error) {
    reportError(QStringLiteral("Error: %1 (adding to paragraph)").arg(QString::fromStdString(error.what())));
  }
}

void EditorParagraphSink::addChart(const QString& key) {
  const int start = report_.document()->characterCount() - 1;
  addParagraph(key);
  MarkChartRows(*report_.document(), start);
}

void EditorParagraphSink::insertAfter(const QString& text) {
  try {
    report_.setSelectionStart(-1);
    const int start = report_.selectionStart();
    report_.setSelectedText(text);
    // Text of no entry, though it takes the format of what stands before it.
    MarkEntry(*report_.document(), start, kNoEntry);
  } catch (const std::exception& error) {
    reportError(QStringLiteral("Error: %1 (InsertAfter)").arg(QString::fromStdString(error.what())));
  }
}

void EditorParagraphSink::showTraceText(const QString& text) {
  if ((!modes_.trace && !modes_.dump) || text.isEmpty()) return;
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

void EditorParagraphSink::detokenizeInTextOrder(const QStringList& tokens, const OrderedValue& value) {
  try {
    DetokenizeInTextOrder(report_, tokens, value, modes_.trace);
  } catch (const std::exception& error) {
    reportError(QStringLiteral("Error: %1 (detokenizing)").arg(QString::fromStdString(error.what())));
  }
}

bool EditorParagraphSink::holds(const QString& token) const { return !TokenOccurrences(report_, token).empty(); }

void EditorParagraphSink::leaveOut(const QString& token) {
  RemoveEntriesAt(*report_.document(), TokenOccurrences(report_, token));
  report_.setSelectionStart(-1);
}

void EditorParagraphSink::leaveOutLines(const QString& token) {
  RemoveLinesAt(*report_.document(), TokenOccurrences(report_, token));
  report_.setSelectionStart(-1);
}
