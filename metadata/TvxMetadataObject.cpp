/*
 * Keeps the identity of a database object (name, schema, database, link) with its fields and
 * relations, specialises it as table, view, procedure and synonym, and moves it to and from XML. A
 * name setter changes its node, UpdateNames then renews the composed names and the container's
 * name index, and NotifyUpdated comes last. Assign and LoadFromXMLNode write the nodes directly
 * inside a batch and refresh the names once the parts are in place. A synonym looks up its target
 * by name and answers with the target's fields and relations. The comparison functions at the end
 * order objects by a chain of keys.
 */
#include "metadata/TvxMetadataObject.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/VxXmlHelpers.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataParameter.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/TvxMetadataXml.h"

namespace vx {

namespace {

// A null parent is allowed and gives an object without a container, for which the index calls
// below are skipped. A parent of another class raises EInvalidCast, so the constructor fails
// instead of leaving the object silently unindexed.
TvxMetadataContainer* ContainerOf(TvxMetadataBase* parent)
{
  if (!parent)
    return nullptr;
  auto* container = dynamic_cast<TvxMetadataContainer*>(parent);
  if (!container)
    throw EInvalidCast(QStringLiteral("Invalid class typecast"));
  return container;
}

// Text read as a qualified name into name: equal text changes nothing, empty
// text clears, unreadable text raises "Invalid object name". True when changed.
bool SetQualifiedText(TvxBaseSQLContext* context, TSQLQualifiedName& name, const QString& current,
                      const QString& value)
{
  // current must be in the form that the matching getter returns, since the test is a plain text
  // comparison made before any parsing.
  if (value == current)
    return false;
  if (value.isEmpty()) {
    name.Clear();
    return true;
  }
  // The text is parsed into a separate node first, so when it can't be read, name still holds its
  // old parts.
  std::unique_ptr<TSQLQualifiedName> parsed = context->ParseQualifiedNameQuoteIfNeed(value);
  if (!parsed)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  name.Assign(parsed.get());
  return true;
}

// [name, schema when not empty, the database parts].
void BuildFullName(TSQLQualifiedName& target, const TastTokenIdentifier& name,
                   const TastTokenIdentifier& schema, const TSQLQualifiedName* database)
{
  // The parts are put together from right to left: name T, then schema S in front, then database
  // D, which reads D.S.T. An empty schema adds no part, so the database parts then stand directly
  // before the name. The parts are cloned into the target's own context, and the sources stay
  // untouched.
  TvxBaseSQLContext* context = target.Context();
  target.Clear();
  target.AddName(CloneNode(&name, context));
  if (!schema.Token().isEmpty())
    target.AddPrefix(CloneNode(&schema, context));
  target.AddPrefix(database);
}

// Each synonym asks its target; a ring of synonyms stops here.
thread_local int gSynonymDepth = 0;
// At this depth a synonym answers with its own list. In a ring A -> B -> A asked through A, the
// calls at depths 0 to 15 each go on to the next target, and the call at depth 16, which is A
// again, returns A's own list. The counter is per thread, so lookups in parallel threads don't use
// up each other's depth.
constexpr int kMaxSynonymDepth = 16;

} // namespace

// ---- TvxMetadataObject -----------------------------------------------------------

TvxMetadataObject::TvxMetadataObject(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxMetadataBase(parentMetadata, sqlContext), FMetadataContainer(ContainerOf(parentMetadata)),
      FDBLink(NewNode<TSQLQualifiedName>(sqlContext)), FDatabase(NewNode<TSQLQualifiedName>(sqlContext)),
      FSchema(NewNode<TastTokenIdentifier>(sqlContext)), FName(NewNode<TastTokenIdentifier>(sqlContext)),
      FAltNameId(NewNode<TastTokenIdentifier>(sqlContext)),
      FFields(std::make_unique<TvxMetadataFieldsList>(this, sqlContext)),
      FRelations(std::make_unique<TvxMetadataRelationsList>(this, sqlContext))
{
}

// The body runs while every member still exists, which fixes the order: the index entries go
// first, while the name nodes can still be read, and the owned parts follow.
TvxMetadataObject::~TvxMetadataObject()
{
  KillLifeToken();
  // An object freed outside the container's own road still leaves the index.
  if (FMetadataContainer && (FNameBucket || FAltNameBucket)) {
    FMetadataContainer->FNameHash.RemoveByName(this);
    FMetadataContainer->FNameHash.RemoveByAltName(this);
  }
  // The two lists were created with this object as their parent. Releasing them here, and not in
  // the implicit member destruction, means that the name nodes and the container pointer are still
  // valid while they go.
  FAltNameId.reset();
  FExpressionAST.reset();
  FRecomendedAliases.reset();
  FRelations.reset();
  FFields.reset();
}

// The constructor derives FMetadataContainer from the parent. Both links are set together here so
// that they go on naming the same container.
void TvxMetadataObject::AttachToContainer(TvxMetadataContainer* container)
{
  FMetadataContainer = container;
  SetParentMetadata(container);
}

// Gives an empty object of the same class. Each kind below overrides this with its own class, and
// a new kind has to do the same or it would be created as a plain TvxMetadataObject.
std::unique_ptr<TvxMetadataBase> TvxMetadataObject::NewInstance(TvxMetadataBase* parentMetadata,
                                                                TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataObject>(parentMetadata, sqlContext);
}

// The order of the three steps matters here and in the setters that follow: a listener told before
// UpdateNames would still find the old composed names and the old index entry.
void TvxMetadataObject::SetName(const TastTokenIdentifier* value)
{
  AssignOrClear(*FName, value);
  UpdateNames();
  NotifyUpdated();
}

void TvxMetadataObject::SetSchema(const TastTokenIdentifier* value)
{
  AssignOrClear(*FSchema, value);
  UpdateNames();
  NotifyUpdated();
}

void TvxMetadataObject::SetDatabase(const TSQLQualifiedName* value)
{
  AssignOrClear(*FDatabase, value);
  UpdateNames();
  NotifyUpdated();
}

void TvxMetadataObject::SetDBLink(const TSQLQualifiedName* value)
{
  AssignOrClear(*FDBLink, value);
  UpdateNames();
  NotifyUpdated();
}

// The name as the context's expression vavezar writes it, in contrast to NameStrNotQuoted(), which
// gives the bare token text.
QString TvxMetadataObject::NameStr() const
{
  return FName->SimpleSQL(SQLContext()->SQLVavezarExpression());
}

QString TvxMetadataObject::SchemaStr() const
{
  return FSchema->SimpleSQL(SQLContext()->SQLVavezarExpression());
}

// There is no test for equal text, so setting the same name again also reindexes the object and
// notifies. SetDatabaseStr and SetDBLinkStr return early in that case.
void TvxMetadataObject::SetNameStr(const QString& value)
{
  FName->SetTokenStr(value);
  UpdateNames();
  NotifyUpdated();
}

void TvxMetadataObject::SetSchemaStr(const QString& value)
{
  FSchema->SetTokenStr(value);
  UpdateNames();
  NotifyUpdated();
}

QString TvxMetadataObject::NameStrNotQuoted() const
{
  return FName->Token();
}
QString TvxMetadataObject::SchemaStrNotQuoted() const
{
  return FSchema->Token();
}
QString TvxMetadataObject::DatabaseStr() const
{
  return FDatabase->GetQualifiedName();
}
QString TvxMetadataObject::DatabaseStrNotQuoted() const
{
  return FDatabase->GetQualifiedNameWithoutQuotes();
}

QString TvxMetadataObject::DBLinkStr() const
{
  return FDBLink->SimpleSQL(SQLContext()->SQLVavezarExpression());
}

// Takes text with one or more parts. Unreadable text raises before anything changes, so neither
// the index nor the listeners see a half-made name.
void TvxMetadataObject::SetDatabaseStr(const QString& value)
{
  if (!SetQualifiedText(SQLContext(), *FDatabase, DatabaseStr(), value))
    return;
  UpdateNames();
  NotifyUpdated();
}

// The comparison uses DBLinkStr(), which is the vavezar's text and not GetQualifiedName() as for
// the database.
void TvxMetadataObject::SetDBLinkStr(const QString& value)
{
  if (!SetQualifiedText(SQLContext(), *FDBLink, DBLinkStr(), value))
    return;
  UpdateNames();
  NotifyUpdated();
}

// Built on the first call and kept until a name part changes. The object owns the result, and
// UpdateNames replaces the node, so a caller must not hold the pointer across a name change.
TSQLQualifiedName* TvxMetadataObject::FullName() const
{
  if (!FFullName) {
    FFullName = NewNode<TSQLQualifiedName>(SQLContext());
    BuildFullName(*FFullName, *FName, *FSchema, FDatabase.get());
    if (FDBLink->GetCount() > 0)
      FFullName->SetDBLink(FDBLink->Clone(SQLContext()));
  }
  return FFullName.get();
}

// The same caching as FullName(), but with neither the database nor the link. A null database
// passed to BuildFullName stands for leaving those parts out.
TSQLQualifiedName* TvxMetadataObject::SchemedName() const
{
  if (!FSchemedName) {
    FSchemedName = NewNode<TSQLQualifiedName>(SQLContext());
    BuildFullName(*FSchemedName, *FName, *FSchema, nullptr);
  }
  return FSchemedName.get();
}

QString TvxMetadataObject::FullNameStr() const
{
  return FullName()->GetQualifiedName();
}
QString TvxMetadataObject::FullNameStrNotQuoted() const
{
  return FullName()->GetQualifiedNameWithoutQuotes();
}
QString TvxMetadataObject::SchemedNameStr() const
{
  return SchemedName()->GetQualifiedName();
}
QString TvxMetadataObject::SchemedNameStrNotQuoted() const
{
  return SchemedName()->GetQualifiedNameWithoutQuotes();
}

// Has to run after every change to the name, schema, database or link nodes. Without it the cached
// names would keep the old parts and the index would go on finding the object under its former
// name.
void TvxMetadataObject::UpdateNames()
{
  // A composed name that nobody has asked for yet stays unbuilt. One that exists is dropped and
  // built again at once; FullName() is called here for that effect, not for its result.
  if (FFullName) {
    FFullName.reset();
    FullName();
  }
  if (FSchemedName) {
    FSchemedName.reset();
    SchemedName();
  }
  if (FMetadataContainer) {
    FMetadataContainer->FNameHash.ReHashByName(this);
    FMetadataContainer->FObjectsUpdated = true;
  }
}

// The alternative name has an index of its own and is no part of the composed names, so the caches
// that UpdateNames renews can stay as they are.
void TvxMetadataObject::ReindexAltName()
{
  if (FMetadataContainer) {
    FMetadataContainer->FNameHash.ReHashByAltName(this);
    FMetadataContainer->FObjectsUpdated = true;
  }
}

QString TvxMetadataObject::GetAltName() const
{
  return FAltNameId->Token();
}

// The comparison is exact, so a change of letter case alone counts as a change and reindexes the
// object.
void TvxMetadataObject::SetAltName(const QString& value)
{
  if (value == FAltNameId->Token())
    return;
  FAltNameId->SetToken(value);
  ReindexAltName();
  NotifyUpdated();
}

bool TvxMetadataObject::AltNameCaseSensitive() const
{
  return FAltNameId->CaseSensitive();
}

// Case sensitivity affects how the alternative name is to be found, so a change of the flag
// reindexes just as a change of the text does.
void TvxMetadataObject::SetAltNameCaseSensitive(bool value)
{
  if (value == FAltNameId->CaseSensitive())
    return;
  FAltNameId->SetCaseSensitive(value);
  ReindexAltName();
  NotifyUpdated();
}

// FullName() includes the link, so the link takes part in this comparison, unlike in IsNameEqual.
bool TvxMetadataObject::IsFullNameEqual(const TSQLQualifiedName* qualifiedName) const
{
  return SQLContext()->IsQualifiedNamesEqual(qualifiedName, FullName());
}

// Each part is compared separately and all three have to agree. The link isn't looked at, so
// objects that differ in nothing else compare as equal here.
bool TvxMetadataObject::IsNameEqual(const TastTokenIdentifier* name, const TastTokenIdentifier* schema,
                                    const TSQLQualifiedName* database) const
{
  const TvxBaseSQLContext* context = SQLContext();
  return MetadataIdentifiersEqual(context, name, FName.get()) &&
         MetadataIdentifiersEqual(context, schema, FSchema.get()) &&
         context->IsQualifiedNamesEqual(database, FDatabase.get());
}

// Builds the name from left to right, leaving out prefixes that the container's defaults already
// supply. With DB1 as default database and dbo among the default schemas, DB1.dbo.T becomes T
// under opsSkipAll and dbo.T under opsSkipDatabase, while DB2.dbo.T stays whole under both.
std::unique_ptr<TSQLQualifiedName>
TvxMetadataObject::GetNameAsObject(bool withDatabase, bool withSchema, bool withName,
                                   TvxObjectPrefixSkipping prefixSkipping) const
{
  using enum TvxObjectPrefixSkipping;
  TvxBaseSQLContext* context = SQLContext();
  auto result = NewNode<TSQLQualifiedName>(context);
  // With a link no prefix is skipped, since the container's defaults needn't hold at the other end
  // of the link.
  const bool hasLink = FDBLink->GetCount() > 0;
  // Starts as true so that a database that is empty or not asked for counts as skipped, which
  // still lets a default schema be left out below.
  bool databaseSkipped = true;
  if (withDatabase && FDatabase->GetCount() > 0) {
    const TSQLQualifiedName* defaultDatabase =
        FMetadataContainer ? FMetadataContainer->DefaultDatabaseName() : nullptr;
    // A container without a default database gives nothing to compare with, so the object's
    // database is then written out.
    databaseSkipped = !hasLink && (prefixSkipping == opsSkipAll || prefixSkipping == opsSkipDatabase) &&
                      defaultDatabase && defaultDatabase->GetCount() > 0 &&
                      context->IsQualifiedNamesEqual(FDatabase.get(), defaultDatabase);
    if (!databaseSkipped)
      result->AddName(FDatabase.get());
  }
  if (withSchema && !FSchema->Token().isEmpty()) {
    // The schema may go only if no database was written. Dropping dbo from DB2.dbo.T would give
    // DB2.T, where DB2 stands in the schema's place.
    const bool schemaSkipped = !hasLink && prefixSkipping == opsSkipAll && databaseSkipped &&
                               FMetadataContainer &&
                               FMetadataContainer->DefaultSchemaNames()->ContainsSameId(FSchema.get());
    if (!schemaSkipped)
      result->AddName(CloneNode(FSchema.get(), context));
  }
  if (withName)
    result->AddName(CloneNode(FName.get(), context));
  // The link follows withDatabase: a caller that asks for a name without the database gets no link
  // either.
  if (withDatabase && hasLink)
    result->SetDBLink(FDBLink->Clone(context));
  return result;
}

// vavezar must not be null. It decides both which prefixes are skipped and how the remaining parts
// are written.
QString TvxMetadataObject::GetNameAsString(bool withDatabase, bool withSchema, bool withName,
                                           TSQLVavezar* vavezar) const
{
  std::unique_ptr<TSQLQualifiedName> name =
      GetNameAsObject(withDatabase, withSchema, withName, vavezar->ObjectPrefixSkipping());
  return name->SimpleSQL(vavezar);
}

// The flag is no part of a name or an index, so a notification is enough. The same goes for the
// visibility and description setters below, and none of them tests for an unchanged value.
void TvxMetadataObject::SetSystem(bool value)
{
  FSystem = value;
  NotifyUpdated();
}

void TvxMetadataObject::SetVisible(bool value)
{
  FVisible = value;
  NotifyUpdated();
}

void TvxMetadataObject::SetShortDescription(const QString& value)
{
  FShortDescription = value;
  NotifyUpdated();
}

void TvxMetadataObject::SetLongDescription(const QString& value)
{
  FLongDescription = value;
  NotifyUpdated();
}

// FExpression and FExpressionAST are kept as a pair: both empty, or the text together with its
// parsed form.
void TvxMetadataObject::SetExpression(const QString& value)
{
  if (value == FExpression)
    return;
  if (value.isEmpty()) {
    FExpressionAST.reset();
    FExpression.clear();
  } else {
    // The parse result goes to a local first. If parsing raises, the former text and tree both
    // stay in place and no notification is sent.
    std::unique_ptr<TSQLFromSource> parsed = SQLContext()->ParseDatasource(value);
    FExpressionAST = std::move(parsed);
    FExpression = value;
  }
  NotifyUpdated();
}

// The list is created on first use, so reading through this method leaves an empty list behind
// where there was none.
TastIdentifiersList* TvxMetadataObject::RecomendedAliases()
{
  if (!FRecomendedAliases)
    FRecomendedAliases = NewNode<TastIdentifiersList>(SQLContext());
  return FRecomendedAliases.get();
}

// Null empties an existing list but doesn't create one. The list object itself stays, so a pointer
// got from RecomendedAliases() remains valid.
void TvxMetadataObject::SetRecomendedAliases(const TastIdentifiersList* value)
{
  if (value == FRecomendedAliases.get())
    return;
  if (value)
    RecomendedAliases()->Assign(value);
  else if (FRecomendedAliases)
    FRecomendedAliases->Clear();
}

TvxMetadataFieldsList* TvxMetadataObject::GetFields() const
{
  return FFields.get();
}

// Copies into the existing list and doesn't replace it, so pointers from GetFields() stay valid.
// Null empties the list.
void TvxMetadataObject::SetFields(const TvxMetadataFieldsList* value)
{
  AssignOrClear(*FFields, value);
}

TvxMetadataRelationsList* TvxMetadataObject::GetRelations() const
{
  return FRelations.get();
}

void TvxMetadataObject::SetRelations(const TvxMetadataRelationsList* value)
{
  AssignOrClear(*FRelations, value);
}

// Goes through all relations of the container and keeps those that touch this object on the side
// asked for. For a relation with key CUSTOMERS and child ORDERS that isn't inverted, ORDERS gets
// CUSTOMERS as Referenced and CUSTOMERS gets ORDERS as Referencing; Inverted() swaps the two
// roles. When objects is given, its entry at an index is the other end of the relation at that
// index in the result.
std::vector<TvxMetadataRelation*>
TvxMetadataObject::CollectRelations(TRelationWay way, std::vector<TvxMetadataObject*>* objects) const
{
  std::vector<TvxMetadataRelation*> result;
  if (!FMetadataContainer)
    return result;
  const TvxMetadataObject* self = this;
  for (TvxMetadataRelation* relation : FMetadataContainer->GetRelations()) {
    TvxMetadataObject* key = relation->KeyMetadataObject();
    // The child end is known by name and looked up for each relation, so the cost grows with the
    // number of relations in the container.
    TvxMetadataObject* child = FMetadataContainer->FindObjectByFullName(relation->ChildTable());
    TvxMetadataObject* found = nullptr;
    if (way == TRelationWay::Referenced)
      found = relation->Inverted() ? (key == self ? child : nullptr) : (child == self ? key : nullptr);
    else
      found = relation->Inverted() ? (child == self ? key : nullptr) : (key == self ? child : nullptr);
    // Null covers two cases: the relation doesn't involve this object on that side, or its other
    // end isn't in the container.
    if (!found)
      continue;
    result.push_back(relation);
    if (objects)
      objects->push_back(found);
  }
  return result;
}

// An object that is reached through two relations appears twice, and a table whose relation points
// back to itself appears in its own list.
std::vector<TvxMetadataObject*> TvxMetadataObject::GetReferencedObjects() const
{
  std::vector<TvxMetadataObject*> objects;
  CollectRelations(TRelationWay::Referenced, &objects);
  return objects;
}

std::vector<TvxMetadataObject*> TvxMetadataObject::GetReferencingObjects() const
{
  std::vector<TvxMetadataObject*> objects;
  CollectRelations(TRelationWay::Referencing, &objects);
  return objects;
}

std::vector<TvxMetadataRelation*> TvxMetadataObject::GetReferencedRelations() const
{
  return CollectRelations(TRelationWay::Referenced, nullptr);
}

std::vector<TvxMetadataRelation*> TvxMetadataObject::GetReferencingRelations() const
{
  return CollectRelations(TRelationWay::Referencing, nullptr);
}

// The batch spans the whole copy, nested setters included. A source that isn't a TvxMetadataObject
// contributes what the base class takes from it, and assigning an object to itself stops before
// any member is touched.
void TvxMetadataObject::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataBase::Assign(source);
    auto* other = AssignSourceAs<TvxMetadataObject>(this, source);
    if (!other || other == this)
      return;
    FDBLink->Assign(other->FDBLink.get());
    FDatabase->Assign(other->FDatabase.get());
    FSchema->Assign(other->FSchema.get());
    FName->Assign(other->FName.get());
    // With both caches dropped first, UpdateNames has none to rebuild and goes straight to the
    // index. The names are composed again when next asked for.
    FSchemedName.reset();
    FFullName.reset();
    UpdateNames();
    FExpression = other->FExpression;
    // The tree is cloned into this object's context, so the two objects share no nodes, and the
    // text needn't be parsed again.
    FExpressionAST = CloneNode(other->FExpressionAST.get(), SQLContext());
    FSystem = other->FSystem;
    FVisible = other->FVisible;
    // Skipping an equal alternative name saves a needless pass through its index.
    if (FAltNameId->Token() != other->FAltNameId->Token() ||
        FAltNameId->CaseSensitive() != other->FAltNameId->CaseSensitive()) {
      FAltNameId->Assign(other->FAltNameId.get());
      ReindexAltName();
    }
    if (other->FRecomendedAliases)
      RecomendedAliases()->Assign(other->FRecomendedAliases.get());
    else
      FRecomendedAliases.reset();
    FShortDescription = other->FShortDescription;
    FLongDescription = other->FLongDescription;
    // The source is read through GetFields() and GetRelations(), so a synonym that has a target
    // hands over the target's lists.
    SetFields(other->GetFields());
    SetRelations(other->GetRelations());
    NotifyUpdated();
  });
}

