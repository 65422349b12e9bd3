/*
 * Paints the union bar's small pictures in code instead of loading them from resources.
 * UnionOperatorImage maps a key to a shape and a shade, has DrawOperator paint it on first request
 * and serves later requests from a static cache; the add glyph is painted anew on each call.
 */
#include "designer/unionbar/VxUnionBarImages.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace vx {

namespace {

enum class TShape { Union, Except, Intersect };

QImage DrawOperator(TShape shape, bool all)
{
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The circles span x from 0.5 to 9.5 and from 6.5 to 15.5, so they overlap by 3 pixels. The
  // half-pixel offsets let the one-pixel outline fill whole pixels at the extremes.
  const QRectF left(0.5, 3.5, 9, 9);
  const QRectF right(6.5, 3.5, 9, 9);
  QPainterPath a;
  a.addEllipse(left);
  QPainterPath b;
  b.addEllipse(right);
  QPainterPath kept;
  switch (shape) {
  case TShape::Union:
    kept = a.united(b);
    break;
  case TShape::Except:
    kept = a.subtracted(b);
    break;
  case TShape::Intersect:
    kept = a.intersected(b);
    break;
  }
  // The fill goes first so that both outlines stay visible on top of it.
  p.fillPath(kept, all ? QColor(0x1f, 0x4e, 0xa8) : QColor(0x7f, 0xa7, 0xe8));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(left);
  p.drawEllipse(right);
  return image;
}

} // namespace

QImage UnionOperatorImage(const QString& key)
{
  static QHash<QString, QImage> cache;
  if (const auto it = cache.constFind(key); it != cache.constEnd())
    return *it;
  QImage image;
  if (key == u"VXRD_UNION")
    image = DrawOperator(TShape::Union, false);
  else if (key == u"VXRD_UNIONALL")
    image = DrawOperator(TShape::Union, true);
  else if (key == u"VXRD_EXCEPT")
    image = DrawOperator(TShape::Except, false);
  else if (key == u"VXRD_EXCEPTALL")
    image = DrawOperator(TShape::Except, true);
  else if (key == u"VXRD_INTERSECT")
    image = DrawOperator(TShape::Intersect, false);
  else if (key == u"VXRD_INTERSECTALL")
    image = DrawOperator(TShape::Intersect, true);
  // Unknown keys are stored too, as null images.
  cache.insert(key, image);
  return image;
}

QImage UnionAddGlyph()
{
  QImage image(7, 7, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.fillRect(3, 0, 1, 7, Qt::black);
  p.fillRect(0, 3, 7, 1, Qt::black);
  return image;
}

} // namespace vx
