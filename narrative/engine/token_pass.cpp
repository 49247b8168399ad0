/*
 * Runs a token pass's rows against a target in row order. A standalone row replaces its own token,
 * and a grouped row hands its whole group to ReplaceGroup the first time that group is met. Before
 * any value is computed, each step asks the target whether it holds the token.
 */
#include "token_pass.h"

#include <algorithm>

#include "unreadable_answer.h"

void ReplaceRow(const TokenRow& row, const PassInputs& inputs, TokenTarget& target) {
  if (!target.holds(row.token)) return;
  std::optional<TokenValue> value;
  try {
    value = row.value(inputs);
  } catch (const UnreadableAnswer&) {
    target.leaveOut(row.token);
    return;
  }
  // An unreadable answer has already returned, so value is set here; an empty heading value
  // removes the whole line instead of leaving a bare label.
  if (row.lineGoesWhenEmpty && value->text().isEmpty()) {
    target.leaveOutLines(row.token);
    return;
  }
  target.detokenize(row.token, *value);
}

void ReplaceGroup(const TokenGroup& group, const PassInputs& inputs, TokenTarget& target) {
  const bool held = std::any_of(group.tokens.begin(), group.tokens.end(),
                                [&](const QString& token) { return target.holds(token); });
  if (held) target.detokenizeInTextOrder(group.tokens, group.values(inputs));
}

void TokenPass::run(const PassInputs& inputs, TokenTarget& target) const {
  std::vector<const TokenGroup*> replaced;
  for (const TokenRow& row : rows) {
    if (row.group == nullptr) {
      ReplaceRow(row, inputs, target);
    } else if (std::find(replaced.begin(), replaced.end(), row.group) == replaced.end()) {
      ReplaceGroup(*row.group, inputs, target);
      replaced.push_back(row.group);
    }
  }
}

bool TokenPass::holds(const QString& token) const {
  for (const TokenRow& row : rows) {
    // Whole tokens are compared, not substrings, so a pass holding "@him" does not hold
    // "@himself".
    if (row.token == token) return true;
  }
  return false;
}
