/*
 * Builds a document as a list of pages holding positioned items: text runs, table rows and shapes.
 * Paragraphs and table rows flow down from the current y, and a new page starts when content would
 * pass the bottom margin. Finished pages can be printed as a range or rendered to the clipboard.
 * The calls that add content must come between startDocument and endDocument, and requireOpen
 * enforces this. Page ends and starts raise events to a handler, and the edges of a table in
 * progress survive a page break. Printing reports progress through signals and sets the error
 * code: 4 when printing throws, 0 when it completes.
 */
#include "flow_document.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <limits>

#include "document_error.h"
#include "page_renderer.h"
#include "printer_device.h"
#include "table_layout.h"

namespace printdoc {
namespace {

// A region too narrow to wrap in (x at or past the right margin) does not wrap.
double wrapWidth(double width) {
  // Any room under one twip, zero or negative included, becomes the largest double, so the wrapper
  // never has to fit text into no room.
  return width >= 1 ? width : std::numeric_limits<double>::max();
}

}  // namespace

FlowDocument::FlowDocument(PageSize pageSize, QObject* parent)
    : QObject(parent), PrintDocumentBase(pageSize) {
  // Goes through this class's setDeviceName, so the error code reflects the default device at
  // once.
  setDeviceName(defaultDeviceName());
}

void FlowDocument::requireOpen(const QString& operation) const {
  if (!open_) {
    throw DocumentError(
        QStringLiteral("Cannot %1: the document is not started, or it has ended.").arg(operation));
  }
}

const Page& FlowDocument::page(int number) const {
  // Callers number pages from 1, while pages_ is indexed from 0.
  if (number < 1 || number > pageCount()) {
    throw DocumentError(QStringLiteral("There is no page %1 (pages 1 to %2).").arg(number).arg(pageCount()));
  }
  return pages_[number - 1];
}

void FlowDocument::startPage() {
  // Each page takes the page size as it is at that moment.
  pages_.push_back(Page{PageSize{pageWidth(), pageHeight()}, {}});
  moveToPageTop();
  // A fresh page has no flow yet, so makeRoom will not break it again, however tall its first item
  // is.
  pageHasFlow_ = false;
}

void FlowDocument::startDocument() {
  pages_.clear();
  // Restarting discards earlier pages and any table in progress.
  forgetTable();
  open_ = true;
  startPage();
  raisePageStarted();
  emit pagesChanged();
}

void FlowDocument::newPage() {
  requireOpen(QStringLiteral("start a new page"));
  // Inside a page event a page break does nothing, so a handler cannot start pages recursively.
  if (inPageEvent()) return;
  breakPage();
}

void FlowDocument::breakPage() {
  // A table in progress keeps its edges on the next page, whatever tables the
  // page events print.
  const double tableLineStart = tableLineStart_;
  // Page events may print tables (a page-number row does), and beginTable resets these edges;
  // restoring them keeps the next row of the interrupted table aligned with the rows above it.
  const double tableLineEnd = tableLineEnd_;
  raisePageEnding();
  startPage();
  raisePageStarted();
  tableLineStart_ = tableLineStart;
  tableLineEnd_ = tableLineEnd;
}

void FlowDocument::endDocument() {
  requireOpen(QStringLiteral("end the document"));
  // The last page gets its pageEnding event while the document is still open, so handlers can
  // still print on it.
  raisePageEnding();
  open_ = false;
  emit pagesChanged();
  emit previewPageChanged(previewPage());
  if (!previewOn()) printPages(1, pageCount());
}

void FlowDocument::makeRoom(double height) {
  if (inPageEvent() || !pageHasFlow_) return;
  // Example: page height 15840 and bottom margin 1440 leave 14400. A 300-twip item fits at y 14000
  // (14300) but breaks the page at y 14200 (14500).
  if (currentY() + height <= pageHeight() - bottomMargin()) return;
  breakPage();
}

void FlowDocument::placeLines(const QStringList& lines, double firstLeft, double restLeft,
                              double right) {
  // The whole paragraph keeps the format it started with, even where a page
  // start in the middle of it changes the settings.
  const FontSpec font = settings().font;
  const Rgb color = settings().textColor;
  const int alignment = settings().paragraph.alignment;
  const LineMetrics metrics = measurer_.lineMetrics(font);
  // Example: a font line spacing of 240 at 150 percent advances y by 360. Room is checked for one
  // unscaled line only.
  const double advance = metrics.lineSpacing * settings().paragraph.lineSpacing / 100.0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    makeRoom(metrics.lineSpacing);
    const double left = i == 0 ? firstLeft : restLeft;
    TextRun run;
    run.text = lines[i];
    run.width = measurer_.width(font, run.text);
    run.x = alignedLeft(horizontalAlignFor(alignment), left, right, run.width);
    run.top = currentY();
    run.baseline = run.top + metrics.ascent;
    run.font = font;
    run.color = color;
    // An empty line adds no item but still takes a line's height and counts as flow.
    if (!run.text.isEmpty()) currentPage().items.push_back(run);
    pageHasFlow_ = true;
    moveY(currentY() + advance);
  }
}

