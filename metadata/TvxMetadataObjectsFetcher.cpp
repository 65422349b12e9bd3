/*
 * Turns rows that describe database objects into table, view, procedure and synonym objects and
 * adds them to a metadata container. LoadMetadata settles the default database and schemas, then
 * LoadRows walks the rows, asks the Calc hooks for class, system flag and names, and hands each
 * built object to AddObject for filtering, listing and synonym references. Derived fetchers take
 * the rows from a dataset, prepare the text and parameters of a statement, or use string lists.
 * The hooks read the current row, so an object must be finished before NextIteration moves on.
 */
#include "metadata/TvxMetadataObjectsFetcher.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// Identifier or qualified name as SQL text, for the log.
QString Text(const TastTokenIdentifier* identifier)
{
  return identifier ? identifier->Token() : QString();
}

// A null identifier and one with empty text count alike, so callers need no null test of their
// own.
bool IsEmptyId(const TastTokenIdentifier* identifier)
{
  return !identifier || identifier->Token().isEmpty();
}

} // namespace

// ---- TvxBaseMetadataObjectsFetcher ----

TvxBaseMetadataObjectsFetcher::TvxBaseMetadataObjectsFetcher(TvxBaseSQLContext* context,
                                                             TCustomConnection* connection)
    : TvxMetadataFetcherBase(context, connection),
      FSystemSchemaNames(NewNode<TSQLIdentifiersCollection>(context))
{
}

TvxBaseMetadataObjectsFetcher::~TvxBaseMetadataObjectsFetcher() = default;

void TvxBaseMetadataObjectsFetcher::SetSystemSchemaNames(const TSQLIdentifiersCollection* value)
{
  // Passing the fetcher's own collection leaves it as it is instead of assigning it to itself.
  if (value != FSystemSchemaNames.get())
    FSystemSchemaNames->Assign(value);
}

// Appends to the names already present. Each is marked case-insensitive whatever the dialect's own
// setting for identifiers.
void TvxBaseMetadataObjectsFetcher::AddSystemSchemaNames(std::initializer_list<const char16_t*> names)
{
  for (const char16_t* name : names) {
    TastTokenIdentifier* identifier = FSystemSchemaNames->Add();
    identifier->SetToken(QString::fromUtf16(name));
    identifier->SetCaseSensitive(false);
  }
}

// Leaves the name empty, and LoadRows skips a row without a name, so a fetcher yields objects only
// when it overrides this.
void TvxBaseMetadataObjectsFetcher::CalcObjectName(TastTokenIdentifier* schema, TastTokenIdentifier* name)
{
  schema->SetToken(QString());
  name->SetToken(QString());
}

// Reports no reference. A synonym then gets an empty referenced name, for which ReferencedObject
// answers null.
void TvxBaseMetadataObjectsFetcher::CalcReferencedObjectName(TSQLQualifiedName* database,
                                                             TastTokenIdentifier* schema,
                                                             TastTokenIdentifier* name)
{
  database->Clear();
  schema->SetToken(QString());
  name->SetToken(QString());
}

