/*
 * Connects the metadata provider to a TIBDatabase and picks the transaction in which its queries
 * run. On the provider's own connection that is Transaction if set, else the database's default
 * one, and OpenConnection starts it. Other connections are opened without starting a transaction
 * here, and their datasets take whatever default transaction that database has. Table lists come
 * from the database's own name queries, while cancelling goes to the dataset or the connection.
 */
#include "connectivity/ibx/TvxRDIBExMetadataProvider.h"

#include "connectivity/ibx/TIBDader.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
#include "metadata/TvxMetadataProvidersList.h"

#include <cassert>
#include <mutex>

namespace vx {

namespace {

// Null passes through as null, so callers that may have no connection must test the result; a
// connection of another class raises.
TIBDatabase* AsIBDatabase(TCustomConnection* connection)
{
  if (!connection)
    return nullptr;
  auto* result = qobject_cast<TIBDatabase*>(connection);
  if (!result)
    throw EInvalidCast(QStringLiteral("Invalid class typecast: %1 is no TIBDatabase")
                           .arg(QString::fromLatin1(connection->metaObject()->className())));
  return result;
}

} // namespace

TvxRDIBExMetadataProvider::TvxRDIBExMetadataProvider(QObject* owner) : TvxBaseMetadataProvider(owner)
{
}

TvxRDIBExMetadataProvider::~TvxRDIBExMetadataProvider()
{
  SetTransaction(nullptr);
  try {
    // Called here so that virtual calls made by it still reach the overrides of this class. An
    // exception must not leave a destructor, so it is dropped.
    BeforeDestruction();
  } catch (...) {
  }
}

TIBDatabase* TvxRDIBExMetadataProvider::Connection() const
{
  return AsIBDatabase(GetConnection());
}

void TvxRDIBExMetadataProvider::CheckConnectionSet() const
{
  TvxBaseMetadataProvider::CheckConnectionSet();
  // The base check comes first and raises without a connection, which is why Connection() can be
  // dereferenced here.
  if (!FTransaction && !Connection()->DefaultTransaction())
    throw Exception(LocalizedMessage(vxRDNoTransactionObject, {QStringLiteral("Transaction")}));
}

void TvxRDIBExMetadataProvider::OpenConnection(TCustomConnection* connection)
{
  TvxBaseMetadataProvider::OpenConnection(connection);
  // A copy of the connection is only opened; the provider's transaction belongs to its own
  // connection.
  if (connection != GetConnection())
    return;
  TIBDatabase* database = AsIBDatabase(connection);
  // A transaction that already runs is left as it is, and the default one is not started when the
  // provider has its own. The database is assigned only to a transaction that has none, so one
  // bound elsewhere keeps its binding.
  if (FTransaction && !FTransaction->InTransaction()) {
    if (!FTransaction->DefaultDatabase())
      FTransaction->SetDefaultDatabase(database);
    FTransaction->StartTransaction();
  } else if (!FTransaction && database->DefaultTransaction() &&
             !database->DefaultTransaction()->InTransaction()) {
    if (!database->DefaultTransaction()->DefaultDatabase())
      database->DefaultTransaction()->SetDefaultDatabase(database);
    database->DefaultTransaction()->StartTransaction();
  }
}

void TvxRDIBExMetadataProvider::CloseConnection(TCustomConnection* connection)
{
  // From another thread while a statement runs there: stop it, and leave the closing to
  // the thread that runs it.
  if (connection && connection->IsExecuting()) {
    // The connection is still open when this returns; the call only asks the running statement to
    // stop.
    connection->RequestCancel();
    return;
  }
  TvxBaseMetadataProvider::CloseConnection(connection);
}

std::unique_ptr<TDataSet> TvxRDIBExMetadataProvider::CreateSQLDatasetInternal(TCustomConnection* connection,
                                                                              bool unidirectional, bool)
{
  TIBDatabase* database = AsIBDatabase(connection);
  auto dataSet = std::make_unique<TIBDader>(database);
  // The provider's transaction is bound to its own connection, so a dataset on any other database
  // must not get it. A copy has no default transaction: its dataset receives null and runs each
  // statement in a transaction of its own. Without a connection no transaction is set at all.
  if (database && database == GetConnection() && FTransaction)
    dataSet->SetTransaction(FTransaction);
  else if (database)
    dataSet->SetTransaction(database->DefaultTransaction());
  dataSet->SetUniDirectional(unidirectional);
  return dataSet;
}

void TvxRDIBExMetadataProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                    TvxMetadataContainer* container,
                                                    const TvxMetadataFilter* filter,
                                                    const TSQLQualifiedName* database)
{
  assert(connection);
  TIBDatabase* ibDatabase = AsIBDatabase(connection);
  // The name queries see only the attached database, so a request that names one is left to the
  // base.
  if (!TSQLQualifiedName::IsEmptyName(database)) {
    TvxBaseMetadataProvider::LoadMetadataObjects(context, connection, container, filter, database);
    return;
  }
  EnsureConnected(ibDatabase);
  TvxMetadataObjectsFetcherFromStringLists fetcher(context, connection);
  // The names come as the server keeps them, never as SQL text.
  fetcher.LiteralNames = true;
  // Two queries fill two lists, and the second includes the names of the first. A user table such
  // as EMPLOYEE is in both, while RDB$RELATIONS is only in AllNames, which is how a system table
  // can be told apart.
  fetcher.UserNames = ibDatabase->GetTableNames(false);
  fetcher.AllNames = ibDatabase->GetTableNames(true);
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  fetcher.LoadMetadata(container, filter, database);
}

