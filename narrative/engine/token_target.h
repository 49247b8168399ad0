#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "token_value.h"

// The value of one occurrence among tokens replaced in the order of the text:
// asked with the token's index in their list and the number of the line (the
// report's paragraph) the occurrence stands in.
using OrderedValue = std::function<TokenValue(qsizetype token, qsizetype line)>;

// What a token pass replaces its tokens in: the report editor when a report is
// built, a plain text in the content checks and tests.
class TokenTarget {
 public:
  virtual ~TokenTarget() = default;
  // Replaces every occurrence of the token by the value (see Detokenize). A
  // failure of the replacement itself is reported by the target and the pass
  // goes on; later occurrences of that token stay.
  virtual void detokenize(const QString& token, const TokenValue& value) = 0;

  // Replaces every occurrence of the tokens, taken together in the order of
  // the text, each by the value asked for it in that order. A target that
  // cannot tell the order replaces each token everywhere by one value, asked
  // as if it stood on a line of its own.
  virtual void detokenizeInTextOrder(const QStringList& tokens, const OrderedValue& value) {
    for (qsizetype token = 0; token < tokens.size(); ++token) detokenize(tokens[token], value(token, -1 - token));
  }

  // Whether the text holds the token where detokenize() would replace it. A
  // target that cannot tell holds every token, so every row of a pass is read.
  virtual bool holds(const QString&) const { return true; }
  // The token's value cannot be read: every paragraph entry that holds the
  // token is taken out, so no sentence is left with a gap. A target without
  // entries keeps the token.
  virtual void leaveOut(const QString&) {}
  // Every line (the report's paragraph) that holds the token is taken out
  // with its line end. A target without lines replaces the token by nothing.
  virtual void leaveOutLines(const QString& token) { detokenize(token, TokenValue(QString())); }
};
