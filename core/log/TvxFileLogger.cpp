#include "core/log/TvxFileLogger.h"

#include "core/base/VxFormat.h"

#include <QFile>
#include <QtEndian>

namespace vx {

TvxFileLogger::TvxFileLogger(const QString& fileName, const QString& header)
    : FStream(std::make_unique<QFile>(fileName))
{
  // Unbuffered: each entry goes out in one write, so nothing waits in the process
  // for a flush, and concurrent loggers of one file cannot split an entry.
  if (!FStream->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    throw EFCreateError(Format("Cannot create file \"%s\". %s", {fileName, FStream->errorString()}));
  WriteHeader(header);
  Log(QStringLiteral("Log"), QStringLiteral("Log opened"));
}

TvxFileLogger::~TvxFileLogger() = default;

QString TvxFileLogger::FileName() const
{
  return FStream ? FStream->fileName() : QString();
}

void TvxFileLogger::WriteEntry(const QString& entry)
{
  if (!FStream || !FStream->isOpen())
    return;
  const QString line = entry + QStringLiteral("\r\n");
  QByteArray bytes(line.size() * 2, Qt::Uninitialized);
  qToLittleEndian<char16_t>(line.utf16(), line.size(), bytes.data());
  if (FStream->write(bytes) != bytes.size())
    throw EWriteError(
        Format("Cannot write to file \"%s\". %s", {FStream->fileName(), FStream->errorString()}));
}

} // namespace vx
