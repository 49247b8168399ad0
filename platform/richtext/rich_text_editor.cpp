/*
 * Implements RichTextEditor as a QWidget holding a QTextEdit, with every edit made through a
 * QTextCursor on the view's document. Positions are plain-text offsets clamped to the document's
 * end, and the character format of a place is read from the character before a cursor position.
 * RTF goes in and out through ReadRtf, WriteRtf and InsertDocument. Page counting and printing
 * share one PrintLayout built on first use and cached in printLayout_. The cache is dropped on
 * every contentsChanged signal of the document and on every change of page layout, so page counts
 * always follow the current text.
 */
#include "rich_text_editor.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "document_insertion.h"
#include "document_units.h"
#include "print_layout.h"
#include "replacement_file.h"
#include "rtf_reader.h"
#include "rtf_writer.h"

namespace {

// The highest tab stop number setTabStop accepts.
constexpr int kMaxTabStops = 14;

// Decimal becomes a delimiter tab; setTabStop gives it '.' as its delimiter. Any other kind, Left
// included, gives a left tab.
QTextOption::TabType TabType(TabKind kind) {
  switch (kind) {
    case TabKind::Right: return QTextOption::RightTab;
    case TabKind::Center: return QTextOption::CenterTab;
    case TabKind::Decimal: return QTextOption::DelimiterTab;
    default: return QTextOption::LeftTab;
  }
}

}  // namespace

RichTextEditor::RichTextEditor(QWidget* parent) : QWidget(parent), view_(new QTextEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  // Focus given to the editor goes on to the view, where typing and key shortcuts are handled.
  setFocusProxy(view_);

  QTextDocument* doc = view_->document();
  // The format probes in the tests expect unformatted text to read back as Times New Roman 12.
  doc->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
  QTextOption option = doc->defaultTextOption();
  option.setTabStopDistance(TwipsToDocumentUnits(kDefaultTabTwips));
  doc->setDefaultTextOption(option);
  // Any change to the text discards the cached page layout; without this the page count and
  // printed pages would show stale text.
  connect(doc, &QTextDocument::contentsChanged, this, &RichTextEditor::dropPrintLayout);
}

RichTextEditor::~RichTextEditor() = default;

QTextDocument* RichTextEditor::document() const { return view_->document(); }

std::unique_ptr<RichTextEditor> RichTextEditor::copy() const {
  auto copy = std::make_unique<RichTextEditor>();
  // The clone is parented to the copy's view, so it is deleted with that view.
  QTextDocument* doc = document()->clone(copy->view_);
  copy->view_->setDocument(doc);
  // The copy's constructor connected only its initial document, so the cloned one needs its own
  // connection. Its cache starts empty.
  connect(doc, &QTextDocument::contentsChanged, copy.get(), &RichTextEditor::dropPrintLayout);
  copy->page_ = page_;
  return copy;
}

QTextCursor RichTextEditor::textCursor() const { return view_->textCursor(); }

void RichTextEditor::setTextCursor(const QTextCursor& cursor) { view_->setTextCursor(cursor); }

QString RichTextEditor::plainText() const { return document()->toPlainText(); }

void RichTextEditor::setPlainText(const QString& text) {
  QTextCursor cursor(document());
  // One edit block makes the whole replacement a single undo step.
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  // Both formats are read before the text is removed; with the whole document selected,
  // selectionFormat gives the first character's format.
  const QTextBlockFormat firstParagraph = document()->begin().blockFormat();
  const QTextCharFormat firstCharacter = selectionFormat(cursor);
  cursor.removeSelectedText();
  if (text.isEmpty()) {
    // An emptied document starts again from the default formats.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
  } else {
    // Removing several paragraphs leaves the last one's format; the first's is wanted.
    cursor.setBlockFormat(firstParagraph);
    // insertText starts a new paragraph at each "\n", and each new paragraph takes the block
    // format set just above, so every paragraph gets the first one's format.
    cursor.insertText(text, firstCharacter);
  }
  cursor.endEditBlock();
  // Leaves the insertion point at the start with nothing selected.
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
}

QByteArray RichTextEditor::rtf() const { return WriteRtf(*document()); }

