#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "paragraph_markup.h"
#include "paragraph_table.h"

// The paragraph texts as they are written: data/paragraphs/<table>/<topic>.txt,
// UTF-8. A line "[KEY]" starts an entry; each following line is one paragraph
// of it; "#" lines are comments (each entry states its condition in one);
// blank lines only separate entries. data/paragraphs/README.md tells writers
// the rest.
struct ParagraphEntry {
  ParagraphTable table = ParagraphTable::Zant;
  QString key;
  QStringList comments;                    // without their "#"
  std::vector<MarkupParagraph> paragraphs;  // at least one with text
  QString file;                             // as given to the reader, for messages
  int line = 0;                             // of the [KEY] line

  // The entry's text as the report shows it: paragraphs joined by "\n".
  QString plainText() const;
};

// A refused file: the message names the file and the line.
class ParagraphSourceError : public std::runtime_error {
 public:
  ParagraphSourceError(const QString& file, int line, const QString& message);
  const QString& file() const { return file_; }
  int line() const { return line_; }

 private:
  QString file_;
  int line_;
};

// Reads one file's entries. Refuses an entry without text, a line of text
// before the first key, a malformed key line and refused markup.
std::vector<ParagraphEntry> ParseParagraphFile(ParagraphTable table, const QString& file, const QString& content);

// Reads every table folder under `folder` (files other than table folders at
// its top are left alone). Refuses a folder that names no table, a file in a
// table folder that is not a .txt file, a file that is not UTF-8, and a key
// that a table holds twice (letter case ignored). Entries come table by table
// in folder order, files in name order, entries in file order.
std::vector<ParagraphEntry> ReadParagraphFolder(const std::filesystem::path& folder);
