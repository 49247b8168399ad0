#pragma once

#include <QString>
#include <QTextCharFormat>

class QTextDocument;

// A readable account of a document for tests: one line per paragraph with
// its properties (lengths in twips), then one line per run of text with its
// character properties. Two documents that look the same give the same text.
QString DescribeDocument(const QTextDocument& document);

// The character format at a plain-text position (of the character after it).
QTextCharFormat FormatAt(const QTextDocument& document, int position);

// Reads RTF given as text; fails the test when the reader refuses it.
void ReadRtfText(const QString& rtf, QTextDocument& document);
