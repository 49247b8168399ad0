#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a score import file. Score files are Latin-1, but one saved by
// an editor or a spreadsheet may be UTF-8: a file that starts with the UTF-8
// byte-order mark (which is dropped), or whose bytes are all valid UTF-8, is
// read as UTF-8; one with no UTF-8 sequence at all as Latin-1. A file that
// holds both cannot be read either way without changing a name, and a file in
// UTF-16 or UTF-32 is no score file; both are refused.
struct ImportText {
  // Each line without its end (LF, CR LF or a CR alone). Lines refused for
  // mixing encodings are read as Latin-1 all the same, one letter a byte, so
  // that a file whose first line is no score line can be told as such.
  QStringList lines;
  // Why the bytes cannot be read as a score file's text; empty when they can.
  // With `line` 0 it is said of the whole file, else of that line (from 1).
  QString refusal;
  int line = 0;
};

ImportText ReadImportText(const QByteArray& bytes);
