#pragma once

#include "core/log/IvxLogger.h"

#include <mutex>

namespace vx {

// Base of the system's loggers: formats each entry with the time, the calling
// thread's id and a level tag, and hands it to one sink. The lock covers only the
// sink's WriteEntry, so entries never interleave while formatting stays parallel.
class TvxBufferedLogger : public virtual IvxLogger {
public:
  // The format every logger of the system uses: time, thread id, level tag, text.
  static QString DefaultFormatString() { return QStringLiteral("%s: %s: %s: %s"); }

  TvxBufferedLogger(const TvxBufferedLogger&) = delete;
  TvxBufferedLogger& operator=(const TvxBufferedLogger&) = delete;
  ~TvxBufferedLogger() override;

  void Debug(const QString& text) override;
  void Info(const QString& text) override;
  void Warn(const QString& text) override;
  void Error(const QString& text) override;
  void Fatal(const QString& text) override;

  // Formats outside the lock, writes inside it, then reports the entry written
  // outside it again. A failing write propagates and skips NotifyEntryWritten.
  void Log(const QString& levelTag, const QString& text);
  // "hh:mm:ss.zzz" local time, the thread id as 8 upper-case hex digits, the tag
  // and the text, put into FormatString in that order.
  QString FormatEntry(const QString& levelTag, const QString& text) const;

  // Recursive, so a caller that holds the lock (to read a strings logger's list, say)
  // may still log from the same thread.
  void Lock() { FLockObject.lock(); }
  void Unlock() { FLockObject.unlock(); }

  const QString& FormatString() const { return FFormatString; }

  // The id Linux gives the calling thread (gettid), as written into entries.
  static QString CurrentThreadIdText();
  // The local time as written into entries: "hh:mm:ss.zzz", 24-hour clock.
  static QString CurrentTimeText();

protected:
  // Raises EFormatError at once when formatString cannot take the four texts,
  // rather than on the first entry.
  explicit TvxBufferedLogger(QString formatString = DefaultFormatString());

  // Writes an entry (or a header, unformatted) to the sink; runs inside the lock.
  virtual void WriteEntry(const QString& entry) = 0;
  // Runs after each logged entry, outside the lock.
  virtual void NotifyEntryWritten();

  // Writes a header line as it is, if there is one.
  void WriteHeader(const QString& header);

private:
  QString FFormatString;
  std::recursive_mutex FLockObject;
};

} // namespace vx
