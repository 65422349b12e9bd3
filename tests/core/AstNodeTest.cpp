/*
 * Tests the syntax tree's base classes through small node classes that write themselves as "tag(a
 * b)", so a tree's shape can be read from its text. Slots and lists own their children, and the
 * fixture's context counts the live nodes, so comparing the count before and after shows what was
 * copied, freed or leaked. Extenders come from the syntax provider set on the context, and many
 * tests change the registrations between making nodes. The hook for preparing and fixing up is
 * shared by the whole process, so the test that replaces it has to put the library's own back.
 */
#include "VxTestSupport.h"

#include "core/ast/TastNode.h"
#include "core/ast/TastNodeVisitor.h"
#include "core/ast/TastNodeWithList.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/TvxPrepareAndFixupVisitor.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vx;

namespace {

// A node with two children and a text of its own; writes "tag(a b)".
class TTestNode : public TastNode {
  VX_AST_CLASS(TTestNode, TastNode)
public:
  explicit TTestNode(TvxBaseSQLContext* context) : TastNode(context) {}
  // Slots are kept in the order of declaration, with those of a base class before those of its
  // subclass. Children are listed in that order, which the tests rely on.
  VX_CHILD(TastNode, A);
  VX_CHILD(TastNode, B);
  QString Tag;

