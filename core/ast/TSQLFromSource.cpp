/*
 * Writes the sources of a FROM clause as SQL text and works out the fields each source delivers.
 * Writing goes from a group through its items, and a plain source writes its expression, alias and
 * column names in that order, with the kinds overriding single steps. Columns bound to a source
 * ask it for their prefix and suffix, which have to match the name the source was written under.
 * CalcFieldsList refills a source's field list from a common table expression, a metadata object,
 * a subquery or the server. Two thread-local variables carry state through nested builds: the
 * virtual objects being expanded and the group being written as a plain list.
 */
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TastNodeCast.h"

#include "core/ast/TSQLExpressionLogical.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/ast/TvxStats.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataParameter.h"

#include <vector>

namespace vx {

VX_AST_CLASS_IMPL(TSQLFromSource)
VX_AST_CLASS_IMPL(TSQLFromObject)
VX_AST_CLASS_IMPL(TSQLFromDader)
VX_AST_CLASS_IMPL(TSQLFromFunction)
VX_AST_CLASS_IMPL(TSQLFromBuiltInFunction)
VX_AST_CLASS_IMPL(TSQLFromVariable)
VX_AST_CLASS_IMPL(TSQLFromNodesList)
VX_AST_CLASS_IMPL(TSQLFromGroup)
VX_AST_CLASS_IMPL(TSQLFromClause)

namespace {

// The alias name alone; false when there is no alias.
bool BuildAliasName(TSQLAliasObjectAlias* alias, TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!alias)
    return false;
  alias->BuildAliasName(vavezar, format);
  return true;
}

// Writes body in its own build of vavezar with its main query format; returns the text.
template <class Body> QString BuildAlone(TSQLVavezar* vavezar, Body&& body)
{
  // The text is read after EndBuild, so the caller gets the result of the closed build.
  vavezar->BeginBuild();
  TryFinally([&] { body(vavezar->MainDaderFormat()); }, [&] { vavezar->EndBuild(); });
  return vavezar->GetResult();
}

} // namespace

// ---- TSQLFromSource ----

TSQLFromSource::TSQLFromSource(TvxBaseSQLContext* context) : TastNode(context)
{
}

// Defined here and not in the header because the header only forward-declares
// TvxMetadataFieldsList, and destroying the unique_ptr needs the complete type.
TSQLFromSource::~TSQLFromSource() = default;

// The binding is tested again on each call, so a source can report an object now and null after
// that object leaves the container. Callers must handle null even after a SetMetadataObject with a
// real object.
TvxMetadataObject* TSQLFromSource::GetMetadataObject() const
{
  TvxMetadataContainer* container = Context() ? Context()->MetadataContainer() : nullptr;
  TvxMetadataObject* object = FMetadataObject.Get();
  // The reference dies with the object; an object taken out of the container lives on.
  if (!container || !object || object->MetadataContainer() != container || !object->IsListed())
    return nullptr;
  return object;
}

void TSQLFromSource::SetMetadataObject(TvxMetadataObject* object)
{
  FMetadataObject.Reset(object);
}

// Creates the list on first use, even on a const source, so the result is not null. Code that only
// wants to know whether fields exist tests FFieldsList directly and so avoids creating an empty
// list.
TvxMetadataFieldsList* TSQLFromSource::FieldsList() const
{
  if (!FFieldsList)
    FFieldsList = std::make_unique<TvxMetadataFieldsList>(nullptr, Context());
  return FFieldsList.get();
}

void TSQLFromSource::SetFieldsList(const TvxMetadataFieldsList* list)
{
  // Assigning the list to itself is cut off here, before Assign would have the same list as source
  // and target.
  if (list == FFieldsList.get())
    return;
  // Null empties the list but keeps it alive, so pointers obtained earlier from FieldsList() stay
  // valid.
  if (!list) {
    FieldsList()->Clear();
    return;
  }
  FieldsList()->Assign(list);
}

void TSQLFromSource::Assign(const TPersistent* source)
{
  TastNode::Assign(source);
  if (auto* other = AssignSourceAs<TSQLFromSource>(this, source)) {
    // A missing list and an empty one count as the same. In both cases an existing list here is
    // emptied, and none is created just to stay empty.
    if (other->FFieldsList && other->FFieldsList->Count() > 0)
      SetFieldsList(other->FFieldsList.get());
    else if (FFieldsList)
      FFieldsList->Clear();
    // Taken through the checked getter, so a binding that no longer holds in the other source
    // arrives here as null.
    FMetadataObject.Reset(other->GetMetadataObject());
  }
}

