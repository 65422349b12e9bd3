/*
 * Keeps the foreign keys of a metadata object: the single relation, the list that collects
 * relations, and a plain record for handing a key over. The other object's database, schema and
 * name are separate nodes, and a combined table name is derived from them again after each change.
 * Setters copy their argument into nodes made at construction and then raise the update
 * notification; changes of several parts do so inside a batch update. The owning object is reached
 * through the parent list, while the object at the other end is looked up by name each time it is
 * asked for.
 */
#include "metadata/TvxMetadataRelation.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataXml.h"

namespace vx {

namespace {
const QString kFieldName = QStringLiteral("field_name");

} // namespace

// The lists and name nodes are made once here and only assigned or cleared afterwards, so a
// pointer from an accessor stays good for as long as the relation lives. A new relation is not
// inverted, with cardinality one on the key side and many on the child side.
TvxMetadataRelation::TvxMetadataRelation(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxMetadataCollectionItemBase(parentMetadata, sqlContext),
      FKeyFields(std::make_unique<TvxMetadataQualifiedNamesList>(this, sqlContext)),
      FChildDatabase(NewNode<TSQLQualifiedName>(sqlContext)),
      FChildSchema(NewNode<TastTokenIdentifier>(sqlContext)),
      FChildName(NewNode<TastTokenIdentifier>(sqlContext)),
      FChildTable(NewNode<TSQLQualifiedName>(sqlContext)),
      FChildFields(std::make_unique<TvxMetadataQualifiedNamesList>(this, sqlContext))
{
}

TvxMetadataRelation::~TvxMetadataRelation()
{
  // The destructor body runs before the members are freed, so a TvxMetadataRef asked during their
  // destruction already answers null.
  KillLifeToken();
}

// Only the type is carried over: the new relation is blank and takes nothing from this one.
std::unique_ptr<TvxMetadataBase> TvxMetadataRelation::NewInstance(TvxMetadataBase* parentMetadata,
                                                                  TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataRelation>(parentMetadata, sqlContext);
}

TvxMetadataRelationsList* TvxMetadataRelation::Relations() const
{
  // Null when the relation has no parent or its parent is not a relations list; callers must
  // check.
  return dynamic_cast<TvxMetadataRelationsList*>(ParentMetadata());
}

void TvxMetadataRelation::SetInverted(bool value)
{
  // Notifies on each call, even for an unchanged value; the cardinality setters stay silent then.
  FInverted = value;
  NotifyUpdated();
}

void TvxMetadataRelation::SetKeyFields(const TvxMetadataQualifiedNamesList* value)
{
  // The relation's own list is already in place, so nothing is copied and no notification is
  // raised.
  if (value == FKeyFields.get())
    return;
  if (value)
    FKeyFields->Assign(value);
  else
    FKeyFields->Clear();
  NotifyUpdated();
}

void TvxMetadataRelation::SetChildFields(const TvxMetadataQualifiedNamesList* value)
{
  if (value == FChildFields.get())
    return;
  if (value)
    FChildFields->Assign(value);
  else
    FChildFields->Clear();
  NotifyUpdated();
}

void TvxMetadataRelation::SetKeyCardinality(TvxMetadataRelationCardinality value)
{
  if (value == FKeyCardinality)
    return;
  FKeyCardinality = value;
  NotifyUpdated();
}

void TvxMetadataRelation::SetChildCardinality(TvxMetadataRelationCardinality value)
{
  if (value == FChildCardinality)
    return;
  FChildCardinality = value;
  NotifyUpdated();
}

// Derives ChildTable from the three parts. Each change of a part must be followed by this call, or
// ChildMetadataObject goes on looking for the old name.
void TvxMetadataRelation::RebuildChildTable()
{
  // Parts run from the innermost outwards: name t, schema s and database d give [t, s, d]. The
  // name goes in first and each prefix lands behind it, so the order of these calls is the order
  // of the parts.
  FChildTable->Clear();
  FChildTable->AddName(CloneNode(FChildName.get(), SQLContext()));
  // An empty schema is left out rather than kept as an empty part: t in database d gives [t, d].
  if (!FChildSchema->Token().isEmpty())
    FChildTable->AddPrefix(CloneNode(FChildSchema.get(), SQLContext()));
  FChildTable->AddPrefix(FChildDatabase.get());
}

void TvxMetadataRelation::SetChildDatabase(const TSQLQualifiedName* value)
{
  AssignOrClear(*FChildDatabase, value);
  RebuildChildTable();
  NotifyUpdated();
}

void TvxMetadataRelation::SetChildSchema(const TastTokenIdentifier* value)
{
  AssignOrClear(*FChildSchema, value);
  RebuildChildTable();
  NotifyUpdated();
}

void TvxMetadataRelation::SetChildName(const TastTokenIdentifier* value)
{
  AssignOrClear(*FChildName, value);
  RebuildChildTable();
  NotifyUpdated();
}

void TvxMetadataRelation::SetChildTable(const TSQLQualifiedName* value)
{
  // Passing the relation's own ChildTable changes nothing.
  if (value == FChildTable.get())
    return;
  InBatchUpdate(*this, [&] {
    TvxBaseSQLContext* context = SQLContext();
    // All three parts are taken out of value before the first setter runs, because value may be a
    // node of this relation, such as ChildDatabase(), which the setters overwrite.
    std::unique_ptr<TSQLQualifiedName> database = context->ExtractDatabaseFromFullName(value);
    std::unique_ptr<TastToken> schema = context->ExtractSchemaFromFullName(value);
    std::unique_ptr<TastToken> name = context->ExtractNameFromFullName(value);
    // Each setter rebuilds ChildTable, so between these calls it mixes new and old parts; only
    // after the last one does it match value. A part that is missing, or is no identifier, arrives
    // as null and clears the old one.
    SetChildDatabase(database.get());
    SetChildSchema(dynamic_cast<const TastTokenIdentifier*>(schema.get()));
    SetChildName(dynamic_cast<const TastTokenIdentifier*>(name.get()));
  });
}

QString TvxMetadataRelation::ChildDatabaseStr() const
{
  return FChildDatabase->GetQualifiedName();
}
QString TvxMetadataRelation::ChildDatabaseStrNotQuoted() const
{
  return FChildDatabase->GetQualifiedNameWithoutQuotes();
}

void TvxMetadataRelation::SetChildDatabaseStr(const QString& value)
{
  // The comparison is with the form ChildDatabaseStr gives, not with the unquoted one.
  if (value == ChildDatabaseStr())
    return;
  if (value.isEmpty()) {
    SetChildDatabase(nullptr);
    return;
  }
  std::unique_ptr<TSQLQualifiedName> parsed = SQLContext()->ParseQualifiedNameQuoteIfNeed(value);
  if (!parsed)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  SetChildDatabase(parsed.get());
}

QString TvxMetadataRelation::ChildSchemaStr() const
{
  return FChildSchema->SimpleSQL(SQLContext()->SQLVavezarExpression());
}
QString TvxMetadataRelation::ChildSchemaStrNotQuoted() const
{
  return FChildSchema->Token();
}

void TvxMetadataRelation::SetChildSchemaStr(const QString& value)
{
  // The text goes to the token directly, without the qualified-name parse of the database and
  // table setters, so it stands for one part of the name.
  FChildSchema->SetTokenStr(value);
  RebuildChildTable();
  NotifyUpdated();
}

QString TvxMetadataRelation::ChildNameStr() const
{
  return FChildName->SimpleSQL(SQLContext()->SQLVavezarExpression());
}
QString TvxMetadataRelation::ChildNameStrNotQuoted() const
{
  return FChildName->Token();
}

void TvxMetadataRelation::SetChildNameStr(const QString& value)
{
  FChildName->SetTokenStr(value);
  RebuildChildTable();
  NotifyUpdated();
}

QString TvxMetadataRelation::ChildTableStr() const
{
  return FChildTable->GetQualifiedName();
}
QString TvxMetadataRelation::ChildTableStrNotQuoted() const
{
  return FChildTable->GetQualifiedNameWithoutQuotes();
}

void TvxMetadataRelation::SetChildTableStr(const QString& value)
{
  // Parsing comes before any change, so when it fails the exception leaves the relation as it was.
  // Equal or empty text gets no special treatment here, unlike in SetChildDatabaseStr.
  std::unique_ptr<TSQLQualifiedName> parsed = SQLContext()->ParseQualifiedNameQuoteIfNeed(value);
  if (!parsed)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  SetChildTable(parsed.get());
}

TvxMetadataObject* TvxMetadataRelation::KeyMetadataObject() const
{
  // Two steps up: the relation's parent is the list and the list's parent is the object. For an
  // inverted relation this owner is the referencing object, and ChildMetadataObject then finds the
  // referenced one.
  TvxMetadataRelationsList* list = Relations();
  return list ? dynamic_cast<TvxMetadataObject*>(list->ParentMetadata()) : nullptr;
}

TvxMetadataObject* TvxMetadataRelation::ChildMetadataObject() const
{
  TvxMetadataObject* key = KeyMetadataObject();
  if (!key || !key->MetadataContainer())
    return nullptr;
  // Looked up afresh on each call, so the answer follows changes in the container and may be null
  // when no object has that name.
  return key->MetadataContainer()->FindObjectByFullName(FChildTable.get());
}

void TvxMetadataRelation::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataCollectionItemBase::Assign(source);
    // A source of another type, or the relation itself, ends the copy after the base class has had
    // its turn.
    auto* other = AssignSourceAs<TvxMetadataRelation>(this, source);
    if (!other || other == this)
      return;
    // The members are copied directly instead of through the setters, so ChildTable is rebuilt
    // once, when all three name parts are in place.
    FInverted = other->FInverted;
    FKeyFields->Assign(other->FKeyFields.get());
    FKeyCardinality = other->FKeyCardinality;
    FChildSchema->Assign(other->FChildSchema.get());
    FChildName->Assign(other->FChildName.get());
    FChildDatabase->Assign(other->FChildDatabase.get());
    RebuildChildTable();
    FChildFields->Assign(other->FChildFields.get());
    FChildCardinality = other->FChildCardinality;
    NotifyUpdated();
  });
}

