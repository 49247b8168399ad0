#pragma once

// The print-preview document that a report is drawn into: pages flowed from
// paragraphs and table rows, shapes drawn at fixed places, then previewed,
// copied and printed. Lengths are twips (1/1440 inch) from the page's top left
// corner, font sizes points, colours Rgb. Operations that cannot be done throw
// DocumentError with a description.
//
// FlowDocument (flow_document.h) lays the pages out; RecordingDocument
// (recording_document.h) only records the calls, for tests of report code.

#include <QString>
#include <optional>

#include "rgb.h"

namespace printdoc {

// The printed size of a text: the widest line and the height of all its lines.
struct TextExtent {
  double width = 0;
  double height = 0;
};

// What the document tells its owner while it works. Page events come from
// inside startDocument, newPage, endDocument and any automatic page break; the
// page count already counts the page that starts or ends. While a page event
// runs, text and tables may go anywhere on that page, even below the bottom
// margin: no page break happens inside a page event.
class DocumentEvents {
 public:
  virtual ~DocumentEvents() = default;
  virtual void pageStarted() {}
  virtual void pageEnding() {}
  // Before the first page of a print job goes to the printer.
  virtual void printingStarted() {}
  // A key pressed in the preview; codes as in key_codes.h (33 Page Up, 34 Page Down).
  virtual void keyPressed(int keyCode) {}
  // Before a table cell is laid out; the cell uses the font as it stands after
  // this call. Row 0 is a header row; body rows count from 1 through a table and
  // the rows appended to it. Columns count from 0.
  virtual void beforeTableCell(int row, int column) {}
};

class PrintDocument {
 public:
  virtual ~PrintDocument() = default;

  // Receives the events; nullptr for none. Not owned.
  virtual void setEventHandler(DocumentEvents* handler) = 0;

  // --- Document ---------------------------------------------------------------
  // Starts a new, empty document on page 1 (page start event), dropping any
  // earlier pages. The position goes to the top left margin corner.
  virtual void startDocument() = 0;
  // Ends the current page (page end event) and the document. With preview off,
  // the pages are then printed to the device.
  virtual void endDocument() = 0;
  // Ends the page (page end event) and starts the next (page start event), with
  // the position at the top margin. Ignored inside a page event.
  virtual void newPage() = 0;
  virtual int pageCount() const = 0;
  // 0 when the device can be used; 3 when the device name is neither an
  // installed printer nor the PDF file device; 4 when the last print job could
  // not be started on the device.
  virtual int errorCode() const = 0;
  // The printer that printPages uses: an installed printer's name, or
  // kPdfDeviceName (printer_device.h), which writes a PDF file named by the port.
  virtual QString deviceName() const = 0;
  virtual void setDeviceName(const QString& name) = 0;
  // For the PDF file device, the path of the file; unused by other printers.
  virtual QString devicePort() const = 0;
  virtual void setDevicePort(const QString& port) = 0;
  // On: the pages are kept for the preview. Off: ending the document also prints it.
  virtual bool previewOn() const = 0;
  virtual void setPreviewOn(bool on) = 0;
  // The page the preview shows, 1 to the page count (0 while there are no pages);
  // a value outside is taken as the nearer end.
  virtual int previewPage() const = 0;
  virtual void setPreviewPage(int page) = 0;
  // Puts an image of the previewed page on the clipboard.
  virtual void copyPreviewPage() = 0;
  // Prints pages from-to (1-based, clipped to the pages there are) to the device;
  // the printing start event comes first.
  virtual void printPages(int from, int to) = 0;
  // The second print action: prints the previewed page alone.
  virtual void printPreviewPage() = 0;
  // The progress text while printing; "%d" stands for the page being printed.
  virtual QString progressCaption() const = 0;
  virtual void setProgressCaption(const QString& caption) = 0;

  // --- Page -------------------------------------------------------------------
  virtual double pageWidth() const = 0;
  virtual double pageHeight() const = 0;
  virtual double leftMargin() const = 0;
  virtual void setLeftMargin(double twips) = 0;
  virtual double rightMargin() const = 0;
  virtual void setRightMargin(double twips) = 0;
  virtual double topMargin() const = 0;
  virtual void setTopMargin(double twips) = 0;
  // Flowed text breaks to a new page below page height - bottom margin; a
  // negative bottom margin moves that limit below the page's foot.
  virtual double bottomMargin() const = 0;
  virtual void setBottomMargin(double twips) = 0;
  // Where the next text starts. Unless set, x is the line start: the left
  // margin plus the left indent. A set x holds for the next paragraph or table
  // only; afterwards x is the line start again and y is below what was printed.
  virtual double currentX() const = 0;
  virtual void setCurrentX(double twips) = 0;
  virtual double currentY() const = 0;
  virtual void setCurrentY(double twips) = 0;

