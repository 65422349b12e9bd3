/*
 * Converts the model's colours and font settings to Qt's, letting the palette and the base font
 * supply what the model leaves open.
 */
#include "designer/VxVisuals.h"

namespace vx {

QColor ColorFromTColor(TColor color, const QPalette& palette)
{
  if (color == clNone)
    return QColor();
  const auto bits = quint32(color);
  // A high byte of FF marks a system colour, and the low byte is its number: 0xFF00000F takes the
  // palette's Button colour.
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    switch (bits & 0xFFu) {
    case 0x05: // window
      return palette.color(QPalette::Base);
    case 0x08: // window text
      return palette.color(QPalette::Text);
    case 0x0C: // application work space
      return palette.color(QPalette::Dark);
    case 0x0D: // highlight
      return palette.color(QPalette::Highlight);
    case 0x0E: // highlighted text
      return palette.color(QPalette::HighlightedText);
    case 0x0F: // button face
      return palette.color(QPalette::Button);
    case 0x10: // button shadow
      return palette.color(QPalette::Mid);
    case 0x11: // grey text
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
      return palette.color(QPalette::ButtonText);
    case 0x14: // button highlight
      return palette.color(QPalette::Light);
    case 0x15: // 3D dark shadow
      return palette.color(QPalette::Shadow);
    default:
      return palette.color(QPalette::Window);
    }
  }
  // Red is in the lowest byte, so 0x00FF8000 gives red 0, green 128 and blue 255. The high byte is
  // ignored here.
  return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

QFont FontFromSettings(const TvxFontSettings& settings, const QFont& base)
{
  QFont font = base;
  if (!settings.Family.isEmpty())
    font.setFamily(settings.Family);
  if (settings.Size > 0)
    font.setPointSize(settings.Size);
  // Unlike family and size, the four style flags always replace those of base: settings without
  // fsBold turn a bold base font off bold.
  font.setBold(settings.Style & fsBold);
  font.setItalic(settings.Style & fsItalic);
  font.setUnderline(settings.Style & fsUnderline);
  font.setStrikeOut(settings.Style & fsStrikeOut);
  return font;
}

} // namespace vx
