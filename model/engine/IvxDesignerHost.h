#pragma once

namespace vx {

class TVorlexControlOwner;

// What the engine asks of the widget that shows it: the inner controls of the
// component frame (trees, page control, panels). Absent when no GUI is attached.
class IvxDesignerHost {
public:
  virtual ~IvxDesignerHost() = default;
  // Re-applies the component's visual settings to the inner controls.
  virtual void UpdateControlParams() = 0;
  // The metadata tree shows that a background load runs, and that it ended.
  virtual void NotifyAsyncLoadingStarted() {}
  virtual void NotifyAsyncLoadingCompleted() {}
  // The wait cursor around a synchronous load; the calls nest.
  virtual void BeginWait() {}
  virtual void EndWait() {}
  // The metadata tree builds its nodes again (their texts follow the engine's settings).
  virtual void ReloadMetadataTree() {}
  // The query-structure tree selects the object the user works on.
  virtual void UpdateTreePosition(TVorlexControlOwner*) {}
};

} // namespace vx
