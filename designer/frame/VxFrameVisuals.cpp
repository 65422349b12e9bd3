#include "designer/frame/VxFrameVisuals.h"

#include <QApplication>
#include <QFrame>

namespace vx {

void ApplyBorderStyle(QFrame& frame, TvxBorderStyle style, TColor borderColor)
{
  // Only the ultra-flat line has a colour of its own; the other styles draw in the usual one.
  QPalette palette = frame.palette();
  palette.setColor(QPalette::WindowText, QApplication::palette(&frame).color(QPalette::WindowText));
  switch (style) {
  case vrbs3D:
    frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame.setLineWidth(1);
    break;
  case vrbsFlat:
    frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame.setLineWidth(1);
    break;
  case vrbsUltraFlat:
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(1);
    palette.setColor(QPalette::WindowText, ColorFromTColor(borderColor, palette));
    break;
  case vrbsNone:
    frame.setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    break;
  }
  frame.setPalette(palette);
}

} // namespace vx