// Runs one whole load inside a single batch update of the container. A standard exception is
// logged and passed on to the caller; objects added before it are not taken out here.
void TvxBaseMetadataObjectsFetcher::LoadMetadata(TvxMetadataContainer* container,
                                                 const TvxMetadataFilter* filter,
                                                 const TSQLQualifiedName* database)
{
  if (TvxBaseMetadataProvider* provider = SQLContext()->MetadataProvider())
    provider->LogHelper().Debug(
        QStringLiteral("TvxBaseMetadataObjectsFetcher.LoadMetadata: begin loading objects"));
  // Set before the rows are read, because LoadRows and AddObject take the container and filter
  // from these members, not from arguments.
  FFilter = filter;
  FMetadataContainer = container;
  try {
    InBatchUpdate(*container, [&] {
      TvxBaseSyntaxProvider& provider = SQLContext()->RequireSyntaxProvider();
      // A private copy, since an empty database may be replaced below while the caller's name is
      // const.
      std::unique_ptr<TSQLQualifiedName> ownDatabase =
          database ? database->Clone(SQLContext()) : NewNode<TSQLQualifiedName>(SQLContext());
      // A database named by the caller wins. Otherwise the container's default is used, and the
      // provider is asked for it only when the container has none; the answer is stored there for
      // later loads.
      if (provider.IsSupportDatabases() && TSQLQualifiedName::IsEmptyName(database)) {
        if (TSQLQualifiedName::IsEmptyName(container->DefaultDatabaseName())) {
          std::unique_ptr<TSQLQualifiedName> found =
              provider.GetDefaultDatabaseName(SQLContext(), Connection());
          container->SetDefaultDatabaseName(found.get());
        }
        if (container->DefaultDatabaseName())
          ownDatabase->Assign(container->DefaultDatabaseName());
      }
      // Only an empty collection is filled, so default schemas set beforehand stay as they are.
      if (provider.IsSupportSchemas() && container->DefaultSchemaNames() &&
          container->DefaultSchemaNames()->GetCount() == 0)
        provider.GetDefaultSchemaNames(SQLContext(), Connection(), container->DefaultSchemaNames());
      LoadRows(ownDatabase.get());
      // Fields are fetched now because LoadFieldsOnDemand won't ask the server for them later
      // while the container is offline. This must follow LoadRows, which supplies the objects.
      if (container->WorkOffline()) {
        try {
          container->LoadFields(Connection());
        } catch (const std::exception& error) {
          // A failure here costs only field data: it is logged and not rethrown, so the objects
          // already listed remain and the load ends normally.
          Log().Exception(
              QStringLiteral("TvxBaseMetadataObjectsFetcher.LoadMetadata: AMetadataContainer.LoadFields"),
              error);
        }
      }
    });
    Log().Debug(QStringLiteral("TvxBaseMetadataObjectsFetcher.LoadMetadata: end loading objects"));
  } catch (const std::exception& error) {
    Log().Exception(QStringLiteral("TvxBaseMetadataObjectsFetcher.LoadMetadata"), error);
    throw;
  }
}

// Builds one object per usable row. A row is skipped when the class hook gives null or the name
// comes out empty, and an abort request is noticed between rows, keeping what was added so far.
void TvxBaseMetadataObjectsFetcher::LoadRows(const TSQLQualifiedName* database)
{
  RunFetcherIteration(
      [&] { InitIterations(); },
      [&] {
        FirstIteration();
        TvxBaseSyntaxProvider& provider = SQLContext()->RequireSyntaxProvider();
        const bool caseSensitive = provider.IsIdentifiersCaseSensitive();
        // These two identifiers are reused for all rows. That works because the object's setters
        // copy what they are given.
        auto schema = NewNode<TastTokenIdentifier>(SQLContext(), QString(), caseSensitive);
        auto name = NewNode<TastTokenIdentifier>(SQLContext(), QString(), caseSensitive);
        std::unique_ptr<TastTokenIdentifier> emptySchema = provider.GetEmptySchemaName(SQLContext());
        while (!IsEndOfIterations() && !FMetadataContainer->MetadataLoadingAborted()) {
          if (TvxMetadataObjectClass objectClass = CalcMetadataObjectClass()) {
            const bool system = CalcSystemFlag();
            // Text and case sensitivity are both reset for each row, since CalcObjectName may
            // leave the schema untouched or change its case flag; otherwise the previous row's
            // values would carry over.
            schema->SetToken(QString());
            schema->SetCaseSensitive(caseSensitive);
            name->SetToken(QString());
            name->SetCaseSensitive(caseSensitive);
            CalcObjectName(schema.get(), name.get());
            if (!IsEmptyId(name.get())) {
              std::unique_ptr<TvxMetadataObject> object = objectClass(FMetadataContainer, SQLContext());
              bool isSystem = system;
              // A system schema can only raise the flag given by CalcSystemFlag, never clear it.
              // The test must precede the blanking below, which would hide the schema's name from
              // it.
              if (!isSystem && provider.IsSupportSchemas() && !IsEmptyId(schema.get()) &&
                  FSystemSchemaNames->GetCount() > 0)
                isSystem = FSystemSchemaNames->ContainsSameId(schema.get());
              // The dialect's name for "no schema" is stored as an empty schema, so it doesn't
              // become part of the object's full name.
              if (emptySchema && SQLContext()->IsIdentifiersEqual(emptySchema.get(), schema.get()))
                schema->SetToken(QString());
              // Everything is set before AddObject runs, so the filter judges a complete object
              // and the container receives it under its final names.
              InBatchUpdate(*object, [&] {
                object->SetDatabase(database);
                object->SetSchema(schema.get());
                object->SetName(name.get());
                object->SetSystem(isSystem);
                object->SetShortDescription(GetShortDescription());
                object->SetLongDescription(GetLongDescription());
              });
              AddObject(std::move(object), database, emptySchema.get());
            }
          }
          NextIteration();
        }
      },
      [&] { EndIterations(); });
}

