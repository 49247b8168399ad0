#pragma once

// Draws laid-out pages onto any QPainter: the preview, a printer or PDF file,
// or an image for the clipboard.

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "page.h"

namespace printdoc {

// Draws the page into target (in the painter's coordinates), scaled evenly by
// target width / page width. The page's background is not painted. Lines are
// at least one device pixel wide, so hairlines show on every device.
void renderPage(const Page& page, QPainter& painter, const QRectF& target);

// The page on a white image at dotsPerInch.
QImage renderPageImage(const Page& page, double dotsPerInch);

}  // namespace printdoc
