/*
 * Hands an entry and its line feed to stderr in one fwrite, then flushes so that nothing stays
 * buffered.
 */
#include "core/log/TvxOutputDebugStringLogger.h"

#include <cstdio>

namespace vx {

TvxOutputDebugStringLogger::TvxOutputDebugStringLogger(const QString& header)
{
  WriteHeader(header);
}

void TvxOutputDebugStringLogger::WriteEntry(const QString& entry)
{
  const QByteArray line = (entry + u'\n').toUtf8();
  std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
  std::fflush(stderr);
}

} // namespace vx