QString TvxMetadataObject::GetXMLItemName() const
{
  return QStringLiteral("object");
}

// Writes most parts only where they differ from the default, such as visible when it is 0; the
// name is always written. Although the method is const, saving can load the fields from the server
// and so change the object. The element names must match those that LoadFromXMLNode tests for.
TvxXmlNode TvxMetadataObject::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  using namespace metadata_xml;
  TvxXmlNode element = TvxMetadataBase::GetXMLNode(parent, nodeName);
  if (FDBLink->GetCount() > 0)
    FDBLink->GetXMLNode(element, QStringLiteral("dblink"), ItemName);
  if (FDatabase->GetCount() > 0)
    FDatabase->GetXMLNode(element, QStringLiteral("database"), ItemName);
  if (!FSchema->Token().isEmpty())
    FSchema->GetXMLNode(element, QStringLiteral("schema"));
  FName->GetXMLNode(element, QStringLiteral("name"));
  if (!GetAltName().isEmpty())
    WriteText(element, "alt_name", GetAltName());
  if (AltNameCaseSensitive())
    WriteText(element, "alt_name_case_sens", QStringLiteral("1"));
  if (IsVirtualCalculatedObject())
    WriteText(element, "expression", FExpression);
  if (FSystem)
    WriteText(element, "system", QStringLiteral("1"));
  if (!FVisible)
    WriteText(element, "visible", QStringLiteral("0"));
  if (!FShortDescription.isEmpty())
    WriteText(element, "descr", FShortDescription);
  if (!FLongDescription.isEmpty())
    WriteText(element, "long_descr", FLongDescription);
  // A saved document describes the fields of every object that can still reach the server.
  if (!GetFields()->Loaded() && FMetadataContainer && !FMetadataContainer->WorkOffline())
    const_cast<TvxMetadataObject*>(this)->LoadFields(nullptr);
  // Fields that are still not loaded are left out altogether, which keeps "not known" apart from a
  // loaded list without entries.
  if (GetFields()->Loaded())
    FFields->TvxMetadataCollectionBase::GetXMLNode(element, QStringLiteral("fields"));
  if (GetRelations()->Count() > 0)
    FRelations->TvxMetadataCollectionBase::GetXMLNode(element, QStringLiteral("relations"));
  WriteXMLExtras(element);
  return element;
}

