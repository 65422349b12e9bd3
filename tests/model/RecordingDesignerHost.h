#pragma once

#include "model/engine/IvxDesignerHost.h"

#include <QStringList>

namespace vx {

// A designer host that records the metadata tree's loading indications.
class TRecordingHost : public IvxDesignerHost {
public:
  explicit TRecordingHost(QStringList& log) : FLog(log) {}
  void UpdateControlParams() override {}
  void NotifyAsyncLoadingStarted() override { FLog << "started"; }
  void NotifyAsyncLoadingCompleted() override { FLog << "stopped"; }

private:
  QStringList& FLog;
};

} // namespace vx
