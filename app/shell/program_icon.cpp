/*
 * Draws the program icon in code at 16, 32 and 64 pixels: a rounded square with a diagonal
 * navy-to-teal gradient under a bold white "W".
 */
#include "shell/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, size, size);
    background.setColorAt(0, QColor(0, 0, 128));
    background.setColorAt(1, QColor(0, 128, 128));
    painter.setBrush(background);
    painter.setPen(Qt::NoPen);
    // The margin is 1 px at 16 and 4 px at 64. The letter size uses integer arithmetic, giving 9
    // px at 16 and 36 px at 64.
    const qreal margin = size / 16.0;
    painter.drawRoundedRect(QRectF(margin, margin, size - 2 * margin, size - 2 * margin), size / 6.0, size / 6.0);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 9 / 16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("W"));
    icon.addPixmap(picture);
  }
  return icon;
}
