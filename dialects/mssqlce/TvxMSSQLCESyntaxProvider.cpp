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
      ProbeServerOfComponent(MSSQLCompactCatalogue(), metadataProvider, component);
  if (answer != scsDontKnow)
    return answer;
  const TvxSyntaxSupportConectedServer server =
      ProbeServerOfComponent(MSSQLCatalogue(), metadataProvider, component);
  return server != scsDontKnow ? server
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

const TvxServerCatalogue* TvxMSSQLCESyntaxProvider::ServerCatalogue() const
{
  return &MSSQLCompactCatalogue();
}

} // namespace vx
