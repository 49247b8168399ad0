#pragma once

#include <QString>

namespace printdoc {
class PrintDocument;
}

// The document's settings for the Statistical report.

// Alignment codes: tables and their titles, the heading's columns, centred titles.
inline constexpr int kTableAlignment = 3;
inline constexpr int kHeadingAlignment = 6;
inline constexpr int kTitleAlignment = 7;

// After the document has started: margins, spacing, pen, brush, preview.
void ReportPageSetup(printdoc::PrintDocument& doc);

// The report's base font and paragraph format, set again at every page start:
// "Times New Roman" 12, plain, black, no indents, no spacing, single lines.
void ReportResetFont(printdoc::PrintDocument& doc);

// A table's title: bold italic 14 on a paragraph of its own.
void ReportTableTitle(printdoc::PrintDocument& doc, const QString& title);
