#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"

#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxMSSQLCESyntaxProvider::TvxMSSQLCESyntaxProvider(QObject* owner) : TvxMSSQLSyntaxProvider(owner)
{
}

TvxSyntaxSupportConectedServer
TvxMSSQLCESyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                   QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(IsConnectedServerIsMSSQLCompact, metadataProvider, component);
  return answer != scsDontKnow
             ? answer
             : TvxMSSQLSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

} // namespace vx
