/*
 * Loads foreign keys into a metadata container from a source that is stepped through one relation
 * at a time. For each relation it reads both object names, finds the object that is to own it,
 * adds the relation there and fills in field pairs until the source reports its end. The dataset
 * variant supplies these steps from rows in one of two layouts: a row for each field pair, or a
 * row for each relation with its field names as lists. The current row and FPosition carry the
 * state from step to step, so the steps depend on their order.
 */
#include "metadata/TvxMetadataRelationsFetcher.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/db/TDataSet.h"

#include <climits>

namespace vx {

// An object name given up front for the whole load, already parsed. A null part means that nothing
// was given for it.
struct TvxBaseMetadataRelationsFetcher::TFixedName {
  std::unique_ptr<TSQLQualifiedName> Database;
  std::unique_ptr<TastTokenIdentifier> Schema;
  std::unique_ptr<TastTokenIdentifier> Name;
};

TvxBaseMetadataRelationsFetcher::TvxBaseMetadataRelationsFetcher(TvxBaseSQLContext* context,
                                                                 TCustomConnection* connection)
    : TvxMetadataFetcherBase(context, connection)
{
}

// Defined here, where TFixedName is a complete type and can be freed.
TvxBaseMetadataRelationsFetcher::~TvxBaseMetadataRelationsFetcher() = default;

void TvxBaseMetadataRelationsFetcher::InitIterations()
{
  // Parsed once for the load instead of once for each relation. A part that is blank after
  // trimming stays null, and CopyFixed then leaves the target alone.
  auto parse = [&](const QString& name, const QString& schema, const QString& database) {
    auto fixed = std::make_unique<TFixedName>();
    if (const QString text = TrimName(name); !text.isEmpty())
      fixed->Name = SQLContext()->ParseIdentifierQuoteIfNeed(text);
    if (const QString text = TrimName(schema); !text.isEmpty())
      fixed->Schema = SQLContext()->ParseIdentifierQuoteIfNeed(text);
    if (const QString text = TrimName(database); !text.isEmpty())
      fixed->Database = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
    return fixed;
  };
  FFixedPrimary = parse(FixedPrimaryName, FixedPrimarySchema, FixedPrimaryDatabase);
  FFixedChild = parse(FixedChildName, FixedChildSchema, FixedChildDatabase);
}

void TvxBaseMetadataRelationsFetcher::EndIterations()
{
  // The fixed names last for one load only; the next InitIterations parses them again.
  FFixedPrimary.reset();
  FFixedChild.reset();
}

void TvxBaseMetadataRelationsFetcher::CopyFixed(const TFixedName& fixed, TSQLQualifiedName* database,
                                                TastTokenIdentifier* schema, TastTokenIdentifier* name)
{
  // Only the parts that were given are copied, so the others keep what the target already holds.
  if (fixed.Name)
    name->Assign(fixed.Name.get());
  if (fixed.Schema)
    schema->Assign(fixed.Schema.get());
  if (fixed.Database)
    database->Assign(fixed.Database.get());
}

// Gives the fixed name, if any. An override that reads names from its source calls this first and
// then writes over it.
void TvxBaseMetadataRelationsFetcher::CalcPrimaryObjectName(TSQLQualifiedName* database,
                                                            TastTokenIdentifier* schema,
                                                            TastTokenIdentifier* name)
{
  if (FFixedPrimary)
    CopyFixed(*FFixedPrimary, database, schema, name);
}

void TvxBaseMetadataRelationsFetcher::CalcChildObjectName(TSQLQualifiedName* database,
                                                          TastTokenIdentifier* schema,
                                                          TastTokenIdentifier* name)
{
  if (FFixedChild)
    CopyFixed(*FFixedChild, database, schema, name);
}

void TvxBaseMetadataRelationsFetcher::LoadMetadata(TvxMetadataContainer* container,
                                                   const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
{
  // Stored because the steps called below get no container or filter as an argument.
  FFilter = filter;
  FMetadataContainer = container;
  InBatchUpdate(*container, [&] {
    // Set only when the syntax has databases and the caller named none, so LoadRelations has at
    // most one database to fill in. Declared outside the iteration because LoadRelations works
    // with the bare pointer.
    std::unique_ptr<TSQLQualifiedName> fallback;
    if (SQLContext()->RequireSyntaxProvider().IsSupportDatabases() &&
        TSQLQualifiedName::IsEmptyName(database) && container->DefaultDatabaseName())
      fallback = container->DefaultDatabaseName()->Clone(SQLContext());
    RunFetcherIteration([&] { InitIterations(); },
                        [&] {
                          FirstIteration();
                          LoadRelations(database, fallback.get());
                        },
                        [&] { EndIterations(); });
  });
}

void TvxBaseMetadataRelationsFetcher::LoadRelations(const TSQLQualifiedName* database,
                                                    const TSQLQualifiedName* fallback)
{
  const bool withDatabases = SQLContext()->RequireSyntaxProvider().IsSupportDatabases();
  const bool caseSensitive = IdentifiersCaseSensitive();
  // Fills in a database the source left empty: first the one asked for, then the fallback. A name
  // that already has a database keeps it. Both sides go through this before the lookup and before
  // FindRelation compares databases.
  auto defaultDatabase = [&](TSQLQualifiedName* name) {
    if (!withDatabases || !TSQLQualifiedName::IsEmptyName(name))
      return;
    if (!TSQLQualifiedName::IsEmptyName(database))
      name->Assign(database);
    else if (!TSQLQualifiedName::IsEmptyName(fallback))
      name->Assign(fallback);
  };
  // An abort is noticed between relations, not in the middle of one.
  while (!IsEndOfIterations() && !FMetadataContainer->MetadataLoadingAborted()) {
    // Made anew for each relation, because the Calc methods write only the parts they have; reused
    // nodes would carry names over from the relation before.
    auto keyDatabase = NewNode<TSQLQualifiedName>(SQLContext());
    auto keySchema = NewNode<TastTokenIdentifier>(SQLContext(), QString(), caseSensitive);
    auto keyName = NewNode<TastTokenIdentifier>(SQLContext(), QString(), caseSensitive);
    auto childDatabase = NewNode<TSQLQualifiedName>(SQLContext());
    auto childSchema = NewNode<TastTokenIdentifier>(SQLContext(), QString(), true);
    auto childName = NewNode<TastTokenIdentifier>(SQLContext(), QString(), true);
    CalcPrimaryObjectName(keyDatabase.get(), keySchema.get(), keyName.get());
    TvxMetadataRelation* relation = nullptr;
    // A relation without a key name or a child name cannot be placed. It leaves relation null and
    // ends in SkipRelation, as does one whose owner is not in the container.
    if (!keyName->Token().isEmpty()) {
      defaultDatabase(keyDatabase.get());
      CalcChildObjectName(childDatabase.get(), childSchema.get(), childName.get());
      if (!childName->Token().isEmpty()) {
        defaultDatabase(childDatabase.get());
        // Only the owner has to be in the container; the other object is stored by name. Take
        // orders.customer_id referring to customers.id: with inverted loading the relation goes to
        // orders and names customers, otherwise it goes to customers and names orders.
        if (FMetadataContainer->LoadInvertedRelations()) {
          if (TvxMetadataObject* child = FMetadataContainer->FindObjectByName(
                  childName.get(), childSchema.get(), childDatabase.get()))
            relation = MakeRelation(child, keyDatabase.get(), keySchema.get(), keyName.get(), true);
        } else if (TvxMetadataObject* key = FMetadataContainer->FindObjectByName(
                       keyName.get(), keySchema.get(), keyDatabase.get())) {
          relation = MakeRelation(key, childDatabase.get(), childSchema.get(), childName.get(), false);
        }
      }
    }
    if (relation) {
      // An identical relation loaded before gives way to this one.
      TvxMetadataRelationsList* relations = relation->Relations();
      // The search runs from the front and also meets the new relation itself. With an equal one
      // at 1 and the new one at 4, index 1 is deleted and the new one moves to 3; an answer of 4
      // means that only the new one matched, and nothing is deleted.
      const int found =
          relations->FindRelation(relation->KeyFields(), relation->ChildSchema(), relation->ChildName(),
                                  relation->ChildFields(), relation->ChildDatabase());
      if (found >= 0 && found < relations->IndexOf(relation))
        relations->Delete(found);
    } else {
      // The source must be moved past the relation even when nothing is made of it, or the loop
      // would meet the same one again.
      SkipRelation();
    }
    NextRelation();
  }
}

// Adds a relation to owner and fills it from the source, starting at the current position. The
// other object goes into the child members whichever side it is on.
TvxMetadataRelation* TvxBaseMetadataRelationsFetcher::MakeRelation(TvxMetadataObject* owner,
                                                                   const TSQLQualifiedName* otherDatabase,
                                                                   const TastTokenIdentifier* otherSchema,
                                                                   const TastTokenIdentifier* otherName,
                                                                   bool inverted)
{
  TvxMetadataRelation* relation = owner->GetRelations()->Add();
  InBatchUpdate(*relation, [&] {
    relation->SetChildDatabase(otherDatabase);
    relation->SetChildSchema(otherSchema);
    relation->SetChildName(otherName);
    relation->SetInverted(inverted);
    // BeginRelation comes first: in the dataset variant it resets FPosition, and BeginCalcFields
    // then sets it to 0 for lists. The other way round the reset would undo the 0.
    BeginRelation(owner, relation);
    BeginCalcFields(owner, relation);
    bool emptyKeyField = false;
    TryFinally(
        [&] {
          // One pair of nodes serves all fields, since Add appends a copy. Both must be cleared in
          // each round, or the names would pile up.
          auto keyField = NewNode<TSQLQualifiedName>(SQLContext());
          auto childField = NewNode<TSQLQualifiedName>(SQLContext());
          while (!IsEndOfRelation(owner, relation)) {
            keyField->Clear();
            childField->Clear();
            CalcRelationFieldNames(owner, relation, keyField.get(), childField.get());
            if (inverted) {
              // For an inverted relation the owner is the child, so its own fields go into
              // KeyFields and the referenced ones into ChildFields. Each round adds one entry to
              // both lists, which keeps them paired by position.
              relation->KeyFields()->Add(childField.get());
              relation->ChildFields()->Add(keyField.get());
            } else {
              // One empty key field is enough to drop the whole key list after the loop: pairs
              // (id, a) and (empty, b) leave no key fields and the child fields a and b.
              emptyKeyField = emptyKeyField || keyField->GetCount() == 0;
              relation->KeyFields()->Add(keyField.get());
              relation->ChildFields()->Add(childField.get());
            }
            NextRelationFields(owner, relation);
          }
          // A source that names only child fields gives a relation without key fields.
          if (emptyKeyField)
            relation->KeyFields()->Clear();
        },
        [&] {
          // Ends in the reverse order of the Begin calls above.
          EndCalcFields(owner, relation);
          EndRelation(owner, relation);
        });
  });
  return relation;
}

void TvxBaseMetadataRelationsFetcher::SkipRelation()
{
  // The null arguments tell the steps that no relation is being filled; the dataset variant then
  // splits no lists.
  BeginCalcFields(nullptr, nullptr);
  // The step has to come before the test. BeginRelation has not run, so IsEndOfRelation may be
  // true at once, and with one row for each pair NextRelation does not move either: testing first
  // could leave the load on the same row forever.
  do
    NextRelationFields(nullptr, nullptr);
  while (!IsEndOfRelation(nullptr, nullptr));
  EndCalcFields(nullptr, nullptr);
}

// ---- TvxMetadataRelationsFetcherFromDataset ----

void TvxMetadataRelationsFetcherFromDataset::InitIterations()
{
  // The base parses the fixed names that the Calc methods fall back on.
  TvxBaseMetadataRelationsFetcher::InitIterations();
  TDataSet* d = FDataset;
  // Looked up once for the load. A null column is allowed for below: a name part then keeps its
  // fixed value, and a missing ordinal or relation id drops out of the tests in IsEndOfRelation.
  FPrimaryDatabase = ResolveFetcherColumn(d, PrimaryDatabaseFieldName, false);
  FPrimarySchema = ResolveFetcherColumn(d, PrimarySchemaFieldName, false);
  FPrimaryName = ResolveFetcherColumn(d, PrimaryNameFieldName, true);
  FChildDatabase = ResolveFetcherColumn(d, ChildDatabaseFieldName, false);
  FChildSchema = ResolveFetcherColumn(d, ChildSchemaFieldName, false);
  FChildName = ResolveFetcherColumn(d, ChildNameFieldName, true);
  FPrimaryFields = ResolveFetcherColumn(d, PrimaryFieldsFieldName, true);
  FChildFields = ResolveFetcherColumn(d, ChildFieldsFieldName, true);
  FOrdinal = ResolveFetcherColumn(d, OrdinalFieldName, false);
  FRelationId = ResolveFetcherColumn(d, RelationIdFieldName, false);
}

void TvxMetadataRelationsFetcherFromDataset::EndIterations()
{
  TvxBaseMetadataRelationsFetcher::EndIterations();
  FKeyNames.clear();
  FChildNames.clear();
}

void TvxMetadataRelationsFetcherFromDataset::FirstIteration()
{
  if (FDataset && FDataset->Active())
    FDataset->First();
  // The highest position makes any ordinal look like the start of a new relation, so skipping
  // before the first BeginRelation goes one row at a time.
  FPosition = INT_MAX;
}

bool TvxMetadataRelationsFetcherFromDataset::AtEnd() const
{
  // A missing or closed dataset counts as finished, so the load loop does not run at all.
  return !FDataset || !FDataset->Active() || FDataset->Eof();
}

bool TvxMetadataRelationsFetcherFromDataset::IsEndOfIterations()
{
  return AtEnd();
}

bool TvxMetadataRelationsFetcherFromDataset::IsListMode() const
{
  // List mode needs a separator and both field columns; otherwise each row gives one field pair.
  return !FieldsSeparator.isEmpty() && FPrimaryFields && FChildFields;
}

// A column that exists wins over the fixed name even when its text is empty. An empty object name
// then makes LoadRelations skip the relation.
void TvxMetadataRelationsFetcherFromDataset::ReadObjectName(TField* databaseColumn, TField* schemaColumn,
                                                            TField* nameColumn, TSQLQualifiedName* database,
                                                            TastTokenIdentifier* schema,
                                                            TastTokenIdentifier* name)
{
  // Without a column the name stays as the base set it (the fixed object of a per-object load).
  if (nameColumn)
    name->SetToken(TrimName(FetcherColumnText(nameColumn)));
  if (schemaColumn)
    schema->SetToken(TrimName(FetcherColumnText(schemaColumn)));
  if (databaseColumn)
    database->AddPrefix(TrimName(FetcherColumnText(databaseColumn)), IdentifiersCaseSensitive());
}

void TvxMetadataRelationsFetcherFromDataset::CalcPrimaryObjectName(TSQLQualifiedName* database,
                                                                   TastTokenIdentifier* schema,
                                                                   TastTokenIdentifier* name)
{
  TvxBaseMetadataRelationsFetcher::CalcPrimaryObjectName(database, schema, name);
  ReadObjectName(FPrimaryDatabase, FPrimarySchema, FPrimaryName, database, schema, name);
}

void TvxMetadataRelationsFetcherFromDataset::CalcChildObjectName(TSQLQualifiedName* database,
                                                                 TastTokenIdentifier* schema,
                                                                 TastTokenIdentifier* name)
{
  TvxBaseMetadataRelationsFetcher::CalcChildObjectName(database, schema, name);
  ReadObjectName(FChildDatabase, FChildSchema, FChildName, database, schema, name);
}

void TvxMetadataRelationsFetcherFromDataset::BeginRelation(TvxMetadataObject*, TvxMetadataRelation*)
{
  // Lower than any usual ordinal, so the first row of a relation passes the test in
  // IsEndOfRelation whether numbering starts at 0 or 1.
  FPosition = -INT_MAX;
  // The id of the first row marks the relation; a later row with another id ends it.
  if (FRelationId && !AtEnd())
    FRelationIdValue = FetcherColumnInteger(FRelationId);
}

void TvxMetadataRelationsFetcherFromDataset::BeginCalcFields(TvxMetadataObject* object,
                                                             TvxMetadataRelation* relation)
{
  // For a skipped relation, or with one pair in each row, the lists and the position stay as they
  // are.
  if (!object || !relation || !IsListMode())
    return;
  FPosition = 0;
  // Empty pieces are dropped, so "id; name;" gives "id" and "name" without a third entry.
  auto split = [](const QString& text) {
    QStringList parts = text.trimmed().split(u';', Qt::SkipEmptyParts);
    for (QString& part : parts)
      part = part.trimmed();
    return parts;
  };
  FKeyNames = split(FetcherColumnText(FPrimaryFields));
  FChildNames = split(FetcherColumnText(FChildFields));
}

void TvxMetadataRelationsFetcherFromDataset::CalcRelationFieldNames(TvxMetadataObject*, TvxMetadataRelation*,
                                                                    TSQLQualifiedName* keyField,
                                                                    TSQLQualifiedName* childField)
{
  QString keyText, childText;
  if (IsListMode()) {
    // A position outside the list gives empty text, which leaves the field node without parts.
    if (FPosition >= 0 && FPosition < FKeyNames.size())
      keyText = FKeyNames[FPosition];
    if (FPosition >= 0 && FPosition < FChildNames.size())
      childText = FChildNames[FPosition];
  } else {
    keyText = FetcherColumnText(FPrimaryFields).trimmed();
    childText = FetcherColumnText(FChildFields).trimmed();
    // Remembers this row's ordinal, so that after the move to the next row IsEndOfRelation can
    // tell whether the numbering went on or started over.
    if (FOrdinal)
      FPosition = FetcherColumnInteger(FOrdinal);
  }
  const bool caseSensitive = IdentifiersCaseSensitive();
  // A blank name adds no part, and MakeRelation recognises a missing key field by that count of 0.
  if (const QString name = TrimName(keyText); !name.isEmpty())
    keyField->AddName(name, caseSensitive);
  if (const QString name = TrimName(childText); !name.isEmpty())
    childField->AddName(name, caseSensitive);
}

bool TvxMetadataRelationsFetcherFromDataset::IsEndOfRelation(TvxMetadataObject*, TvxMetadataRelation*)
{
  // Tested first, because the checks below read columns and need a current row.
  if (AtEnd())
    return true;
  // The shorter list decides: three key names and two child names give two pairs.
  if (IsListMode() && (FPosition >= FKeyNames.size() || FPosition >= FChildNames.size()))
    return true;
  // Within a relation the ordinals must rise. For rows numbered 1, 2, 1 the position is 1 when the
  // second row is tested, and 2 <= 1 is false, so it belongs; at the third row 1 <= 2 holds and a
  // new relation starts.
  if (FOrdinal && FetcherColumnInteger(FOrdinal) <= FPosition)
    return true;
  // Without an id column this test never ends a relation.
  return FRelationId && FetcherColumnInteger(FRelationId) != FRelationIdValue;
}

void TvxMetadataRelationsFetcherFromDataset::NextRelationFields(TvxMetadataObject*, TvxMetadataRelation*)
{
  if (IsListMode()) {
    // Moves within the lists while the row stays. The check also keeps FPosition from growing past
    // INT_MAX, the value FirstIteration gives it.
    if (FPosition < FKeyNames.size() && FPosition < FChildNames.size())
      ++FPosition;
  } else if (!AtEnd()) {
    FDataset->Next();
  }
}

void TvxMetadataRelationsFetcherFromDataset::NextRelation()
{
  // In list mode the whole relation sits in one row, which is left here. Otherwise
  // NextRelationFields has already reached the first row of the next relation, and another step
  // would lose it.
  if (IsListMode() && !AtEnd())
    FDataset->Next();
}

} // namespace vx
