/*
 * Implements a PrintDocumentBase that lays nothing out. Each call is appended to calls_ with its
 * arguments turned into text, and log, callsTo and printedTexts read that list back. Settings and
 * positions are kept by the base class. This code moves y down by a rough line height per
 * paragraph, text block or table row, keeps its own page count, and raises the page, cell,
 * printing and key events through the base's hooks and events(), so handlers can be tested without
 * real rendering.
 */
#include "recording_document.h"

#include "printer_device.h"
#include "table_format.h"

namespace printdoc {
namespace {

// An absent shade is written as "none" and a present one as its name, which the tests expect to be
// "#c0c0c0" for kLightGray.
QString shadeText(std::optional<Rgb> shade) { return shade ? shade->name() : QStringLiteral("none"); }

}  // namespace

QString RecordedCall::toString() const {
  return operation + u'(' + arguments.join(QStringLiteral(", ")) + u')';
}

RecordingDocument::RecordingDocument(PageSize pageSize) : PrintDocumentBase(pageSize) {
  PrintDocumentBase::setDeviceName(kPdfDeviceName);
  // Clearing after the device name is set gives a new document an empty log, which the printing
  // test relies on.
  calls_.clear();
}

void RecordingDocument::noteCall(const QString& operation, const QStringList& arguments) {
  calls_.push_back({operation, arguments});
}

QStringList RecordingDocument::log() const {
  QStringList lines;
  for (const RecordedCall& call : calls_) lines.append(call.toString());
  return lines;
}

std::vector<RecordedCall> RecordingDocument::callsTo(const QString& operation) const {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : calls_) {
    if (call.operation == operation) found.push_back(call);
  }
  return found;
}

QStringList RecordingDocument::printedTexts() const {
  QStringList texts;
  for (const RecordedCall& call : calls_) {
    if (call.operation == u"printParagraph" || call.operation == u"printTextBlock") {
      texts.append(call.arguments.value(0));
    }
  }
  return texts;
}

double RecordingDocument::roughLineHeight() const {
  // Size 12 with lineSpacing() 100 gives 12 * 24 * 100 / 100 = 288.
  return fontSize() * 24 * lineSpacing() / 100.0;
}

void RecordingDocument::moveDownOneLine(int lines) {
  moveY(currentY() + lines * roughLineHeight());
  // Dropping the explicit x makes currentX() read the left margin again after printing, as the
  // settings test checks.
  clearExplicitX();
}

void RecordingDocument::startDocument() {
  noteCall(QStringLiteral("startDocument"), {});
  // The count is set before the start event, so a handler reading pageCount() sees 1. forgetTable
  // keeps a later append from continuing an earlier table.
  pageCount_ = 1;
  forgetTable();
  moveToPageTop();
  raisePageStarted();
}

void RecordingDocument::newPage() {
  noteCall(QStringLiteral("newPage"), {});
  // While a page event is being raised, the call is still recorded but does nothing, so a handler
  // cannot start a further page change from inside one.
  if (inPageEvent()) return;
  // The ending event comes before the count rises, so handlers see "ending 1" and then "started
  // 2".
  raisePageEnding();
  ++pageCount_;
  moveToPageTop();
  raisePageStarted();
}

void RecordingDocument::endDocument() {
  noteCall(QStringLiteral("endDocument"), {});
  // The page count is left as it is; only the last page's ending event is raised.
  raisePageEnding();
}

void RecordingDocument::copyPreviewPage() { noteCall(QStringLiteral("copyPreviewPage"), {}); }

void RecordingDocument::printPages(int from, int to) {
  noteCall(QStringLiteral("printPages"), {QString::number(from), QString::number(to)});
  // The page range is only recorded; with no handler set, nothing else happens.
  if (events()) events()->printingStarted();
}

void RecordingDocument::printPreviewPage() {
  noteCall(QStringLiteral("printPreviewPage"), {});
  if (events()) events()->printingStarted();
}

void RecordingDocument::printParagraph(const QString& text) {
  noteCall(QStringLiteral("printParagraph"), {text});
  // A paragraph moves down by its space before and after plus one rough line, while a text block
  // moves by the line alone.
  moveY(currentY() + spaceBefore() + spaceAfter());
  moveDownOneLine(1);
}

void RecordingDocument::printTextBlock(const QString& text) {
  noteCall(QStringLiteral("printTextBlock"), {text});
  moveDownOneLine(1);
}

TextExtent RecordingDocument::measureText(const QString& text) const {
  // At size 12, "abcd" is 4 * 12 * 10 = 480 wide. The height is one rough line per line of text,
  // so one newline gives two lines.
  return {text.size() * fontSize() * 10, (text.count(u'\n') + 1) * roughLineHeight()};
}

void RecordingDocument::raiseCellEvents(const TableFormat& format, const std::vector<QStringList>& rows,
                                        bool headerRows) {
  for (const QStringList& row : rows) {
    std::vector<TableCell> cells = arrangeTableCells(format, row, headerRows);
    // Row numbers come from the base and continue across appended calls, so in the test the header
    // row is 0 and the appended body row is 1.
    prepareTableCells(cells, nextTableRowNumber(headerRows));
    moveDownOneLine(1);
  }
}

void RecordingDocument::addTableRows(const QString& format, const QString& headerText,
                                     const QString& bodyText, std::optional<Rgb> headerShade,
                                     std::optional<Rgb> bodyShade, bool append) {
  // The call is recorded before parsing, so a refused format still shows in the log when the
  // exception leaves.
  noteCall(QStringLiteral("addTableRows"),
           {format, headerText, bodyText, shadeText(headerShade), shadeText(bodyShade), flag(append)});
  // Parsing first means a bad format throws before any table is started.
  const TableFormat parsed = parseTableFormat(format);
  // Append only continues a table that has already started; otherwise a new table begins.
  if (!append || !tableStarted()) startTable();
  raiseCellEvents(parsed, splitTableRows(headerText), true);
  raiseCellEvents(parsed, splitTableRows(bodyText), false);
}

void RecordingDocument::printTable(const QString& formatAndRows) {
  noteCall(QStringLiteral("printTable"), {formatAndRows});
  // Unlike addTableRows, every row here counts as body, and a new table always starts.
  const OneShotTable table = parseOneShotTable(formatAndRows);
  startTable();
  raiseCellEvents(table.format, table.rows, false);
}

void RecordingDocument::drawLine(double x1, double y1, double x2, double y2) {
  // Drawing is only recorded; the test expects 300.5 written as "300.5" and 100 as "100".
  noteCall(QStringLiteral("drawLine"), {number(x1), number(y1), number(x2), number(y2)});
}

void RecordingDocument::drawRectangle(double x1, double y1, double x2, double y2) {
  noteCall(QStringLiteral("drawRectangle"), {number(x1), number(y1), number(x2), number(y2)});
}

void RecordingDocument::drawCircle(double x, double y, double radius) {
  noteCall(QStringLiteral("drawCircle"), {number(x), number(y), number(radius)});
}

void RecordingDocument::pressKey(int keyCode) {
  // Key presses raise the event but are not written to the log.
  if (events()) events()->keyPressed(keyCode);
}

}  // namespace printdoc
