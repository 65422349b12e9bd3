/*
 * Paints small icons with QPainter. The public functions hand a drawing routine to Drawn, which
 * runs it once per scale on a transparent pixmap, so the routines work in a single 16 x 16
 * coordinate space and need not know the scale. DrawTable and DrawArrow are shared parts from
 * which several pictures are composed. The fixed icons are kept in function statics after the
 * first call, while ObjectGlyph paints anew each time, so a caller that needs its result often
 * should keep it. A QGuiApplication must exist before the first call, since QPixmap needs one.
 */
#include "designer/VxGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vx {

namespace {

constexpr int kSize = 16;

// Draws the picture on a 16 x 16 canvas at 100%, 150% and 200%.
QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
  QIcon icon;
  for (qreal scale : {1.0, 1.5, 2.0}) {
    // The sides come out as 16, 24 and 32 pixels.
    const int side = qRound(kSize * scale);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixmap is changed and copied into the icon.
      // Each scale gets a new painter, so a drawing routine may leave its pen, brush and transform
      // changed.
      QPainter painter(&pixmap);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(scale, scale);
      draw(painter);
    }
    // Set only after painting: a painter opened on a pixmap that already has the ratio applies it
    // too, and together with scale() the picture would be enlarged twice.
    pixmap.setDevicePixelRatio(scale);
    icon.addPixmap(pixmap);
  }
  return icon;
}

const QColor kInk(0x33, 0x44, 0x55);
const QColor kPaper(0xFF, 0xFF, 0xFF);

// A small table: a frame, a header band and a grid of cells.
void DrawTable(QPainter& p, const QRectF& r, const QColor& header)
{
  // Callers pass rectangles whose edges lie on half units, so the pen, one unit wide, fills whole
  // pixels at 100% instead of blurring over two.
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawRect(r);
  // The inset of half a unit is half the pen's width, which keeps the band from covering the
  // frame.
  p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3), header);
  p.setPen(QPen(kInk.lighter(220), 1));
  const qreal rowTop = r.top() + 3.5;
  // For a top of 2.5 and a height of 11, rowTop is 6 and the limit 12.5, so the lines fall at 9
  // and 12.
  for (qreal y = rowTop + 3; y < r.bottom() - 1; y += 3)
    p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
  const qreal mid = r.left() + r.width() / 2;
  p.drawLine(QPointF(mid, rowTop + 0.5), QPointF(mid, r.bottom() - 1));
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
  p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  const QPointF d = to - from;
  // The lower bound of 1 prevents a division by zero when both points are the same.
  const qreal len = std::max<qreal>(1, std::hypot(d.x(), d.y()));
  const QPointF u = d / len;
  // This is u turned by a quarter, used to set the head's two back corners 3 units to either side
  // of the shaft. An arrow from (7, 8) to (14, 8) has u = (1, 0) and n = (0, 1), so the tip is at
  // (15, 8), one unit past the end, and the corners are at (10.5, 11) and (10.5, 5).
  const QPointF n(-u.y(), u.x());
  QPainterPath head;
  head.moveTo(to + u * 1.0);
  head.lineTo(to - u * 3.5 + n * 3);
  head.lineTo(to - u * 3.5 - n * 3);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(head);
}

void DrawLink(QPainter& p)
{
  // The origin moves to the centre first so that the rotation turns about it. The links are then
  // laid out along the x axis, overlapping between -1 and 1, and come out running from lower left
  // to upper right.
  p.translate(8, 8);
  p.rotate(-45);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x2B, 0x5C, 0xA8), 2));
  p.drawRoundedRect(QRectF(-7, -2.5, 8, 5), 2.5, 2.5);
  p.setPen(QPen(QColor(0x4F, 0x8F, 0x3A), 2));
  p.drawRoundedRect(QRectF(-1, -2.5, 8, 5), 2.5, 2.5);
}