  // The base copies the slots, but Tag is an ordinary member and has to be copied here. The cast
  // also accepts sibling subclasses and leaves Tag alone for other sources.
  void Assign(const TPersistent* source) override
  {
    TastNode::Assign(source);
    if (auto* other = dynamic_cast<const TTestNode*>(source))
      Tag = other->Tag;
  }
  // The flag asks for a space after A when A is set, whether or not B follows. With both slots
  // empty the result is just "n()".
  void BuildSQLDirect(TSQLVavezar* v, TSQLVavezarSelectFormat* f) override
  {
    v->WriteIdentifier(Tag);
    v->WriteSymbol("(");
    BuildASTField(A.get(), v, f, true);
    BuildASTField(B.get(), v, f, false);
    v->WriteSymbol(")");
  }
};

// This class and the next share A and B through their parent and add one slot each, which gives
// the sibling assignment something to copy and something to free.
class TTestLeft : public TTestNode {
  VX_AST_CLASS(TTestLeft, TTestNode)
public:
  explicit TTestLeft(TvxBaseSQLContext* context) : TTestNode(context) {}
  VX_CHILD(TastNode, L);
};

class TTestRight : public TTestNode {
  VX_AST_CLASS(TTestRight, TTestNode)
public:
  explicit TTestRight(TvxBaseSQLContext* context) : TTestNode(context) {}
  VX_CHILD(TastNode, R);
};

// A list node whose subclass adds a slot after the items.
class TTestList : public TastNodeWithList {
  VX_AST_CLASS(TTestList, TastNodeWithList)
public:
  explicit TTestList(TvxBaseSQLContext* context) : TastNodeWithList(context) {}
  VX_CHILD(TastNode, Tail);
};

// Writes every node it extends in brackets.
class TTestExtender : public TastExtender {
  VX_AST_CLASS(TTestExtender, TastExtender)
public:
  explicit TTestExtender(TvxBaseSQLContext* context) : TastExtender(context) {}
  // Writes the node through BuildSQLDirect, the node's own text without its extender, so one pair
  // of brackets appears around it.
  void BuildSQLForNode(TastNode* node, TSQLVavezar* v, TSQLVavezarSelectFormat* f) override
  {
    v->WriteSymbol("[");
    node->BuildSQLDirect(v, f);
    v->WriteSymbol("]");
  }
};

// Behaves like its parent. Having a class of its own lets a test tell which registration supplied
// the extender.
class TOtherExtender : public TTestExtender {
  VX_AST_CLASS(TOtherExtender, TTestExtender)
public:
  explicit TOtherExtender(TvxBaseSQLContext* context) : TTestExtender(context) {}
};

// Holds two clauses of the node it extends, as dialect extenders do.
class TTestClausesExtender : public TTestExtender {
  VX_AST_CLASS(TTestClausesExtender, TTestExtender)
public:
  explicit TTestClausesExtender(TvxBaseSQLContext* context) : TTestExtender(context) {}
  VX_CHILD(TastNode, X);
  VX_CHILD(TastNode, Y);
};

// Stands for a sub-select statement, and for a column bound to a datasource.
class TTestSubSelect : public TTestNode {
  VX_AST_CLASS(TTestSubSelect, TTestNode)
public:
  explicit TTestSubSelect(TvxBaseSQLContext* context) : TTestNode(context) {}
  // The mark by which the move into proxies picks out this node.
  bool IsSubSelectStatement() const override { return true; }
};

class TTestColumn : public TTestNode {
  VX_AST_CLASS(TTestColumn, TTestNode)
public:
  explicit TTestColumn(TvxBaseSQLContext* context) : TTestNode(context) {}
  // A plain pointer and not a slot: the datasource is neither owned nor listed as a child, and the
  // test must keep it alive longer than the column.
  TastNodeBase* Source = nullptr;
  // An unbound column adds nothing, so the list holds no null entries.
  void GetReferencedDatasources(TastNodeList& list) const override
  {
    if (Source)
      list.push_back(Source);
  }
  // True means that a reference was really changed, so a second call with the same arguments gives
  // false.
  bool ReplaceReferencesToDatasource(TastNodeBase* oldSource, TastNodeBase* newSource) override
  {
    if (Source != oldSource)
      return false;
    Source = newSource;
    return true;
  }
};

// Fails in its constructor when asked, after its slots exist.
class TTestFailing : public TTestNode {
  VX_AST_CLASS(TTestFailing, TTestNode)
public:
  explicit TTestFailing(TvxBaseSQLContext* context) : TTestFailing(context, false) {}
  // Members are constructed before the body runs, even C, which is declared further down. The
  // throw therefore unwinds a node whose slots all exist, and the destructor of this class does
  // not run.
  TTestFailing(TvxBaseSQLContext* context, bool fail) : TTestNode(context)
  {
    if (fail)
      throw Exception(QStringLiteral("refused"));
  }
  VX_CHILD(TastNode, C);
};

// Each class declared above with VX_AST_CLASS needs its definition here. The order is free, as
// subclasses stand before their parents.
VX_AST_CLASS_IMPL(TTestFailing)
VX_AST_CLASS_IMPL(TTestSubSelect)
VX_AST_CLASS_IMPL(TTestColumn)
VX_AST_CLASS_IMPL(TTestNode)
VX_AST_CLASS_IMPL(TTestLeft)
VX_AST_CLASS_IMPL(TTestRight)
VX_AST_CLASS_IMPL(TTestList)
VX_AST_CLASS_IMPL(TTestExtender)
VX_AST_CLASS_IMPL(TOtherExtender)
VX_AST_CLASS_IMPL(TTestClausesExtender)

std::unique_ptr<TastToken> Tok(TvxBaseSQLContext* c, const QString& text)
{
  return NewNode<TastToken>(c, text);
}

std::unique_ptr<TTestNode> Node(TvxBaseSQLContext* c, const QString& tag)
{
  auto n = NewNode<TTestNode>(c);
  n->Tag = tag;
  return n;
}

QString Sql(TastNode* node)
{
  // A new writer for each call, so no text or format carries over from one build to the next.
  TSQLVavezar v(nullptr);
  return node->SimpleSQL(&v);
}

struct Ast : ::testing::Test {
  // GoogleTest makes a new fixture for each test, so the node count starts at zero every time.
  TvxBaseSQLContext ctx;
};

TEST_F(Ast, AssignFromSiblingCopiesOnlySharedSlots)
{
  auto left = NewNode<TTestLeft>(&ctx);
  left->A.Reset(Tok(&ctx, "a"));
  left->L.Reset(Tok(&ctx, "l"));
  auto right = NewNode<TTestRight>(&ctx);
  right->A.Reset(Tok(&ctx, "old"));
  right->B.Reset(Tok(&ctx, "b"));
  right->R.Reset(Tok(&ctx, "r"));
  // Seven nodes are alive here: the two roots, "a" and "l" on the left, and "old", "b" and "r" on
  // the right. After the assignment five remain.
  const int liveBefore = ctx.AstNodeCount();

  right->Assign(left.get());
  // A and B are declared by the common ancestor: copied (B becomes null); R is freed.
  ASSERT_TRUE(right->A);
  EXPECT_EQ(static_cast<TastToken*>(right->A.get())->Token(), "a");
  // A slot owns its child, so the assignment has to clone it. A shared pointer would be freed
  // twice.
  EXPECT_NE(right->A.get(), left->A.get());
  EXPECT_FALSE(right->B);
  EXPECT_FALSE(right->R);
  EXPECT_EQ(ctx.AstNodeCount(), liveBefore - 2); // "old", "b" and "r" gone, one clone of "a" made
}

TEST_F(Ast, CloneIsDeepAndIndependent)
{
  auto root = Node(&ctx, "root");
  root->A.Reset(Node(&ctx, "inner"));
  static_cast<TTestNode*>(root->A.get())->B.Reset(Tok(&ctx, "x"));
  auto copy = CloneNode(root.get(), &ctx);
  EXPECT_EQ(Sql(copy.get()), Sql(root.get()));
  EXPECT_EQ(copy->NodeClass(), &TTestNode::StaticClass());

  // The copy is changed at two depths and then freed. The original must write the same text after
  // both, which it could not if any child were shared.
  static_cast<TTestNode*>(copy->A.get())->Tag = "changed";
  copy->B.Reset(Tok(&ctx, "added"));
  // The space before the last bracket belongs to the filled A slot of the root, whose B is empty.
  // In the inner node A is empty, so "x" stands without one.
  EXPECT_EQ(Sql(root.get()), "root(inner(x) )");
  copy.reset();
  EXPECT_EQ(Sql(root.get()), "root(inner(x) )");
}

TEST_F(Ast, ListChildrenOrderAndTraversals)
{
  auto list = NewNode<TTestList>(&ctx);
  // Filled before the items are added, yet listed after them: the order of children comes from the
  // class and not from the time of filling.
  list->Tail.Reset(Tok(&ctx, "tail"));
  list->Add(Tok(&ctx, "i1"));
  list->Add(Tok(&ctx, "i2"));
  TastNodeList children;
  list->GetMyChildren(children);
  QStringList names;
  for (TastNodeBase* n : children)
    names << static_cast<TastToken*>(n)->Token();
  EXPECT_EQ(names, (QStringList{"i1", "i2", "tail"}));

  // Root with children A and B, A with child C.
  auto root = Node(&ctx, "root");
  auto a = Node(&ctx, "A");
  a->A.Reset(Node(&ctx, "C"));
  root->A.Reset(std::move(a));
  root->B.Reset(Node(&ctx, "B"));
  QStringList sibling, depth, recursive;
  // Sibling first reports A and B before going down to C, depth first finishes A with its C before
  // B. Neither reports the node it starts from.
  root->TraverseASTTreeSiblingFirst([&](TastNodeBase* n) { sibling << static_cast<TTestNode*>(n)->Tag; });
  root->TraverseASTTreeDepthFirst([&](TastNodeBase* n) { depth << static_cast<TTestNode*>(n)->Tag; });
  TastNodeList all;
  root->GetMyChildrenRecursive(all);
  for (TastNodeBase* n : all)
    recursive << static_cast<TTestNode*>(n)->Tag;
  EXPECT_EQ(sibling, (QStringList{"A", "B", "C"}));
  EXPECT_EQ(depth, (QStringList{"A", "C", "B"}));
  EXPECT_EQ(recursive, (QStringList{"A", "B", "C"}));
}

TEST_F(Ast, ListBuildingOperations)
{
  auto list = NewNode<TastNodeWithList>(&ctx);
  // The flag puts a space node of the given level before the word, so this call adds two items and
  // the symbol after it, without the flag, adds one: three in all.
  list->AddKeyword("From", true, 0);
  list->AddSymbol("(", false, 2);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(static_cast<TastNodeSpace*>(list->GetItems(0))->Level(), 0);
  EXPECT_EQ(list->GetItems(1)->NodeClass(), &TastTokenKeyword::StaticClass());

  auto one = NewNode<TastNodeWithList>(&ctx);
  one->AddNode(Tok(&ctx, "A"));
  // The space and the comma go in as a pair ahead of "A", the space first, which leaves the items
  // as space, comma, "A".
  one->InsertSymbol(0, ",", true, 2);
  ASSERT_EQ(one->GetCount(), 3);
  EXPECT_EQ(one->GetItems(0)->NodeClass(), &TastNodeSpace::StaticClass());
  EXPECT_EQ(static_cast<TastToken*>(one->GetItems(1))->Token(), ",");

  // Several spaces before a word give one: the lowest level wins.
  auto words = NewNode<TastNodeWithList>(&ctx);
  words->Keyword("Select").Space(3).Space(0).Node(Tok(&ctx, "a"));
  EXPECT_EQ(Sql(words.get()), "Select a");

  TSQLVavezar v(nullptr);
  TSQLVavezarItemsListFormat fmt(nullptr);
  fmt.SetNewLineAfterItem(false);
  auto items = NewNode<TastNodeWithList>(&ctx);
  items->Node(Tok(&ctx, "x")).Node(Tok(&ctx, "y")).Node(Tok(&ctx, "z"));
  auto comma = NewNode<TastTokenSymbol>(&ctx, ",");
  // BuildSQLList is called directly here, so the test opens and closes the build itself and reads
  // the result after closing it.
  v.BeginBuild();
  items->BuildSQLList(&v, v.MainDaderFormat(), &fmt, comma.get());
  v.EndBuild();
  EXPECT_EQ(v.GetResult(), "x, y, z");

  const int live = ctx.AstNodeCount();
  // Shrinking a list frees the items cut off. The list and the separator, which has its own owner,
  // stay alive, so the count falls by exactly three.
  items->SetCount(0);
  EXPECT_EQ(ctx.AstNodeCount(), live - 3);
  EXPECT_THROW(items->GetItems(0), EListError);
}

TEST_F(Ast, ExtendersFollowTheProvider)
{
  TvxBaseSyntaxProvider provider;
  provider.RegisterExtender(&TTestNode::StaticClass(), &TTestExtender::StaticClass());
  // A second registration for the same class is refused, even with another extender, and the first
  // stays in force, as the look-ups below show.
  try {
    provider.RegisterExtender(&TTestNode::StaticClass(), &TOtherExtender::StaticClass());
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Extender for \"TTestNode\" already registered!");
  }
  // The nearest registered ancestor wins.
  provider.RegisterExtender(&TastNode::StaticClass(), &TOtherExtender::StaticClass());
  // The search goes from TTestLeft to TTestNode and stops there, before the entry of TastNode.
  // Without the flag only the class itself is looked up, and it has no entry.
  EXPECT_EQ(provider.FindExtenderClass(&TTestLeft::StaticClass(), true), &TTestExtender::StaticClass());
  EXPECT_EQ(provider.FindExtenderClass(&TTestLeft::StaticClass(), false), nullptr);

