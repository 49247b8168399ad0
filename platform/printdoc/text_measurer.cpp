#include "text_measurer.h"

namespace printdoc {
namespace {

// Room for rounding in the font engine's advances.
constexpr double kFitSlack = 0.01;

QString fontKey(const FontSpec& font) {
  return QStringLiteral("%1/%2/%3%4").arg(installedFamilyFor(font.name)).arg(font.size).arg(font.bold).arg(font.italic);
}

bool isBlankRun(const QString& token) { return token.startsWith(u' '); }

// Words and runs of blanks, in order.
QStringList tokens(const QString& line) {
  QStringList out;
  for (qsizetype i = 0; i < line.size();) {
    const bool blank = line[i] == u' ';
    qsizetype j = i;
    while (j < line.size() && (line[j] == u' ') == blank) ++j;
    out.append(line.mid(i, j - i));
    i = j;
  }
  return out;
}

bool hasInk(const QString& text) { return !text.trimmed().isEmpty(); }

}  // namespace

const QFontMetricsF& TextMeasurer::metrics(const FontSpec& font) const {
  const QString key = fontKey(font);
  auto found = cache_.find(key);
  if (found == cache_.end()) found = cache_.emplace(key, QFontMetricsF(makeFont(font))).first;
  return found->second;
}

double TextMeasurer::width(const FontSpec& font, const QString& text) const {
  return text.isEmpty() ? 0.0 : metrics(font).horizontalAdvance(text);
}

LineMetrics TextMeasurer::lineMetrics(const FontSpec& font) const {
  const QFontMetricsF& m = metrics(font);
  return {m.ascent(), m.descent(), m.lineSpacing()};
}

QStringList TextMeasurer::wrap(const FontSpec& font, const QString& text, double firstWidth,
                               double restWidth) const {
  QStringList lines;
  QString current;
  bool startedByWrap = false;  // the current line began where a line was broken
  auto limit = [&] { return lines.isEmpty() ? firstWidth : restWidth; };
  auto fits = [&](const QString& candidate) { return width(font, candidate) <= limit() + kFitSlack; };
  auto finishLine = [&] {
    while (current.endsWith(u' ')) current.chop(1);
    lines.append(current);
    current.clear();
  };

  QString plain = text;
  plain.remove(u'\r');
  const QStringList hardLines = plain.split(u'\n');
  for (qsizetype h = 0; h < hardLines.size(); ++h) {
    if (h > 0) {
      finishLine();
      startedByWrap = false;
    }
    for (const QString& token : tokens(hardLines[h])) {
      if (isBlankRun(token)) {
        // A line that the wrapping started does not begin with blanks.
        if (current.isEmpty() && startedByWrap) continue;
        current += token;
        continue;
      }
      QString rest = token;
      while (!rest.isEmpty()) {
        if (fits(current + rest)) {
          current += rest;
          break;
        }
        if (hasInk(current)) {
          finishLine();
          startedByWrap = true;
          continue;
        }
        qsizetype take = 1;
        while (take < rest.size() && fits(current + rest.left(take + 1))) ++take;
        // A word that must be cut breaks after its last hyphen that fits ("MOX-" over "III").
        const qsizetype hyphen = rest.left(take).lastIndexOf(u'-');
        if (hyphen > 0 && take < rest.size()) take = hyphen + 1;
        current += rest.left(take);
        rest = rest.mid(take);
        if (!rest.isEmpty()) {
          finishLine();
          startedByWrap = true;
        }
      }
    }
  }
  // Trailing blanks stay as long as the last line still fits with them.
  while (current.endsWith(u' ') && !fits(current)) current.chop(1);
  lines.append(current);
  return lines;
}

QString TextMeasurer::fitOneLine(const FontSpec& font, const QString& text, double width) const {
  QString line = text;
  line.replace(u'\n', u' ').remove(u'\r');
  while (!line.isEmpty() && this->width(font, line) > width + kFitSlack) line.chop(1);
  return line;
}

}  // namespace printdoc
