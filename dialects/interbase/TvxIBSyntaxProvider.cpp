#include "dialects/interbase/TvxIBSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxIBSyntaxProvider::TvxIBSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

TvxSyntaxSupportConectedServer
TvxIBSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider, QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(IsConnectedServerIsInterbase, metadataProvider, component);
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

std::vector<int> TvxIBSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxIBSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxIBSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
