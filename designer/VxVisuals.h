#pragma once

#include "model/VxDesignerTypes.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace vx {

// A component colour as Qt draws it: 0x00BBGGRR as is, a system colour through the
// palette role of the same meaning (window, texts, work space, highlight, button face,
// shadow, grey text, 3D edges; any other one the window colour). clNone gives an
// invalid colour.
QColor ColorFromTColor(TColor color, const QPalette& palette = QPalette());

// A component font on top of base; an empty family or a size of 0 keeps base's.
QFont FontFromSettings(const TvxFontSettings& settings, const QFont& base = QFont());

} // namespace vx