  // --- Text -------------------------------------------------------------------
  // Prints a paragraph at the current position: space before, the text wrapped
  // between the current x (or the line start plus the first-line indent) and the
  // right margin less the right indent, aligned by the alignment code, space
  // after; the position then moves to the start of the next line. "" or " "
  // prints a blank line.
  virtual void printParagraph(const QString& text) = 0;
  // Prints a block of text from the current y, wrapped between the margins (less
  // the left and right indents) whatever the current x, without paragraph
  // spacing; the position then moves to the start of the next line.
  virtual void printTextBlock(const QString& text) = 0;
  virtual QString fontName() const = 0;
  virtual void setFontName(const QString& name) = 0;
  virtual double fontSize() const = 0;  // points
  virtual void setFontSize(double points) = 0;
  virtual bool fontBold() const = 0;
  virtual void setFontBold(bool on) = 0;
  virtual bool fontItalic() const = 0;
  virtual void setFontItalic(bool on) = 0;
  virtual bool fontUnderline() const = 0;
  virtual void setFontUnderline(bool on) = 0;
  virtual Rgb textColor() const = 0;
  virtual void setTextColor(Rgb color) = 0;
  // Alignment code 0 to 8 (codes.h): 0, 3, 6 left, 7 centred.
  virtual int alignment() const = 0;
  virtual void setAlignment(int code) = 0;
  virtual int lineSpacing() const = 0;  // percent: 100 single, 150 one and a half
  virtual void setLineSpacing(int percent) = 0;
  virtual double spaceBefore() const = 0;
  virtual void setSpaceBefore(double twips) = 0;
  virtual double spaceAfter() const = 0;
  virtual void setSpaceAfter(double twips) = 0;
  virtual double leftIndent() const = 0;
  virtual void setLeftIndent(double twips) = 0;
  virtual double rightIndent() const = 0;
  virtual void setRightIndent(double twips) = 0;
  virtual double firstLineIndent() const = 0;
  virtual void setFirstLineIndent(double twips) = 0;
  // The size a paragraph of this text would print in the current font and line
  // spacing, wrapped between the margins less the indents (paragraph spacing
  // not included).
  virtual TextExtent measureText(const QString& text) const = 0;

  // --- Tables (formats and row texts: table_format.h) -------------------------
  // Adds table rows at the current position: the header row(s) of headerText,
  // then the body rows of bodyText, each laid out by format and ruled by the
  // border style. Without append a new table starts (body rows count from 1);
  // with append the rows continue the table before. A header row with fewer
  // cells than the format spans its last cell over the remaining columns; a
  // body row with fewer cells gets empty cells; cells beyond the format are
  // dropped. Shades fill the header or body rows' background. A row that does
  // not fit above the bottom margin goes to a new page.
  virtual void addTableRows(const QString& format, const QString& headerText,
                            const QString& bodyText, std::optional<Rgb> headerShade,
                            std::optional<Rgb> bodyShade, bool append) = 0;
  // Border style for the rows added next (codes.h): 0 none, 6 header, 5 body, 2 closing.
  virtual int tableBorder() const = 0;
  virtual void setTableBorder(int style) = 0;
  // One-shot table text: the format directly followed by body rows, as a new table.
  virtual void printTable(const QString& formatAndRows) = 0;

  // --- Drawing (at fixed places on the current page; never breaks a page) -----
  virtual Rgb penColor() const = 0;
  virtual void setPenColor(Rgb color) = 0;
  virtual double penWidth() const = 0;  // twips
  virtual void setPenWidth(double twips) = 0;
  virtual int penStyle() const = 0;  // 0 solid, 2 dotted, 5 none
  virtual void setPenStyle(int style) = 0;
  virtual Rgb brushColor() const = 0;
  virtual void setBrushColor(Rgb color) = 0;
  virtual int brushStyle() const = 0;  // 0 solid, 1 hollow
  virtual void setBrushStyle(int style) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  // The rectangle between two opposite corners, filled by the brush, outlined by the pen.
  virtual void drawRectangle(double x1, double y1, double x2, double y2) = 0;
  virtual void drawCircle(double x, double y, double radius) = 0;
};

}  // namespace printdoc
