#pragma once

#include "core/ast/TastNode.h"

namespace vx {

// A tree walker: each node is entered (giving a state object that its children
// receive as data), visited, its children walked, and exited. A visitor steers the
// walk by returning a reordered, shortened or extended list from GetNodeChildren.
class TastNodeVisitor : public TObject {
public:
  void Visit(TastNodeBase* node, TObject* data);

protected:
  virtual TastNodeList GetNodeChildren(TastNodeBase* node, TObject* state, TastNodeBase* parent,
                                       TObject* data);
  virtual std::unique_ptr<TObject> EnterIntoNode(TastNodeBase* node, TastNodeBase* parent, TObject* data) = 0;
  virtual void VisitingNode(TastNodeBase*, TObject*, TastNodeBase*, TObject*) {}
  virtual void ExitFromNode(TastNodeBase*, TObject*, TastNodeBase*, TObject*) {}

  void VisitNodeInternal(TastNodeBase* node, TastNodeBase* parent, TObject* data);
};

} // namespace vx