void FlowDocument::printParagraph(const QString& text) {
  requireOpen(QStringLiteral("print a paragraph"));
  const ParagraphFormat& format = settings().paragraph;
  const double right = lineEnd();
  // An explicit x replaces both the line start and the first-line indent, for every line of the
  // paragraph.
  double firstLeft = explicitX().value_or(lineStart() + format.firstLineIndent);
  double restLeft = explicitX().value_or(lineStart());
  const QStringList lines =
      measurer_.wrap(settings().font, text, wrapWidth(right - firstLeft), wrapWidth(right - restLeft));
  // Copied now because format refers to live settings, which a page start during placement may
  // change.
  const double spaceAfter = format.spaceAfter;
  moveY(currentY() + format.spaceBefore);
  placeLines(lines, firstLeft, restLeft, right);
  moveY(currentY() + spaceAfter);
  // An explicit x applies to one paragraph only.
  clearExplicitX();
}

void FlowDocument::printTextBlock(const QString& text) {
  requireOpen(QStringLiteral("print a text block"));
  const double left = lineStart();
  const double right = lineEnd();
  // Every line wraps to the same width, with no first-line indent and no space before or after.
  const QStringList lines =
      measurer_.wrap(settings().font, text, wrapWidth(right - left), wrapWidth(right - left));
  placeLines(lines, left, left, right);
  clearExplicitX();
}

TextExtent FlowDocument::measureText(const QString& text) const {
  const double room = wrapWidth(lineEnd() - lineStart());
  const QStringList lines = measurer_.wrap(settings().font, text, room, room);
  TextExtent extent;
  // Width is the widest wrapped line, and height counts lines at the scaled spacing: three lines
  // of 240 at 100 percent measure 720.
  for (const QString& line : lines) extent.width = std::max(extent.width, measurer_.width(settings().font, line));
  const double advance =
      measurer_.lineMetrics(settings().font).lineSpacing * settings().paragraph.lineSpacing / 100.0;
  extent.height = advance * lines.size();
  return extent;
}

void FlowDocument::beginTable() {
  startTable();
  // The edges are fixed here for every later row of the table.
  tableLineStart_ = currentX();
  tableLineEnd_ = lineEnd();
}

void FlowDocument::addTableRow(const TableFormat& format, const QStringList& texts, bool headerRow,
                               std::optional<Rgb> shade) {
  std::vector<TableCell> cells = arrangeTableCells(format, texts, headerRow);
  prepareTableCells(cells, nextTableRowNumber(headerRow));
  const ParagraphFormat& paragraph = settings().paragraph;
  const TableRowStyle style{paragraph.spaceBefore, paragraph.spaceAfter, paragraph.lineSpacing,
                            tableRulesFor(tableBorder()), shade};
  TableRowLayout row = layoutTableRow(cells, style, measurer_);
  // The row is laid out at the origin first, so its full height is known before deciding whether
  // it fits; the row moves to the next page whole.
  makeRoom(row.height);
  const double left =
      alignedLeft(horizontalAlignFor(paragraph.alignment), tableLineStart_, tableLineEnd_, row.width);
  translateItems(row.items, left, currentY());
  auto& items = currentPage().items;
  items.insert(items.end(), row.items.begin(), row.items.end());
  pageHasFlow_ = true;
  moveY(currentY() + row.height);
  clearExplicitX();
}

