#pragma once

#include "paragraph_sink.h"
#include "report_modes.h"
#include "token_target.h"

class MissingParagraphs;
class ParagraphStore;
class Prompter;
class RichTextEditor;

// The program's sink: appends paragraphs from the paragraph database to the
// report editor, and replaces tokens in it. A key the store does not hold is
// added to `missing`, for the build to tell once. Other messages are those of
// the narrative engine: critical boxes titled "Report Error", after which the
// build goes on.
class EditorParagraphSink : public ParagraphSink, public TokenTarget {
 public:
  EditorParagraphSink(RichTextEditor& report, ParagraphStore& store, Prompter& prompter, ReportModes modes,
                      MissingParagraphs& missing);

  void selectTable(ParagraphTable table) override { table_ = table; }
  ParagraphTable table() const override { return table_; }
  void addParagraph(const QString& key) override;
  void addChart(const QString& key) override;
  void insertAfter(const QString& text) override;
  void showTraceText(const QString& text) override;
  bool traceMode() const override { return modes_.trace; }
  // Marks are positions in the report's text.
  std::size_t endMark() const override;
  bool textSince(std::size_t mark) const override;
  void cutBackTo(std::size_t mark) override;

  void detokenize(const QString& token, const TokenValue& value) override;
  void detokenizeInTextOrder(const QStringList& tokens, const OrderedValue& value) override;
  bool holds(const QString& token) const override;
  // Takes out the entries holding the token; entries are marked as they are
  // appended (see report_entries.h).
  void leaveOut(const QString& token) override;
  void leaveOutLines(const QString& token) override;

 private:
  // Appends the stored entry; a trace label goes where its text begins.
  void appendStored(const QString& key, const QByteArray& rtf, bool trimLineFeed, int endingLineFeeds,
                    const QString& traceLabel);
  void reportError(const QString& text);

  RichTextEditor& report_;
  ParagraphStore& store_;
  Prompter& prompter_;
  ReportModes modes_;
  MissingParagraphs& missing_;
  ParagraphTable table_ = ParagraphTable::Zant;
  int entries_ = 0;  // the number of the last entry appended
};

// The title of every message box of the narrative engine.
inline constexpr char kReportErrorTitle[] = "Report Error";
