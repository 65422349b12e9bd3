#pragma once

#include "core/base/TPersistent.h"
#include "core/base/VxFormat.h"
#include "core/log/IvxLogger.h"

#include <QObject>

#include <exception>
#include <initializer_list>
#include <memory>
#include <type_traits>

namespace vx {

// What a component logs through: prefixes each entry with the owner's class name and
// address, and does nothing at all (no formatting, no dumping) while no logger is
// assigned. Holds no lock; the logger serialises its own writes.
class TvxLogHelper : public TObject {
public:
  // A helper with a fixed prefix (empty until SetPrefix).
  TvxLogHelper() = default;
  // A helper whose prefix is "ClassName(address)." of owner. The class name is taken
  // when an entry is written, not here, so an owner that makes its helper in a base
  // constructor still logs under its final class.
  explicit TvxLogHelper(const TObject* owner) : FOwner(owner) {}

  // "%s(%p)." of the class name and the address: 16 hex digits on a 64-bit system.
  static QString MakePrefix(const QString& className, const void* address);

  const std::shared_ptr<IvxLogger>& Logger() const { return FLogger; }
  void SetLogger(std::shared_ptr<IvxLogger> logger) { FLogger = std::move(logger); }
  bool IsActive() const { return FLogger != nullptr; }

  QString Prefix() const;
  // Replaces the owner-derived prefix with a fixed one.
  void SetPrefix(const QString& prefix);

  void Debug(const QString& text);
  void Info(const QString& text);
  void Warn(const QString& text);
  void Error(const QString& text);
  void Fatal(const QString& text);

  // Pattern forms, formatted (with full UTF-16) only when a logger is assigned; a
  // pattern that does not fit its arguments raises EFormatError then.
  void Debug(const QString& pattern, std::initializer_list<FormatArg> args);
  void Info(const QString& pattern, std::initializer_list<FormatArg> args);
  void Warn(const QString& pattern, std::initializer_list<FormatArg> args);
  void Error(const QString& pattern, std::initializer_list<FormatArg> args);
  void Fatal(const QString& pattern, std::initializer_list<FormatArg> args);

  // An Error entry "text: Exception: ClassName; Message: message".
  void Exception(const QString& text, const std::exception& error);

  // Dumps a component's readable, stored Q_PROPERTYs, one Info entry per line:
  //   object Name: ClassName
  //     Property = Value
  //     Gadget.Property = Value
  //     object Child: ClassName
  //       ...
  //     end
  //   end
  // Texts are quoted as 'text' (a quote doubled), booleans are True/False, enums and
  // flags by name, references to other objects by object name or nil; owned child
  // objects nest.
  void Component(const QObject* component);
  // Dumps a Q_GADGET value's properties the same way, nested under SavedPersistent
  // in an object TvxInternalPersistentSaver, as a persistent object streams.
  void Persistent(const void* gadget, const QMetaObject& metaObject);
  template <class G> void Persistent(const G& gadget)
  {
    if constexpr (std::is_base_of_v<QObject, G>)
      PersistentObject(&gadget);
    else if constexpr (requires { gadget.metaObject(); })
      Persistent(&gadget, *gadget.metaObject());
    else
      Persistent(&gadget, G::staticMetaObject);
  }

private:
  using Level = void (IvxLogger::*)(const QString&);
  void Write(Level level, const QString& text);
  void WriteFormatted(Level level, const QString& pattern, std::initializer_list<FormatArg> args);
  void WriteLines(const QStringList& lines);
  void PersistentObject(const QObject* object);

  std::shared_ptr<IvxLogger> FLogger;
  const TObject* FOwner = nullptr;
  QString FPrefix;
};

} // namespace vx
