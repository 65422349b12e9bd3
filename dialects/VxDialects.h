#pragma once

#include "dialects/shared/TvxDialectDescriptor.h"

#include <span>

namespace vx {

class TvxSyntaxProvidersList;

// Every built-in dialect: the registered ones in registration order, then the
// auto-detecting provider.
std::span<const TvxDialectDescriptor* const> BuiltinDialects();
// The built-in dialect of a provider class; null for any other class.
const TvxDialectDescriptor* FindBuiltinDialect(const QMetaObject* provider);

// Registers the library's syntax providers in their fixed order (BuiltinDialects()):
//   universal, SQL-92, SQL Server, SQL Server Compact, SQL:2003, SQL-89,
//   PostgreSQL, SQLite, InterBase, Oracle, Firebird, Informix, MS Access,
//   Sybase, DB2, MySQL, Mimer SQL, Teradata, Advantage, Netezza.
// A dialect that is built takes its place in this order; the auto-detecting
// provider is never registered.
void RegisterBuiltinSyntaxProviders(TvxSyntaxProvidersList& list);

// Makes RegisterBuiltinSyntaxProviders the registration of the process-wide registry.
// The library does so itself when it is loaded; vx::initialize() does it again, which
// also keeps this file in a program that links the objects statically.
void InstallBuiltinSyntaxProviders();

} // namespace vx
