#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/db/TDataSet.h"

namespace vx {

void TvxBaseSQLContext::GetDatabasesList(TCustomConnection* connection, TSQLQualifiedNamesList* list)
{
  RequireSyntaxProvider().GetDatabasesList(this, connection, list);
}

void TvxBaseSQLContext::LoadFieldsForDader(TCustomConnection* connection, const QString& sql,
                                           TvxMetadataFieldsList* fields)
{
  RequireSyntaxProvider().LoadFieldsForDader(this, connection, sql, fields);
}

void TvxBaseSQLContext::LoadMetadataCustomAggregateNames(TCustomConnection* connection,
                                                         TvxMetadataContainer* container,
                                                         const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataCustomAggregateNames(this, connection, container, name);
}

void TvxBaseSQLContext::LoadMetadataForProcedure(TCustomConnection* connection,
                                                 TvxMetadataProcedure* procedure)
{
  RequireSyntaxProvider().LoadMetadataForProcedure(this, connection, procedure);
}

void TvxBaseSQLContext::LoadMetadataForSynonym(TCustomConnection* connection, TvxMetadataSynonym* synonym)
{
  RequireSyntaxProvider().LoadMetadataForSynonym(this, connection, synonym);
}

void TvxBaseSQLContext::LoadMetadataForTable(TCustomConnection* connection, TvxMetadataTable* table)
{
  RequireSyntaxProvider().LoadMetadataForTable(this, connection, table);
}

void TvxBaseSQLContext::LoadMetadataForView(TCustomConnection* connection, TvxMetadataView* view)
{
  RequireSyntaxProvider().LoadMetadataForView(this, connection, view);
}

void TvxBaseSQLContext::LoadMetadataObjects(TCustomConnection* connection, TvxMetadataContainer* container,
                                            const TvxMetadataFilter* filter, const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataObjects(this, connection, container, filter, name);
}

void TvxBaseSQLContext::LoadMetadataRelations(TCustomConnection* connection, TvxMetadataContainer* container,
                                              const TvxMetadataFilter* filter, const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataRelations(this, connection, container, filter, name);
}

bool TvxBaseSQLContext::IsTableExists(TCustomConnection* connection, const QString& name)
{
  TvxBaseMetadataProvider* provider = MetadataProvider();
  if (!provider || !provider->GetCanExecSQL())
    return false;
  try {
    provider->ExecSQLDatasetUR(connection, QStringLiteral("select 1 as dummy_value from ") + name, nullptr);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

} // namespace vx
