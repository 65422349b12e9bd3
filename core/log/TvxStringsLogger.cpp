/*
 * Collects entries in a QStringList reached through FBuffer, whoever owns the list.
 */
#include "core/log/TvxStringsLogger.h"

namespace vx {

// FOwnedBuffer is declared before FBuffer, so the list exists when get() is called.
TvxStringsLogger::TvxStringsLogger(const QString& header)
    : FOwnedBuffer(std::make_unique<QStringList>()), FBuffer(FOwnedBuffer.get())
{
  WriteHeader(header);
}

TvxStringsLogger::TvxStringsLogger(QStringList& buffer, const QString& header) : FBuffer(&buffer)
{
  WriteHeader(header);
}

TvxStringsLogger::~TvxStringsLogger() = default;

QStringList TvxStringsLogger::Lines()
{
  Lock();
  const QStringList copy = *FBuffer;
  Unlock();
  return copy;
}

void TvxStringsLogger::WriteEntry(const QString& entry)
{
  FBuffer->append(entry);
}

} // namespace vx
