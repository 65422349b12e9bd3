#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxMimerSQLSyntaxProvider::TvxMimerSQLSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
}

const TvxServerCatalogue* TvxMimerSQLSyntaxProvider::ServerCatalogue() const
{
  return &MimerSQLCatalogue();
}

std::vector<int> TvxMimerSQLSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxMimerSQLSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxMimerSQLSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
