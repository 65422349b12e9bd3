#include "core/ast/TSQLDatabaseObject.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <algorithm>

namespace vx {

VX_AST_CLASS_IMPL(TSQLDatabaseObject)
VX_AST_CLASS_IMPL(TSQLObjectColumn)

namespace {

void AddOnce(TastNodeList& list, TastNodeBase* node)
{
  if (node && std::find(list.begin(), list.end(), node) == list.end())
    list.push_back(node);
}

TSQLFromSource* MappedSource(const TastCloneMap& map, TSQLFromSource* source)
{
  return source ? static_cast<TSQLFromSource*>(map.Find(source)) : nullptr;
}

// The tokens by which a bound name's source is known: its alias, else a FROM
// object's name.
void SourceTokensToCompare(const TSQLFromSource* source, std::vector<const TastToken*>& list)
{
  if (TSQLAliasObjectAlias* alias = source->Alias()) {
    if (alias->Identifier())
      list.push_back(alias->Identifier());
    return;
  }
  if (auto* object = dynamic_cast<const TSQLFromObject*>(source))
    if (object->ObjectName())
      object->ObjectName()->GetAllTokensToCompare(list);
}

// The prefix a binding stood for, put back into name as its outer parts.
void RestorePrefixOf(TSQLQualifiedName* name, const TSQLFromSource* source)
{
  TvxBaseSQLContext* context = name->Context();
  if (TSQLAliasObjectAlias* alias = source->Alias(); alias && alias->Identifier()) {
    name->AddPrefix(CloneNode<TastToken>(alias->Identifier(), context));
    return;
  }
  auto* object = dynamic_cast<const TSQLFromObject*>(source);
  if (!object || !object->ObjectName())
    return;
  const TSQLDatabaseObject* objectName = object->ObjectName();
  for (int i = 0; i < objectName->GetCount(); ++i)
    if (const TastToken* part = objectName->GetItems(i))
      name->AddPrefix(CloneNode<TastToken>(part, context));
  if (objectName->DBLink())
    name->SetDBLink(objectName->DBLink()->Clone(context));
}

void WriteObjectNameSeparator(TSQLVavezar* vavezar, const TvxBaseSyntaxProvider* provider)
{
  vavezar->WriteSymbol(provider ? provider->GetObjectNameSeparator() : QStringLiteral("."));
}

} // namespace

// ---- TSQLDatabaseObject ----

TSQLDatabaseObject::~TSQLDatabaseObject()
{
  FDatasource.Set(nullptr);
}

void TSQLDatabaseObject::SetDatasource(TSQLFromSource* source)
{
  FDatasource.Set(source);
}

void TSQLDatabaseObject::Assign(const TPersistent* source)
{
  TSQLQualifiedName::Assign(source);
  if (auto* other = dynamic_cast<const TSQLDatabaseObject*>(source))
    FDatasource.Set(other->Datasource());
}

bool TSQLDatabaseObject::IsOwnNameOfDatasource() const
{
  const TSQLFromSource* source = Datasource();
  return source && source->SourceName() == this;
}

void TSQLDatabaseObject::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (TSQLFromSource* source = Datasource()) {
    source->BuildColumnPrefix(vavezar, format);
    source->BuildColumnSuffix(vavezar, format);
    return;
  }
  BuildQualifiedName(vavezar, format);
}

void TSQLDatabaseObject::BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (TSQLFromSource* source = Datasource(); source && !IsOwnNameOfDatasource())
    if (source->BuildColumnPrefix(vavezar, format))
      return;
  BuildQualifiedNameNamesFull(vavezar, format);
}

void TSQLDatabaseObject::BuildQualifiedNameNamesFull(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TvxBaseSQLContext* context = Context();
  const TvxBaseSyntaxProvider* provider = context ? context->SyntaxProvider() : nullptr;
  const bool withContainer = context && context->MetadataContainer();

  if (withContainer && provider) {
    const bool schemas = provider->IsSupportSchemas();
    const bool databases = provider->IsSupportDatabases();
    const bool databasePrefix =
        (schemas && databases && GetCount() > 2) || (schemas != databases && GetCount() > 1);
    if (databasePrefix) {
      std::unique_ptr<TSQLQualifiedName> rest = TSQLQualifiedName::Clone(context);
      rest->SetDBLink(nullptr);
      std::unique_ptr<TastToken> name = rest->ExtractName();
      std::unique_ptr<TastToken> schema = schemas ? rest->ExtractName() : nullptr;
      const TvxObjectPrefixSkipping skipping = vavezar->ObjectPrefixSkipping();
      bool databaseSkipped;
      if (rest->GetCount() == 0) {
        databaseSkipped = !databases;
      } else {
        const TSQLQualifiedName* defaultDatabase = context->DefaultDatabaseName();
        databaseSkipped = skipping != TvxObjectPrefixSkipping::opsSkipNone && defaultDatabase &&
                          defaultDatabase->GetCount() > 0 &&
                          context->IsQualifiedNamesEqual(defaultDatabase, rest.get());
        if (!databaseSkipped) {
          rest->BuildNonQualifiedNameNames(vavezar, format);
          vavezar->WriteSymbol(QStringLiteral("."));
        }
      }
      if (schema) {
        bool writeSchema = true;
        if (skipping == TvxObjectPrefixSkipping::opsSkipAll && databaseSkipped) {
          const TSQLIdentifiersCollection* defaults = context->DefaultSchemaNames();
          auto* schemaId = dynamic_cast<const TastTokenIdentifier*>(schema.get());
          if (defaults && schemaId && defaults->ContainsSameId(schemaId))
            writeSchema = false;
        }
        if (writeSchema) {
          schema->BuildSQL(vavezar, format);
          WriteObjectNameSeparator(vavezar, provider);
        }
      }
      if (name)
        name->BuildSQL(vavezar, format);
      return;
    }
  }

  for (int i = GetCount() - 1; i >= 0; --i) {
    TastToken* part = GetItems(i);
    if (!part)
      continue;
    part->BuildSQL(vavezar, format);
    if (i == 1)
      WriteObjectNameSeparator(vavezar, provider);
    else if (i > 1)
      vavezar->WriteSymbol(QStringLiteral("."));
  }
}