// Besides copying the fields, this records for each copy the object and the column it comes from,
// so usage statistics lead back to the metadata.
void TSQLFromSource::CopyFieldsOf(TvxMetadataObject* object)
{
  TvxMetadataFieldsList* own = FieldsList();
  own->Assign(object->Fields());
  const TSQLQualifiedName* fullName = object->FullName();
  // Copy and origin are paired by index, which relies on Assign keeping the order. The second
  // bound keeps the access to the origin list in range if the counts differ.
  for (int i = 0; i < own->Count() && i < object->Fields()->Count(); ++i) {
    TvxMetadataField* field = own->Items(i);
    TvxMetadataField* origin = object->Fields()->Items(i);
    field->PrepareStatsCollections();
    field->UsedDatabaseObjects()->AddObjectIfNotExists(object, fullName, nullptr);
    field->UsedDatabaseObjectColumns()->AddColumnIfNotExists(object, fullName, origin, origin->Name());
  }
}

void TSQLFromSource::NoteFieldsOfUnboundName(const TSQLQualifiedName* name)
{
  // Without a list there is nothing to note, and going through FieldsList() would create one
  // needlessly.
  if (!FFieldsList)
    return;
  for (int i = 0; i < FFieldsList->Count(); ++i) {
    TvxMetadataField* field = FFieldsList->Items(i);
    field->PrepareStatsCollections();
    field->UsedDatabaseObjects()->AddObjectIfNotExists(nullptr, name, nullptr);
    field->UsedDatabaseObjectColumns()->AddColumnIfNotExists(nullptr, name, nullptr, field->Name());
  }
}

bool TSQLFromSource::CanLoadFieldsFromServer() const
{
  TvxBaseSQLContext* context = Context();
  if (!context || !context->SyntaxProvider() || !context->MetadataProvider())
    return false;
  // A context without a container counts as online: with a dialect and a metadata provider
  // present, the answer is then true.
  return !context->MetadataContainer() || !context->MetadataContainer()->WorkOffline();
}

void TSQLFromSource::LoadFieldsOfDader(TCustomConnection* connection, const QString& sql)
{
  // Resetting the flag first keeps a true from an earlier load from passing as success of this
  // one. The context is used unchecked, so callers ask CanLoadFieldsFromServer first.
  FieldsList()->SetLoaded(false);
  Context()->LoadFieldsForDader(connection, sql, FieldsList());
}

TastNodeBase* TSQLFromSource::CloneInternal(TvxBaseSQLContext* context) const
{
  TastNodeBase* copy = TastNode::CloneInternal(context);
  // Registers the original together with its copy, so that the copy can be found from the
  // original. The source kinds below do not override this method and are recorded here too.
  TastCloneMap::Record(this, copy);
  return copy;
}

QString TSQLFromSource::GetSimpleExpression(TSQLVavezar* vavezar)
{
  return BuildAlone(vavezar, [&](TSQLVavezarSelectFormat* format) { BuildExpression(vavezar, format); });
}

void TSQLFromSource::BuildJoinOperator(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (JoinKind())
    JoinKind()->BuildSQL(vavezar, format);
  else
    vavezar->WriteSymbol(u",");
}

void TSQLFromSource::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildExpression(vavezar, format);
  BuildAlias(vavezar, format);
  BuildColumnNamesList(vavezar, format);
}

// Without an alias the full expression serves as the prefix. Kinds whose expression cannot stand
// before a column name, such as derived tables and functions, override this and return false
// instead.
bool TSQLFromSource::BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!BuildAliasName(Alias(), vavezar, format))
    BuildExpression(vavezar, format);
  return true;
}

void TSQLFromSource::BuildColumnSuffix(TSQLVavezar*, TSQLVavezarSelectFormat*)
{
}

// A kind that does not override this fails when it is written, and the message carries its class
// name.
void TSQLFromSource::BuildExpression(TSQLVavezar*, TSQLVavezarSelectFormat*)
{
  throw EInvalidOperation(QStringLiteral("Abstract error: %1 does not write an expression").arg(ClassName()));
}