void DrawObject(QPainter& p, TvxObjectGlyph kind)
{
  // A kind without a case here paints nothing and yields a transparent icon.
  switch (kind) {
  case TvxObjectGlyph::Database: {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xE8, 0xC1, 0x4F));
    QPainterPath body;
    body.moveTo(2.5, 3.5);
    body.lineTo(2.5, 12.5);
    // The angles are in degrees and run counter-clockwise, from the left end through the bottom to
    // the right end, which is where the next line goes up from.
    body.arcTo(QRectF(2.5, 10.5, 11, 4), 180, 180);
    body.lineTo(13.5, 3.5);
    p.drawPath(body);
    // The lid comes after the body because it covers the body's open top edge at 3.5, the middle
    // of this ellipse.
    p.setBrush(QColor(0xF6, 0xDE, 0x93));
    p.drawEllipse(QRectF(2.5, 1.5, 11, 4));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike arcTo above, so 180 * 16 is half a turn.
    p.drawArc(QRectF(2.5, 6.5, 11, 4), 180 * 16, 180 * 16);
    break;
  }
  case TvxObjectGlyph::Schema:
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(4.5, 4), QPointF(4.5, 12.5));
    p.drawLine(QPointF(4.5, 7.5), QPointF(9, 7.5));
    p.drawLine(QPointF(4.5, 12.5), QPointF(9, 12.5));
    p.setBrush(QColor(0x6A, 0x9F, 0xD8));
    p.drawRect(QRectF(2.5, 1.5, 4, 3));
    p.drawRect(QRectF(9.5, 6, 4, 3));
    p.drawRect(QRectF(9.5, 11, 4, 3));
    break;
  case TvxObjectGlyph::Folder: {
    p.setPen(QPen(QColor(0x9A, 0x74, 0x1C), 1));
    p.setBrush(QColor(0xF2, 0xC9, 0x4C));
    QPainterPath folder;
    folder.moveTo(1.5, 3.5);
    folder.lineTo(6, 3.5);
    folder.lineTo(7.5, 5);
    folder.lineTo(14.5, 5);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    p.drawPath(folder);
    break;
  }
  case TvxObjectGlyph::Table:
    DrawTable(p, QRectF(1.5, 2.5, 13, 11), QColor(0x2B, 0x5C, 0xA8));
    break;
  case TvxObjectGlyph::SystemTable:
    DrawTable(p, QRectF(1.5, 2.5, 13, 11), QColor(0x88, 0x88, 0x88));
    break;
  case TvxObjectGlyph::View:
    DrawTable(p, QRectF(1.5, 2.5, 13, 11), QColor(0x3F, 0x9A, 0x5B));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(6.5, 7.5, 6, 6));
    p.drawLine(QPointF(11.5, 12.5), QPointF(14.5, 15));
    break;
  case TvxObjectGlyph::Procedure: {
    p.setPen(QPen(QColor(0x6B, 0x3F, 0xA0), 1));
    p.setBrush(QColor(0xE9, 0xDD, 0xF7));
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
    QPainterPath play;
    play.moveTo(6, 5);
    play.lineTo(11, 8);
    play.lineTo(6, 11);
    play.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6B, 0x3F, 0xA0));
    p.drawPath(play);
    break;
  }
  case TvxObjectGlyph::Synonym:
    DrawTable(p, QRectF(4.5, 1.5, 10, 8), QColor(0x2B, 0x5C, 0xA8));
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 7.5, 8, 7));
    DrawArrow(p, QPointF(3.5, 12), QPointF(7.5, 12), QColor(0xC0, 0x55, 0x1F));
    break;
  case TvxObjectGlyph::Query:
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 1.5, 10, 13));
    p.setPen(QPen(QColor(0x2B, 0x5C, 0xA8), 1.2));
    // The lines at 4.5, 7 and 9.5 reach to 10.5; the one at 12 stops at 8.5, like the short last
    // line of a text.
    for (qreal y : {4.5, 7.0, 9.5, 12.0})
      p.drawLine(QPointF(4.5, y), QPointF(y < 10 ? 10.5 : 8.5, y));
    break;
  case TvxObjectGlyph::CTE:
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xDD, 0xEB, 0xF9));
    p.drawRect(QRectF(4.5, 1.5, 10, 9));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 5.5, 10, 9));
    p.setPen(QPen(QColor(0x2B, 0x5C, 0xA8), 1.2));
    for (qreal y : {8.5, 11.5})
      p.drawLine(QPointF(3.5, y), QPointF(9.5, y));
    break;
  case TvxObjectGlyph::Fields:
  case TvxObjectGlyph::Field: {
    const bool many = kind == TvxObjectGlyph::Fields;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < (many ? 3 : 1); ++i) {
      // Three rows fall at 3.5, 8 and 12.5; a single one sits at 8, the middle of the canvas.
      const qreal y = many ? 3.5 + i * 4.5 : 8;
      p.setBrush(QColor(0x2B, 0x5C, 0xA8));
      p.drawEllipse(QPointF(3.5, y), 1.8, 1.8);
      p.setBrush(kInk);
      p.drawRect(QRectF(6.5, y - 1, 8, 2));
    }
    break;
  }
  case TvxObjectGlyph::From:
    DrawTable(p, QRectF(5.5, 2.5, 9, 11), QColor(0x2B, 0x5C, 0xA8));
    // Painted after the table so that the head, whose tip reaches 7.5, lies over the table's left
    // edge at 5.5.
    DrawArrow(p, QPointF(0.5, 8), QPointF(6.5, 8), QColor(0xC0, 0x55, 0x1F));
    break;
  }
}

} // namespace

