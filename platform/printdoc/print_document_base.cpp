/*
 * Holds the state that every PrintDocument shares: settings, device, preview page and current
 * position. Each setter first rejects values it cannot take, then reports itself through noteCall,
 * then stores the value. Checks therefore come first, so a rejected value is neither logged nor
 * stored. x is read from an optional explicit value and falls back to the line start. Page events
 * go through two raise helpers that track the nesting depth and protect the row state of the table
 * in progress.
 */
#include "print_document_base.h"

#include <algorithm>

#include "document_error.h"

namespace printdoc {
namespace {

// Lowers the page-event depth again however the handler leaves.
class DepthScope {
 public:
  // Raising the counter here and lowering it in the destructor keeps the depth right even when the
  // handler throws.
  explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
  ~DepthScope() { --depth_; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  // A reference to the document's own counter, so a scope must not outlive the document.
  int& depth_;
};

}  // namespace

PrintDocumentBase::PrintDocumentBase(PageSize pageSize) : pageSize_(pageSize) {
  // x needs no setup here: an empty explicitX_ already means the line start.
  y_ = settings_.margins.top;
}

// Ten significant digits in 'g' form keep logged values short: 1440 becomes "1440" and 0.5 becomes
// "0.5".
QString PrintDocumentBase::number(double value) { return QString::number(value, 'g', 10); }
QString PrintDocumentBase::flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

void PrintDocumentBase::setDeviceName(const QString& name) {
  noteCall(QStringLiteral("setDeviceName"), {name});
  deviceName_ = name;
}

void PrintDocumentBase::setDevicePort(const QString& port) {
  noteCall(QStringLiteral("setDevicePort"), {port});
  devicePort_ = port;
}

void PrintDocumentBase::setPreviewOn(bool on) {
  noteCall(QStringLiteral("setPreviewOn"), {flag(on)});
  settings_.previewOn = on;
}

int PrintDocumentBase::previewPage() const {
  const int count = pageCount();
  if (count == 0) return 0;
  // Clamped only when read; the stored request stays as given. With 3 pages, setPreviewPage(9)
  // reads as 3, but reads as 9 once the document has 10 pages.
  return std::clamp(previewPage_, 1, count);
}

void PrintDocumentBase::setPreviewPage(int page) {
  noteCall(QStringLiteral("setPreviewPage"), {QString::number(page)});
  // Stored unclamped, so a page requested before the pages exist still applies once they do.
  previewPage_ = page;
}

void PrintDocumentBase::setProgressCaption(const QString& caption) {
  noteCall(QStringLiteral("setProgressCaption"), {caption});
  settings_.progressCaption = caption;
}

void PrintDocumentBase::setLeftMargin(double twips) {
  noteCall(QStringLiteral("setLeftMargin"), {number(twips)});
  settings_.margins.left = twips;
}

void PrintDocumentBase::setRightMargin(double twips) {
  noteCall(QStringLiteral("setRightMargin"), {number(twips)});
  settings_.margins.right = twips;
}

void PrintDocumentBase::setTopMargin(double twips) {
  noteCall(QStringLiteral("setTopMargin"), {number(twips)});
  settings_.margins.top = twips;
}

void PrintDocumentBase::setBottomMargin(double twips) {
  noteCall(QStringLiteral("setBottomMargin"), {number(twips)});
  settings_.margins.bottom = twips;
}

double PrintDocumentBase::lineStart() const {
  // With a 1440 margin and a 720 indent, a new line starts at 2160.
  return settings_.margins.left + settings_.paragraph.leftIndent;
}

double PrintDocumentBase::lineEnd() const {
  // On a 12240-wide page with a 1440 right margin and no indent, lines end at 10800.
  return pageSize_.width - settings_.margins.right - settings_.paragraph.rightIndent;
}

double PrintDocumentBase::currentX() const { return explicitX_.value_or(lineStart()); }

void PrintDocumentBase::setCurrentX(double twips) {
  noteCall(QStringLiteral("setCurrentX"), {number(twips)});
  explicitX_ = twips;
}

void PrintDocumentBase::setCurrentY(double twips) {
  noteCall(QStringLiteral("setCurrentY"), {number(twips)});
  y_ = twips;
}

void PrintDocumentBase::moveToPageTop() {
  // Dropping the set x makes the first text on a new page start at the line start.
  explicitX_.reset();
  y_ = settings_.margins.top;
}

void PrintDocumentBase::setFontName(const QString& name) {
  noteCall(QStringLiteral("setFontName"), {name});
  settings_.font.name = name;
}

void PrintDocumentBase::setFontSize(double points) {
  // Written as !(points > 0) so that NaN is rejected as well as zero and negative sizes.
  if (!(points > 0)) throw DocumentError(QStringLiteral("Font size %1 is not above 0.").arg(points));
  noteCall(QStringLiteral("setFontSize"), {number(points)});
  settings_.font.size = points;
}

void PrintDocumentBase::setFontBold(bool on) {
  noteCall(QStringLiteral("setFontBold"), {flag(on)});
  settings_.font.bold = on;
}

void PrintDocumentBase::setFontItalic(bool on) {
  noteCall(QStringLiteral("setFontItalic"), {flag(on)});
  settings_.font.italic = on;
}

void PrintDocumentBase::setFontUnderline(bool on) {
  noteCall(QStringLiteral("setFontUnderline"), {flag(on)});
  settings_.font.underline = on;
}

void PrintDocumentBase::setTextColor(Rgb color) {
  noteCall(QStringLiteral("setTextColor"), {color.name()});
  settings_.textColor = color;
}

void PrintDocumentBase::setAlignment(int code) {
  // The result is discarded; the call only checks the code, before anything is noted or stored.
  horizontalAlignFor(code);
  noteCall(QStringLiteral("setAlignment"), {QString::number(code)});
  settings_.paragraph.alignment = code;
}

void PrintDocumentBase::setLineSpacing(int percent) {
  // Zero is rejected along with negative values, since a spacing of 0 percent would stack the
  // lines.
  if (percent <= 0) {
    throw DocumentError(QStringLiteral("Line spacing %1 percent is not above 0.").arg(percent));
  }
  noteCall(QStringLiteral("setLineSpacing"), {QString::number(percent)});
  settings_.paragraph.lineSpacing = percent;
}

void PrintDocumentBase::setSpaceBefore(double twips) {
  noteCall(QStringLiteral("setSpaceBefore"), {number(twips)});
  settings_.paragraph.spaceBefore = twips;
}

void PrintDocumentBase::setSpaceAfter(double twips) {
  noteCall(QStringLiteral("setSpaceAfter"), {number(twips)});
  settings_.paragraph.spaceAfter = twips;
}

void PrintDocumentBase::setLeftIndent(double twips) {
  noteCall(QStringLiteral("setLeftIndent"), {number(twips)});
  settings_.paragraph.leftIndent = twips;
}

void PrintDocumentBase::setRightIndent(double twips) {
  noteCall(QStringLiteral("setRightIndent"), {number(twips)});
  settings_.paragraph.rightIndent = twips;
}

void PrintDocumentBase::setFirstLineIndent(double twips) {
  noteCall(QStringLiteral("setFirstLineIndent"), {number(twips)});
  settings_.paragraph.firstLineIndent = twips;
}

void PrintDocumentBase::setTableBorder(int style) {
  // Called only to check the style; its result is not kept.
  tableRulesFor(style);
  noteCall(QStringLiteral("setTableBorder"), {QString::number(style)});
  settings_.tableBorder = style;
}

void PrintDocumentBase::setPenColor(Rgb color) {
  noteCall(QStringLiteral("setPenColor"), {color.name()});
  settings_.pen.color = color;
}

void PrintDocumentBase::setPenWidth(double twips) {
  // A width of 0 is accepted; only negative widths are rejected.
  if (twips < 0) throw DocumentError(QStringLiteral("Pen width %1 is below 0.").arg(twips));
  noteCall(QStringLiteral("setPenWidth"), {number(twips)});
  settings_.pen.width = twips;
}

void PrintDocumentBase::setPenStyle(int style) {
  checkPenStyle(style);
  noteCall(QStringLiteral("setPenStyle"), {QString::number(style)});
  settings_.pen.style = style;
}

void PrintDocumentBase::setBrushColor(Rgb color) {
  noteCall(QStringLiteral("setBrushColor"), {color.name()});
  settings_.brush.color = color;
}

void PrintDocumentBase::setBrushStyle(int style) {
  checkBrushStyle(style);
  noteCall(QStringLiteral("setBrushStyle"), {QString::number(style)});
  settings_.brush.style = style;
}

void PrintDocumentBase::prepareTableCells(std::vector<TableCell>& cells, int row) {
  for (TableCell& cell : cells) {
    // The event runs before the font is copied, so a handler that changes the font affects this
    // cell. The change also stays in the settings for later cells and text.
    if (events_) events_->beforeTableCell(row, cell.column);
    cell.font = settings_.font;
    cell.color = settings_.textColor;
  }
}

// A table that a page event prints (a running header) is the event's own: the
// table in progress goes on afterwards with its own row count.
void PrintDocumentBase::raisePageStarted() {
  // Without a handler the depth is not raised and the table state is not touched.
  if (!events_) return;
  DepthScope scope(pageEventDepth_);
  const int rows = bodyRowCount_;
  const bool started = tableStarted_;
  events_->pageStarted();
  // Restored because a table printed inside the event, such as a running header, calls startTable.
  // Example: a table stands at body row 12 when the page breaks, and the header table resets the
  // count to 0, then 1. After the restore the next body row is still numbered 13.
  bodyRowCount_ = rows;
  tableStarted_ = started;
}

// Protects the table state in the same way as raisePageStarted, for a footer printed at the page's
// end.
void PrintDocumentBase::raisePageEnding() {
  if (!events_) return;
  DepthScope scope(pageEventDepth_);
  const int rows = bodyRowCount_;
  const bool started = tableStarted_;
  events_->pageEnding();
  bodyRowCount_ = rows;
  tableStarted_ = started;
}

}  // namespace printdoc