// Takes ownership: an object the filter rejects is destroyed on return, and an accepted one passes
// to the container. It must run while the source still stands on the object's row, because the
// synonym's reference is read from there.
void TvxBaseMetadataObjectsFetcher::AddObject(std::unique_ptr<TvxMetadataObject> object,
                                              const TSQLQualifiedName* database,
                                              const TastTokenIdentifier* emptySchema)
{
  if (FFilter && !FFilter->FilterMetadataObject(object.get()))
    return;
  // The raw pointer is taken before the move and stays usable because the container now owns the
  // object.
  TvxMetadataObject* added = object.get();
  FMetadataContainer->Add(std::move(object));
  Log().Debug(QStringLiteral("TvxBaseMetadataObjectsFetcher.LoadMetadata: object loaded: name: %s schema: %s "
                             "database: %s"),
              {Text(added->Name()), Text(added->Schema()), added->Database()->GetQualifiedName()});
  if (auto* synonym = dynamic_cast<TvxMetadataSynonym*>(added)) {
    auto refDatabase = NewNode<TSQLQualifiedName>(SQLContext());
    const bool caseSensitive = IdentifiersCaseSensitive();
    auto refSchema = NewNode<TastTokenIdentifier>(SQLContext(), QString(), caseSensitive);
    auto refName = NewNode<TastTokenIdentifier>(SQLContext(), QString(), caseSensitive);
    CalcReferencedObjectName(refDatabase.get(), refSchema.get(), refName.get());
    // A reference without a database is taken to point into the database being loaded, the same
    // one the synonym itself was given.
    if (TSQLQualifiedName::IsEmptyName(refDatabase.get()) && database)
      refDatabase->Assign(database);
    if (emptySchema && SQLContext()->IsIdentifiersEqual(emptySchema, refSchema.get()))
      refSchema->SetToken(QString());
    synonym->SetReferencedDatabase(refDatabase.get());
    synonym->SetReferencedSchema(refSchema.get());
    synonym->SetReferencedName(refName.get());
    // A synonym not yet marked as system becomes one when its target lies in a system schema. The
    // check comes after blanking, so a reference with no schema leaves the flag alone.
    if (!synonym->System() && SQLContext()->RequireSyntaxProvider().IsSupportSchemas() &&
        !IsEmptyId(refSchema.get()) && FSystemSchemaNames->GetCount() > 0)
      synonym->SetSystem(FSystemSchemaNames->ContainsSameId(refSchema.get()));
  }
  // Visibility is decided last, when a synonym's references and system flag are final. If the
  // check throws, the error is logged and the object stays listed with the visibility it had.
  try {
    added->SetVisible(FMetadataContainer->IsMetadataObjectVisible(added));
  } catch (const std::exception& error) {
    Log().Exception(
        QStringLiteral(
            "TvxBaseMetadataObjectsFetcher.LoadMetadata: MetadataContainer.IsMetadataObjectVisible"),
        error);
  }
}