void TSQLFromSource::BuildAlias(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!Alias())
    return;
  vavezar->Space(3);
  Alias()->BuildSQL(vavezar, format);
}

void TSQLFromSource::BuildColumnNamesList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!ColumnNames())
    return;
  vavezar->WriteSymbol(u"(");
  vavezar->AddIndent(format->IndentInPart());
  BuildCommaList(ColumnNames(), vavezar, format);
  vavezar->EndIndent();
  vavezar->WriteSymbol(u")");
}

void TSQLFromSource::CalcFieldsList(TastNodeList&, TastNodeList&, TCustomConnection*)
{
  // Empties an existing list without creating one, so kinds that deliver no fields do not allocate
  // a list here.
  if (FFieldsList)
    FFieldsList->Clear();
}

// ---- TSQLFromObject ----

TSQLFromObject::TSQLFromObject(TvxBaseSQLContext* context, std::unique_ptr<TSQLDatabaseObject> name)
    : TSQLFromSource(context)
{
  FObjectName.Reset(std::move(name));
}

TSQLWithClauseItem* TSQLFromObject::CteItem() const
{
  return FCteItem.get();
}

void TSQLFromObject::SetCteItem(TSQLWithClauseItem* item)
{
  FCteItem.Set(item);
}

void TSQLFromObject::Assign(const TPersistent* source)
{
  TSQLFromSource::Assign(source);
  // The reference points into the tree of the original, so the target starts without one. Until
  // SetCteItem is called again, CalcFieldsList treats the source as an ordinary object name.
  FCteItem.Set(nullptr);
}

void TSQLFromSource::RestoreColumnPrefixRecursiveExcept(bool withSelf, const TastNodeBase* ownName)
{
  if (withSelf)
    RestoreColumnPrefix();
  TastNodeList children;
  GetMyChildren(children);
  // The own name is still visited, but with false: its own prefix is left alone while the nodes
  // below it are restored. With a null ownName all children are restored in full.
  for (TastNodeBase* child : children)
    child->RestoreColumnPrefixRecursive(child != ownName);
}

void TSQLFromObject::RestoreColumnPrefixRecursive(bool withSelf)
{
  RestoreColumnPrefixRecursiveExcept(withSelf, ObjectName());
}

namespace {

// Virtual objects being expanded by the running build: one that refers to itself,
// directly or through others, is written by its name the second time.
thread_local std::vector<const TvxMetadataObject*> tExpandingObjects;

bool IsExpanding(const TvxMetadataObject* object)
{
  for (const TvxMetadataObject* o : tExpandingObjects)
    if (o == object)
      return true;
  return false;
}

// The bound object's alternate-name identifier when the builder uses alternate names.
TastTokenIdentifier* AltNameToWrite(const TvxMetadataObject* object, const TSQLVavezar* vavezar)
{
  if (!object || !vavezar->UseAltNames() || object->GetAltName().isEmpty())
    return nullptr;
  return object->AltNameId();
}

} // namespace

// Asked by BuildExpression before the object goes on the stack and by BuildAlias after it has been
// taken off. Both therefore get the same answer, and an expanded source also gets its alias.
TvxMetadataObject* TSQLFromObject::VirtualObjectToExpand(const TSQLVavezar* vavezar) const
{
  if (!vavezar->ExpandVirtualObjects())
    return nullptr;
  TvxMetadataObject* object = GetMetadataObject();
  if (!object || !object->IsVirtualCalculatedObject() || IsExpanding(object))
    return nullptr;
  return object;
}

void TSQLFromObject::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (TvxMetadataObject* object = VirtualObjectToExpand(vavezar)) {
    // The object must be on the stack before its expression is written. If the expression of V
    // reads from V again, the inner source finds V there and writes only the name, which ends the
    // recursion.
    tExpandingObjects.push_back(object);
    TryFinally([&] { object->ExpressionAST()->BuildExpression(vavezar, format); },
               [&] { tExpandingObjects.pop_back(); });
    return;
  }
  // The alternate name replaces the whole qualified name, including the database link.
  if (TastTokenIdentifier* altName = AltNameToWrite(GetMetadataObject(), vavezar)) {
    altName->BuildSQL(vavezar, format);
    return;
  }
  if (!ObjectName())
    return;
  // Here the link follows the object name directly. For columns the two are split:
  // BuildColumnPrefix writes the name and BuildColumnSuffix the link.
  ObjectName()->BuildQualifiedNameNamesFull(vavezar, format);
  ObjectName()->BuildQualifiedNameDBLink(vavezar, format);
}

