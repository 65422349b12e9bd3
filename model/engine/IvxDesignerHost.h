#pragma once

namespace vx {

// What the engine asks of the widget that shows it: the inner controls of the
// component frame (trees, page control, panels). Absent when no GUI is attached.
class IvxDesignerHost {
public:
  virtual ~IvxDesignerHost() = default;
  // Re-applies the component's visual settings to the inner controls.
  virtual void UpdateControlParams() = 0;
};

} // namespace vx
