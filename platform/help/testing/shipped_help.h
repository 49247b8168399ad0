#pragma once

#include <QString>

// The help topics the program ships, where they are written, for the tests
// that read them.
inline const QString kShippedHelpFolder = QStringLiteral(TORVA_SOURCE_DIR "/data/help");
