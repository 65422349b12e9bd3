#include "dialects/VxDialects.h"

#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

namespace vx {

std::span<const TvxDialectDescriptor* const> BuiltinDialects()
{
  // The order decides ties in dialect detection: each dialect is added here, at its place.
  // clang-format off
  static constexpr const TvxDialectDescriptor* dialects[] = {
      &TvxUniversalSyntaxProvider::Dialect,
      &TvxSQL92SyntaxProvider::Dialect,
      &TvxMSSQLSyntaxProvider::Dialect,
      &TvxMSSQLCESyntaxProvider::Dialect,
      &TvxSQL2003SyntaxProvider::Dialect,
      &TvxSQL89SyntaxProvider::Dialect,
      &TvxPGSQLSyntaxProvider::Dialect,
      &TvxSQLiteSyntaxProvider::Dialect,
      &TvxIBSyntaxProvider::Dialect,
      &TvxOracleSyntaxProvider::Dialect,
      &TvxFirebirdSyntaxProvider::Dialect,
      &TvxInformixSyntaxProvider::Dialect,
      &TvxMSAccessSyntaxProvider::Dialect,
      &TvxSybaseSyntaxProvider::Dialect,
      &TvxDB2SyntaxProvider::Dialect,
      &TvxMYSQLSyntaxProvider::Dialect,
      &TvxMimerSQLSyntaxProvider::Dialect,
      &TvxTeradataSyntaxProvider::Dialect,
      &TvxAdvantageSyntaxProvider::Dialect,
      &TvxNetezzaSyntaxProvider::Dialect,
      &TvxAutoSyntaxProvider::Dialect,
  };
  // clang-format on
  return dialects;
}

const TvxDialectDescriptor* FindBuiltinDialect(const QMetaObject* provider)
{
  for (const TvxDialectDescriptor* d : BuiltinDialects())
    if (d->Provider == provider)
      return d;
  return nullptr;
}

void RegisterBuiltinSyntaxProviders(TvxSyntaxProvidersList& list)
{
  for (const TvxDialectDescriptor* d : BuiltinDialects())
    if (d->Registered)
      list.RegisterSyntaxProvider(d->Provider);
}

void InstallBuiltinSyntaxProviders()
{
  SetSyntaxProvidersRegistration(&RegisterBuiltinSyntaxProviders);
}

namespace {

// Hands the registration over while the library loads, so that every dialect is in the
// registry before anyone asks, also for a caller that never runs vx::initialize(). It
// only stores a function pointer: the registry is filled on its first use.
[[maybe_unused]] const bool gBuiltinSyntaxProvidersInstalled = (InstallBuiltinSyntaxProviders(), true);

} // namespace

} // namespace vx
