// Nodes of parsed trees share memory with the rest of their statement; these cases
// keep single nodes alive, moved or copied while that memory's other users go.
#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastNodeMemory.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastToken.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace vx;

namespace {

struct NodeMemory : ::testing::Test {
  TvxUniversalSyntaxProvider provider;
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(&provider); }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    EXPECT_EQ(context.AstNodeCount(), 0) << "nodes outlived the test";
  }

  std::unique_ptr<TSQLSelectStatement> Parse(const QString& text)
  {
    auto tree = context.ParseSelect(text);
    EXPECT_TRUE(tree);
    return tree;
  }
  QString Sql(TastNode* node) { return node->SimpleSQL(context.SQLVavezarExpression()); }

  // Where a token with text hangs below root (a child slot or a list item): how
  // to take it off and how to put another node there instead, freeing it.
  struct Place {
    std::function<std::unique_ptr<TastNode>()> Take;
    std::function<void(std::unique_ptr<TastNode>)> Put;
    explicit operator bool() const { return bool(Take); }
  };
  static bool IsToken(const TastNodeBase* node, const QString& text)
  {
    auto* token = dynamic_cast<const TastToken*>(node);
    return token && token->Token() == text;
  }
  template <class List> static void FindInList(TastNodeBase* node, const QString& text, Place& place)
  {
    if (auto* list = dynamic_cast<List*>(node))
      for (int i = 0; !place && i < list->GetCount(); ++i)
        if (IsToken(list->GetItems(i), text)) {
          place.Take = [list, i] { return list->Extract(i); };
          place.Put = [list, i](std::unique_ptr<TastNode> other) { list->SetItems(i, std::move(other)); };
        }
  }
  static Place Find(TastNodeBase* root, const QString& text)
  {
    Place place;
    auto visit = [&](TastNodeBase* node) {
      const TastFieldsList fields = node->ASTFieldsList();
      for (int i = 0; !place && i < fields.Count(); ++i)
        if (TastChildSlot* slot = fields.GetASTFields(i); IsToken(slot->Node, text)) {
          place.Take = [slot] {
            auto* taken = static_cast<TastNode*>(slot->Node);
            slot->Node = nullptr;
            return std::unique_ptr<TastNode>(taken);
          };
          place.Put = [slot](std::unique_ptr<TastNode> other) {
            DisposeAstNode(slot->Node);
            slot->Node = other.release();
          };
        }
      FindInList<TastNodeWithList>(node, text, place);
      FindInList<TSQLExpressionItemWithList>(node, text, place);
    };
    visit(root);
    root->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
      if (!place)
        visit(node);
    });
    return place;
  }
  static int RegisteredIn(const TastNode* root)
  {
    int count = 1;
    root->TraverseASTTreeDepthFirst([&](TastNodeBase* node) { count += dynamic_cast<TastNode*>(node) != nullptr; });
    return count;
  }

  // Enough statements that the memory their nodes came from is handed on and refilled.
  void ParseMany(int count)
  {
    for (int i = 0; i < count; ++i)
      Parse(QStringLiteral("SELECT \"a\", \"b\" + 1 FROM \"t\" WHERE \"a\" = %1").arg(i));
  }
};

TEST_F(NodeMemory, ADetachedNodeOutlivesItsTreeAndIsFreedOnAnotherThread)
{
  auto tree = Parse(R"(SELECT "a", "b" FROM "t" WHERE "a" = 'kept')");
  const Place place = Find(tree.get(), "'kept'");
  ASSERT_TRUE(place);
  std::unique_ptr<TastNode> kept = place.Take();
  tree.reset();
  EXPECT_EQ(context.AstNodeCount(), RegisteredIn(kept.get()));
  ParseMany(300);
  EXPECT_EQ(Sql(kept.get()), "'kept'");
  EXPECT_EQ(context.AstNodeAt(kept->RegistryIndex()), static_cast<TastNode*>(kept.get()));
  std::thread([&] { kept.reset(); }).join();
  EXPECT_EQ(context.AstNodeCount(), 0);
}

