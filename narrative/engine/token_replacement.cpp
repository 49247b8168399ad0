/*
 * Finds and replaces tokens in a ReplacementText while skipping text that an earlier replacement
 * inserted, and gives a plain-string version that tracks inserted characters with one flag per
 * character. TokenPositions feeds both ReplaceEvery and ReplaceInTextOrder. ReplaceEvery swaps all
 * occurrences for one value in a single replaceAt call. ReplaceInTextOrder merges several tokens'
 * occurrences, sorts them by position and asks a callback for each value together with its line
 * number.
 */
#include "token_replacement.h"

#include <algorithm>
#include <utility>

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
    // A match overlaps an inserted value when that range starts before the match ends, e.g. token
    // "@A" at 5 is skipped when a value covers [6,9).
    const bool inValue = nextInserted != inserted.end() && nextInserted->start < at + token.size();
    if (!inValue) positions.push_back(at);
    // After a skipped match the search moves on by one, so a real token that starts inside the
    // skipped span is still found; after a kept match it jumps past the token, so kept matches
    // never overlap.
    at = text.indexOf(token, inValue ? at + 1 : at + token.size());
  }
  return positions;
}

int ReplaceEvery(ReplacementText& target, const QString& token, const QString& value) {
  const std::vector<qsizetype> positions = TokenPositions(target, token);
  if (!positions.empty()) target.replaceAt(positions, token.size(), value);
  return int(positions.size());
}

int ReplaceInTextOrder(ReplacementText& target, const QStringList& tokens,
                       const std::function<QString(qsizetype token, qsizetype line)>& value) {
  struct Occurrence {
    qsizetype at;
    qsizetype token;
  };
  std::vector<Occurrence> occurrences;
  for (qsizetype token = 0; token < tokens.size(); ++token) {
    for (qsizetype at : TokenPositions(target, tokens[token])) occurrences.push_back({at, token});
  }
  if (occurrences.empty()) return 0;
  // At equal positions the longer token sorts first, so "@himself" is taken over "@him" at the
  // same place.
  std::sort(occurrences.begin(), occurrences.end(), [&](const Occurrence& a, const Occurrence& b) {
    return a.at != b.at ? a.at < b.at : tokens[a.token].size() > tokens[b.token].size();
  });
  // The values in the order of the text, each occurrence apart from the one before it.
  const QString text = target.plainText();
  std::vector<std::pair<Occurrence, QString>> values;
  qsizetype line = 0;
  qsizetype counted = 0;
  qsizetype end = 0;
  for (const Occurrence& occurrence : occurrences) {
    // An occurrence that starts inside the one just taken is dropped, such as the shorter token at
    // the same position.
    if (occurrence.at < end) continue;
    line += QStringView(text).sliced(counted, occurrence.at - counted).count(u'\n');
    counted = occurrence.at;
    end = occurrence.at + tokens[occurrence.token].size();
    // value is called once per kept occurrence, in text order and before any text changes, so the
    // line numbers refer to the text as it was.
    values.emplace_back(occurrence, value(occurrence.token, line));
  }
  // From the last back, so the positions before it stay valid.
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    // Each call replaces one occurrence; going from the end keeps the earlier positions valid.
    target.replaceAt({it->first.at}, tokens[it->first.token].size(), it->second);
  }
  return int(values.size());
}

void AppendRange(std::vector<TextRange>& ranges, TextRange range) {
  // Touching ranges merge, so [2,3) followed by [3,5) becomes [2,5).
  if (!ranges.empty() && ranges.back().end() == range.start) {
    ranges.back().length += range.length;
  } else {
    ranges.push_back(range);
  }
}

std::vector<TextRange> PlainReplacementText::insertedValues() const {
  std::vector<TextRange> ranges;
  for (qsizetype i = 0; i < qsizetype(inserted_.size()); ++i) {
    // Each inserted character adds a one-character range, which AppendRange merges into runs.
    if (inserted_[i]) AppendRange(ranges, {i, 1});
  }
  return ranges;
}

void PlainReplacementText::replaceAt(const std::vector<qsizetype>& positions, qsizetype length,
                                     const QString& value) {
  QString text;
  std::vector<bool> inserted;
  // Each replacement changes the length by value.size() - length, e.g. three 5-character tokens
  // replaced by 2 characters shrink the text by 9.
  const qsizetype size = text_.size() + qsizetype(positions.size()) * (value.size() - length);
  text.reserve(size);
  inserted.reserve(size);
  qsizetype copied = 0;
  // For each position, the untouched span before it is copied with its flags, then the value with
  // its flags set; positions must ascend and stay apart, because each slice starts where the
  // previous token ended.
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
  // The flags are erased over the same range, so they stay aligned one to one with the text.
  inserted_.erase(inserted_.begin() + range.start, inserted_.begin() + range.end());
}
