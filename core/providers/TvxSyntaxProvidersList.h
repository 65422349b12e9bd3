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

// Registers the library's syntax providers in their fixed order:
//   universal, SQL-92, SQL Server, SQL Server Compact, SQL:2003, SQL-89,
//   PostgreSQL, SQLite, InterBase, Oracle, Firebird, Informix, MS Access,
//   Sybase, DB2, MySQL, Mimer SQL, Teradata, Advantage, Netezza.
// A dialect that is built takes its place in this order; the auto-detecting
// provider is never registered. Defined with the dialects (dialects/VxDialects.cpp),
// which the library links: the core names no dialect.
void RegisterBuiltinSyntaxProviders(TvxSyntaxProvidersList& list);

// The process-wide registry, filled by RegisterBuiltinSyntaxProviders on first use.
TvxSyntaxProvidersList& SyntaxProvidersList();

} // namespace vx
