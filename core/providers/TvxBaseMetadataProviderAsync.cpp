/*
 * Builds asynchronous SQL tasks bound to the provider. Both CreateSqlAsync forms pass through one
 * helper that installs the thread-start hook, and ExecSQLDatasetURAsync goes on to fill in a task
 * and start it.
 */
#include "core/providers/TvxBaseMetadataProvider.h"

#include "metadata/tasks/TvxAsyncSql.h"

namespace vx {

namespace {

std::shared_ptr<TvxAsyncSql> WithInitThread(std::shared_ptr<TvxAsyncSql> task,
                                            const TvxProviderNotifyEvent& onInitThread)
{
  // The lambda holds its own copy of the event, so assigning OnSqlAsyncInitThread later does not
  // affect existing tasks.
  if (onInitThread)
    task->OnInitThread = [onInitThread](TvxTask* sender) { onInitThread(sender); };
  return task;
}

} // namespace

std::shared_ptr<TvxAsyncSql> TvxBaseMetadataProvider::CreateSqlAsync(TObject* tag)
{
  return WithInitThread(std::make_shared<TvxAsyncSql>(tag, this), OnSqlAsyncInitThread);
}

std::shared_ptr<TvxAsyncSql> TvxBaseMetadataProvider::CreateSqlAsync(TCustomConnection* connection,
                                                                     TObject* tag)
{
  return WithInitThread(std::make_shared<TvxAsyncSql>(tag, this, connection), OnSqlAsyncInitThread);
}

std::shared_ptr<TvxAsyncSql> TvxBaseMetadataProvider::ExecSQLDatasetURAsync(const QString& sql,
                                                                            const TParams* params)
{
  // Comes first so that no task is created when this check raises.
  CheckConnectionSet();
  std::shared_ptr<TvxAsyncSql> task = CreateSqlAsync(nullptr);
  task->SetSql(sql);
  if (params)
    task->SetParams(params);
  // Run comes last, once the SQL and any parameters are in place.
  task->Run();
  return task;
}

} // namespace vx