  // Answers given once are not kept past a change of the registrations.
  provider.RegisterExtender(&TTestLeft::StaticClass(), &TOtherExtender::StaticClass());
  EXPECT_EQ(provider.FindExtenderClass(&TTestLeft::StaticClass(), true), &TOtherExtender::StaticClass());
  // Each removal uncovers the next registered ancestor: first TTestNode, then TastNode. An answer
  // remembered from an earlier look-up would show here.
  provider.UnregisterExtender(&TTestLeft::StaticClass());
  EXPECT_EQ(provider.FindExtenderClass(&TTestLeft::StaticClass(), true), &TTestExtender::StaticClass());
  provider.UnregisterExtender(&TTestNode::StaticClass());
  EXPECT_EQ(provider.FindExtenderClass(&TTestLeft::StaticClass(), true), &TOtherExtender::StaticClass());
  // Put back for the nodes below, which expect the extender that writes brackets.
  provider.RegisterExtender(&TTestNode::StaticClass(), &TTestExtender::StaticClass());

  auto plain = Node(&ctx, "n");
  EXPECT_EQ(Sql(plain.get()), "n()");
  // This node was made before the context had a provider, so setting one must also reach nodes
  // that already exist, and clearing it must take their extender away again.
  ctx.SetSyntaxProvider(&provider);
  EXPECT_EQ(plain->Extender()->NodeClass(), &TTestExtender::StaticClass());
  EXPECT_EQ(Sql(plain.get()), "[n()]");
  ctx.SetSyntaxProvider(nullptr);
  EXPECT_EQ(plain->Extender(), nullptr);
}

