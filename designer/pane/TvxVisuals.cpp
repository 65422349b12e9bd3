/*
 * Maps the model's colour and font values to Qt ones. Both functions are static and keep no state,
 * so after a palette or base font change the caller has to convert again.
 */
#include "designer/pane/TvxVisuals.h"

namespace vx {

QColor TvxVisuals::ToQColor(TColor color, const QPalette& palette)
{
  if (color == clNone)
    return QColor();
  const auto bits = quint32(color);
  // A top byte of 0xFF marks a system colour and the low byte selects it: 0xFF00000F gives Button,
  // and a byte without a case gives Window.
  if ((bits & 0xFF000000u) == 0xFF000000u) {
    switch (bits & 0xFFu) {
    case 0x05: // clWindow
      return palette.color(QPalette::Base);
    case 0x08: // clWindowText
      return palette.color(QPalette::Text);
    case 0x0C: // clAppWorkSpace
      return palette.color(QPalette::Dark);
    case 0x0D: // clHighlight
      return palette.color(QPalette::Highlight);
    case 0x0E: // clHighlightText
      return palette.color(QPalette::HighlightedText);
    case 0x0F: // clBtnFace
      return palette.color(QPalette::Button);
    case 0x10: // clBtnShadow
      return palette.color(QPalette::Mid);
    case 0x11: // clGrayText
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // clBtnText
      return palette.color(QPalette::ButtonText);
    default:
      return palette.color(QPalette::Window);
    }
  }
  // 0x00BBGGRR
  return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QFont TvxVisuals::ToQFont(const TvxFontSpec& spec, const QFont& base)
{
  QFont font = base;
  if (!spec.Family.isEmpty())
    font.setFamily(spec.Family);
  if (spec.Size > 0)
    font.setPointSize(spec.Size);
  // The style flags replace those of base: a bold base turns regular when the spec lacks fsBold.
  font.setBold(spec.Style & fsBold);
  font.setItalic(spec.Style & fsItalic);
  font.setUnderline(spec.Style & fsUnderline);
  font.setStrikeOut(spec.Style & fsStrikeOut);
  return font;
}

} // namespace vx
