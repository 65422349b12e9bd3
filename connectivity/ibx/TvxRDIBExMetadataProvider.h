#pragma once

#include "connectivity/ibx/TIBDatabase.h"
#include "connectivity/ibx/TIBTransaction.h"
#include "core/providers/TvxBaseMetadataProvider.h"

#include <QPointer>

namespace vx {

// The metadata provider of applications that reach InterBase or Firebird through a
// TIBDatabase and its TIBTransaction: query datasets in the provider's transaction, and
// the tables from the database's table names when the dialect cannot list them itself.
//
// The provider's own connection runs in Transaction (or the database's default one),
// started when the connection opens; copies of the connection run each statement in a
// transaction of its own.
class TvxRDIBExMetadataProvider : public TvxBaseMetadataProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxRDIBExMetadataProvider(QObject* owner = nullptr);
  ~TvxRDIBExMetadataProvider() override;

  // The connection as a TIBDatabase; another class raises EInvalidCast.
  TIBDatabase* Connection() const;
  using TvxBaseMetadataProvider::SetConnection;
  // Optional when the database has a default transaction; cleared when destroyed.
  TIBTransaction* Transaction() const { return FTransaction.data(); }
  void SetTransaction(TIBTransaction* transaction) { FTransaction = transaction; }

  // Raises without a connection, or without a transaction of the provider or the database.
  void CheckConnectionSet() const override;
  // Opens; on the provider's own connection also starts its transaction.
  void OpenConnection(TCustomConnection* connection) override;
  void CloseConnection(TCustomConnection* connection) override;
  std::unique_ptr<TDataSet> CreateSQLDatasetInternal(TCustomConnection* connection, bool unidirectional,
                                                     bool readOnly) override;
  // Without a database: the tables from the database's table names, system tables marked.
  // With one: the base refuses.
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  // The dialect's catalogue reads swallow their failures and fall back here: a connection
  // lost on the way fails the load with its message instead of leaving it silently partial.
  void LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                             TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                             const TSQLQualifiedName* database) override;
  QString GetConnectionDescription() const override { return QStringLiteral("IBExpress Connection"); }
  bool CanCreateInternalConnection() const override { return true; }
  // A TIBDatabase and a TIBTransaction owned by the provider, the transaction the
  // database's default.
  void CreateAndBindInternalConnectionObj() override;
  bool SupportCancelAsyncExecSql() const override { return true; }
  bool CancelSQLDatasetAsync(TCustomConnection* connection, TDataSet* dataset) override;

private:
  QPointer<TIBTransaction> FTransaction;
};

// Adds TvxRDIBExMetadataProvider to the metadata provider registry, once; an application
// that uses this library calls it at start.
void RegisterIBExMetadataProvider();

} // namespace vx
