#include "dialects/sybase/TvxSybaseSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxSybaseSyntaxProvider::TvxSybaseSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

TvxSyntaxSupportConectedServer
TvxSybaseSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                  QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(IsConnectedServerIsSybase, metadataProvider, component);
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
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