bool RichTextEditor::setRtf(const QByteArray& rtf, QString* error) {
  if (!ReadRtf(rtf, *document(), error)) return false;
  // A new cursor sits at position 0, so after loading the insertion point is at the document's
  // start.
  QTextCursor cursor(document());
  setTextCursor(cursor);
  return true;
}

int RichTextEditor::selectionStart() const { return textCursor().selectionStart(); }

int RichTextEditor::selectionLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

// characterCount includes the paragraph separator that ends the last paragraph, so this is
// plainText's length: "abc\ndef" has 8 characters and ends at 7.
int RichTextEditor::endPosition() const { return document()->characterCount() - 1; }

void RichTextEditor::setSelectionStart(int position) {
  const int end = endPosition();
  // Out-of-range values become the end, except values below -1, which become 0: with an end of 7,
  // -1 and 99 give 7, and -5 gives 0.
  if (position < 0 || position > end) position = position < -1 ? 0 : end;
  QTextCursor cursor = textCursor();
  // Staying where it is keeps the format set for the next inserted text.
  if (!cursor.hasSelection() && cursor.position() == position) return;
  cursor.setPosition(position);
  setTextCursor(cursor);
}

void RichTextEditor::setSelectionLength(int length) {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  // The length is clamped into 0 to the characters left: from 5 in a text ending at 7, 99 becomes
  // 2 and -3 becomes 0.
  const int end = start + std::clamp(length, 0, endPosition() - start);
  // The anchor check keeps a selection made backwards from being treated as already set.
  if (end == cursor.selectionEnd() && cursor.anchor() == start) return;
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QTextCharFormat RichTextEditor::selectionFormat(const QTextCursor& cursor) const {
  // A cursor's charFormat is that of the character before it, or whatever was merged into the
  // cursor while nothing was selected.
  if (!cursor.hasSelection()) return cursor.charFormat();
  QTextCursor first(document());
  // One past the start, so the character before that position is the first selected one.
  first.setPosition(cursor.selectionStart() + 1);
  return first.charFormat();
}

void RichTextEditor::setSelectedText(const QString& text) {
  QTextCursor cursor = textCursor();
  QTextCharFormat format = selectionFormat(cursor);
  // An object character's format marks it as an object; dropping that mark keeps the inserted text
  // ordinary characters.
  format.clearProperty(QTextFormat::ObjectType);
  cursor.insertText(text, format);
  setTextCursor(cursor);
}

QByteArray RichTextEditor::selectedRtf() const {
  const QTextCursor cursor = textCursor();
  return WriteRtf(*document(), cursor.selectionStart(), cursor.selectionEnd());
}

bool RichTextEditor::setSelectedRtf(const QByteArray& rtf, QString* error) {
  QTextDocument source;
  // Text in the RTF that sets no font then matches this document's default.
  source.setDefaultFont(document()->defaultFont());
  if (!ReadRtf(rtf, source, error)) return false;
  QTextCursor cursor = textCursor();
  InsertDocument(cursor, source);
  setTextCursor(cursor);
  return true;
}

QString RichTextEditor::fontName() const {
  const QTextCharFormat format = selectionFormat(textCursor());
  // Resolving against the default font fills in what the format leaves unset, so unformatted text
  // reports Times New Roman and 12 points.
  return format.font().resolve(document()->defaultFont()).family();
}

double RichTextEditor::fontSize() const {
  const QTextCharFormat format = selectionFormat(textCursor());
  return format.font().resolve(document()->defaultFont()).pointSizeF();
}

bool RichTextEditor::bold() const {
  const QTextCharFormat format = selectionFormat(textCursor());
  // Any weight from DemiBold up counts as bold.
  return format.font().resolve(document()->defaultFont()).weight() >= QFont::DemiBold;
}

bool RichTextEditor::italic() const {
  const QTextCharFormat format = selectionFormat(textCursor());
  return format.font().resolve(document()->defaultFont()).italic();
}

void RichTextEditor::mergeFormat(const QTextCharFormat& format) {
  QTextCursor cursor = textCursor();
  cursor.mergeCharFormat(format);
  // Writing the cursor back keeps, with nothing selected, the merged format for the next inserted
  // text.
  setTextCursor(cursor);
}

void RichTextEditor::setFontName(const QString& family) {
  QTextCharFormat format;
  format.setFontFamilies({family});
  mergeFormat(format);
}

void RichTextEditor::setFontSize(double points) {
  // A size of zero or less is ignored.
  if (points <= 0) return;
  QTextCharFormat format;
  format.setFontPointSize(points);
  mergeFormat(format);
}

void RichTextEditor::setBold(bool on) {
  QTextCharFormat format;
  format.setFontWeight(on ? QFont::Bold : QFont::Normal);
  mergeFormat(format);
}

void RichTextEditor::setItalic(bool on) {
  QTextCharFormat format;
  format.setFontItalic(on);
  mergeFormat(format);
}

void RichTextEditor::setTextColor(const QColor& color) {
  QTextCharFormat format;
  format.setForeground(color);
  mergeFormat(format);
}

void RichTextEditor::setLineSpacing(int percent) {
  QTextBlockFormat format;
  // Any percent of 0 or less means single spacing.
  if (percent > 0) {
    format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
  } else {
    format.setLineHeight(0, QTextBlockFormat::SingleHeight);
  }
  QTextCursor cursor = textCursor();
  // The block format is merged into every paragraph the selection touches, leaving other paragraph
  // properties as they are.
  cursor.mergeBlockFormat(format);
  setTextCursor(cursor);
}

void RichTextEditor::setTabStop(int number, TabKind kind, int positionTwips) {
  if (number < 1 || number > kMaxTabStops) return;
  const QTextCursor selection = textCursor();
  // The paragraph holding the selection's end is where the loop stops.
  const QTextBlock last = document()->findBlock(selection.selectionEnd());
  QTextCursor editor(document());
  editor.beginEditBlock();
  for (QTextBlock block = document()->findBlock(selection.selectionStart()); block.isValid();
       block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    QList<QTextOption::Tab> tabs = format.tabPositions();
    const qsizetype index = number - 1;
    // Stops are given from the text area's edge; a document keeps them from the indent.
    const double position = TwipsToDocumentUnits(positionTwips) - format.leftMargin();
    // Removing a stop number the paragraph does not have changes nothing.
    if (positionTwips <= 0) {
      if (index < tabs.size()) tabs.removeAt(index);
    } else if (position >= 0) {
      const QTextOption::Tab tab(position, TabType(kind),
                                 kind == TabKind::Decimal ? QChar(u'.') : QChar());
      // A number past the existing stops appends, so stop 5 set on a paragraph with two stops
      // becomes its third.
      if (index < tabs.size()) {
        tabs[index] = tab;
      } else {
        tabs.append(tab);
      }
      // Sorting keeps stops ordered by position, so numbers follow position: moving stop 1 to 9000
      // twips past a stop at 8639 makes it stop 2.
      std::stable_sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
        return a.position < b.position;
      });
    }
    format.setTabPositions(tabs);
    editor.setPosition(block.position());
    editor.setBlockFormat(format);
    if (block == last) break;
  }
  editor.endEditBlock();
}

void RichTextEditor::setPageLayout(const PageLayout& page) {
  // An unchanged layout keeps the cached pages.
  if (page == page_) return;
  page_ = page;
  dropPrintLayout();
}

const PrintLayout& RichTextEditor::printLayout() const {
  // mutable lets const callers build and cache the layout on first use.
  if (!printLayout_) printLayout_ = std::make_unique<PrintLayout>(*document(), page_);
  return *printLayout_;
}

void RichTextEditor::dropPrintLayout() { printLayout_.reset(); }

int RichTextEditor::pageCount() const { return printLayout().pageCount(); }

bool RichTextEditor::printPage(int page, QPainter& painter) const { return printLayout().drawPage(page, painter); }

bool RichTextEditor::saveToFile(const QString& path, QString* error) const {
  // WriteWholeFile returns an empty string on success and the reason otherwise.
  const QString failure = WriteWholeFile(path, rtf());
  if (error) *error = failure;
  return failure.isEmpty();
}

bool RichTextEditor::loadFromFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  return setRtf(file.readAll(), error);
}
