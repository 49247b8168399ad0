#pragma once

#include <QtGlobal>

#include <vector>

class QTextDocument;

// The paragraph entries of a report being built, as marks on their
// characters: the sink marks each entry it appends, a value put in place of a
// token takes the mark of the token, and an entry that needs an answer that
// could not be read is taken out whole. The marks go when the report is done.

// Marks the characters from `start` to the end of the document as entry
// `entry`, or as part of no entry.
inline constexpr int kNoEntry = 0;
void MarkEntry(QTextDocument& document, int start, int entry);

// Takes out every entry that holds a character at one of the positions: its
// text and the line ends after it, not the line ends it opens with, so what
// follows keeps its place. A position outside every entry takes nothing out.
void RemoveEntriesAt(QTextDocument& document, const std::vector<qsizetype>& positions);

// Takes out every line (block) that holds a character at one of the
// positions, with its line end.
void RemoveLinesAt(QTextDocument& document, const std::vector<qsizetype>& positions);

// Removes every mark, leaving the report's formats as they were appended.
void ClearEntryMarks(QTextDocument& document);
