#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vx {

// The palette pictures, looked up by bitmap name: the class name in upper case for the
// 24-pixel picture, with "16" appended for the 16-pixel one (TVORLEX, TVORLEX16). A name
// without a picture gives a null pixmap.
QPixmap PaletteBitmap(const QString& bitmapName);
// Both pictures of a class; empty for a class without pictures.
QIcon PaletteIcon(const QString& className);

} // namespace vx
