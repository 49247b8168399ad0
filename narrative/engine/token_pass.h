#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "narrative_context.h"
#include "paragraph_table.h"
#include "token_target.h"
#include "token_value.h"

// One row of a token pass: the token as the paragraphs write it and where its
// value comes from.
struct TokenRow {
  QString token;
  std::function<TokenValue(const PassInputs&)> value;
  // An earlier row of the same pass always takes this token's start (as "@him"
  // takes "@himself", giving "him" and "self"), and that outcome is meant. The
  // content checks then read the token as the shorter one.
  bool reachedThroughShorterToken = false;
};

// An ordered list of token replacements. Matching is by exact, case-sensitive
// substring, so a token that begins a longer one stands after it, and the
// order of the passes of a report matters as much as the order of the rows.
struct TokenPass {
  QString name;
  // The table whose paragraphs this pass serves first: when two passes give
  // one token different values ("@SSSS"), the paragraph's table decides which
  // is meant. None for the passes that every table shares.
  std::optional<ParagraphTable> homeTable;
  std::vector<TokenRow> rows;

  // Replaces the rows' tokens in order (ReplaceRow). A value that cannot be
  // read, other than a history answer, ends the pass with its exception; a
  // failing replacement is reported by the target.
  void run(const PassInputs& inputs, TokenTarget& target) const;
  bool holds(const QString& token) const;
};

// Replaces one row's token. The value is read only when the target holds the
// token, so an answer that no paragraph of the report needs is never asked
// for; a history answer that cannot be read takes out the entries that hold
// the token (the build names the answer after the report).
void ReplaceRow(const TokenRow& row, const PassInputs& inputs, TokenTarget& target);
