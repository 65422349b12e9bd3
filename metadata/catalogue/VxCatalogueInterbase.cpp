#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// Both servers have the RDB$ tables; only Firebird (2.1 and later) names its engine in
// the system context, which tells the two apart.
bool IsFirebirdEngine(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  return ReadCatalogueValue(provider, connection,
                            QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from "
                                           "rdb$database"))
      .has_value();
}

TvxSyntaxSupportConectedServer ProbeRelations(TvxBaseMetadataProvider* provider,
                                              TCustomConnection* connection, bool firebird)
{
  const TvxSyntaxSupportConectedServer answer =
      ProbeConnectedServer(provider, connection, QStringLiteral("select * from rdb$relations"));
  if (answer != scsSupport)
    return answer;
  return IsFirebirdEngine(provider, connection) == firebird ? scsSupport : scsMaybeSupport;
}

bool LoadRelationObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                         TvxMetadataContainer* container, const TvxMetadataFilter* filter, const QString& sql,
                         TvxMetadataObjectClass objectClass, bool system)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(sql);
  fetcher.SetFilter(filter);
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  if (system) {
    fetcher.SystemFieldName = QStringLiteral("TABLE_SYSTEM");
    fetcher.SystemValue = 1;
  }
  fetcher.SetMetadataObjectClass(objectClass);
  fetcher.SetTrimSpaces(true);
  return RunCatalogueLoad(fetcher, container, filter, nullptr);
}

} // namespace

TvxSyntaxSupportConectedServer IsConnectedServerIsInterbase(TvxBaseMetadataProvider* provider,
                                                            TCustomConnection* connection)
{
  return ProbeRelations(provider, connection, false);
}

TvxSyntaxSupportConectedServer IsConnectedServerIsFirebird(TvxBaseMetadataProvider* provider,
                                                           TCustomConnection* connection)
{
  return ProbeRelations(provider, connection, true);
}

bool LoadMetadataObjectsInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                  const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  if (!LoadRelationObjects(
          context, connection, container, filter,
          QStringLiteral("select rdb$relation_name table_name,rdb$system_flag table_system from "
                         "rdb$relations where rdb$view_blr is null"),
          MetadataObjectClassOf<TvxMetadataTable>, true))
    return false;
  if (!LoadRelationObjects(
          context, connection, container, filter,
          QStringLiteral("select rdb$relation_name table_name,rdb$system_flag table_system from "
                         "rdb$relations where rdb$view_blr is not null"),
          MetadataObjectClassOf<TvxMetadataView>, true))
    return true;
  if (context->IsTableExists(connection, QStringLiteral("RDB$PROCEDURES")))
    LoadRelationObjects(context, connection, container, filter,
                        QStringLiteral("select RDB$PROCEDURE_NAME as TABLE_NAME from RDB$PROCEDURES"),
                        MetadataObjectClassOf<TvxMetadataProcedure>, false);
  return true;
}

bool LoadMetadataObjectsFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  return LoadMetadataObjectsInterbase(context, connection, container, filter, database);
}

bool LoadMetadataRelationsInterbase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetTrimSpaces(true);
  // Ordered by key, then by position: a relation ends where the position stops rising,
  // and without an order the server may return the segments of keys mixed.
  fetcher.SetSQL(QStringLiteral(
      "select pt.RDB$RELATION_NAME as PK_TABLE_NAME, pc.RDB$FIELD_NAME as PK_FIELD_NAME, "
      "ct.RDB$RELATION_NAME "
      "as FK_TABLE_NAME, cc.RDB$FIELD_NAME as FK_FIELD_NAME, cc.RDB$FIELD_POSITION as ORDINAL from "
      "rdb$indices pt, rdb$index_segments pc, rdb$indices ct, rdb$index_segments cc where "
      "pt.RDB$INDEX_NAME=ct.RDB$FOREIGN_KEY and pc.RDB$INDEX_NAME=pt.RDB$INDEX_NAME and "
      "cc.RDB$INDEX_NAME=ct.RDB$INDEX_NAME and pc.RDB$FIELD_POSITION=cc.RDB$FIELD_POSITION order by "
      "ct.RDB$INDEX_NAME, cc.RDB$FIELD_POSITION"));
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsFirebird(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database)
{
  return LoadMetadataRelationsInterbase(context, connection, container, filter, database);
}

} // namespace vx
