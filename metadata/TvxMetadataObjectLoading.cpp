// Loading the fields of metadata objects: on demand, explicitly, and the query
// each class hands to the server to describe its fields.
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataParameter.h"

namespace vx {

// An explicit load reaches the server even while the container works offline. LoadFieldsOnDemand
// differs only in passing false, which makes DoLoadFields respect that mode.
void TvxMetadataObject::LoadFields(TCustomConnection* connection)
{
  DoLoadFields(connection, true);
}

void TvxMetadataObject::LoadFieldsOnDemand(TCustomConnection* connection)
{
  DoLoadFields(connection, false);
}

void TvxMetadataObject::DoLoadFields(TCustomConnection* connection, bool explicitLoad)
{
  // GetFields is virtual, so for a synonym whose target is in the container this tests the
  // target's list.
  TvxMetadataContainer* container = MetadataContainer();
  if (!container || GetFields()->Loaded())
    return;
  InBatchUpdate(*this, [&] {
    if (container->OnObjectMetadataLoading)
      container->OnObjectMetadataLoading(container, this);
    // A virtual object takes its fields from its own expression, so this branch has no provider or
    // offline check.
    if (IsVirtualCalculatedObject()) {
      // Loaded is tested again because the OnObjectMetadataLoading handler may have filled the
      // fields itself; a server query would then be needless.
      LoadVirtualObjectFields(connection);
    } else if (!GetFields()->Loaded()) {
      TvxBaseSQLContext* context = SQLContext();
      if (context && context->SyntaxProvider() && context->MetadataProvider()) {
        if (!connection)
          connection = context->MetadataProvider()->GetConnection();
        if (!container->WorkOffline() || explicitLoad)
          LoadFieldsInternal(connection);
      }
    }
    // Raised even when nothing was fetched, for example offline or without a provider, so a
    // handler can't take it as proof that fields exist.
    if (container->OnObjectMetadataLoaded)
      container->OnObjectMetadataLoaded(container, this);
  });
}

void TvxMetadataObject::LoadVirtualObjectFields(TCustomConnection* connection)
{
  TastNodeList ctes, datasources;
  TSQLFromSource* source = ExpressionAST();
  // Binding comes first: the source's field list is read only after its names have been resolved
  // against the connection.
  source->PrepareAndFixupRecursive(ctes, datasources, connection);
  TvxMetadataFieldsList* fields = GetFields();
  fields->Assign(source->FieldsList());
  // Runs backwards because Delete shifts the later items down. With calculated fields at 1 and 2
  // of three, deleting 2 and then 1 skips nothing.
  for (int i = fields->Count() - 1; i >= 0; --i)
    if (fields->Items(i)->IsVirtualCalculatedField())
      fields->Delete(i);
}

QString TvxMetadataObject::ServerFullName() const
{
  return FullName()->GetQualifiedNameForServer();
}

QString TvxMetadataObject::GetDaderToLoadFields(const QString& fieldsText) const
{
  return SQLContext()->RequireSyntaxProvider().GetDaderToLoadFieldsForObject(fieldsText, ServerFullName());
}

QString TvxMetadataTable::GetDaderToLoadFields(const QString& fieldsText) const
{
  return SQLContext()->RequireSyntaxProvider().GetDaderToLoadFieldsForTable(fieldsText, ServerFullName());
}

void TvxMetadataTable::LoadFieldsInternal(TCustomConnection* connection)
{
  SQLContext()->LoadMetadataForTable(connection, this);
}

QString TvxMetadataView::GetDaderToLoadFields(const QString& fieldsText) const
{
  return SQLContext()->RequireSyntaxProvider().GetDaderToLoadFieldsForView(fieldsText, ServerFullName());
}

void TvxMetadataView::LoadFieldsInternal(TCustomConnection* connection)
{
  SQLContext()->LoadMetadataForView(connection, this);
}

QString TvxMetadataProcedure::GetDaderToLoadFields(const QString& fieldsText) const
{
  QStringList arguments;
  // Three loaded parameters give "null,null,null"; parameters not yet loaded give an empty
  // argument text.
  if (Parameters()->Loaded())
    for (int i = 0; i < Parameters()->Count(); ++i)
      arguments << QStringLiteral("null");
  return SQLContext()->RequireSyntaxProvider().GetDaderToLoadFieldsForProcedure(fieldsText, ServerFullName(),
                                                                                arguments.join(u','));
}

void TvxMetadataProcedure::LoadFieldsInternal(TCustomConnection* connection)
{
  SQLContext()->LoadMetadataForProcedure(connection, this);
}

QString TvxMetadataSynonym::GetDaderToLoadFields(const QString& fieldsText) const
{
  return SQLContext()->RequireSyntaxProvider().GetDaderToLoadFieldsForSynonym(fieldsText, ServerFullName());
}

void TvxMetadataSynonym::LoadFieldsInternal(TCustomConnection* connection)
{
  // The null connection makes the target use its own provider's. The explicit load doesn't bypass
  // offline mode, because the synonym's own DoLoadFields has already applied that check.
  if (TvxMetadataObject* target = ReferencedObject()) {
    target->LoadFields(nullptr);
    return;
  }
  SQLContext()->LoadMetadataForSynonym(connection, this);
}

} // namespace vx
