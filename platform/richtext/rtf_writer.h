#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a QTextDocument as RTF (code page 1252, \uN for other characters)
// with the properties the reader understands: fonts, sizes, bold, italic,
// underline, colours, alignment, indents, space before and after, line
// spacing and tab stops. Every block break is written as \par; the last block
// has none, so reading the result gives back the same blocks.
QByteArray WriteRtf(const QTextDocument& document);

// The same for the part of a document between two character positions
// (start included, end excluded), as a selection covers it.
QByteArray WriteRtf(const QTextDocument& document, int start, int end);
