/*
 * Answers metadata requests by calling event handlers that the application assigns, and turns what
 * they hand back into metadata objects, relations and fields. Object names are loaded into a
 * container first; relations are then asked for each table found there, so that order matters.
 * Details of a single object go through the base provider, then the object event, then a fields
 * query if the fields are still not loaded. Requests that name a database skip the events and use
 * the base provider. An event that is not assigned is passed over without an error.
 */
#include "core/providers/TvxEventMetadataProvider.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/db/TDataSet.h"

#include <mutex>

namespace vx {

namespace {

// The name's part at index as an identifier (0 the name, 1 the schema); null when absent.
std::unique_ptr<TastTokenIdentifier> PartOf(TvxBaseSQLContext* context, const TSQLQualifiedName* name,
                                            int index)
{
  // Parts are counted from the right: for dbo.Orders the count is 2, index 0 gives Orders and
  // index 1 gives dbo. For plain Orders, index 1 is not below the count of 1, so the result is
  // null.
  if (!name || name->GetCount() <= index)
    return nullptr;
  const TastToken* token = name->GetItems(index);
  // A token of another kind makes the cast null; its text is still used, as an identifier that is
  // not case sensitive.
  const auto* identifier = dynamic_cast<const TastTokenIdentifier*>(token);
  return NewNode<TastTokenIdentifier>(context, token->Token(), identifier && identifier->CaseSensitive());
}

std::unique_ptr<TvxMetadataQualifiedNamesList> CopyNames(TvxBaseSQLContext* context,
                                                         const TvxFieldsList* names)
{
  // A null source gives an empty list, not null, so callers can pass the result on without a
  // check.
  auto copy = std::make_unique<TvxMetadataQualifiedNamesList>(nullptr, context);
  if (names)
    for (int i = 0; i < names->Count(); ++i)
      copy->Add(names->GetItems(i));
  return copy;
}

// One row of the table that drives LoadMetadataObjects. The event is held as a pointer to member,
// so a single static table serves every provider instance and the handler is looked up on the
// current one.
struct TObjectQuestion {
  TvxGetObjectNamesEvent TvxEventMetadataProvider::*Event;
  TvxMetadataObjectClass Class;
  bool System;
};

} // namespace

TvxEventMetadataProvider::TvxEventMetadataProvider(QObject* owner) : TvxBaseMetadataProvider(owner)
{
}

bool TvxEventMetadataProvider::GetCanExecSQL() const
{
  // Either event is enough. With only one assigned this is still true, and the method served by
  // the other returns a null dataset.
  return OnCreateSQLDataset || OnExecSQLDatasetUR;
}

std::unique_ptr<TDataSet> TvxEventMetadataProvider::CreateSQLDatasetInternal(TCustomConnection* connection,
                                                                             bool unidirectional,
                                                                             bool readOnly)
{
  std::unique_ptr<TDataSet> dataset;
  if (OnCreateSQLDataset)
    OnCreateSQLDataset(this, connection, unidirectional, readOnly, dataset);
  return dataset;
}

// The connection is left unnamed because the event has no parameter for it; the handler must know
// where to run the SQL.
std::unique_ptr<TDataSet> TvxEventMetadataProvider::ExecSQLDatasetUR(TCustomConnection*, const QString& sql,
                                                                     const TParams* params)
{
  std::unique_ptr<TDataSet> dataset;
  if (OnExecSQLDatasetUR)
    OnExecSQLDatasetUR(this, sql, params, dataset);
  return dataset;
}

void TvxEventMetadataProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataContainer* container,
                                                   const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
{
  // The object events carry no database argument, so a handler could not tell which database is
  // meant.
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    TvxBaseMetadataProvider::LoadMetadataObjects(context, connection, container, filter, database);
    return;
  }
  // Row order is also the order in which objects reach the container: tables, system tables, views
  // and so on.
  static const TObjectQuestion questions[] = {
      {&TvxEventMetadataProvider::OnGetTables, MetadataObjectClassOf<TvxMetadataTable>, false},
      {&TvxEventMetadataProvider::OnGetSystemTables, MetadataObjectClassOf<TvxMetadataTable>, true},
      {&TvxEventMetadataProvider::OnGetViews, MetadataObjectClassOf<TvxMetadataView>, false},
      {&TvxEventMetadataProvider::OnGetSystemViews, MetadataObjectClassOf<TvxMetadataView>, true},
      {&TvxEventMetadataProvider::OnGetProcedures, MetadataObjectClassOf<TvxMetadataProcedure>, false},
      {&TvxEventMetadataProvider::OnGetSystemProcedures, MetadataObjectClassOf<TvxMetadataProcedure>, true},
      {&TvxEventMetadataProvider::OnGetSynonyms, MetadataObjectClassOf<TvxMetadataSynonym>, false},
      {&TvxEventMetadataProvider::OnGetSystemSynonyms, MetadataObjectClassOf<TvxMetadataSynonym>, true},
  };
  TSQLDatabaseObjectsList names(context);
  for (const TObjectQuestion& question : questions) {
    const TvxGetObjectNamesEvent& event = this->*question.Event;
    if (!event)
      continue;
    // The list is shared by all rows. Without clearing it, table names would be added again as
    // views, procedures and synonyms.
    names.Clear();
    event(this, &names);
    for (int i = 0; i < names.Count(); ++i) {
      const TSQLQualifiedName* name = names.TSQLQualifiedNamesList::GetItems(i);
      std::unique_ptr<TvxMetadataObject> object = question.Class(container, context);
      // A one-part name leaves the schema as the new object had it; a name without parts sets
      // neither schema nor name.
      if (name->GetCount() > 1)
        object->SetSchema(PartOf(context, name, 1).get());
      if (name->GetCount() > 0)
        object->SetName(PartOf(context, name, 0).get());
      object->SetSystem(question.System);
      // The filter inspects the object itself, so name, schema and system flag must be set before
      // this point. A null filter accepts everything, and a rejected object is destroyed at the
      // end of the iteration.
      if (!filter || filter->FilterMetadataObject(object.get()))
        container->Add(std::move(object));
    }
  }
}