// Lists growing side by side leave their smaller item arrays behind, which the
// next arrays of those sizes take again: over many chunks, with lists freed on
// this thread and on another one halfway, every list keeps its own items.
TEST_F(NodeMemory, ListsGrowingSideBySideKeepTheirItems)
{
  std::vector<std::unique_ptr<TastNodeWithList>> lists;
  const auto text = [](std::size_t list, int item) { return QStringLiteral("n%1_%2").arg(list).arg(item); };
  const auto check = [&](std::size_t l) {
    for (int i = 0; i < lists[l]->GetCount(); ++i)
      if (!IsToken(lists[l]->GetItems(i), text(l, i)))
        return false;
    return true;
  };
  for (int round = 0; round < 40; ++round) {
    for (int n = 0; n < 8; ++n)
      lists.push_back(NewNode<TastNodeWithList>(&context));
    // Each new list grows by one item a turn, beside the others, to 40 items.
    for (int item = 0; item < 40; ++item)
      for (std::size_t l = lists.size() - 8; l < lists.size(); ++l)
        lists[l]->Add(NewNode<TastToken>(&context, text(l, item)));
    if (round == 20) {
      std::vector<std::unique_ptr<TastNodeWithList>> gone;
      for (std::size_t l = 0; l < lists.size(); l += 2)
        gone.push_back(std::move(lists[l]));
      std::thread([&] { gone.clear(); }).join();
    } else if (round % 5 == 4) {
      lists[lists.size() - 3].reset();
    }
  }
  for (std::size_t l = 0; l < lists.size(); ++l)
    EXPECT_TRUE(!lists[l] || check(l)) << "list " << l;
  lists.clear();
  EXPECT_EQ(context.AstNodeCount(), 0);
}

TEST_F(NodeMemory, ACloneIsIndependentOfItsOriginal)
{
  auto tree = Parse(R"(SELECT "a" + 1, "b" FROM "t")");
  const QString before = Sql(tree.get());
  const int live = context.AstNodeCount();
  std::unique_ptr<TSQLSelectStatement> copy = CloneNode(tree.get(), &context);
  EXPECT_EQ(context.AstNodeCount(), 2 * live);
  tree.reset();
  ParseMany(300);
  EXPECT_EQ(Sql(copy.get()), before);
  EXPECT_EQ(context.AstNodeCount(), live);
  copy.reset();
}

TEST_F(NodeMemory, ANodeMovesBetweenTwoParsedTrees)
{
  auto from = Parse(R"(SELECT "a" FROM "t" WHERE "moved" = 1)");
  auto to = Parse(R"(SELECT "b" FROM "u" WHERE "replaced" = 2)");
  const QString expected = Sql(Parse(R"(SELECT "b" FROM "u" WHERE "moved" = 2)").get());
  const Place source = Find(from.get(), "moved");
  const Place target = Find(to.get(), "replaced");
  ASSERT_TRUE(source && target);
  target.Put(source.Take());
  from.reset();
  ParseMany(300);
  EXPECT_EQ(Sql(to.get()), expected);
  EXPECT_EQ(context.AstNodeCount(), RegisteredIn(to.get()));
  to.reset();
}

TEST_F(NodeMemory, ATreeWithModelObjectsAndStatisticsIsFreedWhole)
{
  TObject model;
  auto tree = Parse(R"(SELECT "a" FROM "t")");
  tree->SetModelObject(&model);
  tree->PrepareCalcStatisticsRecursive();
  TastNodeBase* any = nullptr;
  tree->TraverseASTTreeDepthFirst([&](TastNodeBase* node) { any = node; });
  ASSERT_TRUE(any);
  any->SetModelObject(&model);
  tree.reset();
  EXPECT_EQ(context.AstNodeCount(), 0);
  // Memory of the freed nodes is used again; the new nodes carry nothing over.
  auto fresh = Parse(R"(SELECT "a" FROM "t")");
  EXPECT_EQ(fresh->ModelObject(), nullptr);
  fresh->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    EXPECT_EQ(node->ModelObject(), nullptr);
    EXPECT_EQ(node->UsedDatabaseObjects(), nullptr);
  });
}

// Trees freed while the thread still fills the memory they came from, and trees
// kept until it moved on: either way that memory goes back once their nodes are
// gone, all but the room the thread fills and one spare it keeps.
TEST_F(NodeMemory, MemoryOfFreedTreesGoesBack)
{
  ParseMany(50);
  const long long before = NodeChunksHeld();
  std::vector<std::unique_ptr<TSQLSelectStatement>> kept;
  for (int i = 0; i < 400; ++i)
    if (auto tree = Parse(QStringLiteral("SELECT \"a\" FROM \"t\" WHERE \"b\" = %1").arg(i)); i % 2)
      kept.push_back(std::move(tree));
  kept.clear();
  ParseMany(400);
  EXPECT_LE(NodeChunksHeld(), before + 1);
}

} // namespace
