/*
 * Finds out whether the application font resolves to a fixed-pitch family. If it does, the font
 * database is read into a FontSituation, ChooseFamily picks a family, and the application font is
 * changed only when the pick differs from the default.
 */
#include "ui_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <array>

namespace uifont {
namespace {

// In order of preference: the sans font the screens were laid out with, then
// the sans font that printing installs anyway.
constexpr std::array<const char*, 2> kProportionalSans = {"DejaVu Sans", "Liberation Sans"};

}  // namespace

QString ChooseFamily(const FontSituation& situation) {
  // A proportional default is returned without consulting the installed lists.
  if (!situation.defaultIsFixedPitch) return situation.defaultFamily;
  // Names are compared without regard to case, both for being installed and for being fixed-pitch.
  const auto usable = [&](const QString& family) {
    return situation.installed.contains(family, Qt::CaseInsensitive) &&
           !situation.fixedPitch.contains(family, Qt::CaseInsensitive);
  };
  for (const char* known : kProportionalSans) {
    if (usable(QLatin1String(known))) return QLatin1String(known);
  }
  // Installed families are tried in the order the database lists them.
  for (const QString& family : situation.installed) {
    if (usable(family)) return family;
  }
  return situation.defaultFamily;
}

void UseProportionalFont() {
  const QFont font = QApplication::font();
  // QFontInfo reports the family actually matched, which can differ from the family the font asks
  // for.
  const QFontInfo resolved(font);
  FontSituation situation{.defaultFamily = resolved.family(), .defaultIsFixedPitch = resolved.fixedPitch()};
  // The database is read only when the default is fixed-pitch.
  if (!situation.defaultIsFixedPitch) return;
  situation.installed = QFontDatabase::families();
  for (const QString& family : situation.installed) {
    if (QFontDatabase::isFixedPitch(family)) situation.fixedPitch << family;
  }
  const QString family = ChooseFamily(situation);
  if (family == situation.defaultFamily) return;
  QFont proportional = font;
  // Only the family is replaced; size and the other properties of the application font stay.
  proportional.setFamilies(QStringList{family});
  QApplication::setFont(proportional);
}

}  // namespace uifont