// A hook for the derived kinds, called after the common elements are written. TvxMetadataSynonym
// uses it to add its reference.
void TvxMetadataObject::WriteXMLExtras(TvxXmlNode) const
{
}

// The alternative name, the link, the fields and the relations are emptied before reading, so none
// of their old content mixes with the document's. Elements may come in any order, and unknown ones
// are ignored.
void TvxMetadataObject::LoadFromXMLNode(TvxXmlNode element)
{
  using namespace metadata_xml;
  InBatchUpdate(*this, [&] {
    SetAltName(QString());
    SetAltNameCaseSensitive(false);
    GetFields()->Clear();
    GetRelations()->Clear();
    FDBLink->Clear();
    FSchemedName.reset();
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      const QString name = child.NodeName();
      if (name == u"dblink") {
        if (child.HasAttribute(QStringLiteral("name"))) {
          // The older form: one identifier element.
          auto part = NewNode<TastTokenIdentifier>(SQLContext());
          part->LoadFromXMLNode(child);
          // The link was cleared above, so several elements of this form add up, each put in as a
          // prefix to the parts already read.
          FDBLink->AddPrefix(std::move(part));
        } else {
          FDBLink->LoadFromXMLNode(child, ItemName);
        }
      } else if (name == u"database") {
        FDatabase->LoadFromXMLNode(child, ItemName);
      } else if (name == u"schema") {
        FSchema->LoadFromXMLNode(child);
      } else if (name == u"name") {
        FName->LoadFromXMLNode(child);
      } else if (name == u"fields") {
        TvxMetadataFieldsList* fields = GetFields();
        fields->LoadFromXMLNode(child);
      } else if (name == u"relations") {
        GetRelations()->LoadFromXMLNode(child);
      } else if (auto value = ReadValue(child)) {
        // These elements carry plain text. The flags and descriptions go straight to their members
        // without a notification, which the call at the end makes up for.
        if (name == u"alt_name")
          SetAltName(*value);
        else if (name == u"alt_name_case_sens")
          SetAltNameCaseSensitive(XmlTextToBool(*value));
        else if (name == u"expression")
          SetExpression(*value);
        else if (name == u"system")
          FSystem = ToBool(*value);
        else if (name == u"visible")
          FVisible = ToBool(*value);
        else if (name == u"descr")
          FShortDescription = *value;
        else if (name == u"long_descr")
          FLongDescription = *value;
      }
    }
    // The name nodes were filled directly and not through their setters, so the index has to be
    // brought up to date here, once for all parts.
    UpdateNames();
    NotifyUpdated();
  });
}

