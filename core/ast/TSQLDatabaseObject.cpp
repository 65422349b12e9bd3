/*
 * Names in a statement that refer to a FROM source write, compare, restore and count themselves
 * here through that source. A bound name holds the source in a TSQLDatasourceBinding and asks it
 * for the prefix, so its text depends on the source's state at the time of building; an unbound
 * name falls back to its own parts. A column also carries a counted copy of its metadata field,
 * from which alternate names and the expressions of virtual fields are written. After a clone,
 * Remap moves bindings to the copied sources; RestoreColumnPrefix turns a binding back into
 * written parts.
 */
#include "core/ast/TSQLDatabaseObject.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/ast/TvxStats.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/ast/TastMeaning.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <algorithm>
#include <atomic>

namespace vx {

// ---- TSQLSharedFieldCopy ------------------------------------------------------------

struct TSQLSharedFieldCopy::THeld {
  // Holders starts at 1 for the object that creates it, so CopyOf must not call Hold as well.
  explicit THeld(TvxBaseSQLContext* context) : Field(nullptr, context) {}
  // Counted as a shared pointer counts: clones may be freed on other threads.
  std::atomic<int> Holders{1};
  TvxMetadataField Field;
};

TSQLSharedFieldCopy& TSQLSharedFieldCopy::operator=(const TSQLSharedFieldCopy& other)
{
  // The copy holds the new one first, then takes the old one away with it.
  TSQLSharedFieldCopy held(other);
  // Assigning an object to itself works too: the count goes from 1 to 2 and, when held is
  // destroyed, back to 1, so the field survives.
  std::swap(FHeld, held.FHeld);
  return *this;
}

TSQLSharedFieldCopy TSQLSharedFieldCopy::CopyOf(const TvxMetadataField& field, TvxBaseSQLContext* context)
{
  TSQLSharedFieldCopy copy;
  // Stored in copy before Assign runs, so that copy's destructor frees the field if Assign throws.
  copy.FHeld = new THeld(context);
  copy.FHeld->Field.Assign(&field);
  return copy;
}

// Hands out a non-const pointer to a field that other holders may share: a change made through it
// would show in all of them.
TvxMetadataField* TSQLSharedFieldCopy::get() const
{
  return FHeld ? &FHeld->Field : nullptr;
}

void TSQLSharedFieldCopy::reset()
{
  // Release leaves FHeld pointing at what may be freed memory; it must be nulled next, or the
  // destructor would release the same field again.
  Release();
  FHeld = nullptr;
}

void TSQLSharedFieldCopy::Hold()
{
  // Relaxed order is enough: the object being copied from still holds the field, so the count
  // cannot reach zero meanwhile.
  if (FHeld)
    FHeld->Holders.fetch_add(1, std::memory_order_relaxed);
}

void TSQLSharedFieldCopy::Release()
{
  // fetch_sub returns the count before the subtraction, so 1 means this was the last holder. The
  // acquire and release order makes the other threads' use of the field happen before the delete.
  if (FHeld && FHeld->Holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete FHeld;
}

VX_AST_CLASS_IMPL(TSQLDatabaseObject)
VX_AST_CLASS_IMPL(TSQLObjectColumn)

namespace {

// Null is ignored and a node already listed keeps its first place. The search is linear.
void AddOnce(TastNodeList& list, TastNodeBase* node)
{
  if (node && std::find(list.begin(), list.end(), node) == list.end())
    list.push_back(node);
}

// The tokens by which a bound name's source is known: its alias, else a FROM
// object's name.
void SourceTokensToCompare(const TSQLFromSource* source, std::vector<const TastToken*>& list)
{
  if (TSQLAliasObjectAlias* alias = source->Alias()) {
    if (alias->Identifier())
      list.push_back(alias->Identifier());
    // Also reached for an alias without an identifier: nothing is added then, and the object's
    // name does not step in.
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
  // Unlike in SourceTokensToCompare, an alias without an identifier is passed over here and the
  // object's name is used.
  if (TSQLAliasObjectAlias* alias = source->Alias(); alias && alias->Identifier()) {
    name->AddPrefix(CloneNode<TastToken>(alias->Identifier(), context));
    return;
  }
  auto* object = dynamic_cast<const TSQLFromObject*>(source);
  if (!object || !object->ObjectName())
    return;
  const TSQLDatabaseObject* objectName = object->ObjectName();
  // Index 0 is the innermost part, so the parts go on from the inside out: column c bound to s.t
  // first gets t, then s, and reads s.t.c.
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

// The object a name bound to source stands for, added to node's statistics with
// the source's alias; the number of entries added.
int AddSourceObject(TastNodeBase* node, TSQLFromSource* source)
{
  if (!source)
    return 0;
  TvxStatsObjects* objects = node->UsedDatabaseObjects();
  const TastTokenIdentifier* alias = source->Alias() ? source->Alias()->Identifier() : nullptr;
  if (auto* object = dynamic_cast<TSQLFromObject*>(source)) {
    // A name that refers to a WITH item is no database object itself; the objects used inside the
    // item are counted in its place.
    if (TSQLWithClauseItem* cte = object->CteItem())
      return objects->AddObjects(cte->UsedDatabaseObjects());
    // With no metadata object the name as written in FROM is recorded instead, still with the
    // alias.
    if (TvxMetadataObject* metadata = object->GetMetadataObject())
      return objects->AddObjectIfNotExists(metadata, metadata->FullName(), alias) ? 1 : 0;
    return objects->AddObjectIfNotExists(nullptr, object->ObjectName(), alias) ? 1 : 0;
  }
  if (auto* function = dynamic_cast<TSQLFromFunction*>(source))
    return objects->AddObjectIfNotExists(nullptr, function->FunctionName(), alias) ? 1 : 0;
  return 0;
}

// Virtual fields whose expressions the running build is writing, by source and
// field name: a field met again (it refers to itself, directly or through other
// virtual fields) is written by its name.
struct ExpandingField {
  // Neither pointer is owned. Name points into the column's field copy, and the entry is popped
  // before BuildVirtualFieldExpression returns.
  const TSQLFromSource* Source;
  const TSQLQualifiedName* Name;
};
// Kept per thread, so builds running at the same time do not take each other's fields for their
// own recursion.
thread_local std::vector<ExpandingField> tExpandingFields;

} // namespace

// ---- TSQLDatasourceBinding ----

TSQLFromSource* TSQLDatasourceBinding::get() const
{
  return FSource.get();
}

void TSQLDatasourceBinding::Set(TSQLFromSource* source)
{
  FSource.Set(source);
}

void TSQLDatasourceBinding::AddTo(TastNodeList& list) const
{
  AddOnce(list, get());
}

bool TSQLDatasourceBinding::Replace(TastNodeBase* oldSource, TastNodeBase* newSource)
{
  // An unbound name returns false even when oldSource is null, so Replace never binds a name that
  // had no source.
  if (!get() || get() != oldSource)
    return false;
  // A newSource that is null or not a TSQLFromSource leaves the name unbound, and the result is
  // still true.
  FSource.Set(dynamic_cast<TSQLFromSource*>(newSource));
  return true;
}

void TSQLDatasourceBinding::Remap(const TastCloneMap& map)
{
  // A source without an entry in the map was not cloned along, and the binding then stays on the
  // original. The static_cast relies on a copy having the class of its original.
  if (TSQLFromSource* source = get())
    if (TastNodeBase* copy = map.Find(source))
      FSource.Set(static_cast<TSQLFromSource*>(copy));
}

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
  if (auto* other = AssignSourceAs<TSQLDatabaseObject>(this, source))
    FDatasource.Set(other->Datasource());
}

// Compares addresses, not spelling: another name with the same text that is bound to the same
// source gives false.
bool TSQLDatabaseObject::IsOwnNameOfDatasource() const
{
  const TSQLFromSource* source = Datasource();
  return source && source->SourceName() == this;
}

void TSQLDatabaseObject::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (TSQLFromSource* source = Datasource()) {
    // The result is not needed here, because no column name and so no dot follows the prefix.
    source->BuildColumnPrefix(vavezar, format);
    source->BuildColumnSuffix(vavezar, format);
    return;
  }
  BuildQualifiedName(vavezar, format);
}

void TSQLDatabaseObject::BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // A false result from BuildColumnPrefix means the source wrote no prefix, and the full name is
  // written instead. The source's own name skips this step and is written in full.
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

  // With a metadata object at hand the name comes from the catalogue, not from the parts held
  // here, and GetNameAsObject decides which prefixes to leave out.
  if (TvxMetadataObject* object =
          withContainer && Datasource() ? Datasource()->GetMetadataObject() : nullptr) {
    std::unique_ptr<TSQLQualifiedName> name =
        object->GetNameAsObject(true, true, true, vavezar->ObjectPrefixSkipping());
    // The last part is taken off so that the provider's separator can stand before it; what
    // remains in name is the prefix alone.
    std::unique_ptr<TastToken> own = name->ExtractName();
    if (name->GetCount() > 0) {
      name->BuildQualifiedNameNames(vavezar, format);
      WriteObjectNameSeparator(vavezar, provider);
    }
    if (own)
      own->BuildSQL(vavezar, format);
    if (name->DBLink())
      name->BuildQualifiedNameDBLink(vavezar, format);
    return;
  }

  if (withContainer && provider) {
    const bool schemas = provider->IsSupportSchemas();
    const bool databases = provider->IsSupportDatabases();
    // Tells whether there are enough parts to need the prefix rules. Where both schemas and
    // databases exist, db.s.t qualifies and s.t does not; where only one of them exists, two parts
    // are enough; where neither does, the plain loop at the end writes the name.
    const bool databasePrefix =
        (schemas && databases && GetCount() > 2) || (schemas != databases && GetCount() > 1);
    if (databasePrefix) {
      // ExtractName removes parts, so the work is done on a clone and this name stays whole.
      std::unique_ptr<TSQLQualifiedName> rest = TSQLQualifiedName::Clone(context);
      rest->SetDBLink(nullptr);
      std::unique_ptr<TastToken> name = rest->ExtractName();
      std::unique_ptr<TastToken> schema = schemas ? rest->ExtractName() : nullptr;
      const TvxObjectPrefixSkipping skipping = vavezar->ObjectPrefixSkipping();
      bool databaseSkipped;
      if (rest->GetCount() == 0) {
        // Nothing is left when, say, s.t is written where only schemas exist. There is no database
        // to write, which counts as skipped, so that the schema may still be left out below.
        databaseSkipped = !databases;
      } else {
        const TSQLQualifiedName* defaultDatabase = context->DefaultDatabaseName();
        databaseSkipped = skipping != TvxObjectPrefixSkipping::opsSkipNone && defaultDatabase &&
                          defaultDatabase->GetCount() > 0 &&
                          context->IsQualifiedNamesEqual(defaultDatabase, rest.get());
        if (!databaseSkipped) {
          rest->BuildNonQualifiedNameNames(vavezar, format);
          vavezar->WriteSymbol(u".");
        }
      }
      if (schema) {
        bool writeSchema = true;
        // A schema may go only when the database went too. With default database db and default
        // schema s, opsSkipAll turns db.s.t into t, but other.s.t stays whole, since without s the
        // database would stand where a schema is read. Under a mode that is neither opsSkipAll nor
        // opsSkipNone, db.s.t becomes s.t.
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

  // Parts are stored innermost first, hence the count down. For db.s.t a plain dot follows db
  // (index 2), the provider's separator follows s (index 1) and nothing follows t. A null part is
  // passed over together with its separator.
  for (int i = GetCount() - 1; i >= 0; --i) {
    TastToken* part = GetItems(i);
    if (!part)
      continue;
    part->BuildSQL(vavezar, format);
    if (i == 1)
      WriteObjectNameSeparator(vavezar, provider);
    else if (i > 1)
      vavezar->WriteSymbol(u".");
  }
}

void TSQLDatabaseObject::GetAllTokensToCompare(std::vector<const TastToken*>& list) const
{
  // The own-name check also ends the recursion: SourceTokensToCompare calls this method on the
  // FROM object's name, which must then answer with its own parts.
  if (const TSQLFromSource* source = Datasource(); source && !IsOwnNameOfDatasource()) {
    SourceTokensToCompare(source, list);
    return;
  }
  TSQLQualifiedName::GetAllTokensToCompare(list);
}

void TSQLDatabaseObject::GetReferencedDatasources(TastNodeList& list) const
{
  FDatasource.AddTo(list);
}

bool TSQLDatabaseObject::ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource)
{
  return FDatasource.Replace(oldSource, newSource);
}

void TSQLDatabaseObject::RemapClonedReferences(const TastCloneMap& map)
{
  FDatasource.Remap(map);
}

void TSQLDatabaseObject::RestoreColumnPrefix()
{
  // The own name already has its parts. Without the check, RestorePrefixOf could add prefixes to
  // the very list of parts it is walking.
  if (const TSQLFromSource* source = Datasource(); source && !IsOwnNameOfDatasource())
    RestorePrefixOf(this, source);
  FDatasource.Set(nullptr);
}

int TSQLDatabaseObject::CalcStatistics()
{
  const int added = TSQLQualifiedName::CalcStatistics();
  return added + AddSourceObject(this, Datasource());
}

// ---- TSQLObjectColumn ----

TSQLObjectColumn::TSQLObjectColumn(TvxBaseSQLContext* context) : TSQLQualifiedName(context)
{
}

TSQLObjectColumn::~TSQLObjectColumn()
{
  FDatasource.Set(nullptr);
  FMetadataField.reset();
}

void TSQLObjectColumn::SetMetadataField(const TvxMetadataField* field)
{
  if (field == FMetadataField.get())
    return;
  if (!field) {
    FMetadataField.reset();
    return;
  }
  // A new copy each time: the old one may be shared with clones.
  FMetadataField = TSQLSharedFieldCopy::CopyOf(*field, Context());
}

void TSQLObjectColumn::SetDatasource(TSQLFromSource* source)
{
  FDatasource.Set(source);
}

void TSQLObjectColumn::Assign(const TPersistent* source)
{
  TSQLQualifiedName::Assign(source);
  if (auto* other = AssignSourceAs<TSQLObjectColumn>(this, source)) {
    FDatasource.Set(other->Datasource());
    SetOuterJoinMark(other->OuterJoinMark());
    // A copy is made for one context, so it is shared only when both columns have the same one.
    // Otherwise SetMetadataField makes a new copy, or clears the field when other has none.
    if (other->FMetadataField && other->FMetadataField->SQLContext() == Context())
      FMetadataField = other->FMetadataField;
    else
      SetMetadataField(other->MetadataField());
  }
}

// Needs a datasource and a metadata field, both checked by BuildSQLDirect. When it returns false
// nothing has been written, so the caller can still write the plain name.
bool TSQLObjectColumn::BuildVirtualFieldExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLFromSource* source = Datasource();
  const TSQLQualifiedName* fieldName = FMetadataField->Name();
  // Source and name must both match. If a is defined as b + 1 and b as a * 2, writing a expands b,
  // meets a again and writes that one by name; a field a of another source is still expanded.
  for (const ExpandingField& expanding : tExpandingFields)
    if (expanding.Source == source && Context() &&
        Context()->IsQualifiedNamesEqual(expanding.Name, fieldName))
      return false;
  // Binding changes the expression, and the field copy may be shared with clones of this column,
  // so a clone is bound instead.
  std::unique_ptr<TSQLExpressionItem> expression = FMetadataField->ExpressionAST()->Clone(Context());
  // The expression is bound to the source as if it had no alias.
  std::unique_ptr<TSQLAliasObjectAlias> alias = source->ExtractAlias();
  // The alias goes back before BuildSQL runs, so the expression's names are bound without it but
  // written with it in place. Only this source is offered for binding.
  TryFinally(
      [&] {
        TastNodeList ctes;
        TastNodeList sources{source};
        expression->PrepareAndFixupRecursive(ctes, sources, nullptr);
      },
      [&] { source->SetAlias(std::move(alias)); });
  // Must be in place before BuildSQL, since columns inside the expression come back to this method
  // and look for it.
  tExpandingFields.push_back({source, fieldName});
  TryFinally([&] { expression->BuildSQL(vavezar, format); }, [&] { tExpandingFields.pop_back(); });
  return true;
}

void TSQLObjectColumn::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  TSQLFromSource* source = Datasource();
  // The call that writes stands last in the condition, so the expression is written only once all
  // the other tests have passed.
  if (source && FMetadataField && FMetadataField->IsVirtualCalculatedField() &&
      vavezar->ExpandVirtualFields() && BuildVirtualFieldExpression(vavezar, format)) {
    if (OuterJoinMark())
      vavezar->WriteSymbol(u"(+)");
    return;
  }
  if (source) {
    // The dot depends on the result: a source that writes no prefix must not leave a dot before
    // the column.
    if (source->BuildColumnPrefix(vavezar, format))
      vavezar->WriteSymbol(u".");
    BuildQualifiedNameNames(vavezar, format);
    source->BuildColumnSuffix(vavezar, format);
  } else {
    BuildQualifiedName(vavezar, format);
  }
  if (OuterJoinMark())
    vavezar->WriteSymbol(u"(+)");
}

void TSQLObjectColumn::BuildQualifiedNameNames(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The alternate name replaces all of the column's own parts. It is used only for a bound column,
  // when the builder asks for it and the field has one.
  if (Datasource() && GetCount() > 0 && FMetadataField && vavezar->UseAltNames() &&
      !FMetadataField->GetAltName().isEmpty() && FMetadataField->AltNameId()) {
    FMetadataField->AltNameId()->BuildSQL(vavezar, format);
    return;
  }
  TSQLQualifiedName::BuildQualifiedNameNames(vavezar, format);
}

void TSQLObjectColumn::GetAllTokensToCompare(std::vector<const TastToken*>& list) const
{
  // Unlike a bound object name, a column adds its own tokens after those of the source, as the
  // source stands only for its prefix.
  if (const TSQLFromSource* source = Datasource())
    SourceTokensToCompare(source, list);
  TSQLQualifiedName::GetAllTokensToCompare(list);
}

void TSQLObjectColumn::GetReferencedDatasources(TastNodeList& list) const
{
  FDatasource.AddTo(list);
}

void TSQLObjectColumn::GetReferencedColumns(TastNodeList& list) const
{
  AddOnce(list, const_cast<TSQLObjectColumn*>(this));
}

bool TSQLObjectColumn::ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource)
{
  return FDatasource.Replace(oldSource, newSource);
}

