#pragma once

#include "core/providers/TvxBaseMetadataProvider.h"

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TSQLDatabaseObjectsList;
class TvxFieldsList;

using TvxGetObjectNamesEvent = std::function<void(TObject* sender, TSQLDatabaseObjectsList* databaseObjects)>;
using TvxGetSQLFieldNamesEvent =
    std::function<void(TObject* sender, const QString& sql, TvxFieldsList* fields)>;
// Relations holds TSQLMetadataRelation records the handler adds.
using TvxGetTableRelationsEvent = std::function<void(TObject* sender, const TSQLQualifiedName* tableName,
                                                     std::vector<std::unique_ptr<TObject>>& relations)>;
using TvxCreateSQLDatasetEvent =
    std::function<void(TObject* sender, TCustomConnection* connection, bool unidirectional, bool readOnly,
                       std::unique_ptr<TDataSet>& dataset)>;
using TvxExecSQLDatasetEvent = std::function<void(TObject* sender, const QString& sql, const TParams* params,
                                                  std::unique_ptr<TDataSet>& dataset)>;
using TvxLoadObjectMetadataEvent =
    std::function<void(TObject* sender, TvxBaseSQLContext* sqlContext, TvxMetadataObject* metadataObject)>;

// A metadata provider for data access the system does not know: the application
// answers through events with object names, field names, relations and datasets.
// Handlers' exceptions reach the caller of the provider operation.
class TvxEventMetadataProvider : public TvxBaseMetadataProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxEventMetadataProvider(QObject* owner = nullptr);

  // True when a dataset event is assigned.
  bool GetCanExecSQL() const override;
  std::unique_ptr<TDataSet> CreateSQLDatasetInternal(TCustomConnection* connection, bool unidirectional,
                                                     bool readOnly) override;
  // Only the event's dataset: no log, no connection test, no wrapping of its errors.
  std::unique_ptr<TDataSet> ExecSQLDatasetUR(TCustomConnection* connection, const QString& sql,
                                             const TParams* params) override;
  using TvxBaseMetadataProvider::ExecSQLDatasetUR;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  void LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TvxMetadataTable* table) override;
  void LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataView* view) override;
  void LoadMetadataForProcedure(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataProcedure* procedure) override;
  void LoadMetadataForSynonym(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataSynonym* synonym) override;
  // Without a dataset event the names of OnGetSQLFieldNames; the list ends up loaded
  // even when that event is not assigned either.
  void LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection, const QString& sql,
                          TvxMetadataFieldsList* fields) override;

  // Fields is cleared and filled with one untyped, nullable field per name, and marked loaded.
  static void LoadMetadataFieldsListFromFieldsList(TvxMetadataFieldsList* fields, const TvxFieldsList* names);

  TvxGetObjectNamesEvent OnGetTables;
  TvxGetObjectNamesEvent OnGetSystemTables;
  TvxGetObjectNamesEvent OnGetViews;
  TvxGetObjectNamesEvent OnGetSystemViews;
  TvxGetObjectNamesEvent OnGetProcedures;
  TvxGetObjectNamesEvent OnGetSystemProcedures;
  TvxGetObjectNamesEvent OnGetSynonyms;
  TvxGetObjectNamesEvent OnGetSystemSynonyms;
  TvxGetSQLFieldNamesEvent OnGetSQLFieldNames;
  TvxGetTableRelationsEvent OnGetTableRelations;
  TvxCreateSQLDatasetEvent OnCreateSQLDataset;
  TvxExecSQLDatasetEvent OnExecSQLDatasetUR;
  TvxLoadObjectMetadataEvent OnLoadObjectMetadata;

private:
  // The object event, then the fields by the object's fields query when still not loaded.
  void CompleteObjectMetadata(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataObject* object);
};

// Adds the class to the metadata provider registry, once per process.
void RegisterEventMetadataProvider();

} // namespace vx
