/*
 * Draws a disabled look by stamping the non-background shape of an image twice, in two palette
 * colours, onto a transparent canvas, and can join the result to the original as one strip. A
 * separate helper hands links to the desktop.
 */
#include "core/gui/VxImageHelpers.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QUrl>

namespace vx {

namespace {

bool IsBackground(QRgb pixel)
{
  // Forcing alpha to FF lets white of any opacity count as background: 80FFFFFF becomes FFFFFFFF.
  return qAlpha(pixel) == 0 || (pixel | 0xFF000000u) == 0xFFFFFFFFu;
}

// Paints colour wherever the mask (the source's shape) is set, shifted by (dx, dy).
void PaintMask(QImage& target, const QImage& source, int dx, int dy, QColor colour)
{
  const QRgb rgb = colour.rgba();
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      if (IsBackground(source.pixel(x, y)))
        continue;
      const int tx = x + dx, ty = y + dy;
      // Only the far edges are checked, so dx and dy must not be negative.
      if (tx < target.width() && ty < target.height())
        target.setPixel(tx, ty, rgb);
    }
}

} // namespace

QImage CreateDisabledImage(const QImage& source)
{
  const QImage shape = source.convertToFormat(QImage::Format_ARGB32);
  QImage result(shape.size(), QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  const QPalette palette = QGuiApplication::palette();
  // Highlight first, one pixel down and right; then the shape itself in shadow.
  PaintMask(result, shape, 1, 1, palette.color(QPalette::Active, QPalette::Light));
  // Drawn second, the shadow covers the highlight where the two overlap.
  PaintMask(result, shape, 0, 0, palette.color(QPalette::Active, QPalette::Dark));
  return result;
}

void AppendDisabledImage(QImage& image)
{
  const QImage disabled = CreateDisabledImage(image);
  QImage strip(image.width() * 2, image.height(), QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.drawImage(0, 0, image);
  painter.drawImage(image.width(), 0, disabled);
  painter.end();
  image = strip;
}

bool NavigateTo(const QString& link)
{
  return QDesktopServices::openUrl(QUrl::fromUserInput(link));
}

} // namespace vx