TvxXmlNode TvxMetadataRelation::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  using namespace metadata_xml;
  TvxXmlNode element = TvxMetadataCollectionItemBase::GetXMLNode(parent, nodeName);
  // Written only for an inverted relation; LoadFromXMLNode reads a missing attribute as not
  // inverted.
  if (FInverted)
    element.SetAttribute(QStringLiteral("type"), QStringLiteral("fk"));
  FKeyFields->GetXMLNode(element, QStringLiteral("key_fields"), kFieldName);
  WriteText(element, "key_cardinality", CardinalityText(FKeyCardinality));
  // Empty database and schema parts are left out, which reads back the same because loading clears
  // both first.
  if (FChildDatabase->GetCount() > 0)
    FChildDatabase->GetXMLNode(element, QStringLiteral("child_database"), ItemName);
  if (!FChildSchema->Token().isEmpty())
    FChildSchema->GetXMLNode(element, QStringLiteral("child_schema"));
  FChildName->GetXMLNode(element, QStringLiteral("child_name"));
  FChildFields->GetXMLNode(element, QStringLiteral("child_fields"), kFieldName);
  WriteText(element, "child_cardinality", CardinalityText(FChildCardinality));
  return element;
}

void TvxMetadataRelation::LoadFromXMLNode(TvxXmlNode element)
{
  using namespace metadata_xml;
  InBatchUpdate(*this, [&] {
    // The case of the attribute does not matter: the "fk" written by GetXMLNode becomes "FK"
    // before the comparison.
    FInverted = element.Attribute(QStringLiteral("type")).toUpper() == u"FK";
    // Everything goes back to its default first, so an element missing from the XML does not leave
    // a value from before the load.
    FKeyFields->Clear();
    FKeyCardinality = TvxMetadataRelationCardinality::mrcOne;
    FChildDatabase->Clear();
    FChildSchema->Clear();
    FChildName->Clear();
    FChildFields->Clear();
    FChildCardinality = TvxMetadataRelationCardinality::mrcMany;
    // Child elements may come in any order, and those with other names are passed over.
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      const QString name = child.NodeName();
      if (name == u"key_fields") {
        FKeyFields->LoadFromXMLNode(child, kFieldName);
      } else if (name == u"child_fields") {
        FChildFields->LoadFromXMLNode(child, kFieldName);
      } else if (name == u"key_cardinality" || name == u"child_cardinality") {
        // An empty element is a value that is not there: the default stays.
        if (auto value = ReadValue(child))
          (name == u"key_cardinality" ? FKeyCardinality : FChildCardinality) = CardinalityFromText(*value);
      } else if (name == u"child_database") {
        FChildDatabase->LoadFromXMLNode(child, ItemName);
      } else if (name == u"child_schema") {
        FChildSchema->LoadFromXMLNode(child);
      } else if (name == u"child_name") {
        FChildName->LoadFromXMLNode(child);
      }
    }
    // Rebuilt after the loop because the name parts can come in any order.
    RebuildChildTable();
    NotifyUpdated();
  });
}

