#pragma once

#include <QString>

// The product name used in captions and messages.
inline const QString kProductName = QStringLiteral("ZANT-III-MOX-III Writer");

// The version text: "1." followed by the program's major version, minor
// version and revision, separated by dots.
QString BuildVersionText();
