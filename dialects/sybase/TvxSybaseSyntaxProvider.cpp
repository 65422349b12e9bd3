#include "dialects/sybase/TvxSybaseSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxSybaseSyntaxProvider::TvxSybaseSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
}

const TvxServerCatalogue* TvxSybaseSyntaxProvider::ServerCatalogue() const
{
  return &SybaseCatalogue();
}

std::vector<int> TvxSybaseSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxSybaseSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxSybaseSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
