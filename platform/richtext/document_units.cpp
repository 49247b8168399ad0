#include "document_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double DocumentDpi() {
  // Qt turns points into pixels at the primary screen's logical resolution
  // (96 when the application asks for it), so document lengths use the same.
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96.0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    return std::round(screen->logicalDotsPerInchY());
  }
  return 96.0;
}

double TwipsToDocumentUnits(double twips) { return twips * DocumentDpi() / kTwipsPerInch; }

double DocumentUnitsToTwips(double units) { return units * kTwipsPerInch / DocumentDpi(); }
