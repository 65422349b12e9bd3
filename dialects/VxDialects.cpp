#include "dialects/VxDialects.h"

#include "core/providers/TvxSyntaxProvidersList.h"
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

void RegisterBuiltinSyntaxProviders(TvxSyntaxProvidersList& list)
{
  // The order decides ties in dialect detection: each dialect is added here, at its place.
  list.RegisterSyntaxProvider(&TvxUniversalSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSQL92SyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxMSSQLSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxMSSQLCESyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSQL2003SyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSQL89SyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxPGSQLSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSQLiteSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxIBSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxOracleSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxFirebirdSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxInformixSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxMSAccessSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSybaseSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxDB2SyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxMYSQLSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxMimerSQLSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxTeradataSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxAdvantageSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxNetezzaSyntaxProvider::staticMetaObject);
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
