#pragma once

#include <QString>

namespace vx {

// The text being scanned, read one UTF-16 code unit at a time.
class TvxBuffer {
 public:
  void Fill(const QString& source);

  const QString& Data() const { return FData; }
  int Size() const { return FSize; }
  int Pos() const { return FPos; }

  // The code unit at the read position, which then advances; -1 at the end
  // (where the position stays).
  int Read()
  {
    if (FPos >= FSize)
      return -1;
    return FChars[FPos++];
  }
  int Peek() const { return FPos < FSize ? int(FChars[FPos]) : -1; }
  // The B - A - 1 code units starting at index A (clamped to the text).
  QString GetString(int a, int b) const;
  // Rewinds to a position returned by earlier reading; past the end means the end.
  void SetPos(int p) { FPos = p < 0 ? 0 : (p > FSize ? FSize : p); }

 private:
  QString FData;
  const char16_t* FChars = nullptr;
  int FSize = 0;
  int FPos = 0;
};

// A growable character buffer for collecting token text: capacity 64, doubled
// whenever it is full.
class TvxSimpleCharBuffer {
 public:
  TvxSimpleCharBuffer() { Clear(); }

  int Count() const { return FCount; }
  int Capacity() const { return int(FItems.size()); }
  const QString& Items() const { return FItems; }

  void Clear();
  void Append(QChar ch);
  void Append(QStringView s);
  QString ToWideString() const { return FItems.left(FCount); }

 private:
  QString FItems;
  int FCount = 0;
};

} // namespace vx
