// Database objects and stored procedures as datasources of a SELECT.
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

TvxDatasource* AddStoredProc(TvxUnionSubDader& select, const QString& nameText, const QString& aliasText)
{
  return AddStoredProcAt(select, nameText, QPoint(), aliasText);
}

TvxDatasource* AddStoredProcAt(TvxUnionSubDader& select, const QString& nameText, QPoint pos,
                               const QString& aliasText)
{
  std::unique_ptr<TSQLQualifiedName> name = select.SQLContext()->ParseQualifiedNameQuoteIfNeed(nameText);
  if (!name)
    throw Exception(LocalizedMessage(vxRDBadObjectName));
  std::unique_ptr<TastTokenIdentifier> alias =
      aliasText.isEmpty() ? nullptr : select.SQLContext()->ParseIdentifierQuoteIfNeed(aliasText);
  return AddStoredProcAt(select, name.get(), pos, alias.get());
}

TvxDatasource* AddStoredProcAt(TvxUnionSubDader& select, const TSQLQualifiedName* name, QPoint pos,
                               const TastTokenIdentifier* alias)
{
  TvxBaseSyntaxProvider* provider = select.SQLContext()->SyntaxProvider();
  if (!provider)
    throw Exception(LocalizedMessage(vxRDNoSyntaxProvider));
  TvxMetadataContainer* container = select.SQLContext()->MetadataContainer();
  TvxMetadataProcedure* procedure = container ? container->FindProcedureByFullName(name) : nullptr;
  QString call;
  DaderEngine* component = select.Component();
  if (component && component->OnDaderProcedureParameters) {
    bool abort = false;
    component->OnDaderProcedureParameters(component, name, procedure, call, abort);
    if (abort)
      return nullptr;
  }
  if (call.isEmpty()) {
    IvxUserInteraction* interaction = component ? component->UserInteraction() : nullptr;
    const std::optional<QString> answer =
        interaction ? interaction->AskProcedureParameters(*name, procedure) : std::nullopt;
    if (!answer)
      return nullptr;
    call = *answer;
  }
  const QString aliasText =
      alias ? const_cast<TastTokenIdentifier*>(alias)->SimpleSQL(select.SQLContext()->SQLVavezarExpression())
            : QString();
  return select.AddFromExpressionAt(provider->CreateWrapperForStoredProc(call), pos, aliasText);
}

TvxDatasource* AddMetadataObjectAt(TvxUnionSubDader& select, TvxMetadataObject* object, QPoint pos)
{
  if (!object)
    return nullptr;
  TvxDatasource* datasource = nullptr;
  select.BeginUpdate();
  TryFinally(
      [&] {
        if (dynamic_cast<TvxMetadataProcedure*>(object)) {
          datasource = AddStoredProcAt(select, object->FullNameStr(), pos, object->NameStrNotQuoted() + u'_');
        } else {
          datasource = select.AddDatasourceHelper(select.SQLContext()->CreateSQLFromObject(object, nullptr), pos);
          if (datasource && select.GetIUnionPage() && datasource->GetControls(0))
            select.GetIUnionPage()->EnsureDatasourceVisible(datasource->GetControls(0));
        }
        if (!datasource)
          return;
        DaderEngine* engine = select.Component();
        if (auto* withObject = dynamic_cast<TvxDataSourceObject*>(datasource); withObject && engine) {
          if (engine->LinkOptions()->CreateLinksFromRelations())
            select.AddFKLinksForObject(withObject);
          if (engine->LinkOptions()->CreateLinksByIdenticalFieldNames())
            select.AddIdenticalFieldsLinksForObject(withObject);
        }
        if (engine && engine->FieldsListOptions()->SelectAllFieldsByDefault())
          datasource->CheckAllFields();
      },
      [&] { select.EndUpdate(); });
  return datasource;
}

} // namespace vx
