#include "core/lang/VxCodePage.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <mutex>

namespace vx {

namespace {

QByteArray IconvName(int codePage)
{
  switch (codePage) {
  case 28592:
    return "ISO-8859-2";
  case 1361:
    return "JOHAB";
  case 65001:
    return "UTF-8";
  default:
    return "CP" + QByteArray::number(codePage);
  }
}

// Opening and closing load and unload conversion modules; doing it under one lock keeps
// the loader's bookkeeping visible to thread checkers. Conversions themselves run in parallel.
std::mutex& OpenCloseLock()
{
  static std::mutex lock;
  return lock;
}

const iconv_t InvalidHandle = reinterpret_cast<iconv_t>(-1);

iconv_t Open(const QByteArray& to, const QByteArray& from)
{
  std::lock_guard guard(OpenCloseLock());
  return iconv_open(to.constData(), from.constData());
}

void Close(iconv_t handle)
{
  std::lock_guard guard(OpenCloseLock());
  iconv_close(handle);
}

// One conversion descriptor per call keeps the functions safe on any thread.
class Converter {
 public:
  Converter(const QByteArray& to, const QByteArray& from, int codePage) : FHandle(Open(to, from))
  {
    if (FHandle == InvalidHandle)
      throw EConvertError(Format("Code page %d is not supported", {codePage}));
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { Close(FHandle); }

  // Converts the whole input; a sequence the target cannot take is replaced by
  // `replacement`, and `skip` tells how many input bytes the bad sequence occupies.
  template <class Skip> QByteArray Run(const QByteArray& input, const QByteArray& replacement, Skip skip)
  {
    QByteArray out;
    char buffer[1024];
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    while (true) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t rc = inLeft ? iconv(FHandle, &in, &inLeft, &dst, &dstLeft)
                               : iconv(FHandle, nullptr, nullptr, &dst, &dstLeft);
      const int err = errno;
      out.append(buffer, qsizetype(dst - buffer));
      if (rc != size_t(-1)) {
        if (inLeft == 0 && dst == buffer)
          break; // flushed and nothing pending
        continue;
      }
      if (err == E2BIG)
        continue;
      // EILSEQ or an incomplete sequence at the end (EINVAL).
      out.append(replacement);
      const size_t n = err == EINVAL ? inLeft : std::min(inLeft, skip(in, inLeft));
      in += n;
      inLeft -= n;
    }
    return out;
  }

 private:
  iconv_t FHandle;
};

size_t Utf8SequenceLength(const char* p, size_t left)
{
  const auto lead = static_cast<unsigned char>(*p);
  size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(n, left);
}

} // namespace

QString WidenText(int codePage, const QByteArray& text)
{
  if (text.isEmpty())
    return QString();
  Converter conv("UTF-8", IconvName(codePage), codePage);
  const QByteArray utf8 = conv.Run(text, "\xEF\xBF\xBD", [](const char*, size_t) { return size_t(1); });
  return QString::fromUtf8(utf8);
}

QByteArray NarrowText(int codePage, const QString& text)
{
  if (text.isEmpty())
    return QByteArray();
  Converter conv(IconvName(codePage), "UTF-8", codePage);
  return conv.Run(text.toUtf8(), "?", Utf8SequenceLength);
}

bool IsCodePageSupported(int codePage)
{
  const iconv_t h = Open("UTF-8", IconvName(codePage));
  if (h == InvalidHandle)
    return false;
  Close(h);
  return true;
}

} // namespace vx