TEST_F(Ast, NewNodesTakeTheExtenderOfTheRegistrationsNow)
{
  // Nodes of the class exist before each change, so any answer kept from them
  // would be stale.
  TvxBaseSyntaxProvider provider;
  // Installed while still empty, so the first node settles the answer "no extender" for its class,
  // which the registration below must overturn.
  ctx.SetSyntaxProvider(&provider);
  auto before = NewNode<TTestLeft>(&ctx);
  EXPECT_EQ(before->Extender(), nullptr);

  provider.RegisterExtender(&TTestNode::StaticClass(), &TTestExtender::StaticClass());
  auto registered = NewNode<TTestLeft>(&ctx);
  ASSERT_NE(registered->Extender(), nullptr);
  EXPECT_EQ(registered->Extender()->NodeClass(), &TTestExtender::StaticClass());
  // Creation through the class object must give the same complete node as NewNode, extender
  // included.
  std::unique_ptr<TastNodeBase> byClass(TTestLeft::StaticClass().CreateInstance(&ctx));
  EXPECT_EQ(static_cast<TastNode*>(byClass.get())->Extender()->NodeClass(), &TTestExtender::StaticClass());
  // Registered nodes stay as they were made.
  EXPECT_EQ(before->Extender(), nullptr);

  provider.UnregisterExtender(&TTestNode::StaticClass());
  EXPECT_EQ(NewNode<TTestLeft>(&ctx)->Extender(), nullptr);

  // Another provider: its own registrations answer for new nodes.
  TvxBaseSyntaxProvider other;
  other.RegisterExtender(&TTestLeft::StaticClass(), &TOtherExtender::StaticClass());
  ctx.SetSyntaxProvider(&other);
  EXPECT_EQ(NewNode<TTestLeft>(&ctx)->Extender()->NodeClass(), &TOtherExtender::StaticClass());
  // The other provider knows TTestLeft alone. Its sibling has no registered ancestor there, and
  // what the first provider held does not count.
  EXPECT_EQ(NewNode<TTestRight>(&ctx)->Extender(), nullptr);
  // The context belongs to the fixture and outlives both local providers, so it must let go of the
  // last one here.
  ctx.SetSyntaxProvider(nullptr);
}

TEST_F(Ast, NewNodeRunsTheSecondPhaseOfTheNodesOwnClass)
{
  // A class with a second phase of its own still gets the extender and the
  // registration when it calls the base's.
  class Completing : public TTestNode {
  public:
    using TTestNode::TTestNode;
    // Runs once the constructors are done, so the call reaches this override. The base must be
    // called, since it attaches the extender and registers the node with the context.
    void AfterConstruction() override
    {
      TTestNode::AfterConstruction();
      Tag = QStringLiteral("done");
    }
  };
  TvxBaseSyntaxProvider provider;
  provider.RegisterExtender(&TTestNode::StaticClass(), &TTestExtender::StaticClass());
  ctx.SetSyntaxProvider(&provider);
  const int live = ctx.AstNodeCount();
  auto node = NewNode<Completing>(&ctx);
  EXPECT_EQ(node->Tag, "done");
  EXPECT_EQ(node->Extender()->NodeClass(), &TTestExtender::StaticClass());
  // One more and not two: the extender made along with the node is not part of the count.
  EXPECT_EQ(ctx.AstNodeCount(), live + 1);
  node.reset();
  ctx.SetSyntaxProvider(nullptr);
}

TEST_F(Ast, CloneIntoAnotherContextTakesThatDialectsExtender)
{
  TvxBaseSyntaxProvider first, second;
  first.RegisterExtender(&TTestNode::StaticClass(), &TTestExtender::StaticClass());
  second.RegisterExtender(&TTestNode::StaticClass(), &TOtherExtender::StaticClass());
  TvxBaseSQLContext other;
  ctx.SetSyntaxProvider(&first);
  other.SetSyntaxProvider(&second);
  auto node = Node(&ctx, "n");
  node->A.Reset(Node(&ctx, "child"));
  // Extenders are not carried over from the source but chosen by the provider of the target
  // context, for the root and for every node cloned below it.
  auto copy = CloneNode(node.get(), &other);
  EXPECT_EQ(copy->Context(), &other);
  EXPECT_EQ(copy->Extender()->NodeClass(), &TOtherExtender::StaticClass());
  EXPECT_EQ(copy->Extender()->Context(), &other);
  auto* child = static_cast<TTestNode*>(copy->A.get());
  EXPECT_EQ(child->Context(), &other);
  EXPECT_EQ(child->Extender()->NodeClass(), &TOtherExtender::StaticClass());

  TvxBaseSQLContext bare;
  // The source has an extender, but a context without a provider gives its copies none.
  EXPECT_EQ(CloneNode(node.get(), &bare)->Extender(), nullptr);
}

