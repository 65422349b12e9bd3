#pragma once

namespace vx {

// What an SQL context's node registry holds: every live syntax-tree node. A node
// registers with its context when it is made and unregisters when it goes, and is
// told when the context's dialect changes. The node base class implements this.
class IvxContextNode {
public:
  // The context's syntax provider changed (or changed its settings): re-choose
  // whatever depends on the dialect. Must not destroy other nodes' registrations.
  virtual void SyntaxProviderChanged() = 0;

protected:
  // The registry never owns or deletes a node.
  virtual ~IvxContextNode() = default;
};

} // namespace vx
