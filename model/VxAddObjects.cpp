// Stored procedures and metadata objects as datasources of a SELECT.
#include "model/VxAddObjects.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "model/IvxControl.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxFieldsListOptions.h"
#include "model/options/TvxDesignerOptions.h"

namespace vx {

TvxDatasource* TvxUnionSubDader::AddStoredProc(const QString& nameText, const QString& aliasText)
{
  return AddStoredProcAt(nameText, QPoint(), aliasText);
}

TvxDatasource* TvxUnionSubDader::AddStoredProcAt(const QString& nameText, QPoint pos,
                                                 const QString& aliasText)
{
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(nameText);
  if (!name)
    throw Exception(LocalizedMessage(vxRDBadObjectName));
  // An empty alias text means no alias and is never parsed. Both parsed nodes are owned here and
  // only lent to the call below.
  std::unique_ptr<TastTokenIdentifier> alias =
      aliasText.isEmpty() ? nullptr : SQLContext()->ParseIdentifierQuoteIfNeed(aliasText);
  return AddStoredProcAt(name.get(), pos, alias.get());
}

TvxDatasource* TvxUnionSubDader::AddStoredProc(const TSQLQualifiedName* name,
                                               const TastTokenIdentifier* alias)
{
  return AddStoredProcAt(name, QPoint(), alias);
}

TvxDatasource* TvxUnionSubDader::AddStoredProcAt(const TSQLQualifiedName* name, QPoint pos,
                                                 const TastTokenIdentifier* alias)
{
  // The provider and the name are checked before anyone is asked for arguments, since the provider
  // builds the wrapper at the end.
  TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  if (!provider)
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  if (!name)
    throw Exception(LocalizedMessage(vxRDBadObjectName));
  TvxMetadataContainer* container = SQLContext()->MetadataContainer();
  // Null when there is no container or it does not know the name. That is not an error: the
  // handler and the dialog are then given the name with a null procedure.
  TvxMetadataProcedure* procedure = container ? container->FindProcedureByFullName(name) : nullptr;
  QString call;
  DaderEngine* component = Component();
  if (component && component->OnDaderProcedureParameters) {
    bool abort = false;
    component->OnDaderProcedureParameters(component, name, procedure, call, abort);
    if (abort)
      return nullptr;
  }
  // The application's handler goes first; a handler that leaves the call empty without aborting
  // passes the question on to the user. With no component or no user interaction there is no
  // answer, and the result is null.
  if (call.isEmpty()) {
    IvxUserInteraction* interaction = component ? component->UserInteraction() : nullptr;
    const std::optional<QString> answer =
        interaction ? interaction->AskProcedureParameters(*name, procedure) : std::nullopt;
    if (!answer)
      return nullptr;
    call = *answer;
  }
  const QString aliasText =
      alias ? const_cast<TastTokenIdentifier*>(alias)->SimpleSQL(SQLContext()->SQLVavezarExpression())
            : QString();
  // The wrapper is added as FROM text, so the alias had to be rendered to text above.
  return AddFromExpressionAt(provider->CreateWrapperForStoredProc(call), pos, aliasText);
}

// Adds the object and then applies the engine's options for automatic links and field selection as
// one update. EndUpdate runs on every way out of the block, including an exception, so that
// BeginUpdate stays balanced. Null for a null object or a refused addition.
TvxDatasource* AddMetadataObjectAt(TvxUnionSubDader& select, TvxMetadataObject* object, QPoint pos)
{
  if (!object)
    return nullptr;
  TvxDatasource* datasource = nullptr;
  select.BeginUpdate();
  TryFinally(
      [&] {
        if (dynamic_cast<TvxMetadataProcedure*>(object)) {
          // A procedure goes in by its name text, with its unquoted name plus an underscore as
          // alias: GetOrders becomes GetOrders_.
          datasource = select.AddStoredProcAt(object->FullNameStr(), pos, object->NameStrNotQuoted() + u'_');
        } else {
          datasource = select.AddObjectAt(object, pos);
        }
        // Leaves only the lambda; EndUpdate still runs and the function returns null.
        if (!datasource)
          return;
        DaderEngine* engine = select.Component();
        if (auto* withObject = dynamic_cast<TvxDataSourceObject*>(datasource); withObject && engine) {
          // Foreign key links come first, because the pass over equal names skips field pairs that
          // are already linked.
          if (engine->LinkOptions()->CreateLinksFromRelations())
            select.AddFKLinksForObject(withObject);
          if (engine->LinkOptions()->CreateLinksByIdenticalFieldNames())
            select.AddIdenticalFieldsLinksForObject(withObject);
        }
        // Outside the test above, so it applies to datasources of every class, and after the links
        // are made.
        if (engine && engine->FieldsListOptions()->SelectAllFieldsByDefault())
          datasource->CheckAllFields();
      },
      [&] { select.EndUpdate(); });
  return datasource;
}

} // namespace vx
