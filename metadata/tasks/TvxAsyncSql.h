#pragma once

#include "metadata/db/TParam.h"
#include "metadata/tasks/TvxTask.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace vx {

class TCustomConnection;
class TDataSet;
class TvxBaseMetadataProvider;

using TvxAsyncSqlDatasetEvent = std::function<void(TObject* sender, TDataSet* dataset)>;

// A statement run in the background through a metadata provider: either a dataset opened
// for the caller to read once the task completed, or a statement without result.
//
// Without a given connection the task runs on a private copy of the provider's one,
// made closed in Run and opened on the worker (connections of some libraries belong to
// the thread that opens them). Cancelling uses the provider's cancel when it has one.
// On the private copy it otherwise keeps the statement from starting, or asks the
// connection to stop it once it runs (the thread-safe stand-in for closing the copy under
// the worker); a backend that refuses leaves the task running.
class TvxAsyncSql : public TvxTask {
public:
  TvxAsyncSql(TObject* tag, TvxBaseMetadataProvider* provider);
  TvxAsyncSql(TObject* tag, TvxBaseMetadataProvider* provider, TCustomConnection* connection);
  ~TvxAsyncSql() override;

  const QString& GetSql() const { return FSql; }
  // Takes the parameters the provider's dataset finds in the text, on the provider's own
  // connection; raises when the provider has none. Nothing for the same text.
  void SetSql(const QString& text);
  const TParams& GetParams() const { return FParams; }
  TParams& GetParams() { return FParams; }
  void SetParams(const TParams* params);
  bool GetReturnResults() const { return FReturnResults; }
  void SetReturnResults(bool value) { FReturnResults = value; }
  bool GetUnidirectional() const { return FUnidirectional; }
  void SetUnidirectional(bool value) { FUnidirectional = value; }
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value) { FReadOnly = value; }
  TvxBaseMetadataProvider* GetMetadataProvider() const { return FMetadataProvider; }
  TCustomConnection* GetConnection() const { return FConnection; }
  // The dataset of a task that returns results, made in Run; the task owns it.
  TDataSet* GetDataset() const { return FDataset.get(); }

  bool GetCanCancel() const override;

  // On the thread that runs the task, after the dataset got its text and parameters.
  TvxAsyncSqlDatasetEvent OnCustomizeDataset;

protected:
  bool CancelInternal() override;
  void PrepareInternal() override;
  void RunInternal() override;

private:
  QString FSql;
  TParams FParams;
  bool FReturnResults = true;
  bool FUnidirectional = true;
  bool FReadOnly = true;
  TvxBaseMetadataProvider* FMetadataProvider;
  TCustomConnection* FConnection = nullptr;
  bool FOwnsConnection = false;
  std::unique_ptr<TCustomConnection> FOwnedConnection;
  std::unique_ptr<TDataSet> FDataset;
  // Whether the statement on the private copy may still be stopped before it starts.
  enum class TStatementStage : std::uint8_t { NotStarted, CancelPending, Started };
  std::atomic<TStatementStage> FStage{TStatementStage::NotStarted};
};

} // namespace vx