void TvxEventMetadataProvider::LoadMetadataRelations(TvxBaseSQLContext* context,
                                                     TCustomConnection* connection,
                                                     TvxMetadataContainer* container,
                                                     const TvxMetadataFilter* filter,
                                                     const TSQLQualifiedName* database)
{
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    TvxBaseMetadataProvider::LoadMetadataRelations(context, connection, container, filter, database);
    return;
  }
  if (!OnGetTableRelations)
    return;
  std::vector<std::unique_ptr<TObject>> records;
  // Only tables already in the container are asked about; other objects are skipped. The filter
  // plays no part on this path.
  for (int i = 0; i < container->Count(); ++i) {
    auto* table = dynamic_cast<TvxMetadataTable*>(container->Items(i));
    if (!table)
      continue;
    // Clearing destroys the previous table's records, so no pointer into them may be kept beyond
    // its own iteration.
    records.clear();
    OnGetTableRelations(this, table->FullName(), records);
    for (const std::unique_ptr<TObject>& item : records) {
      auto* record = dynamic_cast<TSQLMetadataRelation*>(item.get());
      // A null item fails here too. The exception ends the whole load, while relations added
      // before it stay on their tables.
      if (!record)
        throw EConvertError(QStringLiteral("Invalid class typecast"));
      // Handlers may return more than was asked for. When asked about Orders, a record whose key
      // object is Customers is dropped, so it is not attached to the wrong table. The context
      // decides equality, not a plain text comparison.
      if (!context->IsQualifiedNamesEqual(record->KeyObjectName(), table->FullName()))
        continue;
      const TSQLQualifiedName* child = record->ChildObjectName();
      auto keyFields = CopyNames(context, record->KeyFields());
      auto childFields = CopyNames(context, record->ChildFields());
      std::unique_ptr<TastTokenIdentifier> childSchema =
          child && child->GetCount() > 1 ? PartOf(context, child, 1) : nullptr;
      std::unique_ptr<TastTokenIdentifier> childName = PartOf(context, child, 0);
      table->Relations()->AddRelation(keyFields.get(), childSchema.get(), childName.get(), childFields.get(),
                                      nullptr);
    }
  }
}

