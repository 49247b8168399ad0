#include "token_pass.h"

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
  target.detokenize(row.token, *value);
}

void TokenPass::run(const PassInputs& inputs, TokenTarget& target) const {
  for (const TokenRow& row : rows) ReplaceRow(row, inputs, target);
}

bool TokenPass::holds(const QString& token) const {
  for (const TokenRow& row : rows) {
    if (row.token == token) return true;
  }
  return false;
}
