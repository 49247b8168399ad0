#pragma once

#include <QString>

#include <cstddef>
#include <exception>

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

  // Appends a paragraph that holds a chart, as addParagraph does: its lines
  // set out in tab columns are the chart's rows, which print on one line each.
  virtual void addChart(const QString& key) { addParagraph(key); }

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

  // Where the report ends now, to come back to (see SectionOpening).
  virtual std::size_t endMark() const = 0;
  // Whether any paragraph text (not only line feeds and blanks) was appended after the mark.
  virtual bool textSince(std::size_t mark) const = 0;
  // Takes back everything appended after the mark.
  virtual void cutBackTo(std::size_t mark) = 0;
};

// A section's opening (its heading, or the sentence that introduces it) that
// stands only when something follows it. The section begins where the object
// is made; what the writer appends up to opened() is the opening; when the
// object goes, the section is taken back whole if nothing followed the opening.
// Sections nest: an outer opening whose only content was an empty inner
// section goes as well. A section left by an error stays as it is, like
// everything else appended before the error.
//
//   SectionOpening section(sink);
//   sink.addParagraph(QStringLiteral("INTR3001"));  // the heading
//   section.opened();
//   writeObservations(context);                     // nothing written: no heading either
class SectionOpening {
 public:
  explicit SectionOpening(ParagraphSink& sink)
      : sink_(sink), start_(sink.endMark()), content_(start_), errors_(std::uncaught_exceptions()) {}
  ~SectionOpening() {
    if (std::uncaught_exceptions() == errors_ && !sink_.textSince(content_)) sink_.cutBackTo(start_);
  }
  SectionOpening(const SectionOpening&) = delete;
  SectionOpening& operator=(const SectionOpening&) = delete;

  // What is appended from here on is the section's content.
  void opened() { content_ = sink_.endMark(); }

 private:
  ParagraphSink& sink_;
  std::size_t start_;
  std::size_t content_;
  int errors_;
};
