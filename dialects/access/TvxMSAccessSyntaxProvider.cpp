#include "dialects/access/TvxMSAccessSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxMSAccessSyntaxProvider::TvxMSAccessSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

TvxSyntaxSupportConectedServer
TvxMSAccessSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                    QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(IsConnectedServerIsMSAccess, metadataProvider, component);
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

std::vector<int> TvxMSAccessSyntaxProvider::GetStringTokenIds() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseScanner> TvxMSAccessSyntaxProvider::NewScanner() const
{
  RaiseDialectNotAvailable(*this);
}

std::unique_ptr<TvxBaseParser> TvxMSAccessSyntaxProvider::NewParser(TvxBaseScanner*, TvxBaseSQLContext*) const
{
  RaiseDialectNotAvailable(*this);
}

} // namespace vx