TEST_F(Ast, BuildEventsWrapEveryNodeAlsoOnFailure)
{
  class Throwing : public TastNode {
  public:
    using TastNode::TastNode;
    // The class has no VX_AST_CLASS of its own and reports itself as a plain TastNode.
    const TastNodeClass* NodeClass() const override { return &TastNode::StaticClass(); }
    void BuildSQLDirect(TSQLVavezar*, TSQLVavezarSelectFormat*) override { throw Exception("write failed"); }
  };
  auto root = Node(&ctx, "r");
  root->A.Reset(NewNode<Throwing>(&ctx));
  TSQLVavezar v(nullptr);
  int begins = 0, ends = 0;
  v.OnBeginBuildSQLForNode = [&](TSQLVavezar*, TastNodeBase*) { ++begins; };
  v.OnEndBuildSQLForNode = [&](TSQLVavezar*, TastNodeBase*) { ++ends; };
  // Two nodes begin, the root and the child that throws; the empty B slot raises no event. Both
  // must also end while the exception passes, or a listener keeping a stack would be left out of
  // step.
  EXPECT_THROW(root->SimpleSQL(&v), Exception);
  EXPECT_EQ(begins, 2);
  EXPECT_EQ(ends, 2);
}

TEST_F(Ast, VisitorPassesStateAndAlwaysExits)
{
  // The state handed down the tree. What entering a node returns becomes the data given to its
  // children, so each level can build on the one above.
  struct Depth : TObject {
    int level;
    explicit Depth(int l) : level(l) {}
  };
  class Recorder : public TastNodeVisitor {
  public:
    QStringList log;
    bool failOnC = false;

  protected:
    std::unique_ptr<TObject> EnterIntoNode(TastNodeBase* node, TastNodeBase*, TObject* data) override
    {
      // The root is visited with no data and gets level 0. A then gets 1 from it, and C gets 2
      // from A.
      const int level = data ? static_cast<Depth*>(data)->level + 1 : 0;
      log << QStringLiteral("enter %1 %2").arg(static_cast<TTestNode*>(node)->Tag).arg(level);
      // Thrown after the entry is logged, so the log shows that C was tried but not completed.
      if (failOnC && static_cast<TTestNode*>(node)->Tag == "C")
        throw Exception("stop");
      return std::make_unique<Depth>(level);
    }
    void ExitFromNode(TastNodeBase* node, TObject*, TastNodeBase*, TObject*) override
    {
      log << "exit " + static_cast<TTestNode*>(node)->Tag;
    }
  };
  auto root = Node(&ctx, "R");
  auto a = Node(&ctx, "A");
  a->A.Reset(Node(&ctx, "C"));
  root->A.Reset(std::move(a));
  root->B.Reset(Node(&ctx, "B"));
  Recorder r;
  r.Visit(root.get(), nullptr);
  EXPECT_EQ(r.log, (QStringList{"enter R 0", "enter A 1", "enter C 2", "exit C", "exit A", "enter B 1",
                                "exit B", "exit R"}));
  Recorder failing;
  failing.failOnC = true;
  EXPECT_THROW(failing.Visit(root.get(), nullptr), Exception);
  // C gets no exit because its entry failed. A and R had been entered and are left in reverse
  // order, and B is not reached.
  EXPECT_EQ(failing.log, (QStringList{"enter R 0", "enter A 1", "enter C 2", "exit A", "exit R"}));
}

TEST_F(Ast, CollectionConvertsItemsToANewClass)
{
  // The collection makes its own items, so it has to know their class before Add can be called.
  auto coll = NewNode<TastNodeWithCollection>(&ctx, &TastToken::StaticClass());
  static_cast<TastToken*>(coll->Add())->SetToken("x");
  static_cast<TastToken*>(coll->Add())->SetToken("y");
  // The items already present are replaced by nodes of the new class that keep their number, order
  // and text.
  coll->SetItemClass(&TastTokenKeyword::StaticClass());
  ASSERT_EQ(coll->GetCount(), 2);
  EXPECT_EQ(coll->GetItems(1)->NodeClass(), &TastTokenKeyword::StaticClass());
  EXPECT_EQ(static_cast<TastToken*>(coll->GetItems(1))->Token(), "y");
  auto empty = NewNode<TastNodeWithCollection>(&ctx);
  // Without an item class there is nothing to create, so Add raises instead of adding a null item.
  EXPECT_THROW(empty->Add(), EInvalidOperation);
}

TEST_F(Ast, DeepChainsAndLongListsFreeWithoutRecursion)
{
  // Deep enough that a destructor calling itself for each child would overflow the stack, so
  // freeing has to work through the nodes in a loop.
  constexpr int N = 1'000'000;
  {
    auto root = Node(&ctx, "0");
    TTestNode* tip = root.get();
    for (int i = 1; i < N; ++i) {
      auto next = NewNode<TTestNode>(&ctx);
      // Taken before the move, which empties the owning pointer. The slot owns the node from then
      // on.
      TTestNode* raw = next.get();
      tip->A.Reset(std::move(next));
      tip = raw;
    }
    EXPECT_EQ(ctx.AstNodeCount(), N);
  }
  EXPECT_EQ(ctx.AstNodeCount(), 0);
  {
    auto list = NewNode<TastNodeWithList>(&ctx);
    for (int i = 0; i < N; ++i)
      list->Add(NewNode<TastTokenSymbol>(&ctx, ","));
  }
  EXPECT_EQ(ctx.AstNodeCount(), 0);
}