// ---- TvxMetadataRelationsList ----------------------------------------------------

std::unique_ptr<TvxMetadataBase> TvxMetadataRelationsList::NewInstance(TvxMetadataBase* parentMetadata,
                                                                       TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataRelationsList>(parentMetadata, sqlContext);
}

// Appends without looking for an equal relation; a caller that wants none twice must ask
// FindRelation. The new relation keeps the default cardinalities and is not inverted.
TvxMetadataRelation* TvxMetadataRelationsList::AddRelation(const TvxMetadataQualifiedNamesList* keyFields,
                                                           const TastTokenIdentifier* childSchema,
                                                           const TastTokenIdentifier* childName,
                                                           const TvxMetadataQualifiedNamesList* childFields,
                                                           const TSQLQualifiedName* childDatabase)
{
  return InBatchUpdate(*this, [&] {
    TvxMetadataRelation* relation = Add();
    relation->SetKeyFields(keyFields);
    relation->SetChildDatabase(childDatabase);
    relation->SetChildSchema(childSchema);
    relation->SetChildName(childName);
    relation->SetChildFields(childFields);
    return relation;
  });
}

// Inversion and cardinalities take no part in the match, so two relations that differ only in
// these count as the same.
int TvxMetadataRelationsList::FindRelation(const TvxMetadataQualifiedNamesList* keyFields,
                                           const TastTokenIdentifier* childSchema,
                                           const TastTokenIdentifier* childName,
                                           const TvxMetadataQualifiedNamesList* childFields,
                                           const TSQLQualifiedName* childDatabase) const
{
  TvxBaseSQLContext* context = SQLContext();
  // A null list counts as empty, so it matches a relation without fields on that side.
  auto count = [](const TvxMetadataQualifiedNamesList* list) { return list ? list->Count() : 0; };
  // Order matters: (a, b) does not match (b, a). Both lists must have the same length, since b is
  // indexed by the length of a.
  auto samePositions = [&](const TvxMetadataQualifiedNamesList* a, const TvxMetadataQualifiedNamesList* b) {
    for (int i = 0; i < count(a); ++i)
      if (!context->IsQualifiedNamesEqual(a->Items(i), b->Items(i)))
        return false;
    return true;
  };
  for (int i = 0; i < Count(); ++i) {
    const TvxMetadataRelation* r = Items(i);
    // This count check is what makes the indexing in samePositions valid, so it has to come first.
    if (r->KeyFields()->Count() != count(keyFields) || r->ChildFields()->Count() != count(childFields))
      continue;
    if (!MetadataIdentifiersEqual(context, r->ChildName(), childName) ||
        !MetadataIdentifiersEqual(context, r->ChildSchema(), childSchema) ||
        !context->IsQualifiedNamesEqual(r->ChildDatabase(), childDatabase))
      continue;
    if (samePositions(keyFields, r->KeyFields()) && samePositions(childFields, r->ChildFields()))
      return i;
  }
  return -1;
}

QString TvxMetadataRelationsList::GetXMLItemName() const
{
  return QStringLiteral("relation");
}

// ---- TSQLMetadataRelation --------------------------------------------------------

TSQLMetadataRelation::TSQLMetadataRelation(TvxBaseSQLContext* sqlContext)
    : FSQLContext(sqlContext), FKeyFields(std::make_unique<TvxFieldsList>(sqlContext)),
      FChildFields(std::make_unique<TvxFieldsList>(sqlContext))
{
}

// Defined here because the header only declares TvxFieldsList, and unique_ptr needs the full type
// to free it.
TSQLMetadataRelation::~TSQLMetadataRelation() = default;

void TSQLMetadataRelation::SetKeyObjectName(std::unique_ptr<TSQLQualifiedName> value)
{
  // Takes ownership and frees the name held before. Until the first call KeyObjectName() is null,
  // while the field lists exist from construction.
  FKeyObjectName = std::move(value);
}

void TSQLMetadataRelation::SetChildObjectName(std::unique_ptr<TSQLQualifiedName> value)
{
  FChildObjectName = std::move(value);
}

} // namespace vx
