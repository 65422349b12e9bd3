#pragma once

#include "core/base/TPersistent.h"
#include "core/base/TvxEvent.h"
#include "core/base/VxException.h"
#include "core/log/TvxLogHelper.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TCustomConnection;
class TDataSet;
class TParams;
class TSQLIdentifiersCollection;
class TSQLQualifiedName;
class TSQLQualifiedNamesList;
class TvxBaseSQLContext;
class TvxMetadataContainer;
class TvxMetadataFieldsList;
class TvxMetadataFilter;
class TvxMetadataObject;
class TvxMetadataProcedure;
class TvxMetadataSynonym;
class TvxMetadataTable;
class TvxMetadataView;
class TvxAsyncSql;

using TvxProviderNotifyEvent = std::function<void(TObject* sender)>;
using TvxConnectionEvent = std::function<void(TObject* sender, TCustomConnection* connection)>;
using TvxDatasetEvent = std::function<void(TObject* sender, TDataSet* dataset)>;
using TvxDatasetSetSqlEvent = std::function<void(TObject* sender, TDataSet* dataset, const QString& sql)>;
using TvxDatasetSetParamsEvent =
    std::function<void(TObject* sender, TDataSet* dataset, const TParams* params)>;

// A data-access library's way to a database, and the one place where the system
// touches one: connecting, connection copies, datasets for SQL text, statements
// with or without result, and the library's own catalogue reading, which runs
// when the dialect's catalogue queries did not handle a request.
//
// Contexts hold it without owning it and follow it through OnDestroying, fired
// before anything of the provider is torn down. The provider has no lock: on a
// worker thread it is used only with that worker's connection and datasets.
class TvxBaseMetadataProvider : public QObject, public TObject {
  Q_OBJECT
  Q_PROPERTY(bool TrimSpaces READ TrimSpaces WRITE SetTrimSpaces)
  Q_PROPERTY(bool TrimQuotes READ TrimQuotes WRITE SetTrimQuotes)

public:
  Q_INVOKABLE explicit TvxBaseMetadataProvider(QObject* owner = nullptr);
  ~TvxBaseMetadataProvider() override;

  QString ClassName() const override;

  // Multicast; the sender is the provider.
  TvxNotificationEvent& OnDestroying() { return *FOnDestroying; }

  bool IsDestroying() const { return FIsDestroying; }
  // Fires OnDestroying, once. The destructor does it; a subclass whose listeners
  // must still see its own parts whole calls it first in its destructor.
  void BeforeDestruction();

  // ---- The connection (not owned; cleared when it is destroyed) ----
  TCustomConnection* GetConnection() const;
  TCustomConnection* Connection() const { return GetConnection(); }
  void SetConnection(TCustomConnection* connection);
  // Without a connection the own state, which Connect and Disconnect write.
  bool IsConnected() const;
  void SetConnected(bool value);
  void Connect();
  void Disconnect();

  // ---- What a library provides ----
  virtual bool GetCanExecSQL() const { return true; }
  // Raises "Connection object is not specified ..." without a connection.
  virtual void CheckConnectionSet() const;
  // A closed copy of the connection without login prompt, or null; the caller owns it.
  virtual std::unique_ptr<TCustomConnection> CreateConnectionCopy();
  virtual void FreeConnection(std::unique_ptr<TCustomConnection> connection);
  virtual bool IsConnectionConnected(TCustomConnection* connection) const;
  // An override opens the library's way and calls this one first.
  virtual void OpenConnection(TCustomConnection* connection);
  virtual void CloseConnection(TCustomConnection* connection);
  virtual void ExecSQLInternal(TCustomConnection* connection, const QString& sql, const TParams* params);
  // A new, closed dataset of the library on connection; null when the provider has none.
  virtual std::unique_ptr<TDataSet> CreateSQLDatasetInternal(TCustomConnection* connection,
                                                             bool unidirectional, bool readOnly);
  virtual void SetSQLDatasetCommandInternal(TDataSet* dataset, const QString& sql);
  virtual void SetSQLDatasetParamsInternal(TDataSet* dataset, const TParams* params);
  virtual void SetSQLDatasetParams(TDataSet* dataset, const TParams* params);
  // The open dataset of sql; the caller owns it. Failures come as the query error.
  virtual std::unique_ptr<TDataSet> ExecSQLDatasetUR(TCustomConnection* connection, const QString& sql,
                                                     const TParams* params);
  virtual bool SupportAsyncExecSql() const { return true; }
  virtual bool SupportCancelAsyncExecSql() const { return false; }
  // Asks the statement running on dataset to stop, from any thread.
  virtual bool CancelSQLDatasetAsync(TCustomConnection* connection, TDataSet* dataset);

