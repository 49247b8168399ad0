/*
 * Shows a battery's age text on a label, falling back to the out-of-range caption in black on
 * yellow.
 */
#include "screens/demographics/age_label.h"

#include <QLabel>
#include <QPalette>

void ShowAgeText(QLabel* label, const QString& ageText, const QColor& background) {
  const bool hasAge = !ageText.isEmpty();
  label->setText(hasAge ? ageText : kAgeOutOfRange);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, hasAge ? background : QColor(Qt::yellow));
  palette.setColor(QPalette::WindowText, hasAge ? QColor(Qt::white) : QColor(Qt::black));
  label->setPalette(palette);
  // Without this the label does not paint its Window colour.
  label->setAutoFillBackground(true);
}
