/*
 * Holds scanned text for reading by position, and gathers token characters in a buffer that
 * doubles.
 */
#include "core/parse/TvxBuffer.h"

namespace vx {

void TvxBuffer::Fill(const QString& source)
{
  FData = source;
  FChars = reinterpret_cast<const char16_t*>(FData.constData());
  FSize = int(FData.size());
  FPos = 0;
}

QString TvxBuffer::GetString(int a, int b) const
{
  if (a < 0)
    a = 0;
  // Taken after a is clamped: a = -2, b = 5 gives 4 units, indexes 0 to 3.
  int n = b - a - 1;
  if (a >= FSize || n <= 0)
    return QString();
  if (n > FSize - a)
    n = FSize - a;
  return FData.mid(a, n);
}

void TvxSimpleCharBuffer::Clear()
{
  FItems = QString(64, QChar(0));
  FCount = 0;
}

void TvxSimpleCharBuffer::Append(QChar ch)
{
  if (FCount == FItems.size())
    FItems.resize(FItems.size() * 2);
  FItems[FCount++] = ch;
}

void TvxSimpleCharBuffer::Append(QStringView s)
{
  for (QChar c : s)
    Append(c);
}

} // namespace vx
