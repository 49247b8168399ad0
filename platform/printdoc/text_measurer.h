#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <map>

#include "fonts.h"

namespace printdoc {

// Vertical measures of a font, in twips.
struct LineMetrics {
  double ascent = 0;
  double descent = 0;
  double lineSpacing = 0;  // from one line's top to the next at single spacing
};

// Measures and breaks text in twips. Blanks count: leading blanks indent, inner
// runs of blanks are kept, trailing blanks push right-aligned text left.
class TextMeasurer {
 public:
  double width(const FontSpec& font, const QString& text) const;
  LineMetrics lineMetrics(const FontSpec& font) const;

  // Breaks text into lines: the first no wider than firstWidth, the others no
  // wider than restWidth. Lines break at blanks (dropped at the break) and at
  // "\n"; a word longer than a whole line is cut between characters. Always at
  // least one line.
  QStringList wrap(const FontSpec& font, const QString& text, double firstWidth,
                   double restWidth) const;

  // The longest start of text, on one line, that is no wider than width.
  QString fitOneLine(const FontSpec& font, const QString& text, double width) const;

 private:
  const QFontMetricsF& metrics(const FontSpec& font) const;
  mutable std::map<QString, QFontMetricsF> cache_;
};

}  // namespace printdoc
