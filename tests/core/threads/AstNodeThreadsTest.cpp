#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TastNode.h"
#include "core/context/TvxBaseSQLContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vx;

namespace {

// Classes that no other test makes, so the threads below build their first nodes.
class TFreshBase : public TastNode {
  VX_AST_CLASS(TFreshBase, TastNode)
public:
  explicit TFreshBase(TvxBaseSQLContext* context) : TastNode(context) {}
  VX_CHILD(TastNode, A);
  VX_CHILD(TastNode, B);
};

class TFreshDerived : public TFreshBase {
  VX_AST_CLASS(TFreshDerived, TFreshBase)
public:
  explicit TFreshDerived(TvxBaseSQLContext* context) : TFreshBase(context) {}
  VX_CHILD(TastNode, C);
};

VX_AST_CLASS_IMPL(TFreshBase)
VX_AST_CLASS_IMPL(TFreshDerived)

// Threads that make the first nodes of a class at once all learn the same slots,
// and every node frees all its children.
TEST(AstNodeThreads, FirstNodesOfAClassOnSeveralThreads)
{
  std::atomic<int> wrong{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&] {
      TvxBaseSQLContext context;
      while (!go.load())
        std::this_thread::yield();
      for (int i = 0; i < 50; ++i) {
        auto node = NewNode<TFreshDerived>(&context);
        node->A.Reset(NewNode<TFreshBase>(&context));
        node->C.Reset(NewNode<TFreshDerived>(&context));
        TastNodeList children;
        node->GetMyChildren(children);
        if (node->ASTFieldsList().Count() != 4 || children.size() != 2 || children[1] != node->C.get())
          ++wrong;
      }
      if (context.AstNodeCount() != 0)
        ++wrong;
    });
  go = true;
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(wrong.load(), 0);
}

// Expression type names are kept once for all threads: names given on several
// threads at once, new and repeated ones, each read back as given, also where
// another thread gave the name first.
TEST(AstNodeThreads, ExpressionTypeNamesOnSeveralThreads)
{
  std::atomic<int> wrong{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&, t] {
      TvxBaseSQLContext context;
      while (!go.load())
        std::this_thread::yield();
      for (int i = 0; i < 400; ++i) {
        const QString name = QStringLiteral("threads type %1").arg((i * 7 + t) % 300);
        auto e = NewNode<TSQLExpressionItem>(&context);
        e->SetFieldTypeName(name);
        auto copy = NewNode<TSQLExpressionItem>(&context);
        copy->Assign(e.get());
        if (e->FieldTypeName() != name || copy->FieldTypeName() != name)
          ++wrong;
        e->SetFieldTypeName(QString());
        if (!e->FieldTypeName().isEmpty() || copy->FieldTypeName() != name)
          ++wrong;
      }
    });
  go = true;
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(wrong.load(), 0);
}

} // namespace