// ---- The kinds -------------------------------------------------------------------

std::unique_ptr<TvxMetadataBase> TvxMetadataTable::NewInstance(TvxMetadataBase* parentMetadata,
                                                               TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataTable>(parentMetadata, sqlContext);
}
QString TvxMetadataTable::GetXMLItemName() const
{
  return QStringLiteral("table");
}

std::unique_ptr<TvxMetadataBase> TvxMetadataView::NewInstance(TvxMetadataBase* parentMetadata,
                                                              TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataView>(parentMetadata, sqlContext);
}
QString TvxMetadataView::GetXMLItemName() const
{
  return QStringLiteral("view");
}

TvxMetadataProcedure::TvxMetadataProcedure(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxMetadataObject(parentMetadata, sqlContext),
      FParameters(std::make_unique<TvxMetadataParametersList>(this, sqlContext))
{
}

// KillLifeToken comes before the parameters are released, and the base destructor calls it again,
// so it has to bear repeated calls.
TvxMetadataProcedure::~TvxMetadataProcedure()
{
  KillLifeToken();
  FParameters.reset();
}

std::unique_ptr<TvxMetadataBase> TvxMetadataProcedure::NewInstance(TvxMetadataBase* parentMetadata,
                                                                   TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataProcedure>(parentMetadata, sqlContext);
}
QString TvxMetadataProcedure::GetXMLItemName() const
{
  return QStringLiteral("procedure");
}

void TvxMetadataProcedure::SetParameters(const TvxMetadataParametersList* value)
{
  AssignOrClear(*FParameters, value);
}

// The common part is copied for any object source, the parameters just from another procedure. The
// outer batch encloses the one that the base method opens.
void TvxMetadataProcedure::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataObject::Assign(source);
    if (auto* other = AssignSourceAs<TvxMetadataProcedure>(this, source))
      SetParameters(other->FParameters.get());
  });
}

