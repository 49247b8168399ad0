#include "program/product.h"

QString BuildVersionText() {
  return QStringLiteral("1.%1.%2.%3").arg(TORVA_VERSION_MAJOR).arg(TORVA_VERSION_MINOR).arg(TORVA_VERSION_PATCH);
}