void FlowDocument::addTableRows(const QString& format, const QString& headerText,
                                const QString& bodyText, std::optional<Rgb> headerShade,
                                std::optional<Rgb> bodyShade, bool append) {
  requireOpen(QStringLiteral("add table rows"));
  // The format is parsed before anything changes, so a malformed format throws without touching
  // the table.
  const TableFormat parsed = parseTableFormat(format);
  // Appending continues the current table between its old edges; otherwise, or when no table
  // exists yet, a new table starts at the current x.
  if (!append || !tableStarted()) beginTable();
  for (const QStringList& row : splitTableRows(headerText)) addTableRow(parsed, row, true, headerShade);
  for (const QStringList& row : splitTableRows(bodyText)) addTableRow(parsed, row, false, bodyShade);
}

void FlowDocument::printTable(const QString& formatAndRows) {
  requireOpen(QStringLiteral("print a table"));
  // A one-shot table always starts afresh and holds only unshaded body rows.
  const OneShotTable table = parseOneShotTable(formatAndRows);
  beginTable();
  for (const QStringList& row : table.rows) addTableRow(table.format, row, false, std::nullopt);
}

void FlowDocument::drawLine(double x1, double y1, double x2, double y2) {
  requireOpen(QStringLiteral("draw a line"));
  // Shapes sit at absolute twip positions with the current pen; they neither move y nor break
  // pages.
  currentPage().items.push_back(LineShape{QPointF(x1, y1), QPointF(x2, y2), settings().pen});
}

void FlowDocument::drawRectangle(double x1, double y1, double x2, double y2) {
  requireOpen(QStringLiteral("draw a rectangle"));
  currentPage().items.push_back(
      RectShape{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), settings().pen, settings().brush});
}

void FlowDocument::drawCircle(double x, double y, double radius) {
  requireOpen(QStringLiteral("draw a circle"));
  currentPage().items.push_back(CircleShape{QPointF(x, y), radius, settings().pen, settings().brush});
}

void FlowDocument::setDeviceName(const QString& name) {
  PrintDocumentBase::setDeviceName(name);
  // Error code 3 marks a device name that isUsableDevice rejects; a usable name clears it.
  setErrorCodeValue(isUsableDevice(name) ? 0 : 3);
}

void FlowDocument::setPreviewPage(int page) {
  PrintDocumentBase::setPreviewPage(page);
  // Emits the page as the base now holds it, not the raw argument.
  emit previewPageChanged(previewPage());
}

void FlowDocument::copyPreviewPage() {
  if (pageCount() == 0) throw DocumentError(QStringLiteral("There is no page to copy."));
  QGuiApplication::clipboard()->setImage(renderPageImage(page(previewPage()), kClipboardDotsPerInch));
}

QString FlowDocument::progressText(int page) const {
  QString text = progressCaption();
  // Every %d is replaced: with the default caption, page 3 gives "Printing page 3".
  return text.replace(QStringLiteral("%d"), QString::number(page));
}

void FlowDocument::printTo(QPrinter& printer, int from, int to) {
  // The range is clipped to the pages that exist. A range wholly outside them, such as 5 to 9 of 3
  // pages, prints nothing and raises no events.
  from = std::max(from, 1);
  to = std::min(to, pageCount());
  if (from > to) return;
  if (events()) events()->printingStarted();
  try {
    printPageRange(pages_, printer, from, to, [this](int page) { emit printingPage(page, progressText(page)); });
  } catch (const DocumentError&) {
    setErrorCodeValue(4);
    emit printingFinished();
    throw;
  }
  setErrorCodeValue(0);
  emit printingFinished();
}

void FlowDocument::printPages(int from, int to) {
  // A printer is made afresh for each call from the current device name and port, and is released
  // when the call returns.
  std::unique_ptr<QPrinter> printer = makePrinter(deviceName(), devicePort());
  printTo(*printer, from, to);
}

void FlowDocument::printPreviewPage() {
  if (pageCount() == 0) throw DocumentError(QStringLiteral("There is no page to print."));
  printPages(previewPage(), previewPage());
}

void FlowDocument::raiseKeyPressed(int keyCode) {
  if (events()) events()->keyPressed(keyCode);
}

}  // namespace printdoc
