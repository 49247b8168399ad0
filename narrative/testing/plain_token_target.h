#pragma once

#include "token_replacement.h"
#include "token_target.h"

// A TokenTarget over a plain text, with the replacer's rules (inserted values
// are never searched again), for tests and checks that need no document. Its
// entries are its lines.
class PlainTokenTarget : public TokenTarget {
 public:
  explicit PlainTokenTarget(QString text) : text_(std::move(text)) {}
  void detokenize(const QString& token, const TokenValue& value) override { ReplaceEvery(text_, token, value.text()); }
  void detokenizeInTextOrder(const QStringList& tokens, const OrderedValue& value) override {
    ReplaceInTextOrder(text_, tokens, [&](qsizetype token, qsizetype line) { return value(token, line).text(); });
  }
  bool holds(const QString& token) const override { return !TokenPositions(text_, token).empty(); }
  // Takes out each line that holds the token, with its line end.
  void leaveOut(const QString& token) override;
  void leaveOutLines(const QString& token) override { leaveOut(token); }
  QString text() const { return text_.plainText(); }

 private:
  PlainReplacementText text_;
};
