#pragma once

#include <QString>

#include <vector>

// The text a token replacement works on. Values that a replacement inserts are
// marked, so that no later search, of any pass, reads them again: what a user
// typed into a history box or a name is never taken for a token.
class ReplacementText {
 public:
  virtual ~ReplacementText() = default;
  virtual QString plainText() const = 0;
  // True when any of the characters lies in an inserted value.
  virtual bool inInsertedValue(int position, int length) const = 0;
  // Replaces the characters by the value and marks the value as inserted.
  virtual void replace(int position, int length, const QString& value) = 0;
};

// Replaces every occurrence of the token (exact, case-sensitive) outside
// inserted values, searching on after each inserted value. Returns how many
// were replaced.
int ReplaceEvery(ReplacementText& text, const QString& token, const QString& value);

// A plain text with its inserted values, for checks that need no document
// (the content lint, tests).
class PlainReplacementText : public ReplacementText {
 public:
  explicit PlainReplacementText(QString text) : text_(std::move(text)), inserted_(text_.size(), false) {}

  QString plainText() const override { return text_; }
  bool inInsertedValue(int position, int length) const override;
  void replace(int position, int length, const QString& value) override;

 private:
  QString text_;
  std::vector<bool> inserted_;
};
