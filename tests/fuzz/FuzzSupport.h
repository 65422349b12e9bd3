#pragma once

// Shared pieces of the fuzz targets.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vx::fuzz {

// Bytes as UTF-16 text, read as UTF-8 that may also encode lone surrogates
// (ED A0..BF xx) and NUL; any other byte that starts no valid sequence stands
// for itself (U+0000..U+00FF). Seeds stay readable SQL, and mutations still
// reach every code unit a QString can hold.
inline QString Text(const std::uint8_t* data, std::size_t size)
{
  QString text;
  text.reserve(qsizetype(size));
  std::size_t i = 0;
  auto cont = [&](std::size_t k) { return i + k < size && (data[i + k] & 0xC0) == 0x80; };
  while (i < size) {
    const std::uint8_t b = data[i];
    if (b >= 0xC2 && b <= 0xDF && cont(1)) {
      text += QChar(char16_t(((b & 0x1F) << 6) | (data[i + 1] & 0x3F)));
      i += 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(1) && cont(2)) {
      const char32_t c = ((b & 0x0F) << 12) | ((data[i + 1] & 0x3F) << 6) | (data[i + 2] & 0x3F);
      if (c < 0x800) {
        text += QChar(char16_t(b));
        ++i;
        continue;
      }
      text += QChar(char16_t(c));
      i += 3;
    } else if (b >= 0xF0 && b <= 0xF4 && cont(1) && cont(2) && cont(3)) {
      const char32_t c = ((b & 0x07) << 18) | ((data[i + 1] & 0x3F) << 12) | ((data[i + 2] & 0x3F) << 6) |
                         (data[i + 3] & 0x3F);
      if (c < 0x10000 || c > 0x10FFFF) {
        text += QChar(char16_t(b));
        ++i;
        continue;
      }
      text += QChar(QChar::highSurrogate(c));
      text += QChar(QChar::lowSurrogate(c));
      i += 4;
    } else {
      text += QChar(char16_t(b));
      ++i;
    }
  }
  return text;
}

// A broken property of the code under test: reported like a crash, so the
// input is kept and the replay fails.
[[noreturn]] inline void Fail(const char* what, const QString& detail = QString())
{
  std::fprintf(stderr, "fuzz property failed: %s\n%s\n", what, detail.toUtf8().constData());
  std::abort();
}

#define VX_FUZZ_CHECK(cond, detail)                                                                          \
  do {                                                                                                       \
    if (!(cond))                                                                                             \
      ::vx::fuzz::Fail(#cond, detail);                                                                       \
  } while (false)

} // namespace vx::fuzz
