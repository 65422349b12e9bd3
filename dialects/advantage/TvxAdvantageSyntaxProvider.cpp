#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxAdvantageSyntaxProvider::TvxAdvantageSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
}

const TvxServerCatalogue* TvxAdvantageSyntaxProvider::ServerCatalogue() const
{
  return &AdvantageCatalogue();
}

std::vector<int> TvxAdvantageSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxAdvantageSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxAdvantageSyntaxProvider::NewParser(TvxBaseScanner*,
                                                                     TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