// ---- TvxBaseMetadataObjectsFetcherVariants ----

TvxMetadataObjectClass TvxBaseMetadataObjectsFetcherVariants::CalcMetadataObjectClass()
{
  // Kinds are tried in the order table, view, procedure, synonym, so a value configured for two of
  // them yields the earlier. A type that is invalid or matches none falls back to the base class's
  // answer.
  const QVariant type = GetType();
  if (!type.isValid())
    return TvxBaseMetadataObjectsFetcher::CalcMetadataObjectClass();
  auto either = [&](const QVariant& a, const QVariant& b) {
    return FetcherValueMatches(type, a) || FetcherValueMatches(type, b);
  };
  if (either(TableTypeValue, SystemTableTypeValue))
    return MetadataObjectClassOf<TvxMetadataTable>;
  if (either(ViewTypeValue, SystemViewTypeValue))
    return MetadataObjectClassOf<TvxMetadataView>;
  if (either(ProcedureTypeValue, SystemProcedureTypeValue))
    return MetadataObjectClassOf<TvxMetadataProcedure>;
  if (either(SynonymTypeValue, SystemSynonymTypeValue))
    return MetadataObjectClassOf<TvxMetadataSynonym>;
  return TvxBaseMetadataObjectsFetcher::CalcMetadataObjectClass();
}

// The first valid source decides alone: user column, then system column, then type. The user
// column works in reverse: a value matching UserValue gives false even if the type is a system
// one.
bool TvxBaseMetadataObjectsFetcherVariants::CalcSystemFlag()
{
  if (const QVariant user = GetUser(); user.isValid())
    return !FetcherValueMatches(user, UserValue);
  if (const QVariant system = GetSystem(); system.isValid())
    return FetcherValueMatches(system, SystemValue);
  if (const QVariant type = GetType(); type.isValid())
    return FetcherValueMatches(type, SystemTableTypeValue) ||
           FetcherValueMatches(type, SystemViewTypeValue) ||
           FetcherValueMatches(type, SystemProcedureTypeValue) ||
           FetcherValueMatches(type, SystemSynonymTypeValue);
  return TvxBaseMetadataObjectsFetcher::CalcSystemFlag();
}

// ---- TvxMetadataObjectFetcherFromDataset ----

void TvxMetadataObjectFetcherFromDataset::InitIterations()
{
  // Columns are looked up once per run, before any row is read. Only the name is resolved with
  // true; the schema and reference columns may be null, and the methods below test for that.
  TDataSet* d = FDataset;
  FSchema = ResolveFetcherColumn(d, SchemaFieldName, false);
  FName = ResolveFetcherColumn(d, NameFieldName, true);
  FType = ResolveFetcherColumn(d, TypeFieldName, false);
  FSystem = ResolveFetcherColumn(d, SystemFieldName, false);
  FUser = ResolveFetcherColumn(d, UserFieldName, false);
  FShortDescription = ResolveFetcherColumn(d, ShortDescriptionFieldName, false);
  FLongDescription = ResolveFetcherColumn(d, LongDescriptionFieldName, false);
  FReferencedObject = ResolveFetcherColumn(d, ReferencedObjectFieldName, false);
  FReferencedDatabase = ResolveFetcherColumn(d, ReferencedDatabaseFieldName, false);
  FReferencedSchema = ResolveFetcherColumn(d, ReferencedSchemaFieldName, false);
  FReferencedName = ResolveFetcherColumn(d, ReferencedNameFieldName, false);
}

void TvxMetadataObjectFetcherFromDataset::FirstIteration()
{
  if (FDataset && FDataset->Active())
    FDataset->First();
}

bool TvxMetadataObjectFetcherFromDataset::IsEndOfIterations()
{
  // A missing or closed dataset counts as finished, so the loop in LoadRows never starts.
  // NextIteration relies on this and uses FDataset without a test.
  return !FDataset || !FDataset->Active() || FDataset->Eof() || FDataset->IsEmpty();
}

