#include "token_pass.h"

void TokenPass::run(const PassInputs& inputs, TokenTarget& target) const {
  for (const TokenRow& row : rows) target.detokenize(row.token, row.value(inputs));
}

bool TokenPass::holds(const QString& token) const {
  for (const TokenRow& row : rows) {
    if (row.token == token) return true;
  }
  return false;
}