// ---- TvxMetadataSynonym ----------------------------------------------------------

TvxMetadataSynonym::TvxMetadataSynonym(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxMetadataObject(parentMetadata, sqlContext),
      FReferencedDatabase(NewNode<TSQLQualifiedName>(sqlContext)),
      FReferencedSchema(NewNode<TastTokenIdentifier>(sqlContext)),
      FReferencedName(NewNode<TastTokenIdentifier>(sqlContext)),
      FReferencedSchemedName(NewNode<TSQLQualifiedName>(sqlContext)),
      FReferencedFullName(NewNode<TSQLQualifiedName>(sqlContext))
{
}

TvxMetadataSynonym::~TvxMetadataSynonym()
{
  KillLifeToken();
}

std::unique_ptr<TvxMetadataBase> TvxMetadataSynonym::NewInstance(TvxMetadataBase* parentMetadata,
                                                                 TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataSynonym>(parentMetadata, sqlContext);
}
QString TvxMetadataSynonym::GetXMLItemName() const
{
  return QStringLiteral("synonym");
}

// Must follow each change to the referenced database, schema or name. Both nodes are refilled in
// place and not replaced, in contrast to the cached names that UpdateNames renews.
void TvxMetadataSynonym::RebuildReferencedNames()
{
  BuildFullName(*FReferencedSchemedName, *FReferencedName, *FReferencedSchema, nullptr);
  BuildFullName(*FReferencedFullName, *FReferencedName, *FReferencedSchema, FReferencedDatabase.get());
}

void TvxMetadataSynonym::SetReferencedDatabase(const TSQLQualifiedName* value)
{
  AssignOrClear(*FReferencedDatabase, value);
  RebuildReferencedNames();
  NotifyUpdated();
}

void TvxMetadataSynonym::SetReferencedSchema(const TastTokenIdentifier* value)
{
  AssignOrClear(*FReferencedSchema, value);
  RebuildReferencedNames();
  NotifyUpdated();
}

void TvxMetadataSynonym::SetReferencedName(const TastTokenIdentifier* value)
{
  AssignOrClear(*FReferencedName, value);
  RebuildReferencedNames();
  NotifyUpdated();
}

// Splits one qualified name into the three reference parts. An empty or null name clears all
// three, which leaves the synonym without a target.
void TvxMetadataSynonym::SetReferencedFullName(const TSQLQualifiedName* value)
{
  InBatchUpdate(*this, [&] {
    if (TSQLQualifiedName::IsEmptyName(value)) {
      SetReferencedDatabase(nullptr);
      SetReferencedSchema(nullptr);
      SetReferencedName(nullptr);
      return;
    }
    TvxBaseSQLContext* context = SQLContext();
    // All parts are taken out before the first setter runs, since each setter refills
    // FReferencedFullName. That keeps the method correct even when value is that very node.
    std::unique_ptr<TastToken> name = context->ExtractNameFromFullName(value);
    std::unique_ptr<TastToken> schema = context->ExtractSchemaFromFullName(value);
    std::unique_ptr<TSQLQualifiedName> database = context->ExtractDatabaseFromFullName(value);
    // A part that is missing or isn't an identifier gives null in the cast, and the setter then
    // clears that part.
    SetReferencedName(dynamic_cast<const TastTokenIdentifier*>(name.get()));
    SetReferencedSchema(dynamic_cast<const TastTokenIdentifier*>(schema.get()));
    SetReferencedDatabase(database.get());
  });
}

// The target is searched for on each call and not cached, so it follows objects that are added,
// renamed or removed. Null means no referenced name, no container or no match.
TvxMetadataObject* TvxMetadataSynonym::ReferencedObject() const
{
  if (FReferencedName->Token().isEmpty() || !MetadataContainer())
    return nullptr;
  TvxMetadataObject* found =
      MetadataContainer()->FindByNameAndClass(FReferencedName.get(), FReferencedSchema.get(),
                                              &IsMetadataClass<TvxMetadataObject>, FReferencedDatabase.get());
  // A synonym that names itself has no target.
  return found == this ? nullptr : found;
}

namespace {
// Calls the getter on the target, or returns own when there is no target or the depth limit is
// reached. A target that is a synonym itself comes through here again, so a chain of synonyms ends
// at the last object's list.
template <class List, class Own>
List* ThroughTarget(const TvxMetadataSynonym& synonym, Own own, List* (TvxMetadataObject::*getter)() const)
{
  if (gSynonymDepth < kMaxSynonymDepth)
    if (TvxMetadataObject* target = synonym.ReferencedObject()) {
      ++gSynonymDepth;
      // The depth is lowered on each way out, exceptions included. A missed decrement would
      // shorten later lookups on this thread.
      ScopeExit leave([] { --gSynonymDepth; });
      return (target->*getter)();
    }
  return own;
}
} // namespace

TvxMetadataFieldsList* TvxMetadataSynonym::GetFields() const
{
  return ThroughTarget(*this, OwnFields(), &TvxMetadataObject::GetFields);
}

// With a target present this overwrites the target's fields and not the synonym's own, so the
// change shows in each synonym that leads to the same object.
void TvxMetadataSynonym::SetFields(const TvxMetadataFieldsList* value)
{
  AssignOrClear(*GetFields(), value);
}

TvxMetadataRelationsList* TvxMetadataSynonym::GetRelations() const
{
  return ThroughTarget(*this, OwnRelations(), &TvxMetadataObject::GetRelations);
}

// Like SetFields, this writes to the target's list when there is a target.
void TvxMetadataSynonym::SetRelations(const TvxMetadataRelationsList* value)
{
  AssignOrClear(*GetRelations(), value);
}

// The reference parts are copied node by node, followed by a single rebuild of the two composed
// names; going through the setters would rebuild them three times.
void TvxMetadataSynonym::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataObject::Assign(source);
    if (auto* other = AssignSourceAs<TvxMetadataSynonym>(this, source); other && other != this) {
      FReferencedDatabase->Assign(other->FReferencedDatabase.get());
      FReferencedSchema->Assign(other->FReferencedSchema.get());
      FReferencedName->Assign(other->FReferencedName.get());
      RebuildReferencedNames();
      NotifyUpdated();
    }
  });
}