void TSQLFromObject::BuildAlias(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (Alias()) {
    TSQLFromSource::BuildAlias(vavezar, format);
    return;
  }
  // An expanded virtual object keeps its name as the alias of the expansion.
  TvxMetadataObject* object = VirtualObjectToExpand(vavezar);
  if (!object)
    return;
  // The same choice as in BuildColumnPrefix: the alternate name goes first, so that prefixed
  // columns find the alias written here.
  const TastTokenIdentifier* name = AltNameToWrite(object, vavezar);
  if (!name)
    name = object->Name();
  if (!name)
    return;
  // The alias node owns its identifier, while this name belongs to the metadata object, so a clone
  // goes into a temporary node that lives only for this write.
  auto alias = NewNode<TSQLAliasObjectAlias>(Context(), CloneNode(name, Context()));
  vavezar->Space(3);
  alias->BuildSQL(vavezar, format);
}

// The order is alias, alternate name, then object name. It has to follow what BuildExpression and
// BuildAlias write, or columns would refer to a name the FROM clause does not show.
bool TSQLFromObject::BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (BuildAliasName(Alias(), vavezar, format))
    return true;
  if (TastTokenIdentifier* altName = AltNameToWrite(GetMetadataObject(), vavezar)) {
    altName->BuildSQL(vavezar, format);
    return true;
  }
  if (!ObjectName())
    return true;
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  // Where the dialect lets the object name act as the alias, only item 0 of the name is written.
  // Otherwise the names are written in full.
  if (provider && provider->GetUseObjectNamesAsDefaultAliases() && ObjectName()->GetCount() > 0) {
    if (TastToken* name = ObjectName()->GetItems(0))
      name->BuildSQL(vavezar, format);
    return true;
  }
  ObjectName()->BuildQualifiedNameNamesFull(vavezar, format);
  return true;
}

void TSQLFromObject::BuildColumnSuffix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The link is written only when the prefix came from the object name; an alias or alternate name
  // already stands for the linked object.
  if (Alias() || !ObjectName() || AltNameToWrite(GetMetadataObject(), vavezar))
    return;
  ObjectName()->BuildQualifiedNameDBLink(vavezar, format);
}

void TSQLFromObject::CalcFieldsList(TastNodeList&, TastNodeList&, TCustomConnection* connection)
{
  // A common table expression goes before a metadata object, so it hides a bound object when both
  // are set.
  if (TSQLWithClauseItem* cte = CteItem()) {
    SetFieldsList(cte->ResultFields());
    return;
  }
  if (TvxMetadataObject* object = GetMetadataObject()) {
    // A bound object is the final source of fields: if it has none after loading, the list stays
    // empty and the server query below is not tried.
    if (!object->Fields()->Loaded())
      object->LoadFieldsOnDemand(connection);
    CopyFieldsOf(object);
    return;
  }
  FieldsList()->Clear();
  // A name the container does not know: the server describes it.
  if (CanLoadFieldsFromServer()) {
    // A name the server cannot describe must not stop the binding of the rest of the statement.
    // The fields are cleared so that no half-filled list remains.
    try {
      const QString text = GetSimpleExpression(Context()->SQLVavezarExpressionForServer());
      if (!text.isEmpty())
        LoadFieldsOfDader(connection,
                          Context()->SyntaxProvider()->GetDaderToLoadFieldsForObject(QString(), text));
    } catch (const std::exception&) {
      FieldsList()->Clear();
    }
  }
  // Fields described by the server are noted under the written name. After a failure the list is
  // empty and nothing is noted.
  NoteFieldsOfUnboundName(ObjectName());
}

// ---- TSQLFromDader ----

TSQLFromDader::TSQLFromDader(TvxBaseSQLContext* context, std::unique_ptr<TSQLSubSelectStatement> statement)
    : TSQLFromSource(context)
{
  FStatement.Reset(std::move(statement));
}