void TvxMetadataObjectFetcherFromDataset::NextIteration()
{
  FDataset->Next();
}

void TvxMetadataObjectFetcherFromDataset::CalcObjectName(TastTokenIdentifier* schema,
                                                         TastTokenIdentifier* name)
{
  name->SetToken(TrimName(FetcherColumnText(FName)));
  if (FSchema) {
    const QString text = FetcherColumnText(FSchema);
    // An empty cell leaves the schema as LoadRows reset it, that is, empty.
    if (!text.isEmpty())
      schema->SetToken(TrimName(text));
  }
}

void TvxMetadataObjectFetcherFromDataset::CalcReferencedObjectName(TSQLQualifiedName* database,
                                                                   TastTokenIdentifier* schema,
                                                                   TastTokenIdentifier* name)
{
  // Separate reference columns take precedence; the combined column is parsed only when there is
  // no referenced-name column, even if that column's cell is empty.
  if (FReferencedName) {
    name->SetToken(TrimName(FetcherColumnText(FReferencedName)));
    const QString schemaText = FetcherColumnText(FReferencedSchema);
    if (!schemaText.isEmpty())
      schema->SetToken(TrimName(schemaText));
    const QString databaseText = FetcherColumnText(FReferencedDatabase);
    if (!databaseText.isEmpty())
      database->AddPrefix(TrimName(databaseText), IdentifiersCaseSensitive());
    return;
  }
  if (!FReferencedObject)
    return;
  std::unique_ptr<TSQLQualifiedName> full =
      SQLContext()->ParseQualifiedNameQuoteIfNeed(FetcherColumnText(FReferencedObject));
  // A text that can't be read as a name leaves all three parts empty instead of raising an error,
  // so the synonym is kept without a target.
  if (!full || full->GetCount() == 0)
    return;
  // ExtractName removes the part it returns, so each call takes the next one, starting from the
  // object's own name. The parsed case flag goes with the text.
  auto takePart = [&](TastTokenIdentifier* target) {
    std::unique_ptr<TastToken> part = full->ExtractName();
    target->SetToken(part->Token());
    if (auto* identifier = dynamic_cast<TastTokenIdentifier*>(part.get()))
      target->SetCaseSensitive(identifier->CaseSensitive());
  };
  takePart(name);
  // With schemas supported, db.dbo.Orders gives name Orders, schema dbo and database db. Without
  // them, dbo is not split off and both remaining parts go to the database.
  if (SQLContext()->RequireSyntaxProvider().IsSupportSchemas() && full->GetCount() > 0)
    takePart(schema);
  if (full->GetCount() > 0)
    database->Assign(full.get());
}

QString TvxMetadataObjectFetcherFromDataset::GetShortDescription()
{
  return FetcherColumnText(FShortDescription);
}

QString TvxMetadataObjectFetcherFromDataset::GetLongDescription()
{
  return FetcherColumnText(FLongDescription);
}

QVariant TvxMetadataObjectFetcherFromDataset::GetType()
{
  return FetcherColumnValue(FType);
}

QVariant TvxMetadataObjectFetcherFromDataset::GetSystem()
{
  return FetcherColumnValue(FSystem);
}

QVariant TvxMetadataObjectFetcherFromDataset::GetUser()
{
  return FetcherColumnValue(FUser);
}

// ---- TvxMetadataObjectFetcherFromDader ----

