/*
 * Gives each level method a three-letter tag and sends it through Log, which builds the entry,
 * writes it under the lock and then calls the notification hook. A derived logger supplies
 * WriteEntry and may override the hook, which does nothing here. Headers take the same lock but
 * skip both the formatting and the hook.
 */
#include "core/log/TvxBufferedLogger.h"

#include "core/base/VxFormat.h"

#include <ctime>

#include <unistd.h>

namespace vx {

TvxBufferedLogger::TvxBufferedLogger(QString formatString) : FFormatString(std::move(formatString))
{
  // The result is thrown away: four empty texts are enough to make an unsuitable pattern fail
  // here.
  Format(FFormatString, {QString(), QString(), QString(), QString()});
}

TvxBufferedLogger::~TvxBufferedLogger() = default;

void TvxBufferedLogger::Debug(const QString& text)
{
  Log(QStringLiteral("Dbg"), text);
}

void TvxBufferedLogger::Info(const QString& text)
{
  Log(QStringLiteral("Inf"), text);
}

void TvxBufferedLogger::Warn(const QString& text)
{
  Log(QStringLiteral("Wrn"), text);
}

void TvxBufferedLogger::Error(const QString& text)
{
  Log(QStringLiteral("Err"), text);
}

void TvxBufferedLogger::Fatal(const QString& text)
{
  Log(QStringLiteral("Ftl"), text);
}

void TvxBufferedLogger::Log(const QString& levelTag, const QString& text)
{
  // The time is taken before the lock, so entries of two threads may be written out of time order.
  const QString entry = FormatEntry(levelTag, text);
  {
    std::lock_guard<std::recursive_mutex> guard(FLockObject);
    WriteEntry(entry);
  }
  NotifyEntryWritten();
}

QString TvxBufferedLogger::FormatEntry(const QString& levelTag, const QString& text) const
{
  return Format(FFormatString, {CurrentTimeText(), CurrentThreadIdText(), levelTag, text});
}

// Not QTime::currentTime: that calls tzset for every entry, and glibc then frees and
// copies its zone name each time, serialised only by a lock that ThreadSanitizer
// cannot see. localtime_r reads the zone once.
QString TvxBufferedLogger::CurrentTimeText()
{
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // Integer division cuts the nanoseconds down: 987654321 gives 987, so the field stays within 000
  // to 999.
  return Format(QStringLiteral("%.2d:%.2d:%.2d.%.3d"),
                {local.tm_hour, local.tm_min, local.tm_sec, int(now.tv_nsec / 1000000)});
}

QString TvxBufferedLogger::CurrentThreadIdText()
{
  return Format(QStringLiteral("%.8x"), {static_cast<unsigned>(gettid())});
}

void TvxBufferedLogger::NotifyEntryWritten()
{
}

void TvxBufferedLogger::WriteHeader(const QString& header)
{
  if (header.isEmpty())
    return;
  std::lock_guard<std::recursive_mutex> guard(FLockObject);
  WriteEntry(header);
}

} // namespace vx