void TvxRDIBExMetadataProvider::LoadMetadataRelations(TvxBaseSQLContext* context,
                                                      TCustomConnection* connection,
                                                      TvxMetadataContainer* container,
                                                      const TvxMetadataFilter* filter,
                                                      const TSQLQualifiedName* database)
{
  // Checked before the base runs, so a loss during earlier reads surfaces as an error. A null
  // connection skips the check and goes to the base as it is.
  if (TIBDatabase* ibDatabase = AsIBDatabase(connection))
    ibDatabase->CheckNotLost();
  TvxBaseMetadataProvider::LoadMetadataRelations(context, connection, container, filter, database);
}

void TvxRDIBExMetadataProvider::CreateAndBindInternalConnectionObj()
{
  TvxBaseMetadataProvider::CreateAndBindInternalConnectionObj();
  auto database = std::make_unique<TIBDatabase>();
  auto transaction = std::make_unique<TIBTransaction>();
  TIBDatabase* boundDatabase = database.get();
  TIBTransaction* boundTransaction = transaction.get();
  // Both directions are needed: the transaction must know its database to start, and the database
  // must name it as default for datasets created through CreateDataSet.
  boundTransaction->SetDefaultDatabase(boundDatabase);
  boundDatabase->SetDefaultTransaction(boundTransaction);
  // Freed in this order: closing the database ends its transaction.
  AddInternalConnectionObject(std::move(database));
  // The raw pointers taken above stay valid after the moves, because moving a unique_ptr does not
  // move the object it owns.
  AddInternalConnectionObject(std::move(transaction));
  SetConnection(boundDatabase);
  SetTransaction(boundTransaction);
}

bool TvxRDIBExMetadataProvider::CancelSQLDatasetAsync(TCustomConnection* connection, TDataSet* dataset)
{
  // With a dataset the request goes to it alone; the connection is asked only when there is none.
  // With neither, the result is false.
  if (dataset)
    return dataset->RequestCancel();
  return connection && connection->RequestCancel();
}

void RegisterIBExMetadataProvider()
{
  // Further calls do nothing, also when several threads make the first call at once.
  static std::once_flag once;
  std::call_once(once, [] { RegisterMetadataProvider(&TvxRDIBExMetadataProvider::staticMetaObject); });
}

} // namespace vx
