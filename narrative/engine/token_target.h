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
};
