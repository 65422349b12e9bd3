/*
 * Names colour values that share one signed 32-bit integer, where the high byte tells the kinds
 * apart. Zero there means a literal colour in the lower three bytes, and 0xFF means an index into
 * the system palette. Two special values use other high bytes and belong to neither kind. Code
 * that needs real colour components has to ask IsSystemColor first, since the low bytes of a
 * system colour are no colour.
 */
#pragma once

#include <cstdint>

namespace vx {

// A colour as stored in options and properties XML: 0x00BBGGRR for an RGB colour,
// or a system colour (the high byte 0xFF, the low byte its index) that the widgets
// library resolves against the current palette. Published as a plain integer.
using TColor = std::int32_t;

// The value does not fit a positive int32, hence the cast from unsigned: it becomes -16777216, and
// system colours are therefore negative when seen as plain integers. clWindow, for example, is
// 0xFF000005 or -16777211.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

// Red is in the low byte and blue in the third, the reverse of HTML notation: clRed is 0x0000FF
// and clBlue 0xFF0000.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// The high bytes 0x1F and 0x20 keep clNone and clDefault apart from both RGB and system colours.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
// Index 25 has no constant, so the numbering jumps from 24 to 26 and must not be closed up.
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

inline constexpr bool IsSystemColor(TColor color)
{
  // The whole high byte must match. Testing for a non-zero result would also accept clNone, which
  // leaves 0x1F000000 after the mask.
  return (color & clSystemColor) == clSystemColor;
}

} // namespace vx
