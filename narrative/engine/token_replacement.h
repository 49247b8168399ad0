#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

// Characters [start, start + length) of a text.
struct TextRange {
  qsizetype start = 0;
  qsizetype length = 0;
  qsizetype end() const { return start + length; }
};

// Adds the range to ranges in text order, joined to the last one when they touch.
void AppendRange(std::vector<TextRange>& ranges, TextRange range);

// The text a token replacement works on. Values that a replacement inserts are
// marked, so that no later search, of any pass, reads them again: what a user
// typed into a history box or a name is never taken for a token.
class ReplacementText {
 public:
  virtual ~ReplacementText() = default;
  virtual QString plainText() const = 0;
  // The inserted values, in the order of the text, none overlapping.
  virtual std::vector<TextRange> insertedValues() const = 0;
  // Replaces `length` characters at each position (ascending, apart, counted
  // in the text as it is before this call) by the value, marking each value
  // as inserted. The whole change is made at once, so that the cost grows
  // with the text's length, not with the text's length times the count.
  virtual void replaceAt(const std::vector<qsizetype>& positions, qsizetype length, const QString& value) = 0;
};

// Where the token occurs (exact, case-sensitive) outside inserted values,
// each search going on after the occurrence found: the positions
// ReplaceEvery() replaces.
std::vector<qsizetype> TokenPositions(const ReplacementText& text, const QString& token);

// Replaces every occurrence of the token (exact, case-sensitive) outside
// inserted values, left to right, each search going on after the occurrence
// replaced. Returns how many were replaced.
int ReplaceEvery(ReplacementText& text, const QString& token, const QString& value);

// Replaces every occurrence of each of the tokens (as ReplaceEvery does), in
// the order of the text: each by the value `value` gives for it, asked in that
// order with the token's index in `tokens` and the number of the line it
// stands in (lines counted from 0). Where two tokens start at one place the
// longer is taken. Returns how many were replaced.
int ReplaceInTextOrder(ReplacementText& text, const QStringList& tokens,
                       const std::function<QString(qsizetype token, qsizetype line)>& value);

// A plain text with its inserted values, for checks that need no document
// (the content lint, tests).
class PlainReplacementText : public ReplacementText {
 public:
  explicit PlainReplacementText(QString text) : text_(std::move(text)), inserted_(text_.size(), false) {}

  QString plainText() const override { return text_; }
  std::vector<TextRange> insertedValues() const override;
  void replaceAt(const std::vector<qsizetype>& positions, qsizetype length, const QString& value) override;
  // Takes the characters of the range out.
  void cut(TextRange range);

 private:
  QString text_;
  std::vector<bool> inserted_;
};
