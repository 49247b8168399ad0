#include "token_replacement.h"

std::vector<qsizetype> TokenPositions(const ReplacementText& target, const QString& token) {
  std::vector<qsizetype> positions;
  if (token.isEmpty()) return positions;
  const QString text = target.plainText();
  qsizetype at = text.indexOf(token);
  if (at < 0) return positions;
  // Read only when the token occurs: most rows of a pass find nothing.
  const std::vector<TextRange> inserted = target.insertedValues();
  auto nextInserted = inserted.begin();
  while (at >= 0) {
    while (nextInserted != inserted.end() && nextInserted->end() <= at) ++nextInserted;
    const bool inValue = nextInserted != inserted.end() && nextInserted->start < at + token.size();
    if (!inValue) positions.push_back(at);
    at = text.indexOf(token, inValue ? at + 1 : at + token.size());
  }
  return positions;
}

int ReplaceEvery(ReplacementText& target, const QString& token, const QString& value) {
  const std::vector<qsizetype> positions = TokenPositions(target, token);
  if (!positions.empty()) target.replaceAt(positions, token.size(), value);
  return int(positions.size());
}

void AppendRange(std::vector<TextRange>& ranges, TextRange range) {
  if (!ranges.empty() && ranges.back().end() == range.start) {
    ranges.back().length += range.length;
  } else {
    ranges.push_back(range);
  }
}

std::vector<TextRange> PlainReplacementText::insertedValues() const {
  std::vector<TextRange> ranges;
  for (qsizetype i = 0; i < qsizetype(inserted_.size()); ++i) {
    if (inserted_[i]) AppendRange(ranges, {i, 1});
  }
  return ranges;
}

void PlainReplacementText::replaceAt(const std::vector<qsizetype>& positions, qsizetype length,
                                     const QString& value) {
  QString text;
  std::vector<bool> inserted;
  const qsizetype size = text_.size() + qsizetype(positions.size()) * (value.size() - length);
  text.reserve(size);
  inserted.reserve(size);
  qsizetype copied = 0;
  for (qsizetype at : positions) {
    text += QStringView(text_).sliced(copied, at - copied);
    inserted.insert(inserted.end(), inserted_.begin() + copied, inserted_.begin() + at);
    text += value;
    inserted.insert(inserted.end(), value.size(), true);
    copied = at + length;
  }
  text += QStringView(text_).sliced(copied);
  inserted.insert(inserted.end(), inserted_.begin() + copied, inserted_.end());
  text_ = std::move(text);
  inserted_ = std::move(inserted);
}

void PlainReplacementText::cut(TextRange range) {
  text_.remove(range.start, range.length);
  inserted_.erase(inserted_.begin() + range.start, inserted_.begin() + range.end());
}