// Only the parts that are filled get written. The composed names are left out because loading
// rebuilds them from the parts.
void TvxMetadataSynonym::WriteXMLExtras(TvxXmlNode element) const
{
  if (FReferencedDatabase->GetCount() > 0)
    FReferencedDatabase->GetXMLNode(element, QStringLiteral("ref_database"), metadata_xml::ItemName);
  if (!FReferencedSchema->Token().isEmpty())
    FReferencedSchema->GetXMLNode(element, QStringLiteral("ref_schema"));
  if (!FReferencedName->Token().isEmpty())
    FReferencedName->GetXMLNode(element, QStringLiteral("ref_name"));
}

// The base loop has no branch for the ref_ elements and passes over them, so they are looked up
// here after it has finished.
void TvxMetadataSynonym::LoadFromXMLNode(TvxXmlNode element)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataObject::LoadFromXMLNode(element);
    if (TvxXmlNode node = element.FirstChildElement(QStringLiteral("ref_database")))
      FReferencedDatabase->LoadFromXMLNode(node, metadata_xml::ItemName);
    if (TvxXmlNode node = element.FirstChildElement(QStringLiteral("ref_schema")))
      FReferencedSchema->LoadFromXMLNode(node);
    if (TvxXmlNode node = element.FirstChildElement(QStringLiteral("ref_name")))
      FReferencedName->LoadFromXMLNode(node);
    RebuildReferencedNames();
    NotifyUpdated();
  });
}

