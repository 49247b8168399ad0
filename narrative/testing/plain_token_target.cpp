#include "plain_token_target.h"

void PlainTokenTarget::leaveOut(const QString& token) {
  const QString text = text_.plainText();
  std::vector<TextRange> lines;
  for (qsizetype at : TokenPositions(text_, token)) {
    const qsizetype start = text.lastIndexOf(u'\n', at) + 1;
    const qsizetype lineEnd = text.indexOf(u'\n', at);
    const qsizetype end = lineEnd < 0 ? text.size() : lineEnd + 1;
    if (lines.empty() || lines.back().start != start) lines.push_back({start, end - start});
  }
  // From the last line back, so the positions before it stay valid.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) text_.cut(*line);
}
