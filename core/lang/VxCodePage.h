#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// Conversions between UTF-16 text and the 8-bit code pages that language files name
// through their character set (1250, 1251, 932, 28592, ...). An empty text converts to an
// empty text without touching the code page; a code page that the system cannot convert
// raises EConvertError.

// Bytes that are not valid in the code page become U+FFFD.
QString WidenText(int codePage, const QByteArray& text);
// Characters that the code page cannot represent become "?".
QByteArray NarrowText(int codePage, const QString& text);
// Whether the system converts the code page.
bool IsCodePageSupported(int codePage);

} // namespace vx