QIcon LinkGlyph()
{
  static const QIcon icon = Drawn(DrawLink);
  return icon;
}

// TvxPopupMenuView::Fill looks pictures up here by an entry's ImageIndex, so existing positions
// must not change; a new picture goes at the end.
const QList<QIcon>& LinkedObjectsMenuImages()
{
  // A table with an arrow leaving it (an object it refers to) or reaching it (one that
  // refers to it).
  static const QList<QIcon> images{
      Drawn([](QPainter& p) {
        DrawTable(p, QRectF(0.5, 3.5, 9, 9), QColor(0x2B, 0x5C, 0xA8));
        DrawArrow(p, QPointF(7, 8), QPointF(14, 8), QColor(0x3F, 0x9A, 0x5B));
      }),
      Drawn([](QPainter& p) {
        DrawTable(p, QRectF(6.5, 3.5, 9, 9), QColor(0x2B, 0x5C, 0xA8));
        DrawArrow(p, QPointF(0.5, 8), QPointF(7.5, 8), QColor(0xC0, 0x55, 0x1F));
      }),
  };
  return images;
}

QIcon UserObjectsGlyph()
{
  // A person: a head above the shoulders.
  static const QIcon icon = Drawn([](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x5B, 0x8D, 0xD6));
    QPainterPath shoulders;
    shoulders.moveTo(2.5, 14.5);
    shoulders.cubicTo(2.5, 9, 13.5, 9, 13.5, 14.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    // The head goes on last because it overlaps the top of the shoulders.
    p.setBrush(QColor(0xF2, 0xC9, 0x9B));
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
  });
  return icon;
}

QIcon DeleteGlyph()
{
  // A red cross.
  static const QIcon icon = Drawn([](QPainter& p) {
    p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
  });
  return icon;
}

QIcon ObjectGlyph(TvxObjectGlyph kind)
{
  return Drawn([kind](QPainter& p) { DrawObject(p, kind); });
}

QList<QIcon> ObjectGlyphs()
{
  QList<QIcon> result;
  // From is the loop's bound and must stay the last enumerator: a kind added after it would be
  // left out of the list.
  for (int i = 0; i <= int(TvxObjectGlyph::From); ++i)
    result.append(ObjectGlyph(TvxObjectGlyph(i)));
  return result;
}

} // namespace vx