TSQLSubSelectStatement* TSQLFromDader::Statement() const
{
  return FStatement.get();
}

void TSQLFromDader::SetStatement(std::unique_ptr<TSQLSubSelectStatement> statement)
{
  FStatement.Reset(std::move(statement));
}

// Ownership passes to the caller, so the statement can be moved elsewhere without cloning.
std::unique_ptr<TSQLSubSelectStatement> TSQLFromDader::ExtractStatement()
{
  return FStatement.Release();
}

void TSQLFromDader::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*)
{
  // The subquery has its own format, so the format passed in is not used. The indent covers the
  // brackets as well as the statement.
  TSQLVavezarSelectFormat* subFormat = vavezar->FromSubDaderFormat();
  vavezar->AddIndent(subFormat->IndentGlobal());
  TryFinally(
      [&] {
        vavezar->WriteSymbol(u"(");
        BuildOptional(FStatement.get(), vavezar, subFormat);
        vavezar->WriteSymbol(u")");
      },
      [&] { vavezar->EndIndent(); });
}

bool TSQLFromDader::BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Without an alias a derived table has no name to qualify columns with, so false is returned and
  // nothing is written.
  return BuildAliasName(Alias(), vavezar, format);
}

void TSQLFromDader::CalcFieldsList(TastNodeList&, TastNodeList&, TCustomConnection*)
{
  // Cleared first, so that a missing statement or an empty union leaves no fields from an earlier
  // run.
  FieldsList()->Clear();
  // The first select of a union names the result columns: select a from t union select b from u
  // delivers the field a.
  if (TSQLSubSelectStatement* statement = Statement())
    if (TSQLSubDaderSelectExpression* first = statement->FirstUnionSubDader())
      SetFieldsList(first->ResultFields());
}

// ---- TSQLFromFunction ----

TSQLFromFunction::TSQLFromFunction(TvxBaseSQLContext* context, std::unique_ptr<TSQLDatabaseObject> name)
    : TSQLFromSource(context)
{
  FFunctionName.Reset(std::move(name));
}

void TSQLFromFunction::RestoreColumnPrefixRecursive(bool withSelf)
{
  RestoreColumnPrefixRecursiveExcept(withSelf, FunctionName());
}

void TSQLFromFunction::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  // The dialect's wrapper encloses the name and the arguments. The alias is written later by
  // BuildSQLDirect and so stands outside it.
  if (provider)
    provider->BeginBuildWrapperForStoredProc(vavezar, format);
  BuildFunctionNameExpression(vavezar, format);
  BuildParamsExpression(vavezar, format);
  if (provider)
    provider->EndBuildWrapperForStoredProc(vavezar, format);
}

bool TSQLFromFunction::BuildColumnPrefix(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  return BuildAliasName(Alias(), vavezar, format);
}

void TSQLFromFunction::BuildFunctionNameExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (TastTokenIdentifier* altName = AltNameToWrite(GetMetadataObject(), vavezar)) {
    altName->BuildSQL(vavezar, format);
    return;
  }
  if (!FunctionName())
    return;
  FunctionName()->BuildQualifiedNameNamesFull(vavezar, format);
  FunctionName()->BuildQualifiedNameDBLink(vavezar, format);
}

// A null list and an empty list differ. An empty one gives f(), while a null one gives f, or f()
// if the dialect supports empty brackets.
void TSQLFromFunction::BuildParamsExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  if (!Parameters() || Parameters()->GetCount() == 0) {
    // An empty list read from text keeps its brackets: without them the call reads back as
    // a table.
    const TvxBaseSyntaxProvider* provider = SyntaxProvider();
    if (Parameters() || (provider && provider->IsSupportEmptyBracketsInStoredProcs())) {
      vavezar->WriteSymbol(u"(");
      vavezar->WriteSymbol(u")");
    }
    return;
  }
  vavezar->WriteSymbol(u"(");
  BuildCommaList(Parameters(), vavezar, format);
  vavezar->WriteSymbol(u")");
}

QString TSQLFromFunction::GetFunctionNameExpression(TSQLVavezar* vavezar)
{
  return BuildAlone(vavezar,
                    [&](TSQLVavezarSelectFormat* format) { BuildFunctionNameExpression(vavezar, format); });
}

