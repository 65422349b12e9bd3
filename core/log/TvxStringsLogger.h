#pragma once

#include "core/log/TvxBufferedLogger.h"

#include <memory>

namespace vx {

// Appends each entry to a string list as one line, in full UTF-16. The header, if
// any, is the first line, written as it is; there is no opening entry.
class TvxStringsLogger : public TvxBufferedLogger, public IvxStringsLogger {
public:
  // Writes to a list of its own.
  explicit TvxStringsLogger(const QString& header = QString());
  // Writes to the caller's list, which must outlive the logger and stays the caller's.
  explicit TvxStringsLogger(QStringList& buffer, const QString& header = QString());
  ~TvxStringsLogger() override;

  QStringList& GetBuffer() override { return *FBuffer; }
  bool OwnsBuffer() const { return FOwnedBuffer != nullptr; }

  // A copy of the lines written so far, taken under the lock.
  QStringList Lines();

protected:
  void WriteEntry(const QString& entry) override;

private:
  std::unique_ptr<QStringList> FOwnedBuffer;
  QStringList* FBuffer;
};

} // namespace vx
