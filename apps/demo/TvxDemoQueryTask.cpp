#include "apps/demo/TvxDemoQueryTask.h"

#include "metadata/db/TDataSet.h"
#include "metadata/db/TField.h"

namespace vx {

void TvxDemoQueryTask::RunInternal()
{
  TvxAsyncSql::RunInternal();
  TDataSet* dataset = GetDataset();
  const int count = dataset->FieldCount();
  for (int i = 0; i < count; ++i)
    FColumns << dataset->Fields(i).FieldName();
  for (; !dataset->Eof(); dataset->Next()) {
    // A cancel that came while rows arrive ends the reading; the task reports it.
    if (GetState() != vxtRunning)
      return;
    if (int(FRows.size()) >= FMaxRows) {
      FCapped = true;
      return;
    }
    QVariantList row;
    row.reserve(count);
    for (int i = 0; i < count; ++i)
      row << dataset->Fields(i).Value();
    FRows.push_back(std::move(row));
  }
}

} // namespace vx
