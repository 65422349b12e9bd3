#pragma once

#include "connectivity/dbexpress/TSQLConnection.h"
#include "core/providers/TvxBaseMetadataProvider.h"

namespace vx {

// The metadata provider of applications that reach their database through a
// TSQLConnection: query datasets on it, and tables and views from its table-name
// lists when the dialect cannot list them itself. Schemas, databases, relations
// and fields are left to the base and to the dialect's catalogue queries.
//
// CancelSQLDatasetAsync and CloseConnection may be called from another thread than
// the one that opened the connection: they stop the statement running there and
// leave the connection itself to its own thread (Qt SQL connections must not be
// touched from elsewhere).
class TvxRDdbExMetadataProvider : public TvxBaseMetadataProvider {
  Q_OBJECT

public:
  Q_INVOKABLE explicit TvxRDdbExMetadataProvider(QObject* owner = nullptr);
  ~TvxRDdbExMetadataProvider() override;

  // The connection as a TSQLConnection; another class raises EInvalidCast.
  TSQLConnection* Connection() const;
  using TvxBaseMetadataProvider::SetConnection;

  std::unique_ptr<TDataSet> CreateSQLDatasetInternal(TCustomConnection* connection, bool unidirectional,
                                                     bool readOnly) override;
  // Without a database: tables, then views, from the connection's table names (the
  // table scope is restored afterwards, also on failure). With one: the base refuses.
  void LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                           const TSQLQualifiedName* database) override;
  QString GetConnectionDescription() const override { return QStringLiteral("DBExpress Connection"); }
  bool CanCreateInternalConnection() const override { return true; }
  // A TSQLConnection owned by the provider becomes the connection.
  void CreateAndBindInternalConnectionObj() override;
  void CloseConnection(TCustomConnection* connection) override;
  // Through the tuned drivers' client libraries; other drivers where the open connection's
  // driver can cancel.
  bool SupportCancelAsyncExecSql() const override;
  bool CancelSQLDatasetAsync(TCustomConnection* connection, TDataSet* dataset) override;
};

// Adds TvxRDdbExMetadataProvider to the metadata provider registry, once; an
// application that uses this library calls it at start.
void RegisterDbExMetadataProvider();

} // namespace vx
