/*
 * Answers metadata requests with the functions of a server catalogue and falls back to
 * TvxBaseSyntaxProvider. A typical request first detects the server version if its bit is set,
 * then looks up the catalogue, calls the matching function and goes to the base when the catalogue
 * or function is absent or the function declines. Table relations are loaded in addition to the
 * base's work, while fields and procedure parameters have no fallback here. Detection has to stay
 * ahead of the lookup and the call, since both may depend on the version.
 */
#include "metadata/catalogue/TvxCatalogueSyntaxProvider.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/catalogue/TvxServerCatalogue.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

TvxCatalogueSyntaxProvider::TvxCatalogueSyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
}

void TvxCatalogueSyntaxProvider::DetectStep(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  // Detection can be switched off as a whole by GetDetectServerVersion. Without a context the
  // detection is still called, with a null provider.
  if (GetDetectServerVersion())
    DoDetectServerVersion(context ? context->MetadataProvider() : nullptr, connection);
}

void TvxCatalogueSyntaxProvider::DetectBefore(TCatalogueRequest request, TvxBaseSQLContext* context,
                                              TCustomConnection* connection)
{
  // FVersionDetectedBefore is a bit mask of requests. If it holds crObjects and crFields, loading
  // objects or fields triggers detection and listing schemas does not. Nothing is remembered here,
  // so the step is repeated on each matching request.
  if (FVersionDetectedBefore & request)
    DetectStep(context, connection);
}

TvxSyntaxSupportConectedServer
TvxCatalogueSyntaxProvider::IsSupportConnectedServer(TvxBaseMetadataProvider* metadataProvider,
                                                     QObject* component)
{
  const TvxServerCatalogue* c = ServerCatalogue();
  // Only scsDontKnow passes the question on to the base. scsNotSupport is a real answer and is
  // returned as it is, so a failed probe is not overruled by the base's check.
  const TvxSyntaxSupportConectedServer answer =
      c ? ProbeServerOfComponent(*c, metadataProvider, component) : scsDontKnow;
  return answer != scsDontKnow ? answer
                               : TvxBaseSyntaxProvider::IsSupportConnectedServer(metadataProvider, component);
}

void TvxCatalogueSyntaxProvider::GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  TSQLQualifiedNamesList* list)
{
  DetectBefore(crDatabases, context, connection);
  const TvxServerCatalogue* c = ServerCatalogue();
  // The tests run left to right, so a missing catalogue or an unset function is never called. A
  // function that returns true ends the request even if it added no names; an empty list is then
  // the result.
  if (!c || !c->GetDatabasesList || !c->GetDatabasesList(context, connection, list))
    TvxBaseSyntaxProvider::GetDatabasesList(context, connection, list);
}

void TvxCatalogueSyntaxProvider::GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TSQLIdentifiersCollection* schemas,
                                                const TSQLQualifiedName* database)
{
  DetectBefore(crSchemas, context, connection);
  const TvxServerCatalogue* c = ServerCatalogue();
  // The base gets the same database argument, so a declined request is repeated for the same place
  // and not for the default one.
  if (!c || !c->GetSchemasList || !c->GetSchemasList(context, connection, schemas, database))
    TvxBaseSyntaxProvider::GetSchemasList(context, connection, schemas, database);
}

void TvxCatalogueSyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context,
                                                     TCustomConnection* connection,
                                                     TvxMetadataContainer* container,
                                                     const TvxMetadataFilter* filter,
                                                     const TSQLQualifiedName* database)
{
  DetectBefore(crObjects, context, connection);
  const TvxServerCatalogue* c = ServerCatalogue();
  // Both ways fill the same container and nothing is cleared in between. Whatever a function adds
  // before returning false stays there when the base loads, so a function should decline before it
  // adds objects.
  if (!c || !c->LoadMetadataObjects ||
      !c->LoadMetadataObjects(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
}

void TvxCatalogueSyntaxProvider::LoadMetadataRelations(TvxBaseSQLContext* context,
                                                       TCustomConnection* connection,
                                                       TvxMetadataContainer* container,
                                                       const TvxMetadataFilter* filter,
                                                       const TSQLQualifiedName* database)
{
  DetectBefore(crRelations, context, connection);
  const TvxServerCatalogue* c = ServerCatalogue();
  // Only a false result leads to the base. An exception from the catalogue function leaves this
  // method, and the base is not tried.
  if (!c || !c->LoadMetadataRelations ||
      !c->LoadMetadataRelations(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataRelations(context, connection, container, filter, database);
}

void TvxCatalogueSyntaxProvider::LoadMetadataForTable(TvxBaseSQLContext* context,
                                                      TCustomConnection* connection, TvxMetadataTable* table)
{
  // The base goes first and the catalogue's relations are added to the table afterwards, so this
  // is a supplement and not a choice between two sources. No detection is requested by this method
  // itself.
  TvxBaseSyntaxProvider::LoadMetadataForTable(context, connection, table);
  if (const TvxServerCatalogue* c = ServerCatalogue(); c && c->LoadRelationsForTable)
    c->LoadRelationsForTable(context, connection, table);
}

void TvxCatalogueSyntaxProvider::LoadFieldsForObjectFromServer(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection,
                                                               TvxMetadataObject* object)
{
  DetectBefore(crFields, context, connection);
  // There is no call to the base: without a catalogue, a function or an object, no fields are
  // loaded. The version is read only now, after the detection above, so the function gets the
  // value that step may have set.
  if (const TvxServerCatalogue* c = ServerCatalogue(); c && c->LoadFieldsForObject && object)
    c->LoadFieldsForObject(context, connection, object, CatalogueServerVersion());
}

void TvxCatalogueSyntaxProvider::LoadParamsForProcedureFromServer(TvxBaseSQLContext* context,
                                                                  TCustomConnection* connection,
                                                                  TvxMetadataProcedure* procedure)
{
  // Unlike the field loader, this one neither asks for detection nor passes a version, so a
  // parameter function cannot count on a version having been detected for this call.
  if (const TvxServerCatalogue* c = ServerCatalogue(); c && c->LoadParamsForProcedure && procedure)
    c->LoadParamsForProcedure(context, connection, procedure);
}

std::unique_ptr<TSQLQualifiedName>
TvxCatalogueSyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  DetectBefore(crDefaultDatabase, context, connection);
  // A null name is how this function declines, in place of the false used by the list functions. A
  // name that is found is handed to the caller, who owns it.
  if (const TvxServerCatalogue* c = ServerCatalogue(); c && c->GetDefaultDatabaseName)
    if (auto name = c->GetDefaultDatabaseName(context, connection))
      return name;
  return TvxBaseSyntaxProvider::GetDefaultDatabaseName(context, connection);
}

void TvxCatalogueSyntaxProvider::GetDefaultSchemaNames(TvxBaseSQLContext* context,
                                                       TCustomConnection* connection,
                                                       TSQLIdentifiersCollection* schemas)
{
  DetectBefore(crDefaultSchemas, context, connection);
  const TvxServerCatalogue* c = ServerCatalogue();
  // As with the other lists, true is final even when no schema was added; only false or an absent
  // function brings in the base's default schemas.
  if (!c || !c->GetDefaultSchemaNames || !c->GetDefaultSchemaNames(context, connection, schemas))
    TvxBaseSyntaxProvider::GetDefaultSchemaNames(context, connection, schemas);
}

} // namespace vx
