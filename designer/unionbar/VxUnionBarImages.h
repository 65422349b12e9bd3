#pragma once

#include <QImage>
#include <QString>

namespace vx {

// The 16 x 16 picture of a set operator for the image key the syntax provider gives
// ("VXRD_UNION", "VXRD_EXCEPTALL", ...): two overlapping circles with the part the
// operator keeps filled, darker for the ALL forms. A null image for an unknown key.
QImage UnionOperatorImage(const QString& key);

// The 7 x 7 plus sign of the union bar's add button.
QImage UnionAddGlyph();

} // namespace vx