TEST_F(Ast, SubSelectsMoveIntoProxies)
{
  struct Factory : TastProxyFactory {
    // CreateProxy is const but has to keep the statements it receives, hence mutable. Owning them
    // here keeps them alive after they have left the tree.
    mutable std::vector<std::unique_ptr<TastNodeBase>> taken;
    std::unique_ptr<TastNodeBase> CreateProxy(TvxBaseSQLContext* context, TObject*, TastNodeBase*,
                                              std::unique_ptr<TastNodeBase> statement) const override
    {
      taken.push_back(std::move(statement));
      auto proxy = NewNode<TTestNode>(context);
      proxy->Tag = "proxy";
      return proxy;
    }
  } factory;
  auto root = Node(&ctx, "root");
  root->A.Reset(NewNode<TTestSubSelect>(&ctx));
  auto list = NewNode<TastNodeWithList>(&ctx);
  list->Add(NewNode<TTestSubSelect>(&ctx));
  list->Add(Tok(&ctx, "x"));
  root->B.Reset(std::move(list));
  // One sub-select sits directly in a slot and one inside a list, so both kinds of holder are
  // covered. The proxy takes the exact place of its statement: the list still has two items, with
  // the proxy first.
  root->MoveSubDaderInProxyRecursive(nullptr, factory);
  EXPECT_EQ(factory.taken.size(), 2u);
  EXPECT_EQ(static_cast<TTestNode*>(root->A.get())->Tag, "proxy");
  auto* items = static_cast<TastNodeWithList*>(root->B.get());
  EXPECT_EQ(static_cast<TTestNode*>(items->GetItems(0))->Tag, "proxy");
  EXPECT_EQ(items->GetCount(), 2);
}

TEST_F(Ast, DatasourceReferencesAreRetargetedAndRemoved)
{
  auto oldSource = Node(&ctx, "t1");
  auto newSource = Node(&ctx, "t2");
  auto root = Node(&ctx, "where");
  auto column = NewNode<TTestColumn>(&ctx);
  column->Source = oldSource.get();
  root->A.Reset(std::move(column));
  root->B.Reset(Tok(&ctx, "1"));
  // The first call moves the column from "t1" to "t2". The second finds no reference to "t1" left
  // and reports that nothing changed.
  EXPECT_TRUE(root->ReplaceReferencesToDatasourceRecursive(oldSource.get(), newSource.get()));
  EXPECT_FALSE(root->ReplaceReferencesToDatasourceRecursive(oldSource.get(), newSource.get()));
  // The child whose subtree mentions the datasource goes; the rest stays.
  EXPECT_TRUE(root->RemoveReferencesToDatasource(newSource.get()));
  EXPECT_FALSE(root->A);
  EXPECT_TRUE(root->B);
  // A node that references the datasource itself cannot drop it.
  auto self = NewNode<TTestColumn>(&ctx);
  self->Source = newSource.get();
  // Removal works by dropping children, so a node that holds the reference itself can only report
  // failure, and its owner has to drop it.
  EXPECT_FALSE(self->RemoveReferencesToDatasource(newSource.get()));
}

// The extender's own removal runs before its node's: its clause that names the
// datasource goes there, so the node keeps the extender with its other clauses.
TEST_F(Ast, DatasourceRemovalKeepsTheExtender)
{
  TvxBaseSyntaxProvider provider;
  provider.RegisterExtender(&TTestNode::StaticClass(), &TTestClausesExtender::StaticClass());
  ctx.SetSyntaxProvider(&provider);
  auto source = Node(&ctx, "t");
  auto root = Node(&ctx, "root");
  // The cast reaches the two clause slots, and the pointer is kept to check later that the very
  // same extender survives.
  auto* extender = dynamic_cast<TTestClausesExtender*>(root->Extender());
  ASSERT_TRUE(extender);
  auto column = NewNode<TTestColumn>(&ctx);
  column->Source = source.get();
  extender->X.Reset(std::move(column));
  extender->Y.Reset(Tok(&ctx, "y"));
  // The variable was emptied by the move above. This second column puts the same datasource into
  // the node's own slot, so the removal has work in both places.
  column = NewNode<TTestColumn>(&ctx);
  column->Source = source.get();
  root->A.Reset(std::move(column));

  EXPECT_TRUE(root->RemoveReferencesToDatasource(source.get()));
  EXPECT_FALSE(root->A);
  // Identity is compared, not class: a new extender in place of the old one would have lost the
  // "y" clause.
  ASSERT_EQ(root->Extender(), extender);
  EXPECT_FALSE(extender->X);
  ASSERT_TRUE(extender->Y);
  EXPECT_EQ(static_cast<TastToken*>(extender->Y.get())->Token(), "y");
  ctx.SetSyntaxProvider(nullptr);
}

TEST_F(Ast, FixupRunsThroughTheInstalledHook)
{
  auto root = Node(&ctx, "root");
  TastNodeBase* seen = nullptr;
  SetPrepareAndFixupHook(
      [&](TastNodeBase* node, TastNodeList& ctes, TastNodeList& sources, TCustomConnection*) {
        seen = node;
        EXPECT_TRUE(ctes.empty());
        EXPECT_TRUE(sources.empty());
      });
  root->PrepareAndFixupRecursive(nullptr);
  // Cleared before the test ends, because the hook refers to local variables of this test.
  SetPrepareAndFixupHook(nullptr);
  EXPECT_EQ(seen, root.get());
  root->PrepareAndFixupRecursive(nullptr); // without a binding pass nothing is bound
  RegisterNameBinding();                   // the library's pass again, for the tests that follow
}

