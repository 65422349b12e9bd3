#pragma once

#include "core/utils/VxColors.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

namespace vx {

// Font styles as a set of bits.
using TvxFontStyles = std::uint8_t;
inline constexpr TvxFontStyles fsBold = 1;
inline constexpr TvxFontStyles fsItalic = 2;
inline constexpr TvxFontStyles fsUnderline = 4;
inline constexpr TvxFontStyles fsStrikeOut = 8;

// A picture held by the options and the engine without any GUI type: a built-in
// resource by name, or the bytes of an image file. The GUI decodes and caches it.
struct TvxImageRef {
  QString ResourceName;
  QByteArray Data;
  // Transparent drawing with the colour of the bottom-left pixel.
  bool Transparent = false;

  bool IsEmpty() const { return ResourceName.isEmpty() && Data.isEmpty(); }
  bool operator==(const TvxImageRef&) const = default;
};

// A font without any GUI type; an empty family means the GUI's default font.
struct TvxFontSettings {
  QString Family;
  int Size = 0;
  TvxFontStyles Style = 0;
  TColor Color = clNone;

  bool operator==(const TvxFontSettings&) const = default;
};

// The enumerations of the designer's published settings, with the ordinals the
// properties XML stores (the declared order).
class TvxDesignerTypes {
  Q_GADGET
public:
  enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
  Q_ENUM(TAlign)
  enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
  };
  Q_ENUM(TPosition)
  enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
  Q_ENUM(TViewStyle)
  enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
  Q_ENUM(TTabStyle)
  enum TvxTableWidthMode { twmFixed, twmAutosizeByContent, twmAutosizeByFieldName };
  Q_ENUM(TvxTableWidthMode)
  enum TvxLinkManipulations { lmAllow, lmDeny, lmAllowRelationsOnly };
  Q_ENUM(TvxLinkManipulations)
  enum TvxFieldsListSortType { flsNone, flsName, flsDescription };
  Q_ENUM(TvxFieldsListSortType)
  enum TvxFieldTypeCase { ftcCapitalize, ftcLowerCase, ftcUpperCase };
  Q_ENUM(TvxFieldTypeCase)
  enum TvxUnionNavBarPosition { unbTopLeft, unbTopRight, unbBottomLeft, unbBottomRight };
  Q_ENUM(TvxUnionNavBarPosition)
  enum TvxBorderStyle { vrbs3D, vrbsFlat, vrbsUltraFlat, vrbsNone };
  Q_ENUM(TvxBorderStyle)
  enum TvxBkImagePos { bkipTopLeft };
  Q_ENUM(TvxBkImagePos)
  enum TvxBkImageDarkness { bgidWhite, bgidLight, bgidDark };
  Q_ENUM(TvxBkImageDarkness)
  enum TvxDaderPart { vxqpDader, vxqpSubDader, vxqpUnionSubDader };
  Q_ENUM(TvxDaderPart)
};

using TAlign = TvxDesignerTypes::TAlign;
using TPosition = TvxDesignerTypes::TPosition;
using TViewStyle = TvxDesignerTypes::TViewStyle;
using TTabStyle = TvxDesignerTypes::TTabStyle;
using TvxTableWidthMode = TvxDesignerTypes::TvxTableWidthMode;
using TvxLinkManipulations = TvxDesignerTypes::TvxLinkManipulations;
using TvxFieldsListSortType = TvxDesignerTypes::TvxFieldsListSortType;
using TvxFieldTypeCase = TvxDesignerTypes::TvxFieldTypeCase;
using TvxUnionNavBarPosition = TvxDesignerTypes::TvxUnionNavBarPosition;
using TvxBorderStyle = TvxDesignerTypes::TvxBorderStyle;
using TvxBkImagePos = TvxDesignerTypes::TvxBkImagePos;
using TvxBkImageDarkness = TvxDesignerTypes::TvxBkImageDarkness;
using TvxDaderPart = TvxDesignerTypes::TvxDaderPart;
using enum TvxDesignerTypes::TAlign;
using enum TvxDesignerTypes::TPosition;
using enum TvxDesignerTypes::TViewStyle;
using enum TvxDesignerTypes::TTabStyle;
using enum TvxDesignerTypes::TvxTableWidthMode;
using enum TvxDesignerTypes::TvxLinkManipulations;
using enum TvxDesignerTypes::TvxFieldsListSortType;
using enum TvxDesignerTypes::TvxFieldTypeCase;
using enum TvxDesignerTypes::TvxUnionNavBarPosition;
using enum TvxDesignerTypes::TvxBorderStyle;
using enum TvxDesignerTypes::TvxBkImagePos;
using enum TvxDesignerTypes::TvxBkImageDarkness;
using enum TvxDesignerTypes::TvxDaderPart;

// Where a link's condition stands, which rows of a side a link keeps, and the
// cardinality mark drawn at a link end.
enum TVorlexLinkPlace { lpFrom, lpWhere };
enum TVorlexLinkSideType { ltInner, ltOuter };
enum TVorlexLinkCardinality { vrlcUnknown, vrlcOne, vrlcMany };
// What a datasource window shows itself as.
enum TvxDatasourceType : unsigned char { dtTable, dtView, dtStoredProc, dtFunction, dtSubDader, dtOther };

} // namespace vx