QString TvxMetadataObjectFetcherFromDader::StatementText() const
{
  // Ties each filter macro to the kind of object its condition is made for, so one statement can
  // carry a different condition for each kind.
  static const struct {
    const QString* Marker;
    TvxMetadataFilterApplyFor Kind;
  } markers[] = {
      {&vxRDTableFilterMacro, TvxMetadataFilterApplyFor::mfTables},
      {&vxRDViewFilterMacro, TvxMetadataFilterApplyFor::mfViews},
      {&vxRDProcedureFilterMacro, TvxMetadataFilterApplyFor::mfProcedures},
      {&vxRDSynonymFilterMacro, TvxMetadataFilterApplyFor::mfSynonyms},
  };
  QString sql = SQL();
  // The masks go in as parameters beside the statement's own.
  FStatementParams = Params();
  for (const auto& marker : markers) {
    const QString& macro = *marker.Marker;
    // Conditions are built only for macros the text contains; otherwise parameters could be added
    // that nothing in the statement uses.
    if (!sql.contains(macro))
      continue;
    QString condition;
    if (Filter())
      condition =
          Filter()->CreatePrefilterCondition(SQLContext(), SchemaFieldName, NameFieldName, marker.Kind,
                                             QStringLiteral("%"), QStringLiteral("_"), FStatementParams);
    // Without a filter, or when it yields no condition for this kind, the macro becomes the
    // always-true text, which keeps the statement valid and lets the rows through.
    sql.replace(macro, condition.isEmpty() ? vxRDSQLTrue : condition);
  }
  return sql;
}

const TParams* TvxMetadataObjectFetcherFromDader::StatementParams() const
{
  // Filled by StatementText, so that must run first; null means there is nothing to bind.
  return FStatementParams.Count() > 0 ? &FStatementParams : nullptr;
}

// ---- TvxMetadataObjectsFetcherFromStringLists ----

void TvxMetadataObjectsFetcherFromStringLists::InitIterations()
{
  // Completes the three lists from one another, ignoring case. With AllNames A, B, C and
  // SystemNames b, UserNames becomes A, C. With only AllNames given, all names become user names,
  // and SystemNames stays empty because UserNames is filled first.
  auto contains = [](const QStringList& list, const QString& name) {
    return list.contains(name, Qt::CaseInsensitive);
  };
  for (const QStringList* source : {&UserNames, &SystemNames})
    for (const QString& name : *source)
      if (!contains(AllNames, name))
        AllNames << name;
  if (UserNames.isEmpty())
    for (const QString& name : AllNames)
      if (!contains(SystemNames, name))
        UserNames << name;
  if (SystemNames.isEmpty())
    for (const QString& name : AllNames)
      if (!contains(UserNames, name))
        SystemNames << name;
}

bool TvxMetadataObjectsFetcherFromStringLists::CalcSystemFlag()
{
  // A name in both lists counts as a user name; one that is only in AllNames, with both other
  // lists filled, counts as system.
  return !UserNames.contains(AllNames[FIndex], Qt::CaseInsensitive);
}

void TvxMetadataObjectsFetcherFromStringLists::CalcObjectName(TastTokenIdentifier* schema,
                                                              TastTokenIdentifier* name)
{
  if (LiteralNames) {
    const QString& text = AllNames[FIndex];
    // Splits at the first dot, and only with text on both sides: dbo.Orders gives dbo and Orders,
    // a.b.c gives a and b.c, while .x and x. remain whole names.
    const qsizetype dot = SchemaPrefixed ? text.indexOf(u'.') : -1;
    if (dot > 0 && dot + 1 < text.size()) {
      schema->SetToken(text.left(dot));
      name->SetToken(text.mid(dot + 1));
    } else {
      name->SetToken(text);
    }
    return;
  }
  std::unique_ptr<TSQLQualifiedName> parsed = SQLContext()->ParseQualifiedNameQuoteIfNeed(AllNames[FIndex]);
  // Unlike an unreadable reference in a dataset, a bad entry in the list raises an error, which
  // LoadMetadata logs and passes on.
  if (!parsed || parsed->GetCount() == 0)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  auto copyPart = [&](int index, TastTokenIdentifier* target) {
    const TastToken* part = parsed->GetItems(index);
    target->SetToken(part->Token());
    if (auto* identifier = dynamic_cast<const TastTokenIdentifier*>(part))
      target->SetCaseSensitive(identifier->CaseSensitive());
  };
  // Part 0 is the object's own name and part 1 the schema. Further parts are ignored, as the
  // database comes from LoadMetadata.
  copyPart(0, name);
  if (parsed->GetCount() > 1)
    copyPart(1, schema);
}

} // namespace vx