void TSQLDatabaseObject::GetAllTokensToCompare(std::vector<const TastToken*>& list) const
{
  if (const TSQLFromSource* source = Datasource(); source && !IsOwnNameOfDatasource()) {
    SourceTokensToCompare(source, list);
    return;
  }
  TSQLQualifiedName::GetAllTokensToCompare(list);
}

void TSQLDatabaseObject::GetReferencedDatasources(TastNodeList& list) const
{
  AddOnce(list, Datasource());
}

bool TSQLDatabaseObject::ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource)
{
  if (!Datasource() || Datasource() != oldSource)
    return false;
  FDatasource.Set(dynamic_cast<TSQLFromSource*>(newSource));
  return true;
}

void TSQLDatabaseObject::RemapClonedReferences(const TastCloneMap& map)
{
  if (TSQLFromSource* copy = MappedSource(map, Datasource()))
    FDatasource.Set(copy);
}

void TSQLDatabaseObject::RestoreColumnPrefix()
{
  if (const TSQLFromSource* source = Datasource(); source && !IsOwnNameOfDatasource())
    RestorePrefixOf(this, source);
  FDatasource.Set(nullptr);
}

// ---- TSQLObjectColumn ----

TSQLObjectColumn::~TSQLObjectColumn()
{
  FDatasource.Set(nullptr);
}

void TSQLObjectColumn::SetDatasource(TSQLFromSource* source)
{
  FDatasource.Set(source);
}

void TSQLObjectColumn::Assign(const TPersistent* source)
{
  TSQLQualifiedName::Assign(source);
  if (auto* other = dynamic_cast<const TSQLObjectColumn*>(source)) {
    FDatasource.Set(other->Datasource());
    FOuterJoinMark = other->FOuterJoinMark;
  }
}

void TSQLObjectColumn::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (TSQLFromSource* source = Datasource()) {
    if (source->BuildColumnPrefix(vavezar, format))
      vavezar->WriteSymbol(QStringLiteral("."));
    BuildQualifiedNameNames(vavezar, format);
    source->BuildColumnSuffix(vavezar, format);
  } else {
    BuildQualifiedName(vavezar, format);
  }
  if (FOuterJoinMark)
    vavezar->WriteSymbol(QStringLiteral("(+)"));
}

void TSQLObjectColumn::BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLQualifiedName::BuildQualifiedNameNames(vavezar, format);
}

void TSQLObjectColumn::GetAllTokensToCompare(std::vector<const TastToken*>& list) const
{
  if (const TSQLFromSource* source = Datasource())
    SourceTokensToCompare(source, list);
  TSQLQualifiedName::GetAllTokensToCompare(list);
}

void TSQLObjectColumn::GetReferencedDatasources(TastNodeList& list) const
{
  AddOnce(list, Datasource());
}

void TSQLObjectColumn::GetReferencedColumns(TastNodeList& list) const
{
  AddOnce(list, const_cast<TSQLObjectColumn*>(this));
}

bool TSQLObjectColumn::ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource)
{
  if (!Datasource() || Datasource() != oldSource)
    return false;
  FDatasource.Set(dynamic_cast<TSQLFromSource*>(newSource));
  return true;
}

void TSQLObjectColumn::RemapClonedReferences(const TastCloneMap& map)
{
  if (TSQLFromSource* copy = MappedSource(map, Datasource()))
    FDatasource.Set(copy);
}

void TSQLObjectColumn::RestoreColumnPrefix()
{
  if (const TSQLFromSource* source = Datasource())
    RestorePrefixOf(this, source);
  FDatasource.Set(nullptr);
}

// ---- TSQLObjectColumnsList ----

int TSQLObjectColumnsList::FindByNameAndDatasource(const TSQLObjectColumn* column) const
{
  if (!column || !Context())
    return -1;
  const TSQLFromSource* source = column->Datasource();
  for (int i = 0; i < Count(); ++i) {
    const TSQLObjectColumn* item = GetItems(i);
    if (!item || !Context()->IsQualifiedNamesEqual(item, column))
      continue;
    const TSQLFromSource* itemSource = item->Datasource();
    if (itemSource == source)
      return i;
    if (itemSource && source && itemSource->SourceName() && source->SourceName() &&
        Context()->IsQualifiedNamesEqual(itemSource->SourceName(), source->SourceName()))
      return i;
  }
  return -1;
}

} // namespace vx
