#pragma once

// An engine wired for background metadata loading against a real server: a Qt UI
// dispatcher, a recording designer host, and a log of what the loading events reported.

#include "../QueryModelFixture.h"
#include "../RecordingDesignerHost.h"

#include "core/base/TvxUiDispatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <functional>

namespace vx::test {

class AsyncLoadingTest : public QueryModelTest {
public:
  AsyncLoadingTest()
  {
    Provider.SetPreferredServer(ustPostgreSQL);
    Engine.SetUiDispatcher(&Dispatcher);
    Engine.SetDesignerHost(&Host);
    Engine.OnMetadataLoaded = [this](QObject*) { Log << "loaded"; };
    Engine.OnAsyncError = [this](QObject*, std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log << QStringLiteral("error: ") + QString::fromUtf8(e.what());
      }
    };
  }
  ~AsyncLoadingTest() override
  {
    Engine.CancelAsyncMetadataLoading();
    Engine.SetDesignerHost(nullptr);
    Engine.Clear();
    Engine.SetMetadataProvider(nullptr);
    Engine.SetUiDispatcher(nullptr);
  }

  // Runs the event loop until cond holds; false when that took longer than any load
  // may (a hang guard, not a timing).
  static bool RunUntil(const std::function<bool()>& cond)
  {
    QDeadlineTimer limit(120000);
    while (!cond() && !limit.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return cond();
  }

  TvxQtUiDispatcher Dispatcher;
  QStringList Log;
  TRecordingHost Host{Log};
  QObject Owner;
};

} // namespace vx::test
