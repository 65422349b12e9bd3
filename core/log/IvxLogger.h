#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// What a component logs to. Loggers are shared as std::shared_ptr<IvxLogger>: the
// application makes one, hands it to any number of components (possibly used on
// different threads), and it goes away with its last reference.
class IvxLogger {
public:
  virtual ~IvxLogger() = default;

  virtual void Debug(const QString& text) = 0;
  virtual void Info(const QString& text) = 0;
  virtual void Warn(const QString& text) = 0;
  virtual void Error(const QString& text) = 0;
  virtual void Fatal(const QString& text) = 0;
};

// A logger that collects its entries in a string list; find it with
// std::dynamic_pointer_cast<IvxStringsLogger>.
class IvxStringsLogger : public virtual IvxLogger {
public:
  // The list written to. Read it between Lock and Unlock of the logger while other
  // threads may log.
  virtual QStringList& GetBuffer() = 0;
};

} // namespace vx
