/*
 * Checks how a context hands out slots to the AST nodes registered with it, and how it refuses
 * wrong calls. Test nodes take a slot when made and give it back when destroyed, so the fixture
 * keeps them in a map by slot, and erasing an entry frees that slot. Nodes made without a context
 * are used where a test registers or unregisters by hand.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "fixtures/nodes/TTestContextNode.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace vx;
using vxtest::TTestContextNode;

namespace {

struct Registry : ::testing::Test {
  TvxBaseSQLContext context;
  // Declared after the context, so the nodes are destroyed first and can still unregister.
  std::map<int, std::unique_ptr<TTestContextNode>> nodes;

  // A new node must not get the slot of a living one. The reference stays valid after the move,
  // because only the pointer changes hands.
  TTestContextNode& Make()
  {
    auto node = std::make_unique<TTestContextNode>(&context);
    TTestContextNode& ref = *node;
    EXPECT_EQ(nodes.count(ref.Index()), 0u);
    nodes[ref.Index()] = std::move(node);
    return ref;
  }
  void Destroy(int index) { nodes.erase(index); }
};

TEST_F(Registry, NodesTakeSlotsInTheOrderTheyAreMade)
{
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Make().Index(), i);
  EXPECT_EQ(context.AstNodeSlotCount(), 5);
  EXPECT_EQ(context.AstNodeCount(), 5);
  EXPECT_EQ(context.AstNodeAt(2), nodes[2].get());
}

TEST_F(Registry, FreedSlotsAreReusedLastFreedFirst)
{
  for (int i = 0; i < 10; ++i)
    Make();
  Destroy(3);
  Destroy(7);
  EXPECT_EQ(context.AstNodeAt(3), nullptr);
  EXPECT_EQ(context.AstNodeAt(7), nullptr);
  EXPECT_EQ(context.AstNodeCount(), 8);
  // Slot 7 was freed after slot 3, so it comes back first. With both filled again, the next node
  // opens slot 10, the eleventh.
  EXPECT_EQ(Make().Index(), 7);
  EXPECT_EQ(Make().Index(), 3);
  EXPECT_EQ(Make().Index(), 10);
  EXPECT_EQ(context.AstNodeSlotCount(), 11);
  EXPECT_EQ(context.AstNodeCount(), 11);
}

// A node outside any context, so it can register and unregister by hand.
struct LooseNode : TastNode {
  LooseNode() : TastNode(nullptr) {}
};

TEST_F(Registry, AWrongUnregistrationIsRefusedAndChangesNothing)
{
  for (int i = 0; i < 4; ++i)
    Make();
  Destroy(1);
  LooseNode stranger;
  // Another node's slot, a free slot, indices outside the registry, no node at all.
  EXPECT_THROW(context.UnregisterAstNode(&stranger, 2), EInvalidOperation);
  EXPECT_THROW(context.UnregisterAstNode(&stranger, 1), EInvalidOperation);
  EXPECT_THROW(context.UnregisterAstNode(nullptr, 1), EInvalidOperation);
  // Four slots exist, so valid indices run from 0 to 3; -1 and 4 lie just outside and give a
  // different exception.
  EXPECT_THROW(context.UnregisterAstNode(nodes[2].get(), -1), EListError);
  EXPECT_THROW(context.UnregisterAstNode(nodes[2].get(), 4), EListError);
  EXPECT_THROW(context.RegisterAstNode(nullptr), EInvalidOperation);
  EXPECT_THROW(context.AstNodeAt(4), EListError);

  EXPECT_EQ(context.AstNodeAt(2), nodes[2].get());
  EXPECT_EQ(context.AstNodeCount(), 3);
  EXPECT_EQ(context.AstNodeSlotCount(), 4);
  // Slot 1 was freed once, so it is handed out once.
  EXPECT_EQ(Make().Index(), 1);
  EXPECT_EQ(Make().Index(), 4);
}

TEST_F(Registry, ANodeUnregistersTwiceOnlyOnce)
{
  LooseNode node;
  const int index = context.RegisterAstNode(&node);
  context.UnregisterAstNode(&node, index);
  EXPECT_THROW(context.UnregisterAstNode(&node, index), EInvalidOperation);
  // Had the second call freed the slot again, two living nodes would now share this index.
  EXPECT_EQ(Make().Index(), index);
  EXPECT_EQ(Make().Index(), index + 1);
}

TEST_F(Registry, ATestNodeNeedsAContext)
{
  EXPECT_THROW(TTestContextNode(nullptr), EInvalidOperation);
}

TEST_F(Registry, GrowsPastItsInitialRoom)
{
  for (int i = 0; i < TvxBaseSQLContext::InitialAstNodeCapacity + 10; ++i)
    Make();
  EXPECT_EQ(context.AstNodeSlotCount(), TvxBaseSQLContext::InitialAstNodeCapacity + 10);
  EXPECT_EQ(context.AstNodeAt(TvxBaseSQLContext::InitialAstNodeCapacity + 9),
            nodes[TvxBaseSQLContext::InitialAstNodeCapacity + 9].get());
}

} // namespace
