/*
 * Wraps one Firebird transaction handle, where a handle other than 0 means that the transaction
 * runs. StartTransaction enters the transaction in its database's list, and End or the destructor
 * takes it out again. Through that list the database calls DatabaseClosing before it detaches, so
 * no handle outlives its attachment.
 */
#include "connectivity/ibx/TIBTransaction.h"

#include "connectivity/ibx/TIBDatabase.h"
#include "metadata/db/EDatabaseError.h"

namespace vx {

namespace {

// Read committed with record versions: a reader sees what others committed and never
// waits for their writers.
const char TransactionParams[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                  isc_tpb_rec_version, isc_tpb_wait};

} // namespace

TIBTransaction::TIBTransaction(QObject* owner) : QObject(owner)
{
}

TIBTransaction::~TIBTransaction()
{
  if (!FHandle)
    return;
  ISC_STATUS_ARRAY status{};
  isc_rollback_transaction(status, &FHandle);
  FHandle = 0;
  if (FDatabase)
    FDatabase->RemoveTransaction(this);
}

void TIBTransaction::SetDefaultDatabase(TIBDatabase* database)
{
  if (database == FDatabase)
    return;
  // Rolled back while FDatabase is still the old one, so that End removes this transaction from
  // the right list.
  if (InTransaction())
    Rollback();
  FDatabase = database;
}

void TIBTransaction::SetActive(bool value)
{
  if (value == Active())
    return;
  // Switching off discards uncommitted work; keeping it takes an explicit Commit.
  if (value)
    StartTransaction();
  else
    Rollback();
}

void TIBTransaction::StartTransaction()
{
  if (FHandle)
    throw EDatabaseError(QStringLiteral("The transaction is active already"));
  if (!FDatabase)
    throw EDatabaseError(QStringLiteral("The transaction has no database"));
  // A database that lost its attachment passes this check, and Handle below then raises the
  // message of the loss.
  if (!FDatabase->Connected())
    throw EDatabaseError(QStringLiteral("The database of the transaction is closed"));
  ISC_STATUS_ARRAY status{};
  if (isc_start_transaction(status, &FHandle, 1, FDatabase->Handle(), short(sizeof TransactionParams),
                            TransactionParams)) {
    // Zeroed first because RaiseError does not return.
    FHandle = 0;
    FDatabase->RaiseError(status, nullptr);
  }
  FDatabase->AddTransaction(this);
}

void TIBTransaction::Commit()
{
  End(true);
}

void TIBTransaction::Rollback()
{
  End(false);
}

void TIBTransaction::End(bool commit)
{
  if (!FHandle)
    throw EDatabaseError(QStringLiteral("The transaction is not active"));
  ISC_STATUS_ARRAY status{};
  const ISC_STATUS failed =
      commit ? isc_commit_transaction(status, &FHandle) : isc_rollback_transaction(status, &FHandle);
  // Only a failed commit is raised. If it failed because the connection was lost, RaiseError
  // detaches, and DatabaseClosing clears the handle on the way.
  if (failed && commit) {
    // The transaction stays open after a failed commit, as the server keeps it.
    if (FDatabase)
      FDatabase->RaiseError(status, nullptr);
    throw EDatabaseError(QStringLiteral("Commit failed"));
  }
  FHandle = 0;
  if (FDatabase)
    FDatabase->RemoveTransaction(this);
}

// Leaves the database's list alone, since Detach is walking a copy of it and clears the original
// itself.
void TIBTransaction::DatabaseClosing()
{
  if (!FHandle)
    return;
  ISC_STATUS_ARRAY status{};
  isc_rollback_transaction(status, &FHandle);
  FHandle = 0;
}

} // namespace vx
