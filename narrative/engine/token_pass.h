#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "narrative_context.h"
#include "paragraph_table.h"
#include "token_target.h"
#include "token_value.h"

// Tokens whose values depend on what the same paragraph said before them (a
// set of cautions named once, then referred back to): the pass replaces them
// together, in the order of the text, at the first of their rows.
struct TokenGroup {
  QStringList tokens;
  // The values for one report: a function asked for each occurrence in the
  // order of the text (see OrderedValue).
  std::function<OrderedValue(const PassInputs&)> values;
};

// One row of a token pass: the token as the paragraphs write it and where its
// value comes from.
struct TokenRow {
  QString token;
  // The value of the token standing alone; a token of a group takes its value
  // from the group in a report.
  std::function<TokenValue(const PassInputs&)> value;
  const TokenGroup* group = nullptr;
  // An earlier row of the same pass always takes this token's start (as "@him"
  // takes "@himself", giving "him" and "self"), and that outcome is meant. The
  // content checks then read the token as the shorter one.
  bool reachedThroughShorterToken = false;
  // The token is the value of a heading line ("Examiner: @EXAMINER"): when the
  // value is empty the line goes, so no label stands with nothing after it.
  bool lineGoesWhenEmpty = false;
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

  // Replaces the rows' tokens in order (ReplaceRow; a group at its first row,
  // ReplaceGroup). A value that cannot be
  // read, other than a history answer, ends the pass with its exception; a
  // failing replacement is reported by the target.
  void run(const PassInputs& inputs, TokenTarget& target) const;
  bool holds(const QString& token) const;
};

// Replaces one row's token. The value is read only when the target holds the
// token, so an answer that no paragraph of the report needs is never asked
// for; a history answer that cannot be read takes out the entries that hold
// the token (the build names the answer after the report). A heading value
// that is empty takes out its lines.
void ReplaceRow(const TokenRow& row, const PassInputs& inputs, TokenTarget& target);

// Replaces the group's tokens in the order of the text; nothing is read when
// the target holds none of them.
void ReplaceGroup(const TokenGroup& group, const PassInputs& inputs, TokenTarget& target);
