#pragma once

#include "metadata/tasks/TvxAsyncSql.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace vx {

// The designer's query run on a copy of the provider's connection on a worker thread,
// which also reads the rows (up to a cap), so the window never waits for the server and
// a run can be cancelled while the server works or while rows arrive.
class TvxDemoQueryTask : public TvxAsyncSql {
public:
  TvxDemoQueryTask(TvxBaseMetadataProvider* provider, int maxRows)
      : TvxAsyncSql(nullptr, provider), FMaxRows(maxRows)
  {
  }

  // Read after the task completed.
  const QStringList& Columns() const { return FColumns; }
  std::vector<QVariantList>& Rows() { return FRows; }
  bool Capped() const { return FCapped; }

protected:
  void RunInternal() override;

private:
  int FMaxRows;
  QStringList FColumns;
  std::vector<QVariantList> FRows;
  bool FCapped = false;
};

} // namespace vx