void TSQLFromFunction::CalcFieldsList(TastNodeList&, TastNodeList&, TCustomConnection* connection)
{
  TvxMetadataObject* object = GetMetadataObject();
  if (object && !object->Fields()->Loaded())
    object->LoadFieldsOnDemand(connection);
  // The flag is tested again because the load on demand may not have succeeded. Only a loaded list
  // is copied; otherwise the server is asked next.
  if (object && object->Fields()->Loaded()) {
    CopyFieldsOf(object);
    return;
  }
  FieldsList()->Clear();
  if (CanLoadFieldsFromServer()) {
    // Only the shape of the result is wanted, so each argument is sent as null: f(1, x, 3) has a
    // count of 3 and is described with null,null,null.
    const int parameterCount = Parameters() ? Parameters()->GetCount() : 0;
    QStringList arguments;
    for (int i = 0; i < parameterCount; ++i)
      arguments << QStringLiteral("null");
    const QString name = GetFunctionNameExpression(Context()->SQLVavezarExpressionForServer());
    LoadFieldsOfDader(connection, Context()->SyntaxProvider()->GetDaderToLoadFieldsForProcedure(
                                      QString(), name, arguments.join(u',')));
    // What the server described is stored in the metadata object as well, where other sources
    // bound to the same object can use it.
    if (FieldsList()->Loaded() && object) {
      object->Fields()->Assign(FieldsList());
      // The call shows how many parameters there are but not their names or types, so one is added
      // per argument and nothing more is set. A call without a parameter list leaves the
      // procedure's parameters alone.
      if (auto* procedure = dynamic_cast<TvxMetadataProcedure*>(object); procedure && Parameters()) {
        for (int i = 0; i < parameterCount; ++i)
          procedure->Parameters()->Add();
        procedure->Parameters()->SetLoaded(true);
      }
    }
  }
  // Copying back from the object replaces the fields just loaded by ones whose statistics point to
  // the object and its columns. Without this they would be known by name only.
  if (object && object->Fields()->Loaded()) {
    CopyFieldsOf(object);
    return;
  }
  NoteFieldsOfUnboundName(FunctionName());
}

// ---- variables and fragments ----

void TSQLFromVariable::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Only the expression is special to variables and fragments; alias and column names come from
  // the base class.
  BuildOptional(Variable(), vavezar, format);
}

void TSQLFromNodesList::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  BuildOptional(Nodes(), vavezar, format);
}

// ---- TSQLFromGroup ----

TSQLFromGroup::~TSQLFromGroup() = default;

int TSQLFromGroup::Add(std::unique_ptr<TSQLFromSource> source)
{
  return FItems.Add(std::move(source));
}

void TSQLFromGroup::Insert(int index, std::unique_ptr<TSQLFromSource> source)
{
  FItems.Insert(index, std::move(source));
}

std::unique_ptr<TSQLFromSource> TSQLFromGroup::Extract(TSQLFromSource* source)
{
  const int index = FItems.IndexOf(source);
  // A source that is not in this group gives null and leaves the group unchanged.
  return index >= 0 ? Extract(index) : nullptr;
}

std::unique_ptr<TSQLFromSource> TSQLFromGroup::Extract(int index)
{
  // The cast holds because FItems is private and is filled only with sources: Add and Insert
  // accept nothing else, and Assign clones another group's items. The index is passed on as it is,
  // so it must be valid.
  return std::unique_ptr<TSQLFromSource>(static_cast<TSQLFromSource*>(FItems.Extract(index).release()));
}

void TSQLFromGroup::Assign(const TPersistent* source)
{
  TSQLFromSource::Assign(source);
  // A group owns its items, so they are cloned into this group's context and not shared.
  if (auto* other = AssignSourceAs<TSQLFromGroup>(this, source))
    FItems.AssignClones(other->FItems, Context());
}

void TSQLFromGroup::GetMyChildren(TastNodeList& list) const
{
  // The list may already hold nodes of the caller; start marks where the children of this group
  // begin, so the items are placed among those.
  const size_t start = list.size();
  TSQLFromSource::GetMyChildren(list);
  TastNodeList items;
  FItems.AppendTo(items);
  InsertListChildren(list, start, &TSQLFromGroup::StaticClass(), items);
}

