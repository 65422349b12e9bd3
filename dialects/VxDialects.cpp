// The registration function the core declares: the dialects in their fixed order.
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

namespace vx {

void RegisterBuiltinSyntaxProviders(TvxSyntaxProvidersList& list)
{
  // The order decides ties in dialect detection: each dialect is added here, at its place.
  list.RegisterSyntaxProvider(&TvxUniversalSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSQL92SyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxPGSQLSyntaxProvider::staticMetaObject);
  list.RegisterSyntaxProvider(&TvxSQLiteSyntaxProvider::staticMetaObject);
}

} // namespace vx
