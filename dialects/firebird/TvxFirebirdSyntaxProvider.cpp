#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxFirebirdSyntaxProvider::TvxFirebirdSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
}

const TvxServerCatalogue* TvxFirebirdSyntaxProvider::ServerCatalogue() const
{
  return &FirebirdCatalogue();
}

std::vector<int> TvxFirebirdSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxFirebirdSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxFirebirdSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
