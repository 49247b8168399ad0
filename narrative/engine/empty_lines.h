#pragma once

#include <QString>

class QTextDocument;

// A line that holds nothing but blanks reads as an empty line.
bool IsEmptyLine(const QString& line);

// Leaves at most one empty line between paragraphs, wherever the empty lines
// came from: paragraphs that end in blank lines, writers' blank lines, or a
// line whose tokens all came out empty. Lines inside tables are left alone.
void CollapseEmptyLines(QTextDocument& document);

// Removes the blanks at the end of every line outside tables. A paragraph
// entry ends in a blank so that the next one continues a sentence apart; where
// a line ends after it instead, the blank is left over.
void TrimLineEnds(QTextDocument& document);
