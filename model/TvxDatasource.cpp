#include "model/TvxDatasource.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxSubSelectStatementProxy.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxFieldsListOptions.h"

#include <algorithm>

namespace vx {

namespace {

// Name parts from `from` outward, of a name whose part 0 is the own name, written
// outermost first and without quotes: "db.schema" for the prefix of db.schema.t.
QString UnquotedParts(const TSQLQualifiedName* name, int from)
{
  QStringList parts;
  for (int i = name ? name->GetCount() - 1 : -1; i >= from; --i)
    parts << name->GetItems(i)->Token();
  return parts.join(QLatin1Char('.'));
}

} // namespace

TvxDatasource::TvxDatasource(TvxDatasourceGroup* topGroup, TvxDatasourceGroup* parent, DaderEngine* component)
    : TvxDatasourceBase(topGroup, parent, topGroup->UnionSubDader(), component)
{
}

TvxDatasource::~TvxDatasource()
{
  BeforeDestruction();
}

bool TvxDatasource::DoOnBeforeDelete()
{
  if (FDeleteConfirmed)
    return true;
  DaderEngine* engine = Component();
  if (engine && engine->OnBeforeDeleteDatasource && OwnerObject() && !OwnerObject()->IsDestroying()) {
    bool allow = true;
    engine->OnBeforeDeleteDatasource(engine, FUnionSubDader, this, allow);
    if (!allow)
      return false;
  }
  FDeleteConfirmed = true;
  return true;
}

bool TvxDatasource::TryRemove()
{
  if (!DoOnBeforeDelete())
    return false;
  if (TvxUnionSubDader* unionSubDader = FUnionSubDader; unionSubDader && !unionSubDader->IsDestroying())
    WithBatch(unionSubDader, [&] {
      Free();
      unionSubDader->NotifySQLUpdated();
    });
  else
    Free();
  return true;
}

void TvxDatasource::DoDestroying()
{
  TvxUnionSubDader* unionSubDader = FUnionSubDader;
  if (unionSubDader && !unionSubDader->IsDestroying() && FGroup && !FGroup->TopGroup()->IsDestroying())
    WithBatch(unionSubDader, [&] {
      FGroup->NotifyReorderNeeded();
      // Links and rows that cannot live without this datasource go first.
      unionSubDader->NotifyDatasourceDestroying(this);
    });
  TvxDatasourceBase::DoDestroying();
}

// ---- Names ---------------------------------------------------------------------------------

TSQLAliasObjectAlias* TvxDatasource::GetALiasAST() const
{
  return FDatasourceAST ? FDatasourceAST->Alias() : nullptr;
}

QString TvxDatasource::GetAlias() const
{
  TSQLAliasObjectAlias* alias = GetALiasAST();
  return alias && alias->Identifier() ? alias->Identifier()->Token() : QString();
}

void TvxDatasource::SetAlias(const QString& text)
{
  if (!FDatasourceAST || text == GetAlias())
    return;
  TSQLAliasObjectAlias* alias = GetALiasAST();
  if (alias && alias->Identifier()) {
    if (text.isEmpty())
      FDatasourceAST->SetAlias(nullptr);
    else {
      alias->Identifier()->SetToken(text);
      alias->Identifier()->SetCaseSensitive(false);
    }
  } else if (!text.isEmpty())
    FDatasourceAST->SetAlias(
        NewNode<TSQLAliasObjectAlias>(SQLContext(), NewNode<TastTokenIdentifier>(SQLContext(), text, false)));
  if (FUnionSubDader)
    FUnionSubDader->NotifySQLUpdatedRecursive();
  else
    NotifySQLUpdated();
}

QString TvxDatasource::GetObjectNameInDader() const
{
  TvxMetadataObject* object = GetMetadataObject();
  if (!object)
    return QString();
  TSQLVavezar* vavezar = SQLContext()->SQLVavezarExpression();
  return object->GetNameAsString(true, true, true, vavezar);
}

QString TvxDatasource::GetNameInDader() const
{
  if (TSQLAliasObjectAlias* alias = GetALiasAST())
    return alias->SimpleSQL(SQLContext()->SQLVavezarExpression()).trimmed();
  return GetObjectNameInDader();
}

QString TvxDatasource::GetDataSourceName()
{
  const QString alias = GetAlias();
  return alias.isEmpty() ? TvxDatasourceBase::GetDataSourceName() : alias;
}

QString TvxDatasource::PlainDataSourceName()
{
  return GetDataSourceName();
}

void TvxDatasource::UpdateCaption()
{
  QString caption = PlainDataSourceName();
  DaderEngine* engine = Component();
  if (engine && engine->TableChecksCountInCaption() && !FCheckedFields.empty()) {
    const bool all = FCheckedFields.front() == nullptr;
    const int count = int(FCheckedFields.size());
    QString prefix;
    if (!all)
      prefix = QStringLiteral("(%1)").arg(count);
    else if (count == 1)
      prefix = QStringLiteral("(*)");
    else
      prefix = QStringLiteral("(*%1)").arg(count - 1);
    caption.prepend(prefix);
  }
  if (engine && engine->OnCustomizeDatasourceCaption)
    engine->OnCustomizeDatasourceCaption(engine, FUnionSubDader, this, caption);
  SetCaption(caption);
}

void TvxDatasource::SetCaption(const QString& caption)
{
  FCaption = caption;
  if (IvxDatasourceControl* window = GetIDSControl())
    window->SetCaption(caption);
}

void TvxDatasource::DoAfterUpdated()
{
  TvxDatasourceBase::DoAfterUpdated();
  UpdateCaption();
}

// ---- Fields and checks ---------------------------------------------------------------------

TvxMetadataObject* TvxDatasource::GetMetadataObject() const
{
  return FDatasourceAST ? FDatasourceAST->GetMetadataObject() : nullptr;
}

TvxMetadataFieldsList* TvxDatasource::GetFields() const
{
  return FDatasourceAST ? FDatasourceAST->FieldsList() : nullptr;
}

bool TvxDatasource::IsFieldSelected(const TvxMetadataField* field) const
{
  return field && std::find(FCheckedFields.begin(), FCheckedFields.end(), field) != FCheckedFields.end();
}

void TvxDatasource::UpdateChecks()
{
  if (!FDatasourceAST)
    return;
  FCheckedFields.clear();
  // The checks mirror the output rows of the select list.
  const TvxSelectList* list = FUnionSubDader ? FUnionSubDader->SelectList() : nullptr;
  std::vector<const TSQLObjectColumn*> columns;
  bool allColumns = false;
  for (int i = 0; list && i < list->GetCount(); ++i) {
    const TvxSelectItem* item = list->GetItems(i);
    if (!item->Select() || item->ExpressionSource() != FDatasourceAST.get())
      continue;
    if (item->ExpressionColumnName())
      columns.push_back(item->ExpressionColumnName());
    else if (dynamic_cast<TSQLSelectItemAllTableColumns*>(item->Expression()))
      allColumns = true;
  }
  const TvxBaseSyntaxProvider* provider = SQLContext()->SyntaxProvider();
  const TvxFieldsListOptions* options = Component() ? Component()->FieldsListOptions() : nullptr;
  if (allColumns && provider && provider->IsSupportAllTableFieldsSelection() &&
      !(options && options->HideAsteriskItem()))
    FCheckedFields.push_back(nullptr);
  if (TvxMetadataFieldsList* fields = GetFields())
    for (int i = 0; i < fields->Count(); ++i) {
      TvxMetadataField* field = fields->Items(i);
      if (std::any_of(columns.begin(), columns.end(), [&](const TSQLObjectColumn* column) {
            return SQLContext()->IsQualifiedNamesEqual(column, field->Name());
          }))
        FCheckedFields.push_back(field);
    }
  UpdateCaption();
}

void TvxDatasource::GetDatasources(std::vector<TvxDatasource*>& list) const
{
  list.push_back(const_cast<TvxDatasource*>(this));
}

IvxDatasourceControl* TvxDatasource::GetIDSControl() const
{
  return dynamic_cast<IvxDatasourceControl*>(GetControls(0));
}

// ---- Loading and type ----------------------------------------------------------------------

bool TvxDatasource::LoadFromAST(std::unique_ptr<TSQLFromSource> source)
{
  return WithBatch(this, [&] {
    const bool hasJoin = TvxDatasourceBase::LoadFromAST(std::move(source));
    UpdateDatasourceType();
    return hasJoin;
  });
}

void TvxDatasource::UpdateDatasourceType()
{
  const TSQLFromSource* source = FDatasourceAST.get();
  TvxMetadataObject* object = GetMetadataObject();
  if (dynamic_cast<const TSQLFromObject*>(source)) {
    if (dynamic_cast<TvxMetadataTable*>(object))
      FDatasourceType = dtTable;
    else if (dynamic_cast<TvxMetadataView*>(object))
      FDatasourceType = dtView;
    else if (dynamic_cast<TvxMetadataProcedure*>(object))
      FDatasourceType = dtStoredProc;
    else
      FDatasourceType = dtOther;
  } else if (dynamic_cast<const TSQLFromDader*>(source))
    FDatasourceType = dtSubDader;
  else if (dynamic_cast<const TSQLFromFunction*>(source))
    FDatasourceType = dynamic_cast<TvxMetadataProcedure*>(object) ? dtFunction : dtOther;
  else
    FDatasourceType = dtOther;
}

void TvxDatasource::SyntaxProviderChanged(TObject* /*sender*/)
{
  UpdateDatasourceType();
}

// ---- TvxDataSourceObject -------------------------------------------------------------------

TSQLDatabaseObject* TvxDataSourceObject::GetDatabaseObject() const
{
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  return object ? object->ObjectName() : nullptr;
}

QString TvxDataSourceObject::GetObjectName() const
{
  TSQLDatabaseObject* name = GetDatabaseObject();
  return name ? name->SimpleSQL(SQLContext()->SQLVavezarExpression()) : QString();
}

QString TvxDataSourceObject::GetObjectNameInDader() const
{
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  if (object && object->CteItem() && object->CteItem()->Name())
    return object->CteItem()->Name()->Token();
  return TvxDatasource::GetObjectNameInDader();
}

QString TvxDataSourceObject::GetDataSourceName()
{
  TSQLDatabaseObject* name = GetDatabaseObject();
  if (!name || name->GetCount() == 0)
    return TvxDatasource::GetDataSourceName();
  const QString alias = GetAlias();
  if (!alias.isEmpty())
    return alias + QStringLiteral(" (") +
           FDatasourceAST->GetSimpleExpression(SQLContext()->SQLVavezarExpression()) + QLatin1Char(')');
  if (TvxMetadataObject* object = GetMetadataObject()) {
    if (Component() && Component()->UseAltNames() && !object->AltName().isEmpty())
      return FDatasourceAST->GetSimpleExpression(SQLContext()->SQLVavezarExpression());
    const TvxObjectPrefixSkipping skipping = SQLContext()->SQLVavezarExpression()->ObjectPrefixSkipping();
    std::unique_ptr<TSQLQualifiedName> prefix = object->GetNameAsObject(true, true, false, skipping);
    const QString own = object->Name() ? object->Name()->Token() : QString();
    const QString prefixText = UnquotedParts(prefix.get(), 0);
    return prefixText.isEmpty() ? own : own + QStringLiteral(" (") + prefixText + QLatin1Char(')');
  }
  if (name->GetCount() == 1)
    return name->GetItems(0)->Token();
  return name->GetItems(0)->Token() + QStringLiteral(" (") + UnquotedParts(name, 1) + QLatin1Char(')');
}

TvxSubDader* TvxDataSourceObject::CTESubDader() const
{
  auto* object = dynamic_cast<TSQLFromObject*>(FDatasourceAST.get());
  if (!object || !object->CteItem())
    return nullptr;
  auto* proxy = dynamic_cast<TvxSubSelectStatementProxy*>(object->CteItem()->Statement());
  return proxy ? proxy->SubDader() : nullptr;
}

// ---- TvxDatasourceDader --------------------------------------------------------------------

TvxSubDader* TvxDatasourceDader::SubDader() const
{
  auto* derived = dynamic_cast<TSQLFromDader*>(FDatasourceAST.get());
  auto* proxy = derived ? dynamic_cast<TvxSubSelectStatementProxy*>(derived->Statement()) : nullptr;
  return proxy ? proxy->SubDader() : nullptr;
}

} // namespace vx
