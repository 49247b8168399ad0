#pragma once

#include <QStringList>

#include <vector>

#include "paragraph_sink.h"
#include "token_target.h"

// A ParagraphSink and TokenTarget that appends nothing and records what a
// writer asked for: a dry run of rules sees what they would write, and a test
// compares key sequences (and the tokens a writer replaced, with their values).
//
//   RecordingParagraphSink sink;
//   WriteSummary(7, context);
//   EXPECT_EQ(sink.steps(), QStringList({"table tblSummary", "SUM100", "\n", "SUM111", ...}));
class RecordingParagraphSink : public ParagraphSink, public TokenTarget {
 public:
  enum class Kind { Table, Paragraph, Text, Label, Token, LeftOut };
  struct Step {
    Kind kind;
    QString text;  // the table's name, the key, the inserted text, the label or the token (replaced or left out)
    ParagraphTable table = ParagraphTable::Zant;  // the table current at the step
    QString value;  // a token's value
    bool operator==(const Step&) const = default;
  };

  explicit RecordingParagraphSink(bool traceMode = false) : trace_(traceMode) {}

  void selectTable(ParagraphTable table) override;
  ParagraphTable table() const override { return table_; }
  void addParagraph(const QString& key) override;
  void insertAfter(const QString& text) override;
  // Recorded only in trace mode, as the program's sink shows labels only then.
  void showTraceText(const QString& text) override;
  bool traceMode() const override { return trace_; }
  void detokenize(const QString& token, const TokenValue& value) override;
  void leaveOut(const QString& token) override;
  // Marks count steps; a paragraph, or inserted text other than blanks and line feeds, is text.
  std::size_t endMark() const override { return steps_.size(); }
  bool textSince(std::size_t mark) const override;
  void cutBackTo(std::size_t mark) override;

  const std::vector<Step>& recorded() const { return steps_; }
  // Every step as one text: "table tblSummary", a key as asked, inserted text
  // as it is ("\n" for a line feed), "label <text>", "<token> = <value>",
  // "left out <token>".
  QStringList steps() const;
  // The keys alone, in order.
  QStringList keys() const;
  // The keys asked for while the table was current.
  QStringList keys(ParagraphTable table) const;
  void clear() { steps_.clear(); }

 private:
  bool trace_;
  ParagraphTable table_ = ParagraphTable::Zant;
  std::vector<Step> steps_;
};

// A line feed as steps() records it.
inline const QString LF = QStringLiteral("\n");
