#pragma once

#include "model/VxDesignerTypes.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace vx {

// The component's GUI-free colours and fonts as Qt sees them.
class TvxVisuals {
public:
  // A system colour takes the palette's colour of the same role; clNone gives an invalid colour.
  static QColor ToQColor(TColor color, const QPalette& palette);
  // The spec over base: an empty family or a size of 0 keeps base's.
  static QFont ToQFont(const TvxFontSpec& spec, const QFont& base);
};

} // namespace vx
