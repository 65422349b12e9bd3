#pragma once

#include "designer/VxVisuals.h"
#include "model/VxDesignerTypes.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QFrame;

namespace vx {

// The frame of a bordered pane by the component's BorderStyle: a sunken panel (3D), a
// lowered bevel (flat), one line in borderColor (ultra flat) or none.
void ApplyBorderStyle(QFrame& frame, TvxBorderStyle style, TColor borderColor);

} // namespace vx