namespace {

// The group BuildAsList is writing.
thread_local const TSQLFromGroup* tListedGroup = nullptr;

} // namespace

void TSQLFromGroup::BuildAsList(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // BuildSQL has no argument for leaving out brackets, so the group is announced through the
  // thread-local variable. The previous value is put back because builds can nest.
  const TSQLFromGroup* outer = tListedGroup;
  tListedGroup = this;
  TryFinally([&] { BuildSQL(vavezar, format); }, [&] { tListedGroup = outer; });
}

void TSQLFromGroup::BuildSQLDirect(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // Decided before the variable is cleared, since this comparison is what uses it.
  const bool brackets = this != tListedGroup && !NodeAs<TSQLFromClause>(this);
  if (brackets)
    vavezar->WriteSymbol(u"(");
  const TSQLFromGroup* outer = tListedGroup;
  // Cleared while the items are written, so that leaving out brackets applies to this group only.
  // A list of a and a nested group of b and c gives a, (b join c), the inner group no longer
  // matching the variable.
  tListedGroup = nullptr;
  TryFinally([&] { BuildSources(vavezar, format); }, [&] { tListedGroup = outer; });
  if (brackets)
    vavezar->WriteSymbol(u")");
}

void TSQLFromGroup::BuildSources(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  const TSQLVavezarFromClauseFormat* f = format->FromClauseFormat();
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  // A flag and not i > 0, because null items are skipped: null, a, b must give a, b without a
  // leading comma.
  bool first = true;
  for (int i = 0; i < GetCount(); ++i) {
    TSQLFromSource* item = GetItems(i);
    if (!item)
      continue;
    if (!first) {
      const bool joined = item->JoinKind() != nullptr;
      // A join can break the line before and after its operator. A comma breaks on one side only:
      // with NewLineBeforeComma the comma starts the new line, otherwise it ends the old one, and
      // the break after it follows if either of the other two settings is on.
      if (joined)
        vavezar->NewLineOrSpace(f->NewLineAfterDatasource(), 1);
      else if (f->NewLineBeforeComma())
        vavezar->NewLine();
      item->BuildJoinOperator(vavezar, format);
      if (joined)
        vavezar->NewLineOrSpace(f->NewLineAfterJoin(), 1);
      else
        vavezar->NewLineOrSpace(
            !f->NewLineBeforeComma() && (f->NewLineAfterJoin() || f->NewLineAfterDatasource()), 1);
    }
    first = false;
    // A nested group writes its own brackets.
    item->BuildSQL(vavezar, format);
    if (TSQLExpressionItem* condition = item->JoinCondition()) {
      // The indent starts before the possible line break, so On and its condition are both set in
      // under the source they belong to.
      vavezar->AddIndent(format->IndentInPart());
      vavezar->NewLineOrSpace(f->NewLineBeforeJoinExpression(), 1);
      vavezar->WriteKeyword(u"On");
      vavezar->Space(3);
      // Brackets need both a dialect that demands them and a condition that is a logical
      // collection. A single comparison goes without.
      const bool brackets = provider && provider->IsBracketsInComplexJoinMandatory() &&
                            NodeAs<TSQLExpressionLogicalCollection>(condition);
      if (brackets)
        vavezar->WriteSymbol(u"(");
      condition->BuildSQLCosmetic(vavezar, format, f->JoinConditionFormat(), 0, false);
      if (brackets)
        vavezar->WriteSymbol(u")");
      vavezar->EndIndent();
    }
  }
}

void TSQLFromGroup::BuildExpression(TSQLVavezar* vavezar, TSQLVavezarSelectFormat* format)
{
  // The qualified call bypasses virtual dispatch and writes the group by the same bracket rules.
  // It cannot loop, because the group's BuildSQLDirect does not call BuildExpression.
  TSQLFromGroup::BuildSQLDirect(vavezar, format);
}

void TSQLFromGroup::CalcFieldsList(TastNodeList&, TastNodeList&, TCustomConnection*)
{
  // The group delivers no fields of its own; they stay with its items.
  if (FieldsList()->Count() > 0)
    FieldsList()->Clear();
}

} // namespace vx
