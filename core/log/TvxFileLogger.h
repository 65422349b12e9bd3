#pragma once

#include "core/base/VxException.h"
#include "core/log/TvxBufferedLogger.h"

#include <memory>

class QFile;

namespace vx {

// The log file could not be created.
class EFCreateError : public Exception {
public:
  using Exception::Exception;
};

// Writing to a stream failed.
class EWriteError : public Exception {
public:
  using Exception::Exception;
};

// Logs to a file, created anew (an existing one is replaced) and kept open for the
// logger's life. Text is UTF-16 little-endian, two bytes per code unit, without a
// byte-order mark; every entry ends with CR LF. The file opens with the header, if
// any, written as it is, and then the entry "Log opened" with the tag "Log".
// Each entry reaches the operating system before Log returns (one write call, no
// buffering in the process); it is not forced to the disk (no fsync), which would
// make every entry cost a disk round trip.
class TvxFileLogger : public TvxBufferedLogger {
public:
  // Raises EFCreateError when the file cannot be created.
  explicit TvxFileLogger(const QString& fileName, const QString& header = QString());
  ~TvxFileLogger() override;

  QString FileName() const;

protected:
  void WriteEntry(const QString& entry) override;

private:
  std::unique_ptr<QFile> FStream;
};

} // namespace vx
