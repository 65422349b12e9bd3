#pragma once

#include "core/base/TPersistent.h"

#include <QString>

#include <mutex>
#include <vector>

struct QMetaObject;
class QObject;

namespace vx {

class TvxBaseMetadataProvider;

// The metadata provider classes of the process, in registration order, so that a
// load wizard can offer one connection page per data-access library. Duplicates are
// kept; nothing is removed. A connectivity library registers its class through the
// registration function it exports, which the application calls once. Safe on
// several threads.
class TvxMetadataProvidersList : public TObject {
public:
  // Raises EInvalidOperation for a class that is no metadata provider or has no
  // invokable constructor taking the owner.
  void RegisterMetadataProvider(const QMetaObject* providerClass);
  int GetCount() const;
  // Raises EListError for an index out of range.
  const QMetaObject* GetItems(int index) const;
  // The first class whose name (without namespace) equals name ignoring case, or null.
  const QMetaObject* FindClassByClassName(const QString& name) const;

  // A new provider of a registered class, owned by owner (or by the caller).
  static TvxBaseMetadataProvider* CreateProvider(const QMetaObject* providerClass, QObject* owner = nullptr);

private:
  mutable std::mutex FLock;
  std::vector<const QMetaObject*> FClasses;
};

// The process-wide registry.
TvxMetadataProvidersList& MetadataProvidersList();
// Appends to the registry.
void RegisterMetadataProvider(const QMetaObject* providerClass);

} // namespace vx
