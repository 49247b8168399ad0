#pragma once

// The printers a document can print to, and the printing of a page range.
// Besides the installed printers there is always the PDF file device, so a
// machine without a printer can still print.

#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "page.h"

namespace printdoc {

// The device that writes a PDF file; its port is the file's path.
inline const QString kPdfDeviceName = QStringLiteral("PDF file");

// The system's default printer, else the first installed one, else the PDF file device.
QString defaultDeviceName();

// An installed printer's name or the PDF file device.
bool isUsableDevice(const QString& deviceName);

// A printer for the device; throws DocumentError for an unusable device or a
// PDF file device without a file name.
std::unique_ptr<QPrinter> makePrinter(const QString& deviceName, const QString& port);

// The device name and port that name the printer a print dialog chose.
QString deviceNameOf(const QPrinter& printer);
QString devicePortOf(const QPrinter& printer);

// Prints pages from-to (1-based, within pages) on the printer, one sheet each,
// each page scaled evenly to fit the sheet. beforePage runs before each page
// with its number. A PDF file is replaced only by the whole range, readable by
// its owner only. Throws DocumentError, naming a file and the reason, when the
// printer cannot start or finish; an earlier file then stays as it was.
void printPageRange(const std::vector<Page>& pages, QPrinter& printer, int from, int to,
                    const std::function<void(int page)>& beforePage);

}  // namespace printdoc
