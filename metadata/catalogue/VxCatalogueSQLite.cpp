#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

TvxSyntaxSupportConectedServer IsConnectedServerIsSQLite(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection)
{
  return ProbeConnectedServer(provider, connection, QStringLiteral("select NAME from sqlite_master"));
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSQLite(TvxBaseSQLContext* context,
                                                                TCustomConnection*)
{
  auto name = NewNode<TSQLQualifiedName>(context);
  name->AddName(QStringLiteral("main"), false);
  return name;
}

bool GetDatabasesListSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLQualifiedNamesList* list)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("pragma database_list"));
  fetcher.NameFieldName = QStringLiteral("NAME");
  return RunCatalogueFetcher([&] { fetcher.CreateDataset(); }, [&] { fetcher.LoadDatabases(list); });
}

bool LoadMetadataObjectsSQLite(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  QString name = QStringLiteral("main");
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    const QString given = const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer();
    if (given.compare(u"main", Qt::CaseInsensitive) != 0)
      name = given;
    else
      // Objects of the default database are loaded as such, so that they are named
      // as the server names them, without the "main." prefix.
      database = nullptr;
  }
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(name.compare(u"temp", Qt::CaseInsensitive) == 0
                     ? QStringLiteral("select * from temp.sqlite_temp_master")
                     : QStringLiteral("select * from ") + name + QStringLiteral(".sqlite_master"));
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("NAME");
  fetcher.TypeFieldName = QStringLiteral("TYPE");
  fetcher.TableTypeValue = QStringLiteral("table");
  fetcher.ViewTypeValue = QStringLiteral("view");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

} // namespace vx
