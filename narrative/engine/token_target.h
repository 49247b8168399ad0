#pragma once

#include <QString>

#include "token_value.h"

// What a token pass replaces its tokens in: the report editor when a report is
// built, a plain text in the content checks and tests.
class TokenTarget {
 public:
  virtual ~TokenTarget() = default;
  // Replaces every occurrence of the token by the value (see Detokenize). A
  // failure of the replacement itself is reported by the target and the pass
  // goes on; later occurrences of that token stay.
  virtual void detokenize(const QString& token, const TokenValue& value) = 0;

  // Whether the text holds the token where detokenize() would replace it. A
  // target that cannot tell holds every token, so every row of a pass is read.
  virtual bool holds(const QString&) const { return true; }
  // The token's value cannot be read: every paragraph entry that holds the
  // token is taken out, so no sentence is left with a gap. A target without
  // entries keeps the token.
  virtual void leaveOut(const QString&) {}
};
