#pragma once

#include "connectivity/ado/TADOConnection.h"
#include "core/providers/TvxBaseMetadataProvider.h"

#include <memory>

namespace vx {

class TADOXCatalog;

// The metadata provider of applications that reach their database through a
// TADOConnection (ODBC): query datasets on it, and catalogue answers (databases, schemas,
// objects, fields with their keys, foreign-key relations, procedure parameters) from the
// connection's schema rowsets. With the MS Access syntax the objects come from the
// desktop-database catalogue instead, which lists linked tables and stored queries.
//
// CancelSQLDatasetAsync may be called from any thread: it stops the statement through
// SQLCancel.
class TvxADOMetadataProvider : public TvxBaseMetadataProvider {
  Q_OBJECT
  Q_PROPERTY(int CommandTimeout READ CommandTimeout WRITE SetCommandTimeout)

public:
  Q_INVOKABLE explicit TvxADOMetadataProvider(QObject* owner = nullptr);
  ~TvxADOMetadataProvider() override;

  // The connection as a TADOConnection; another class raises EInvalidCast.
  TADOConnection* Connection() const;
  using TvxBaseMetadataProvider::SetConnection;

  // Seconds given to every dataset the provider creates.
  int CommandTimeout() const { return FCommandTimeout; }
  void SetCommandTimeout(int value) { FCommandTimeout = value; }

  // A dataset on connection, or on the provider's own connection when null.
  std::unique_ptr<TDataSet> CreateSQLDatasetInternal(TCustomConnection* connection, bool unidirectional,
                                                     bool readOnly) override;
  // Merges params into the dataset's parameters by name in any letter case: every
  // parameter of a matching name takes the value and type; a name not there is added.
  void SetSQLDatasetParamsInternal(TDataSet* dataset, const TParams* params) override;
  bool SupportCancelAsyncExecSql() const override { return true; }
  bool CancelSQLDatasetAsync(TCustomConnection* connection, TDataSet* dataset) override;

  void GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                        TSQLQualifiedNamesList* list) override;
  void GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                      TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database) override;
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  void LoadFieldsForObjectFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataObject* object) override;
  void LoadParamsForProcedureFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataProcedure* procedure) override;

  QString GetConnectionDescription() const override { return QStringLiteral("ADO Connection"); }
  bool CanCreateInternalConnection() const override { return true; }
  // A TADOConnection owned by the provider becomes the connection.
  void CreateAndBindInternalConnectionObj() override;

protected:
  // The desktop-database catalogue of connection; a test may read a scripted one.
  virtual std::unique_ptr<TADOXCatalog> CreateCatalog(TADOConnection* connection);

private:
  void LoadObjectsFromCatalog(TvxBaseSQLContext* context, TADOConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);
  void LoadObjectsFromRowsets(TvxBaseSQLContext* context, TADOConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database);

  int FCommandTimeout = 30;
};

// Adds TvxADOMetadataProvider to the metadata provider registry, once; an application
// that uses this library calls it at start.
void RegisterADOMetadataProvider();

} // namespace vx
