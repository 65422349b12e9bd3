#pragma once

#include "core/log/TvxBufferedLogger.h"

namespace vx {

// Writes each entry to standard error, the nearest thing to a debugger's output
// channel on Linux, as UTF-8 with a line feed so entries stay apart.
class TvxOutputDebugStringLogger : public TvxBufferedLogger {
public:
  explicit TvxOutputDebugStringLogger(const QString& header = QString());

protected:
  void WriteEntry(const QString& entry) override;
};

} // namespace vx
