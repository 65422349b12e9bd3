#pragma once

#include "core/base/TPersistent.h"

#include <QString>

#include <memory>
#include <vector>

struct QMetaObject;
class QObject;

namespace vx {

class TvxBaseMetadataProvider;
class TvxBaseSyntaxProvider;

// The syntax provider classes of the process, in registration order. The order
// decides automatic detection (the first class that claims a server wins), so the
// classes are registered by one explicit function, never by static initialisers.
// Duplicates are kept; nothing is removed.
class TvxSyntaxProvidersList : public TObject {
public:
  // Raises EInvalidOperation for a class that is no syntax provider or has no
  // invokable constructor taking the owner.
  void RegisterSyntaxProvider(const QMetaObject* providerClass);
  int GetCount() const { return int(FClasses.size()); }
  // Raises EListError for an index out of range.
  const QMetaObject* GetItems(int index) const;
  // The first class whose name (without namespace) equals name ignoring case, or null.
  const QMetaObject* FindClassByClassName(const QString& name) const;

  // The class that suits the server behind metadataProvider: a probe instance of
  // each class is asked, those the connection (component, else the provider's own)
  // suggests first, then the others in order; the first that supports the server wins, else
  // the first that may support it; null when none does or SQL cannot run. Every
  // probe instance is freed, also when a probe throws (which passes on).
  const QMetaObject* AutodetectSyntaxProvider(TvxBaseMetadataProvider* metadataProvider,
                                              QObject* component) const;

  // A new provider of a registered class, owned by owner (or by the caller).
  static TvxBaseSyntaxProvider* CreateProvider(const QMetaObject* providerClass, QObject* owner = nullptr);

private:
  std::vector<const QMetaObject*> FClasses;
};

// Fills a registry with the syntax providers in their fixed order (the order decides
// ties in automatic detection). The dialect library owns the one that lists the
// built-in dialects and hands it over here when it is loaded: the core names no dialect.
using TvxSyntaxProvidersRegistration = void (*)(TvxSyntaxProvidersList& list);

// Sets the registration that fills the process-wide registry. It runs once, on the
// first use of the registry after it is set; a registry already filled keeps its
// classes. Safe on several threads.
void SetSyntaxProvidersRegistration(TvxSyntaxProvidersRegistration registration);

// The process-wide registry, filled by the registration set above on first use
// (empty while none is set).
TvxSyntaxProvidersList& SyntaxProvidersList();

} // namespace vx
