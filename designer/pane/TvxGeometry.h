#pragma once

#include <QMimeData>
#include <QRect>

namespace vx {

// Every edge of the rectangle moved by the point.
inline QRect RectPlusPoint(const QRect& rect, const QPoint& point)
{
  return rect.translated(point);
}
inline QRect RectMinusPoint(const QRect& rect, const QPoint& point)
{
  return rect.translated(-point);
}

// True when dropped data offers UTF-16 text (every text Qt hands over).
inline bool HasUnicodeText(const QMimeData* data)
{
  return data && data->hasText();
}

} // namespace vx
