#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxMSSQLSyntaxProvider::TvxMSSQLSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
}

const TvxServerCatalogue* TvxMSSQLSyntaxProvider::ServerCatalogue() const
{
  return &MSSQLCatalogue();
}

std::vector<int> TvxMSSQLSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxMSSQLSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxMSSQLSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
