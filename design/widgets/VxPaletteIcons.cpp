/*
 * Draws the palette pictures at run time as white letters on a coloured rounded square.
 * PaletteIcon asks PaletteBitmap for both sizes; that looks up letters and colour by upper-case
 * class name in a table and draws the result afresh on each call. The table is filled on first use
 * and does not change afterwards.
 */
#include "design/widgets/VxPaletteIcons.h"

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "dialects/VxDialects.h"

#include <QColor>
#include <QHash>
#include <QPainter>

namespace vx {

namespace {

struct TPicture {
  QString Letters;
  QColor Colour;
};

// Every class with a palette picture: the components, the metadata providers and the
// built-in dialects (the registered ones and the auto-detecting provider), by the dialects'
// own letters.
const QHash<QString, TPicture>& Pictures()
{
  static const QHash<QString, TPicture> pictures = [] {
    const QColor dialect(0x2a, 0x6f, 0xb5), component(0x7a, 0x3e, 0x9d), provider(0x2e, 0x8b, 0x57);
    QHash<QString, TPicture> r = {
        {"TVORLEX", {"Q", QColor(0xc0, 0x4a, 0x1b)}},    {"TVXEVENTMETADATAPROVIDER", {"Ev", provider}},
        {"TVXDADERTRANSFORMER", {"Tr", component}},      {"TVXSQLVAVEZARPLAINTEXT", {"Tx", component}},
        {"TVXRDDBEXMETADATAPROVIDER", {"dX", provider}}, {"TVXRDIBEXMETADATAPROVIDER", {"iX", provider}},
        {"TVXADOMETADATAPROVIDER", {"AD", provider}},
    };
    // The dialects are read once, so one added after the first lookup would get no picture. Keys
    // are upper case, as the lookup is case-sensitive.
    for (const TvxDialectDescriptor* d : BuiltinDialects())
      r.insert(TvxBaseSyntaxProvider::ClassNameOf(d->Provider).toUpper(),
               {QString::fromLatin1(d->PaletteLetters), dialect});
    return r;
  }();
  return pictures;
}

QPixmap Draw(const TPicture& picture, int size)
{
  // Palette bitmaps are 8 bits per pixel: drawn, then reduced to an indexed image.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so the corners outside the square must be cleared.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(picture.Colour.darker(140));
  painter.setBrush(picture.Colour);
  // The half-pixel inset keeps the one-pixel outline inside: at size 24 the rectangle runs from
  // 0.5 to 23.5.
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
  QFont font = painter.font();
  // Integer division gives 16 pixels for one letter and 10 for two at size 24, and 10 and 7 at
  // size 16.
  font.setPixelSize(picture.Letters.size() > 1 ? size * 9 / 20 : size * 2 / 3);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, picture.Letters);
  painter.end();
  return QPixmap::fromImage(
      image.convertToFormat(QImage::Format_Indexed8).convertToFormat(QImage::Format_ARGB32));
}

} // namespace

QPixmap PaletteBitmap(const QString& bitmapName)
{
  const bool small = bitmapName.endsWith(QLatin1String("16"));
  const auto it = Pictures().constFind(small ? bitmapName.chopped(2) : bitmapName);
  if (it == Pictures().constEnd())
    return {};
  return Draw(*it, small ? 16 : 24);
}

QIcon PaletteIcon(const QString& className)
{
  const QString name = className.toUpper();
  QIcon icon;
  const QPixmap large = PaletteBitmap(name);
  // Both sizes come from the same entry, so checking one is enough.
  if (large.isNull())
    return icon;
  icon.addPixmap(large);
  icon.addPixmap(PaletteBitmap(name + QLatin1String("16")));
  return icon;
}

} // namespace vx