  // ---- The library's own catalogue reading (the fallbacks of the dialects) ----
  virtual void GetDatabasesList(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TSQLQualifiedNamesList* list);
  virtual void GetSchemasList(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database);
  // The base cannot: "Automatic loading of metadata is not supported ...".
  virtual void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database);
  virtual void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database);
  // A new name the caller owns, or null.
  virtual std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseName(TvxBaseSQLContext* context,
                                                                    TCustomConnection* connection);
  virtual void GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TSQLIdentifiersCollection* schemas);
  virtual void LoadMetadataForTable(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataTable* table);
  virtual void LoadMetadataForView(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataView* view);
  virtual void LoadMetadataForProcedure(TvxBaseSQLContext* context, TCustomConnection* connection,
                                        TvxMetadataProcedure* procedure);
  virtual void LoadMetadataForSynonym(TvxBaseSQLContext* context, TCustomConnection* connection,
                                      TvxMetadataSynonym* synonym);
  // The fields the driver reports for the object's fields query, without opening it.
  virtual void LoadFieldsForObjectFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                             TvxMetadataObject* object);
  virtual void LoadFieldsForTableFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                            TvxMetadataTable* table);
  virtual void LoadFieldsForViewFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                           TvxMetadataView* view);
  virtual void LoadParamsForProcedureFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataProcedure* procedure);
  virtual void LoadFieldsForProcedureFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                TvxMetadataProcedure* procedure);
  virtual void LoadFieldsForSynonymFromDriver(TvxBaseSQLContext* context, TCustomConnection* connection,
                                              TvxMetadataSynonym* synonym);
  // The result columns of sql as fields; driver errors leave the list cleared.
  virtual void LoadFieldsForDader(TvxBaseSQLContext* context, TCustomConnection* connection,
                                  const QString& sql, TvxMetadataFieldsList* fields);

  virtual QString GetConnectionDescription() const { return ClassName(); }
  virtual bool CanCreateInternalConnection() const { return false; }
  virtual void CreateAndBindInternalConnectionObj();

  // ---- Non-virtual operations ----
  std::unique_ptr<TDataSet> CreateSQLDataset(TCustomConnection* connection, bool unidirectional,
                                             bool readOnly);
  std::unique_ptr<TDataSet> CreateSQLDataset(bool unidirectional, bool readOnly);
  void SetSQLDatasetCommand(TDataSet* dataset, const QString& sql);
  QString GetSQLDatasetCommand(TDataSet*) const { return QString(); }
  TParams* GetSQLDatasetParams(TDataSet* dataset) const;
  void ExecSQL(TCustomConnection* connection, const QString& sql, const TParams* params);
  void ExecSQL(const QString& sql, const TParams* params);
  std::unique_ptr<TDataSet> ExecSQLDatasetUR(const QString& sql, const TParams* params);
  // A background statement on a private copy of the connection, or on connection, which
  // the task does not own; not started. Its thread-start event is OnSqlAsyncInitThread.
  std::shared_ptr<TvxAsyncSql> CreateSqlAsync(TObject* tag);
  std::shared_ptr<TvxAsyncSql> CreateSqlAsync(TCustomConnection* connection, TObject* tag);
  // sql with params run in the background on a copy of the connection, already started.
  std::shared_ptr<TvxAsyncSql> ExecSQLDatasetURAsync(const QString& sql, const TParams* params);
  void DoCustomizeConnectionCopy(TCustomConnection* connection);
  void DoConnectionCopyConnected(TCustomConnection* connection);

  // Blanks and control characters trimmed (TrimSpaces), then one pair of double
  // quotes taken off (TrimQuotes).
  QString TrimName(const QString& name) const;
  static QString TrimName(const QString& name, bool trimSpaces, bool trimQuotes);

  // Connection objects the provider made itself; owned.
  void AddInternalConnectionObject(std::unique_ptr<QObject> object);
  void ClearInternalConnectionObjects();
  bool GetConnectionObjectsCreated() const { return !FInternalConnectionObjects.empty(); }

  const std::shared_ptr<IvxLogger>& GetLogger() const { return FLogHelper->Logger(); }
  void SetLogger(std::shared_ptr<IvxLogger> logger) { FLogHelper->SetLogger(std::move(logger)); }
  TvxLogHelper& LogHelper() const { return *FLogHelper; }

  bool TrimSpaces() const { return FTrimSpaces; }
  void SetTrimSpaces(bool value) { FTrimSpaces = value; }
  bool TrimQuotes() const { return FTrimQuotes; }
  void SetTrimQuotes(bool value) { FTrimQuotes = value; }

  TvxProviderNotifyEvent OnBeforeConnect;
  TvxProviderNotifyEvent OnAfterConnect;
  TvxProviderNotifyEvent OnBeforeDisconnect;
  TvxProviderNotifyEvent OnAfterDisconnect;
  TvxConnectionEvent OnCustomizeConnectionCopy;
  TvxConnectionEvent OnConnectionCopyConnected;
  TvxDatasetEvent OnDatasetCreated;
  TvxDatasetSetSqlEvent OnDatasetSetSql;
  TvxDatasetSetParamsEvent OnDatasetSetParams;
  // On the worker thread of each background statement; the sender is the task.
  TvxProviderNotifyEvent OnSqlAsyncInitThread;

protected:
  void DoConnect();
  void DoDisconnect();
  // Opens connection when it is given and closed (field definitions need it open).
  void EnsureConnected(TCustomConnection* connection);
  // Runs body; any failure but a programming error becomes the query error of sql
  // ("Error executing query: ..."), logged under label. The query error of a
  // nested call passes unchanged, so it is never wrapped twice.
  void GuardQuery(const QString& label, const QString& sql, const std::function<void()>& body);

private:
  QPointer<TCustomConnection> FConnection;
  bool FConnected = false;
  std::vector<std::unique_ptr<QObject>> FInternalConnectionObjects;
  std::unique_ptr<TvxLogHelper> FLogHelper;
  std::unique_ptr<TvxNotificationEvent> FOnDestroying;
  bool FTrimSpaces = true;
  bool FTrimQuotes = true;
  bool FIsDestroying = false;
};

// The error of a catalogue or user query that failed: "Error executing query:\r<sql>
// \rMessage:\r<message>". Its own class so that a query inside a query does not wrap it
// again.
class EvxQueryError : public EVorlexError {
public:
  EvxQueryError(const QString& sql, const QString& message);
};

} // namespace vx
