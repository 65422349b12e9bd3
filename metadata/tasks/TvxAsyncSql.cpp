#include "metadata/tasks/TvxAsyncSql.h"

#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

namespace vx {

TvxAsyncSql::TvxAsyncSql(TObject* tag, TvxBaseMetadataProvider* provider)
    : TvxTask(tag), FMetadataProvider(provider), FOwnsConnection(true)
{
}

TvxAsyncSql::TvxAsyncSql(TObject* tag, TvxBaseMetadataProvider* provider, TCustomConnection* connection)
    : TvxTask(tag), FMetadataProvider(provider), FConnection(connection)
{
}

TvxAsyncSql::~TvxAsyncSql()
{
  // The worker holds the task until it has reported, so a run is over by now; the
  // dataset goes before the connection it belongs to.
  FDataset.reset();
  if (FOwnedConnection) {
    FConnection = nullptr;
    if (FMetadataProvider)
      FMetadataProvider->FreeConnection(std::move(FOwnedConnection));
  }
}

void TvxAsyncSql::SetSql(const QString& text)
{
  if (text == FSql)
    return;
  FSql = text;
  FMetadataProvider->CheckConnectionSet();
  std::unique_ptr<TDataSet> scratch = FMetadataProvider->CreateSQLDataset(true, true);
  if (!scratch)
    return;
  FMetadataProvider->SetSQLDatasetCommand(scratch.get(), text);
  if (const TParams* found = FMetadataProvider->GetSQLDatasetParams(scratch.get()))
    FParams.Assign(*found);
  else
    FParams.Clear();
}

void TvxAsyncSql::SetParams(const TParams* params)
{
  if (params)
    FParams.Assign(*params);
  else
    FParams.Clear();
}

bool TvxAsyncSql::GetCanCancel() const
{
  return FMetadataProvider->SupportCancelAsyncExecSql() || FOwnsConnection;
}

bool TvxAsyncSql::CancelInternal()
{
  if (FMetadataProvider->SupportCancelAsyncExecSql())
    return FMetadataProvider->CancelSQLDatasetAsync(FConnection, FDataset.get());
  // Closing the copy under the worker is undefined for the client libraries, and only the
  // task's statement runs on it: a request before it starts keeps it from starting, one
  // after goes to the backend, which may refuse. The connection drops a request while
  // none of its statements runs (between two, or after the last): nothing was cancelled.
  TStatementStage stage = TStatementStage::NotStarted;
  if (FStage.compare_exchange_strong(stage, TStatementStage::CancelPending) ||
      stage == TStatementStage::CancelPending)
    return true;
  return FConnection && FConnection->RequestCancel();
}

void TvxAsyncSql::PrepareInternal()
{
  if (!FConnection) {
    FOwnsConnection = true;
    FOwnedConnection = FMetadataProvider->CreateConnectionCopy();
    FConnection = FOwnedConnection.get();
  }
  if (!FReturnResults)
    return;
  FDataset = FMetadataProvider->CreateSQLDataset(FConnection, FUnidirectional, FReadOnly);
  if (!FDataset)
    return;
  FMetadataProvider->SetSQLDatasetCommand(FDataset.get(), FSql);
  FMetadataProvider->SetSQLDatasetParams(FDataset.get(), &FParams);
  if (OnCustomizeDataset)
    OnCustomizeDataset(this, FDataset.get());
}

void TvxAsyncSql::RunInternal()
{
  if (!FConnection)
    throw EVorlexError(QStringLiteral("The task has no connection to run on"));
  if (!FMetadataProvider->IsConnectionConnected(FConnection))
    FMetadataProvider->OpenConnection(FConnection);
  // A cancel that came meanwhile has already succeeded: the statement is not sent.
  TStatementStage stage = TStatementStage::NotStarted;
  if (!FStage.compare_exchange_strong(stage, TStatementStage::Started))
    return;
  if (!FReturnResults) {
    FMetadataProvider->ExecSQL(FConnection, FSql, &FParams);
    return;
  }
  if (!FDataset)
    throw EVorlexError(QStringLiteral("The metadata provider made no dataset"));
  try {
    FDataset->Open();
  } catch (const EvxQueryError&) {
    throw;
  } catch (const Exception& error) {
    throw EvxQueryError(FSql, error.Message());
  } catch (const std::exception& error) {
    throw EvxQueryError(FSql, QString::fromUtf8(error.what()));
  }
}

} // namespace vx