void TvxEventMetadataProvider::CompleteObjectMetadata(TvxBaseSQLContext* context,
                                                      TCustomConnection* connection,
                                                      TvxMetadataObject* object)
{
  // Runs before the check below, so a handler that fills the fields and marks them loaded saves
  // the query.
  if (OnLoadObjectMetadata)
    OnLoadObjectMetadata(this, context, object);
  if (!object->Fields()->Loaded())
    LoadFieldsForDader(context, connection, object->GetDaderToLoadFields(QString()), object->Fields());
}

void TvxEventMetadataProvider::LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                    TvxMetadataTable* table)
{
  // The base step comes first, so the object event sees, and can change, what it loaded.
  TvxBaseMetadataProvider::LoadMetadataForTable(context, connection, table);
  CompleteObjectMetadata(context, connection, table);
}

void TvxEventMetadataProvider::LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataView* view)
{
  TvxBaseMetadataProvider::LoadMetadataForView(context, connection, view);
  CompleteObjectMetadata(context, connection, view);
}

void TvxEventMetadataProvider::LoadMetadataForProcedure(TvxBaseSQLContext* context,
                                                        TCustomConnection* connection,
                                                        TvxMetadataProcedure* procedure)
{
  TvxBaseMetadataProvider::LoadMetadataForProcedure(context, connection, procedure);
  CompleteObjectMetadata(context, connection, procedure);
}

void TvxEventMetadataProvider::LoadMetadataForSynonym(TvxBaseSQLContext* context,
                                                      TCustomConnection* connection,
                                                      TvxMetadataSynonym* synonym)
{
  TvxBaseMetadataProvider::LoadMetadataForSynonym(context, connection, synonym);
  CompleteObjectMetadata(context, connection, synonym);
}

void TvxEventMetadataProvider::LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                  const QString& sql, TvxMetadataFieldsList* fields)
{
  // With a dataset event the base class can run the query itself, and OnGetSQLFieldNames is not
  // called.
  if (GetCanExecSQL()) {
    TvxBaseMetadataProvider::LoadFieldsForDader(context, connection, sql, fields);
    return;
  }
  TvxFieldsList names(context);
  if (OnGetSQLFieldNames)
    OnGetSQLFieldNames(this, sql, &names);
  LoadMetadataFieldsListFromFieldsList(fields, &names);
}

void TvxEventMetadataProvider::LoadMetadataFieldsListFromFieldsList(TvxMetadataFieldsList* fields,
                                                                    const TvxFieldsList* names)
{
  // Clearing, filling and marking as loaded form one batch update of the list. The names Id and
  // Total replace any earlier content with two fields.
  InBatchUpdate(*fields, [&] {
    fields->Clear();
    for (int i = 0; i < names->Count(); ++i)
      fields->AddField(names->GetItems(i), TFieldType(0), 0, true, false, QString(), QString(), QString());
    // Set even when there are no names, so CompleteObjectMetadata does not query again for an
    // object with an empty list.
    fields->SetLoaded(true);
  });
}

void RegisterEventMetadataProvider()
{
  // If registration throws, the flag stays unset and the next call tries again; concurrent callers
  // wait for the running one.
  static std::once_flag once;
  std::call_once(once, [] { RegisterMetadataProvider(&TvxEventMetadataProvider::staticMetaObject); });
}

} // namespace vx
