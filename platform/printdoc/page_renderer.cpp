/*
 * Draws a Page's items with QPainter. The page is scaled evenly into the target, and each item is
 * drawn in order with a font, pen and brush built from its own spec. renderPageImage uses the same
 * drawing to fill an image at a chosen resolution.
 */
#include "page_renderer.h"

#include <QPen>
#include <cmath>

namespace printdoc {
namespace {

constexpr double kTwipsPerInch = 1440;
// Dotted lines: dots and gaps of fixed length in twips, whatever the pen width.
constexpr double kDotLength = 20;
constexpr double kDotGap = 40;

QPen makePen(const PenSpec& pen, double minimumWidth) {
  if (pen.style == kPenNone) return QPen(Qt::NoPen);
  // A pen thinner than one device pixel, given in twips, is widened to that pixel.
  const double width = std::max(pen.width, minimumWidth);
  QPen q(pen.color.toQColor(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  if (pen.style == kPenDotted) {
    // Flat caps stop each dot from growing by a cap at both ends.
    q.setCapStyle(Qt::FlatCap);
    // Qt dash lengths are multiples of the pen width, so dividing by the width keeps dots at 20
    // and gaps at 40 twips: a 30-twip pen gets {0.67, 1.33}.
    q.setDashPattern({kDotLength / width, kDotGap / width});
  }
  return q;
}

QBrush makeBrush(const BrushSpec& brush) {
  if (brush.style == kBrushHollow) return QBrush(Qt::NoBrush);
  return QBrush(brush.color.toQColor());
}

}  // namespace

void renderPage(const Page& page, QPainter& painter, const QRectF& target) {
  // Nothing can be drawn into an empty target, and a zero page width would make the scale divide
  // by zero.
  if (page.size.width <= 0 || target.width() <= 0) return;
  // Restored at the end, so the caller's transform, pen, brush and hints come back unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(target.topLeft());
  const double scale = target.width() / page.size.width;
  painter.scale(scale, scale);
  const QTransform toDevice = painter.deviceTransform();
  // Length of the transformed x unit vector, so device pixels per twip stay right under rotation
  // too.
  const double devicePixelsPerTwip = std::hypot(toDevice.m11(), toDevice.m12());
  // One device pixel expressed in twips, used as the smallest pen width.
  const double onePixel = devicePixelsPerTwip > 0 ? 1.0 / devicePixelsPerTwip : 1.0;

  for (const PageItem& item : page.items) {
    std::visit(
        [&](const auto& shape) {
          using T = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<T, TextRun>) {
            painter.setFont(makeFont(shape.font));
            painter.setPen(shape.color.toQColor());
            // Placed at the baseline; the run's top plays no part in drawing.
            painter.drawText(QPointF(shape.x, shape.baseline), shape.text);
          } else if constexpr (std::is_same_v<T, LineShape>) {
            painter.setPen(makePen(shape.pen, onePixel));
            painter.drawLine(shape.from, shape.to);
          } else if constexpr (std::is_same_v<T, RectShape>) {
            painter.setPen(makePen(shape.pen, onePixel));
            painter.setBrush(makeBrush(shape.brush));
            painter.drawRect(shape.rect);
          } else {
            painter.setPen(makePen(shape.pen, onePixel));
            painter.setBrush(makeBrush(shape.brush));
            painter.drawEllipse(shape.centre, shape.radius, shape.radius);
          }
        },
        item);
  }
  painter.restore();
}

QImage renderPageImage(const Page& page, double dotsPerInch) {
  // Page size in dots: letter at 150 dpi is 12240 * 150 / 1440 = 1275 by 1650.
  const QSizeF size(page.size.width * dotsPerInch / kTwipsPerInch,
                    page.size.height * dotsPerInch / kTwipsPerInch);
  QImage image(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())),
               QImage::Format_RGB32);
  // Stores the resolution in the image: 150 dpi is about 5906 dots per metre.
  const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // White background, since renderPage paints none.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderPage(page, painter, QRectF(QPointF(0, 0), size));
  return image;
}

}  // namespace printdoc
