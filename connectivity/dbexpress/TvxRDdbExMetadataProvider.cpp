/*
 * Feeds the metadata layer from a TSQLConnection and lets it create, close and cancel work on one.
 * Object names come from the connection's own table lists, loaded in one pass for tables and one
 * for views, or from the base class when a database is named. The passes steer the lists through
 * the connection's TableScope, which is shared state and is put back afterwards. Closing depends
 * on the thread: a connection opened elsewhere is only asked to cancel.
 */
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"

#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TSQLDader.h"
#include "connectivity/dbexpress/TSQLDriverBridge.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/base/VxScopeGuard.h"
#include "metadata/TvxMetadataBase.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/db/TDataSet.h"

#include <QThread>

#include <cassert>
#include <mutex>

namespace vx {

namespace {

// Null stays null and a connection of another class raises, so callers have only null left to
// consider.
TSQLConnection* AsSQLConnection(TCustomConnection* connection)
{
  if (!connection)
    return nullptr;
  auto* result = qobject_cast<TSQLConnection*>(connection);
  if (!result)
    throw EInvalidCast(QStringLiteral("Invalid class typecast: %1 is no TSQLConnection")
                           .arg(QString::fromLatin1(connection->metaObject()->className())));
  return result;
}

// Whether another thread than the caller's has the connection open.
bool OpenedElsewhere(TSQLConnection* connection)
{
  // The thread is read once into a local, since its owner may close the connection between the two
  // tests. A null or closed connection counts as not opened elsewhere.
  QThread* owner = connection ? connection->OpeningThread() : nullptr;
  return owner && owner != QThread::currentThread();
}

} // namespace

TvxRDdbExMetadataProvider::TvxRDdbExMetadataProvider(QObject* owner) : TvxBaseMetadataProvider(owner)
{
}

TvxRDdbExMetadataProvider::~TvxRDdbExMetadataProvider()
{
  // No exception may leave a destructor, so a failure of the clean-up ends here.
  try {
    BeforeDestruction();
  } catch (...) {
  }
}

TSQLConnection* TvxRDdbExMetadataProvider::Connection() const
{
  return AsSQLConnection(GetConnection());
}

// A null connection gives a dataset without one; the two flags make no difference here.
std::unique_ptr<TDataSet> TvxRDdbExMetadataProvider::CreateSQLDatasetInternal(TCustomConnection* connection,
                                                                              bool, bool)
{
  return std::make_unique<TSQLDader>(AsSQLConnection(connection));
}

void TvxRDdbExMetadataProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                    TvxMetadataContainer* container,
                                                    const TvxMetadataFilter* filter,
                                                    const TSQLQualifiedName* database)
{
  assert(connection);
  TSQLConnection* sqlConnection = AsSQLConnection(connection);
  // The table lists cover the connected database alone, so a named database is left to the base
  // class.
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    TvxBaseMetadataProvider::LoadMetadataObjects(context, connection, container, filter, database);
    return;
  }
  EnsureConnected(sqlConnection);
  // Both passes overwrite this property of the connection, so the caller's value is kept for the
  // end.
  const unsigned scope = sqlConnection->TableScope();
  auto loadPass = [&](unsigned passScope, TvxMetadataObjectClass objectClass, bool withSystemNames) {
    sqlConnection->SetTableScope(passScope);
    TvxMetadataObjectsFetcherFromStringLists fetcher(context, connection);
    // Qt lists names as the server keeps them, unquoted; PostgreSQL's outside the
    // public schema come as schema.name.
    fetcher.LiteralNames = true;
    fetcher.SchemaPrefixed = sqlConnection->DriverName().compare(u"QPSQL", Qt::CaseInsensitive) == 0;
    // This list follows the pass: 0x2 | 0x4 = 0x6 asks for system and ordinary tables together,
    // 0x8 for views. SystemNames then tells which of the tables are system tables.
    fetcher.AllNames = sqlConnection->GetTableNames(false);
    // The system list holds system tables only; for views it would make every
    // system table a view as well.
    if (withSystemNames)
      fetcher.SystemNames = sqlConnection->GetTableNames(true);
    fetcher.SetMetadataObjectClass(objectClass);
    fetcher.LoadMetadata(container, filter, database);
  };
  // The scope is restored even when a pass raises; otherwise later table lists would show views
  // only, or tables only.
  TryFinally(
      [&] {
        loadPass(unsigned(TTableScope::tsSysTable) | unsigned(TTableScope::tsTable),
                 MetadataObjectClassOf<TvxMetadataTable>, true);
        loadPass(unsigned(TTableScope::tsView), MetadataObjectClassOf<TvxMetadataView>, false);
      },
      [&] { sqlConnection->SetTableScope(scope); });
}

void TvxRDdbExMetadataProvider::CreateAndBindInternalConnectionObj()
{
  TvxBaseMetadataProvider::CreateAndBindInternalConnectionObj();
  auto connection = std::make_unique<TSQLConnection>();
  // The plain pointer is taken before the move empties the unique_ptr; the object itself stays
  // where it is.
  TSQLConnection* bound = connection.get();
  AddInternalConnectionObject(std::move(connection));
  SetConnection(bound);
}

void TvxRDdbExMetadataProvider::CloseConnection(TCustomConnection* connection)
{
  TSQLConnection* sqlConnection = AsSQLConnection(connection);
  // Qt SQL ties a connection to its opening thread, so closing it from here is not allowed. Only
  // its running statement is asked to stop, and the connection may still be open on return.
  if (OpenedElsewhere(sqlConnection)) {
    sqlConnection->RequestCancel();
    return;
  }
  TvxBaseMetadataProvider::CloseConnection(connection);
}

bool TvxRDdbExMetadataProvider::SupportCancelAsyncExecSql() const
{
  // A plain cast instead of AsSQLConnection: a connection of another class answers true here and
  // raises nothing.
  const TSQLConnection* connection = qobject_cast<const TSQLConnection*>(GetConnection());
  if (!connection || TSQLDriverBridge::IsTuned(connection->DriverName()))
    return true;
  // Other drivers can tell only once attached, so the answer is false while the connection is
  // closed. Connected() must be tested before the bridge is used.
  return connection->Connected() && connection->Bridge().CanCancel();
}

bool TvxRDdbExMetadataProvider::CancelSQLDatasetAsync(TCustomConnection* connection, TDataSet* dataset)
{
  // The dataset goes first, and its answer is final: the connection is asked only when there is no
  // dataset. With neither, the result is false.
  if (dataset)
    return dataset->RequestCancel();
  return connection && connection->RequestCancel();
}

void RegisterDbExMetadataProvider()
{
  // Repeated calls, also from several threads, register the class once.
  static std::once_flag once;
  std::call_once(once, [] { RegisterMetadataProvider(&TvxRDdbExMetadataProvider::staticMetaObject); });
}

} // namespace vx
