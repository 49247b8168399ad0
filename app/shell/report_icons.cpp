/*
 * Draws the toolbar pictures in code. Each picture's shapes are written once on a 24-unit grid,
 * and Drawn paints them at 24 and 48 pixels by scaling the painter, so one set of coordinates
 * serves both sizes.
 */
#include "shell/report_icons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace {

// Draws a 24 by 24 picture at several sizes.
QIcon Drawn(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (int size : {24, 48}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale is 1 at 24 px and 2 at 48 px, so the 1.2 pen becomes 2.4 px wide in the larger
    // picture.
    painter.scale(size / 24.0, size / 24.0);
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    draw(painter);
    icon.addPixmap(picture);
  }
  return icon;
}

void BlankPage(QPainter& painter, const QRectF& rect) {
  painter.setBrush(Qt::white);
  // The brush stays white afterwards, so callers set their own brush before each coloured shape.
  painter.drawRect(rect);
}

}  // namespace

QIcon ReportIcon() {
  return Drawn([](QPainter& painter) {
    // The page spans x 5 to 19; all three bars end at y 19, with heights 6, 10 and 8.
    BlankPage(painter, QRectF(5, 2, 14, 20));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(QRectF(8, 13, 2, 6));
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRect(QRectF(11, 9, 2, 10));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(QRectF(14, 11, 2, 8));
  });
}

QIcon PrintIcon() {
  return Drawn([](QPainter& painter) {
    BlankPage(painter, QRectF(7, 2, 10, 8));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
    // Drawn after the grey body so this sheet (y 15 to 22) covers the body's lower part (y 9 to
    // 18).
    BlankPage(painter, QRectF(7, 15, 10, 7));
  });
}

QIcon CopyIcon() {
  return Drawn([](QPainter& painter) {
    BlankPage(painter, QRectF(3, 2, 12, 15));
    // The second page is drawn last and hides the first page's lower right corner.
    BlankPage(painter, QRectF(9, 7, 12, 15));
  });
}