// The first node of a class teaches the class where its slots are; a constructor
// that fails half-way must neither teach a short list nor leak.
TEST_F(Ast, SlotsOfAClassWhoseConstructorFailed)
{
  const int live = ctx.AstNodeCount();
  // Built once directly and once through NewNode, and both before the first node that succeeds,
  // while the class has not yet learnt its slots from a finished one.
  EXPECT_THROW(TTestFailing(&ctx, true), Exception);
  EXPECT_THROW((void)NewNode<TTestFailing>(&ctx, true), Exception);
  EXPECT_EQ(ctx.AstNodeCount(), live);

  auto node = NewNode<TTestFailing>(&ctx);
  // B stays empty on this node, so the list of children has two entries with "c" as the second.
  // The slots are still four, since the slot list counts empty ones and the extender.
  node->A.Reset(Node(&ctx, "a"));
  node->C.Reset(Node(&ctx, "c"));
  auto other = NewNode<TTestFailing>(&ctx);
  other->B.Reset(Node(&ctx, "b"));
  TastNodeList children;
  node->GetMyChildren(children);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(static_cast<TTestNode*>(children[1])->Tag, "c");
  ASSERT_EQ(node->ASTFieldsList().Count(), 4); // extender, A, B, C
  // The type given for a slot is the class that declares it. Index 3 is C, the one slot that
  // TTestFailing adds itself.
  EXPECT_EQ(node->ASTFieldsList().GetASTTypes(3), &TTestFailing::StaticClass());
  EXPECT_EQ(other->ASTFieldsList().GetASTFields(2)->Node->ClassName(), "TTestNode");

  // A copy keeps every slot, the originals free theirs.
  auto copy = CloneNode(node.get(), &ctx);
  EXPECT_EQ(static_cast<TTestNode*>(copy->C.get())->Tag, "c");
  node.reset();
  other.reset();
  copy.reset();
  EXPECT_EQ(ctx.AstNodeCount(), live);
}

// Lists of one item keep it in place of an array: every way in and out of that
// state keeps the items, their order and their ownership.
TEST_F(Ast, ListsMoveBetweenOneItemAndMany)
{
  // Shows a null item as "-", so gaps left by a larger count are visible in the comparison.
  const auto texts = [](const TastNodeWithList& list) {
    QStringList r;
    for (int i = 0; i < list.GetCount(); ++i)
      r << (list.GetItems(i) ? static_cast<TastToken*>(list.GetItems(i))->Token() : QStringLiteral("-"));
    return r;
  };
  const int live = ctx.AstNodeCount();
  auto list = NewNode<TastNodeWithList>(&ctx);
  list->Add(Tok(&ctx, "b"));
  // Inserting before a single item forces the change to an array and has to shift "b" behind "a".
  list->Insert(0, Tok(&ctx, "a"));
  list->Add(Tok(&ctx, "c"));
  EXPECT_EQ(texts(*list), (QStringList{"a", "b", "c"}));

  // Extract hands "b" to the caller still alive, while Delete frees "a". Only "c" is left, and
  // SetItems then frees it when "b" takes its place.
  std::unique_ptr<TastNode> b = list->Extract(1);
  list->Delete(0);
  EXPECT_EQ(texts(*list), (QStringList{"c"}));
  list->SetItems(0, std::move(b));
  EXPECT_EQ(texts(*list), (QStringList{"b"}));
  EXPECT_EQ(texts(*CloneNode(list.get(), &ctx)), (QStringList{"b"}));

  // Growing fills the new places with null items. Shrinking to one drops them again and keeps "b".
  list->SetCount(3);
  EXPECT_EQ(texts(*list), (QStringList{"b", "-", "-"}));
  list->SetCount(1);
  // A position equal to the count is allowed and appends.
  list->Insert(1, Tok(&ctx, "z"));
  EXPECT_EQ(texts(*list), (QStringList{"b", "z"}));
  list->Clear();
  EXPECT_EQ(list->GetCount(), 0);
  list->Insert(0, Tok(&ctx, "only"));
  EXPECT_EQ(texts(*list), (QStringList{"only"}));
  EXPECT_EQ(static_cast<TastToken*>(list->Extract(0).get())->Token(), "only");
  EXPECT_THROW(list->GetItems(0), EListError);

  auto empty = NewNode<TastNodeWithList>(&ctx);
  // One null item is not the same as no items: the count must stay 1 although there is no node to
  // hold.
  empty->SetCount(1);
  EXPECT_EQ(texts(*empty), (QStringList{"-"}));
  empty.reset();
  list.reset();
  EXPECT_EQ(ctx.AstNodeCount(), live);
}

