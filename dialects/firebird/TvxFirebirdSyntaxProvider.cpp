#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxFirebirdSyntaxProvider::TvxFirebirdSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

TvxSyntaxSupportConectedServer
TvxFirebirdSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                    QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(IsConnectedServerIsFirebird, metadataProvider, component);
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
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
