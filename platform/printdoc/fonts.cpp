/*
 * Maps the document's font names to installed families and builds the one QFont, at one pixel per
 * twip, that both measuring and drawing use.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <cmath>

namespace printdoc {
namespace {

struct FontAlias {
  const char* windowsName;
  const char* installedFamily;
};

// Checked before the font database, so a listed name maps to its alias even when a family of that
// exact name is installed.
constexpr std::array<FontAlias, 8> kFontAliases = {{
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
}};

constexpr const char* kFallbackFamily = "Liberation Serif";

}  // namespace

QString installedFamilyFor(const QString& fontName) {
  // Blanks around the name are ignored, and matching is case-insensitive, so " arial " maps like
  // "Arial".
  const QString name = fontName.trimmed();
  for (const FontAlias& alias : kFontAliases) {
    if (name.compare(QLatin1String(alias.windowsName), Qt::CaseInsensitive) == 0) {
      return QLatin1String(alias.installedFamily);
    }
  }
  // An empty name skips the database lookup and takes the fallback.
  if (!name.isEmpty() && QFontDatabase::hasFamily(name)) return name;
  return QLatin1String(kFallbackFamily);
}

QFont makeFont(const FontSpec& spec) {
  QFont font;
  font.setFamilies(QStringList{installedFamilyFor(spec.name)});
  // Points times 20 gives twips, rounded and at least 1: 12 points gives pixel size 240, and 10.5
  // gives 210.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * 20))));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace printdoc
