#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"

#include "core/providers/VxDialectNotAvailable.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxMimerSQLSyntaxProvider::TvxMimerSQLSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

TvxSyntaxSupportConectedServer
TvxMimerSQLSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                    QObject* component)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeServerOfComponent(IsConnectedServerIsMimerSQL, metadataProvider, component);
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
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
