#pragma once

namespace vx {

// Registers the controls of the design pane with the control factory: the union
// sub-query's page and the datasource window.
void RegisterPaneControls();

} // namespace vx
