#pragma once

#include "model/VxDesignerTypes.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QFrame;

namespace vx {

// A component colour as Qt draws it: 0x00BBGGRR as is, a system colour through the
// palette (window, button face, highlight, grey text, work space, shadow, texts). clNone
// gives an invalid colour.
QColor ColorFromTColor(TColor color, const QPalette& palette = QPalette());

// A component font on top of base; an empty family or a size of 0 keeps base's.
QFont FontFromSpec(const TvxFontSpec& spec, const QFont& base = QFont());

// The frame of a bordered pane by the component's BorderStyle: a sunken panel (3D), a
// lowered bevel (flat), one line in borderColor (ultra flat) or none.
void ApplyBorderStyle(QFrame& frame, TvxBorderStyle style, TColor borderColor);

} // namespace vx
