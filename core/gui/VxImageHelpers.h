#pragma once

#include <QImage>
#include <QString>

namespace vx {

// The greyed, embossed look of a disabled toolbar image: the shape in the shadow
// colour with a highlight one pixel down and right. Pixels that are transparent or
// white count as background.
QImage CreateDisabledImage(const QImage& source);

// Doubles the image's width and puts its disabled look into the new right half: a
// strip of two frames, normal and disabled.
void AppendDisabledImage(QImage& image);

// Opens a link or document with the desktop's default handler; false when it could not.
bool NavigateTo(const QString& link);

} // namespace vx
