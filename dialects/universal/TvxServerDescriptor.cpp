/*
 * Answers questions about one kind of server by forwarding them to functions in its catalogue
 * table, any of which may be absent. A missing function gives a neutral answer: "don't know", null
 * or false. The universal provider reads false or null as a sign to use its base implementation.
 */
#include "dialects/universal/TvxServerDescriptor.h"

#include "core/ast/TSQLQualifiedName.h"

namespace vx {

// The table is copied, so clearing an entry affects this descriptor alone and the dialect that
// shares the catalogue keeps its function. For SQLite, DatabasesList is declined: the entry
// becomes null, GetDatabasesList returns false, and the universal provider turns to its base.
TvxServerDescriptor::TvxServerDescriptor(TvxUniversalSyntaxServerType serverType, QString className,
                                         const TvxServerCatalogue* catalogue, TDeclines declines)
    : FServerType(serverType), FClassName(std::move(className)),
      FCatalogue(catalogue ? *catalogue : TvxServerCatalogue{})
{
  if (declines.DefaultDatabaseName)
    FCatalogue.GetDefaultDatabaseName = nullptr;
  if (declines.DatabasesList)
    FCatalogue.GetDatabasesList = nullptr;
  if (declines.MetadataRelations)
    FCatalogue.LoadMetadataRelations = nullptr;
}

TvxSyntaxSupportConectedServer
TvxServerDescriptor::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                              TCustomConnection* connection) const
{
  const auto f = FCatalogue.IsSupportConnectedServer;
  // Detection accepts scsSupport alone, so a server without this function is not chosen by asking
  // it.
  return f ? f(metadataProvider, connection) : scsDontKnow;
}

std::unique_ptr<TSQLQualifiedName>
TvxServerDescriptor::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection) const
{
  const auto f = FCatalogue.GetDefaultDatabaseName;
  return f ? f(context, connection) : nullptr;
}

bool TvxServerDescriptor::GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TSQLIdentifiersCollection* names) const
{
  const auto f = FCatalogue.GetDefaultSchemaNames;
  // False covers both a missing function and one that reports failure; the caller cannot tell them
  // apart.
  return f && f(context, connection, names);
}

bool TvxServerDescriptor::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                           TSQLQualifiedNamesList* list) const
{
  const auto f = FCatalogue.GetDatabasesList;
  return f && f(context, connection, list);
}

bool TvxServerDescriptor::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                              TvxMetadataContainer* container,
                                              const TvxMetadataFilter* filter,
                                              const TSQLQualifiedName* database) const
{
  const auto f = FCatalogue.LoadMetadataObjects;
  return f && f(context, connection, container, filter, database);
}

bool TvxServerDescriptor::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataContainer* container,
                                                const TvxMetadataFilter* filter,
                                                const TSQLQualifiedName* database) const
{
  const auto f = FCatalogue.LoadMetadataRelations;
  return f && f(context, connection, container, filter, database);
}

} // namespace vx
