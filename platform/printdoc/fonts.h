#pragma once

// Fonts as the document names them, and the installed fonts that print them.
//
// Layout and drawing use one scale: a QFont whose pixel size is the point size
// times 20, so one font pixel is one twip (1/1440 inch). Text is therefore
// measured at 1440 dots per inch whatever the screen, and pages break alike on
// every machine that has the fonts that scripts/deps installs.

#include <QFont>
#include <QString>

namespace printdoc {

struct FontSpec {
  QString name = QStringLiteral("Times New Roman");
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The installed family that prints a font name: names of common Windows fonts
// map to their metric-compatible Liberation fonts (same widths, so same line
// and page breaks); another installed family is used as named; a name that is
// not installed falls back to Liberation Serif.
QString installedFamilyFor(const QString& fontName);

// The QFont for a spec at one pixel per twip, unhinted so that widths scale
// exactly with the size.
QFont makeFont(const FontSpec& spec);

}  // namespace printdoc
