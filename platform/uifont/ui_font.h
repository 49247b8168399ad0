#pragma once

// The family the program's windows are drawn in.
//
// The screens are laid out for a proportional sans font. On a minimal system
// fontconfig may answer the default sans family with a fixed-pitch one (with
// only the Liberation fonts installed it picks Liberation Mono), which draws
// every window in a typewriter font too wide for its tabs. The program then
// uses a proportional sans family it finds installed instead.

#include <QString>
#include <QStringList>

namespace uifont {

// What is known of the fonts on this machine.
struct FontSituation {
  QString defaultFamily;        // the family the default font resolves to
  bool defaultIsFixedPitch = false;
  QStringList installed;        // installed families
  QStringList fixedPitch;       // those of them that are fixed-pitch
};

// The family to draw the windows in: the default when it is proportional; else
// the first installed of the proportional sans families the program knows;
// else any installed proportional family; else the default after all.
QString ChooseFamily(const FontSituation& situation);

// Reads the situation from the font database and sets the application's font
// family accordingly. Call after the QApplication exists, before any window.
void UseProportionalFont();

}  // namespace uifont
