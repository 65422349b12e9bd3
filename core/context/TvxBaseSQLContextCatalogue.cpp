#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// A request without a connection runs on the metadata provider's own.
TCustomConnection* OrOwn(const TvxBaseSQLContext& context, TCustomConnection* connection)
{
  if (!connection && context.MetadataProvider())
    return context.MetadataProvider()->GetConnection();
  return connection;
}

} // namespace

void TvxBaseSQLContext::GetDatabasesList(TCustomConnection* connection, TSQLQualifiedNamesList* list)
{
  RequireSyntaxProvider().GetDatabasesList(this, OrOwn(*this, connection), list);
}

void TvxBaseSQLContext::LoadFieldsForDader(TCustomConnection* connection, const QString& sql,
                                           TvxMetadataFieldsList* fields)
{
  RequireSyntaxProvider().LoadFieldsForDader(this, OrOwn(*this, connection), sql, fields);
}

void TvxBaseSQLContext::LoadMetadataCustomAggregateNames(TCustomConnection* connection,
                                                         TvxMetadataContainer* container,
                                                         const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataCustomAggregateNames(this, OrOwn(*this, connection), container, name);
}

void TvxBaseSQLContext::LoadMetadataForProcedure(TCustomConnection* connection,
                                                 TvxMetadataProcedure* procedure)
{
  RequireSyntaxProvider().LoadMetadataForProcedure(this, OrOwn(*this, connection), procedure);
}

void TvxBaseSQLContext::LoadMetadataForSynonym(TCustomConnection* connection, TvxMetadataSynonym* synonym)
{
  RequireSyntaxProvider().LoadMetadataForSynonym(this, OrOwn(*this, connection), synonym);
}

void TvxBaseSQLContext::LoadMetadataForTable(TCustomConnection* connection, TvxMetadataTable* table)
{
  RequireSyntaxProvider().LoadMetadataForTable(this, OrOwn(*this, connection), table);
}

void TvxBaseSQLContext::LoadMetadataForView(TCustomConnection* connection, TvxMetadataView* view)
{
  RequireSyntaxProvider().LoadMetadataForView(this, OrOwn(*this, connection), view);
}

void TvxBaseSQLContext::LoadMetadataObjects(TCustomConnection* connection, TvxMetadataContainer* container,
                                            const TvxMetadataFilter* filter, const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataObjects(this, OrOwn(*this, connection), container, filter, name);
}

void TvxBaseSQLContext::LoadMetadataRelations(TCustomConnection* connection, TvxMetadataContainer* container,
                                              const TvxMetadataFilter* filter, const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataRelations(this, OrOwn(*this, connection), container, filter, name);
}

bool TvxBaseSQLContext::IsTableExists(TCustomConnection* connection, const QString& name)
{
  TvxBaseMetadataProvider* provider = MetadataProvider();
  if (!provider || !provider->GetCanExecSQL())
    return false;
  try {
    provider->ExecSQLDatasetUR(OrOwn(*this, connection), QStringLiteral("select 1 as dummy_value from ") + name, nullptr);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

} // namespace vx