// ---- Sorting ---------------------------------------------------------------------

int CompareObjectTypes(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  // Objects of the same class are equal for this key, whatever their names. Different classes need
  // different KindRank() values: with equal ranks the result would be 1 in both directions, which
  // is no valid order for a sort.
  if (typeid(*a) == typeid(*b))
    return 0;
  return a->KindRank() < b->KindRank() ? -1 : 1;
}

namespace {

int CompareLinks(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  return iSimpleCompareQualifiedNames(a->DBLink(), b->DBLink());
}

int CompareDatabases(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  return iSimpleCompareQualifiedNames(a->Database(), b->Database());
}

int CompareSchemas(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  return iSimpleCompareTokens(a->Schema(), b->Schema());
}

// Compares what the user sees: the alternative name where those are switched on and it isn't
// empty, otherwise the bare name. The setting is read from a's context and applied to both texts.
// Lowering both makes "Orders" and "ORDERS" equal for this key.
int CompareDisplayNames(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  const bool useAltNames = a->SQLContext() && a->SQLContext()->SQLVavezarMetadata()->UseAltNames();
  auto text = [useAltNames](const TvxMetadataObject* o) {
    return useAltNames && !o->GetAltName().isEmpty() ? o->GetAltName() : o->NameStrNotQuoted();
  };
  return text(a).toLower().localeAwareCompare(text(b).toLower());
}

using TKeyCompare = int (*)(const TvxMetadataObject*, const TvxMetadataObject*);

// The first key that tells the objects apart decides, and later keys aren't evaluated. The result
// is handed on as the key gave it, so callers may rely on its sign but not on its being -1 or 1.
int CompareByKeys(const TvxMetadataObject* a, const TvxMetadataObject* b,
                  std::initializer_list<TKeyCompare> keys)
{
  for (TKeyCompare key : keys)
    if (const int result = key(a, b))
      return result;
  return 0;
}

} // namespace

// The display name is the last key, so S1.zeta comes before S2.alpha: the schema has already
// decided.
int SortByNameCompare(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  return CompareByKeys(a, b, {CompareLinks, CompareDatabases, CompareSchemas, CompareDisplayNames});
}

// The kind comes first, so objects of a lower KindRank() precede the others across all links,
// databases and schemas.
int SortByTypeNameCompare(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  return CompareByKeys(
      a, b, {CompareObjectTypes, CompareLinks, CompareDatabases, CompareSchemas, CompareDisplayNames});
}

// Here the kind ranks below the schema, so the objects of one schema stay together and are grouped
// by kind within it.
int SortBySchemaTypeNameCompare(const TvxMetadataObject* a, const TvxMetadataObject* b)
{
  return CompareByKeys(
      a, b, {CompareLinks, CompareDatabases, CompareSchemas, CompareObjectTypes, CompareDisplayNames});
}

} // namespace vx
