/*
 * Walks a tree depth first: the state object a node's entry returns goes to its children as their
 * data and lives until that node's exit.
 */
#include "core/ast/TastNodeVisitor.h"

#include "core/base/VxScopeGuard.h"

namespace vx {

void TastNodeVisitor::Visit(TastNodeBase* node, TObject* data)
{
  VisitNodeInternal(node, nullptr, data);
}

TastNodeList TastNodeVisitor::GetNodeChildren(TastNodeBase* node, TObject*, TastNodeBase*, TObject*)
{
  TastNodeList children;
  node->GetMyChildren(children);
  return children;
}

void TastNodeVisitor::VisitNodeInternal(TastNodeBase* node, TastNodeBase* parent, TObject* data)
{
  std::unique_ptr<TObject> state = EnterIntoNode(node, parent, data);
  TryFinally(
      [&] {
        VisitingNode(node, state.get(), parent, data);
        // Read after VisitingNode, so the default list includes children added there; it holds
        // plain pointers that must stay valid while the loop runs.
        const TastNodeList children = GetNodeChildren(node, state.get(), parent, data);
        for (TastNodeBase* child : children)
          VisitNodeInternal(child, node, state.get());
      },
      [&] { ExitFromNode(node, state.get(), parent, data); });
}

} // namespace vx
