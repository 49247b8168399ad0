#pragma once

#include <QString>
#include <QStringList>

// What a PDF file holds, read with the poppler tools.

// The text of each page, in page order, laid out as on the page (pdftotext -layout).
QStringList PdfPageTexts(const QString& path);
// The number of pages (pdfinfo); 0 when the file cannot be read.
int PdfPageCount(const QString& path);
