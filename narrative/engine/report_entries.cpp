#include "report_entries.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

// The number of the entry a character belongs to; the property is absent
// from characters of no entry (headings inserted as text, trace labels).
constexpr int kEntryProperty = QTextFormat::UserProperty + 0x4e32;

// The entry of the character at the position; kNoEntry for none.
int EntryAt(QTextDocument& document, int position) {
  // The document's last character is its own end, never part of an entry.
  if (position < 0 || position >= document.characterCount() - 1) return kNoEntry;
  const QTextBlock block = document.findBlock(position);
  if (position == block.position() + block.length() - 1) {
    // The character that ends a block carries the format the next block
    // reports as its own.
    const QTextBlock next = block.next();
    return next.isValid() ? next.charFormat().property(kEntryProperty).toInt() : kNoEntry;
  }
  QTextCursor cursor(&document);
  cursor.setPosition(position + 1);
  return cursor.charFormat().property(kEntryProperty).toInt();
}

}  // namespace

void MarkEntry(QTextDocument& document, int start, int entry) {
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  if (cursor.position() <= start) return;
  cursor.setPosition(start, QTextCursor::KeepAnchor);
  QTextCharFormat mark;
  mark.setProperty(kEntryProperty, entry);
  cursor.mergeCharFormat(mark);
}

void RemoveEntriesAt(QTextDocument& document, const std::vector<qsizetype>& positions) {
  std::vector<std::pair<int, int>> ranges;  // [start, end)
  for (qsizetype at : positions) {
    const int entry = EntryAt(document, int(at));
    if (entry == kNoEntry) continue;
    int start = int(at);
    int end = int(at);
    while (EntryAt(document, start - 1) == entry) --start;
    while (EntryAt(document, end) == entry) ++end;
    while (start < end && document.characterAt(start) == QChar::ParagraphSeparator) ++start;
    ranges.emplace_back(start, end);
  }
  std::sort(ranges.begin(), ranges.end());
  ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  // From the last back, so the positions before it stay valid.
  for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
    cursor.setPosition(range->first);
    cursor.setPosition(range->second, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
}

void RemoveLinesAt(QTextDocument& document, const std::vector<qsizetype>& positions) {
  std::vector<int> starts;
  for (qsizetype at : positions) starts.push_back(document.findBlock(int(at)).position());
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  // From the last back, so the positions before it stay valid.
  for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
    const QTextBlock block = document.findBlock(*start);
    cursor.setPosition(block.position());
    // The line end goes with the line; the last line takes the one before it instead.
    if (block.next().isValid()) {
      cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      if (block.position() > 0) {
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      }
    }
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
}

void ClearEntryMarks(QTextDocument& document) {
  struct Run {
    int start;
    int length;
    QTextCharFormat format;
  };
  std::vector<Run> runs;
  std::vector<std::pair<QTextBlock, QTextCharFormat>> blockEnds;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextCharFormat format = fragment.charFormat();
      if (!format.hasProperty(kEntryProperty)) continue;
      format.clearProperty(kEntryProperty);
      runs.push_back({fragment.position(), fragment.length(), format});
    }
    QTextCharFormat blockFormat = block.charFormat();
    if (blockFormat.hasProperty(kEntryProperty)) {
      blockFormat.clearProperty(kEntryProperty);
      blockEnds.emplace_back(block, blockFormat);
    }
  }
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const Run& run : runs) {
    cursor.setPosition(run.start);
    cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(run.format);
  }
  for (const auto& [block, format] : blockEnds) QTextCursor(block).setBlockCharFormat(format);
  cursor.endEditBlock();
}
