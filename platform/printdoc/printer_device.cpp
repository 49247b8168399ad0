/*
 * Converts between device names and QPrinter setups, and prints page ranges. A device is either an
 * installed printer or the PDF file device, whose port is the output path. makePrinter builds a
 * printer from a name and port, and deviceNameOf and devicePortOf read them back from a printer.
 * printPageRange sets the paper from the first page of the range, draws each page through
 * renderPage inside a PrintedFile, and throws DocumentError when printing cannot start or finish.
 */
#include "printer_device.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <algorithm>

#include "document_error.h"
#include "page_renderer.h"
#include "printed_file.h"

namespace printdoc {

QString defaultDeviceName() {
  const QString name = QPrinterInfo::defaultPrinterName();
  if (!name.isEmpty()) return name;
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  return installed.isEmpty() ? kPdfDeviceName : installed.first();
}

bool isUsableDevice(const QString& deviceName) {
  return deviceName == kPdfDeviceName || QPrinterInfo::availablePrinterNames().contains(deviceName);
}

std::unique_ptr<QPrinter> makePrinter(const QString& deviceName, const QString& port) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Tested before the installed printers, so the PDF device works on a machine with no printers. A
  // port of only spaces is rejected as well.
  if (deviceName == kPdfDeviceName) {
    if (port.trimmed().isEmpty()) {
      throw DocumentError(QStringLiteral("The PDF file device needs the file's path as its port."));
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(port);
    return printer;
  }
  if (!isUsableDevice(deviceName)) {
    throw DocumentError(QStringLiteral("The printer \"%1\" is not installed.").arg(deviceName));
  }
  printer->setPrinterName(deviceName);
  return printer;
}

QString deviceNameOf(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? kPdfDeviceName : printer.printerName();
}

QString devicePortOf(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

void printPageRange(const std::vector<Page>& pages, QPrinter& printer, int from, int to,
                    const std::function<void(int page)>& beforePage) {
  // The paper comes from the first page of the range alone; later pages of another size are scaled
  // into it. at() throws std::out_of_range when from is not a valid page number.
  const PageSize size = pages.at(from - 1).size;
  printer.setFullPage(true);
  // Twips divided by 1440 give inches: 12240 by 15840 twips is 8.5 by 11 inches.
  printer.setPageSize(QPageSize(QSizeF(size.width / 1440, size.height / 1440), QPageSize::Inch));
  // A square page counts as portrait.
  printer.setPageOrientation(size.width > size.height ? QPageLayout::Landscape : QPageLayout::Portrait);
  // A PDF file is replaced only once every page is in it.
  PrintedFile file(printer);
  QPainter painter;
  if (!file.ready() || !painter.begin(&printer)) {
    throw DocumentError(
        QStringLiteral("Printing could not start on \"%1\"%2.").arg(deviceNameOf(printer), file.detail()));
  }
  // Because of setFullPage(true), this is the whole sheet with no printer margins taken off.
  const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
  for (int number = from; number <= to; ++number) {
    // A new sheet comes only between pages, so no blank sheet is printed before the first page.
    if (number > from) printer.newPage();
    if (beforePage) beforePage(number);
    const Page& page = pages.at(number - 1);
    // The smaller of the two ratios keeps the page's proportions. A 12240 by 15840 page on a 5100
    // by 6600 pixel sheet gets about 0.417 on both axes.
    const double scale = std::min(sheet.width() / page.size.width, sheet.height() / page.size.height);
    renderPage(page, painter, QRectF(0, 0, page.size.width * scale, page.size.height * scale));
  }
  // Whether the painter ended cleanly decides whether finish keeps the new file.
  if (!file.finish(painter.end())) {
    throw DocumentError(
        QStringLiteral("Printing did not finish on \"%1\"%2.").arg(deviceNameOf(printer), file.detail()));
  }
}

}  // namespace printdoc
