#pragma once

#include <QString>

#include "paragraph_table.h"

// Where a narrative writer puts its report: paragraphs appended by key from the
// current table, plain text, and trace labels. The program's sink writes into
// the report editor (EditorParagraphSink); tests record what a writer asked for
// (RecordingParagraphSink).
//
//   sink.selectTable(ParagraphTable::Summary);
//   sink.addParagraph(QStringLiteral("SUM100"));  // a missing key is reported; the writer goes on
//   sink.insertAfter(QStringLiteral("\n"));
class ParagraphSink {
 public:
  virtual ~ParagraphSink() = default;

  // The table that addParagraph() reads from, until the next selectTable().
  virtual void selectTable(ParagraphTable table) = 0;
  virtual ParagraphTable table() const = 0;

  // Appends the paragraph stored under the key (letter case ignored) at the
  // end of the report, its last line feed dropped unless the key begins with
  // "CR" or "RE", so that the next paragraph continues it. A paragraph that
  // begins with a blank line (two or more line feeds) adds only the line
  // feeds the report does not end with already. In trace mode a
  // red " KEY" label goes where the paragraph's text begins; in dump mode the whole current table is
  // appended instead, whatever the key.
  virtual void addParagraph(const QString& key) = 0;

  // Appends plain text at the end of the report ("\n" ends the paragraph).
  virtual void insertAfter(const QString& text) = 0;

  // Two line feeds: ends the paragraph and leaves a blank line.
  void addBlankLines() {
    insertAfter(QStringLiteral("\n"));
    insertAfter(QStringLiteral("\n"));
  }

  // In trace or dump mode appends the text as a red label; otherwise nothing.
  virtual void showTraceText(const QString& text) = 0;

  // Trace mode: every paragraph is preceded by its key, rule labels are shown.
  virtual bool traceMode() const = 0;
};
