#pragma once

#include <QObject>
#include <QPrinter>
#include <vector>

#include "page.h"
#include "print_document_base.h"
#include "table_format.h"
#include "text_measurer.h"

namespace printdoc {

// The document that lays pages out: paragraphs and table rows flow down the
// page and break to a new page at the bottom margin; shapes stay where they
// are drawn. The pages can then be previewed (PreviewWidget), copied and
// printed. Text is measured at 1440 dots per inch (fonts.h).
class FlowDocument : public QObject, public PrintDocumentBase {
  Q_OBJECT

 public:
  explicit FlowDocument(PageSize pageSize = PageSize::letter(), QObject* parent = nullptr);

  void startDocument() override;
  void endDocument() override;
  void newPage() override;
  int pageCount() const override { return static_cast<int>(pages_.size()); }
  void setDeviceName(const QString& name) override;
  void setPreviewPage(int page) override;
  void copyPreviewPage() override;
  void printPages(int from, int to) override;
  void printPreviewPage() override;

  void printParagraph(const QString& text) override;
  void printTextBlock(const QString& text) override;
  TextExtent measureText(const QString& text) const override;

  void addTableRows(const QString& format, const QString& headerText, const QString& bodyText,
                    std::optional<Rgb> headerShade, std::optional<Rgb> bodyShade,
                    bool append) override;
  void printTable(const QString& formatAndRows) override;

  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawRectangle(double x1, double y1, double x2, double y2) override;
  void drawCircle(double x, double y, double radius) override;

  // Between startDocument and endDocument.
  bool isOpen() const { return open_; }
  const std::vector<Page>& pages() const { return pages_; }
  // Page 1 to pageCount(); throws DocumentError outside.
  const Page& page(int number) const;

  // Prints pages from-to on a printer that the caller set up (a print dialog's
  // choice): the printing start event, then the pages, each announced by
  // printingPage. Throws DocumentError, and sets error code 4, when the printer
  // cannot start.
  void printTo(QPrinter& printer, int from, int to);
  // The progress caption with "%d" replaced by the page number.
  QString progressText(int page) const;

  // A key pressed in the preview; raises the key event.
  void raiseKeyPressed(int keyCode);

  // Resolution of the clipboard image of a page.
  static constexpr double kClipboardDotsPerInch = 150;

 signals:
  void pagesChanged();
  void previewPageChanged(int page);
  void printingPage(int page, const QString& progressText);
  void printingFinished();

 private:
  void requireOpen(const QString& operation) const;
  Page& currentPage() { return pages_.back(); }
  void startPage();
  // Ends the page and starts the next, with their events.
  void breakPage();
  // Starts a new page first when height does not fit above the bottom margin
  // on a page that already holds flowed text; never inside a page event.
  void makeRoom(double height);
  void placeLines(const QStringList& lines, double firstLeft, double restLeft, double right);
  void addTableRow(const TableFormat& format, const QStringList& texts, bool headerRow,
                   std::optional<Rgb> shade);
  void beginTable();

  TextMeasurer measurer_;
  std::vector<Page> pages_;
  bool open_ = false;
  bool pageHasFlow_ = false;
  double tableLineStart_ = 0;
  double tableLineEnd_ = 0;
};

}  // namespace printdoc