void TSQLObjectColumn::RemapClonedReferences(const TastCloneMap& map)
{
  FDatasource.Remap(map);
}

void TSQLObjectColumn::RestoreColumnPrefix()
{
  // The source must be read before the binding is cleared. Column c bound to a source with alias a
  // becomes a.c. The metadata field copy is kept.
  if (const TSQLFromSource* source = Datasource())
    RestorePrefixOf(this, source);
  FDatasource.Set(nullptr);
}

int TSQLObjectColumn::CalcStatistics()
{
  TSQLFromSource* source = Datasource();
  int added = TSQLQualifiedName::CalcStatistics() + AddSourceObject(this, source);
  if (!source)
    return added;
  TvxMetadataFieldsList* fields = source->FieldsList();
  // A field that is found adds the objects and columns recorded for it, rather than this column's
  // own name.
  const int index = fields->FindFieldByName(static_cast<const TSQLQualifiedName*>(this));
  if (index >= 0) {
    TvxMetadataField* field = fields->Items(index);
    added += UsedDatabaseObjects()->AddObjects(field->UsedDatabaseObjects());
    added += UsedDatabaseObjectColumns()->AddColumns(field->UsedDatabaseObjectColumns());
    return added;
  }
  // A field that is not found is recorded by name alone, with an empty source name when the source
  // has none. It raises the result only if the entry is new.
  auto sourceName = NewNode<TSQLQualifiedName>(Context());
  if (const TSQLDatabaseObject* name = source->SourceName())
    sourceName->AddName(name);
  auto columnName = NewNode<TSQLQualifiedName>(Context());
  columnName->AddName(this);
  if (UsedDatabaseObjectColumns()->AddColumnIfNotExists(nullptr, sourceName.get(), nullptr, columnName.get()))
    ++added;
  return added;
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
    // Also matches two unbound columns, as both sources are null; a bound and an unbound one never
    // match.
    if (itemSource == source)
      return i;
    // Different source nodes match by SourceName. Their aliases are not looked at.
    if (itemSource && source && itemSource->SourceName() && source->SourceName() &&
        Context()->IsQualifiedNamesEqual(itemSource->SourceName(), source->SourceName()))
      return i;
  }
  return -1;
}

// The column's binding and metadata are looked up, not written: only the mark is meaning.
void TSQLObjectColumn::DescribeMeaning(TastMeaning& meaning) const
{
  Inherited::DescribeMeaning(meaning);
  meaning.Flag("outer", OuterJoinMark());
}

} // namespace vx