// The model object and statistics live apart from the node: each node keeps its
// own, copies take them, and a node freed on another thread takes its own along.
TEST_F(Ast, ModelObjectsStayWithTheirNodes)
{
  // Both objects belong to the test and not to the nodes, which merely point at them.
  TObject first, second;
  auto a = Node(&ctx, "a");
  auto b = Node(&ctx, "b");
  auto plain = Node(&ctx, "plain");
  a->SetModelObject(&first);
  b->SetModelObject(&second);
  b->PrepareCalcStatistics();
  EXPECT_EQ(plain->ModelObject(), nullptr);
  EXPECT_EQ(plain->UsedDatabaseObjects(), nullptr);

  auto copy = CloneNode(b.get(), &ctx);
  // A copy shares the pointer to the model object but gets statistics of its own, so its results
  // and those of the original stay separate.
  EXPECT_EQ(copy->ModelObject(), &second);
  EXPECT_NE(copy->UsedDatabaseObjects(), nullptr);
  EXPECT_NE(copy->UsedDatabaseObjects(), b->UsedDatabaseObjects());

  // Joined at once, so the free is complete before the next look-up and the two threads do not
  // touch the context at the same time.
  std::thread([&] { a.reset(); }).join();
  EXPECT_EQ(b->ModelObject(), &second);
  b->SetModelObject(nullptr);
  EXPECT_EQ(b->ModelObject(), nullptr);
  // A new node at the freed node's address has none.
  auto fresh = Node(&ctx, "fresh");
  EXPECT_EQ(fresh->ModelObject(), nullptr);
}

TEST_F(Ast, RegistryFollowsNodeLifetimes)
{
  auto a = Node(&ctx, "a");
  // The index is the node's place in the context's registry. A freed place is given to the next
  // node, so an index is valid only as long as its node lives.
  const int index = a->RegistryIndex();
  EXPECT_EQ(ctx.AstNodeAt(index), static_cast<TastNode*>(a.get()));
  a.reset();
  auto b = Node(&ctx, "b");
  EXPECT_EQ(b->RegistryIndex(), index);
}

// Classes that no other test gives an extender: nodes made before any
// registration must not let construction skip the look-up for good.
class TLateBase : public TastNode {
  VX_AST_CLASS(TLateBase, TastNode)
public:
  explicit TLateBase(TvxBaseSQLContext* context) : TastNode(context) {}
};

class TLateDerived : public TLateBase {
  VX_AST_CLASS(TLateDerived, TLateBase)
public:
  explicit TLateDerived(TvxBaseSQLContext* context) : TLateBase(context) {}
};

VX_AST_CLASS_IMPL(TLateBase)
VX_AST_CLASS_IMPL(TLateDerived)

TEST_F(Ast, ExtendersRegisteredLaterReachNewNodesOfDerivedClasses)
{
  TvxBaseSyntaxProvider provider, elsewhere;
  ctx.SetSyntaxProvider(&provider);
  // Made before any registration, so the class could settle on having no extender. The steps below
  // must all get past that answer.
  EXPECT_EQ(NewNode<TLateDerived>(&ctx)->Extender(), nullptr);

  // A registration in a provider the context does not use changes nothing here.
  elsewhere.RegisterExtender(&TLateBase::StaticClass(), &TOtherExtender::StaticClass());
  EXPECT_EQ(NewNode<TLateDerived>(&ctx)->Extender(), nullptr);

  // Registered for the base class but expected on the derived one, so a change at the base must
  // also renew what is known about its subclasses.
  provider.RegisterExtender(&TLateBase::StaticClass(), &TTestExtender::StaticClass());
  auto derived = NewNode<TLateDerived>(&ctx);
  ASSERT_NE(derived->Extender(), nullptr);
  EXPECT_EQ(derived->Extender()->NodeClass(), &TTestExtender::StaticClass());
  std::unique_ptr<TastNodeBase> byClass(TLateDerived::StaticClass().CreateInstance(&ctx));
  EXPECT_EQ(static_cast<TastNode*>(byClass.get())->Extender()->NodeClass(), &TTestExtender::StaticClass());

  provider.UnregisterExtender(&TLateBase::StaticClass());
  EXPECT_EQ(NewNode<TLateDerived>(&ctx)->Extender(), nullptr);
  // The registration made in this provider earlier counts from now on, although the derived class
  // has just been answered with no extender.
  ctx.SetSyntaxProvider(&elsewhere);
  EXPECT_EQ(NewNode<TLateDerived>(&ctx)->Extender()->NodeClass(), &TOtherExtender::StaticClass());
  ctx.SetSyntaxProvider(nullptr);
}

// Inserting at every position of lists of every size up to past the second
// growth of their item array keeps the order; a position outside the list
// raises and frees the node offered.
TEST_F(Ast, ListInsertAtEveryPosition)
{
  const int live = ctx.AstNodeCount();
  for (int size = 0; size <= 8; ++size)
    for (int at = -1; at <= size + 1; ++at) {
      // Positions run from one before the list to one past its end. With two items that is -1 to
      // 3, of which 0, 1 and 2 are valid.
      auto list = NewNode<TastNodeWithList>(&ctx);
      QStringList expected;
      for (int i = 0; i < size; ++i) {
        list->Add(Tok(&ctx, QString::number(i)));
        expected << QString::number(i);
      }
      if (at < 0 || at > size) {
        // The expected texts stay as they are on this path, so the comparison below also shows
        // that a refused insertion leaves the list unchanged.
        EXPECT_THROW(list->Insert(at, Tok(&ctx, "x")), EListError) << size << " at " << at;
      } else {
        list->Insert(at, Tok(&ctx, "x"));
        expected.insert(at, "x");
      }
      QStringList texts;
      for (int i = 0; i < list->GetCount(); ++i)
        texts << static_cast<TastToken*>(list->GetItems(i))->Token();
      EXPECT_EQ(texts, expected) << size << " at " << at;
    }
  // The lists are gone by now, so a node lost by a refused insertion would show as a higher count.
  EXPECT_EQ(ctx.AstNodeCount(), live);
}

} // namespace
