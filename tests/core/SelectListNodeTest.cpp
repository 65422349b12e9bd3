/*
 * Builds select-list, alias, ORDER BY and GROUP BY nodes by hand and compares the SQL text they
 * write. The nodes are made against the fixture's context, which carries the dialect's syntax
 * provider, while a TSQLVavezar holds the layout options and collects the text. Text comes either
 * from one call on a node or from separate keyword and list calls made between BeginBuild and
 * EndBuild. Clones are checked as well, to show that flags are copied with the nodes.
 */
#include "VxTestSupport.h"

#include "ExpressionNodeTestSupport.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLSelectItem.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testexpr;

namespace {

// A dialect that cannot read an alias without AS.
class TAsMandatoryProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  bool IsAsKeywordInExpressionAliasMandatory() const override { return true; }
  bool IsAsKeywordInObjectAliasMandatory() const override { return true; }
};

class SelectListNodes : public ::testing::Test {
protected:
  fixtures::TvxAlphaSyntaxProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  // The context is given the provider by address. Provider is declared before Ctx and so is
  // destroyed after it, and TearDown takes the provider out again before both go.
  void SetUp() override { Ctx.SetSyntaxProvider(&Provider); }
  void TearDown() override { Ctx.SetSyntaxProvider(nullptr); }

  std::unique_ptr<TSQLSelectItemExpression> Item(bool asKeyword)
  {
    auto alias =
        NewNode<TSQLAliasExpressionAlias>(c, NewNode<TastTokenIdentifier>(c, QStringLiteral("x"), false));
    alias->SetAsKeyword(asKeyword);
    return NewNode<TSQLSelectItemExpression>(c, Col(c, "a"), std::move(alias));
  }
  std::unique_ptr<TSQLAliasObjectAlias> ObjectAlias(bool asKeyword)
  {
    auto alias =
        NewNode<TSQLAliasObjectAlias>(c, NewNode<TastTokenIdentifier>(c, QStringLiteral("o"), false));
    alias->SetAsKeyword(asKeyword);
    return alias;
  }
  // The two alias modes are separate settings, so a test can vary one and leave the other at
  // skDontCare.
  static QString RenderWith(TastNode* node, TvxSkipKeywordMode expressionMode, TvxSkipKeywordMode objectMode)
  {
    TSQLVavezar v(nullptr);
    v.SetAsKeywordInExpressionAlias(expressionMode);
    v.SetAsKeywordInObjectAlias(objectMode);
    return node->SimpleSQL(&v);
  }
};

TEST_F(SelectListNodes, AsKeywordFollowsTheModeTheParsedTextAndTheDialect)
{
  using M = TvxSkipKeywordMode;
  struct Row {
    bool Parsed;
    M Mode;
    const char* Item;
    const char* Object;
  };
  // Under skDontCare the parsed flag decides, so the text comes back as it was read. The other two
  // modes override the flag: skPrintAlways adds the keyword where none was parsed, and
  // skSkipIfPossible drops one that was.
  const Row rows[] = {
      {false, M::skDontCare, "a x", "o"},          {true, M::skDontCare, "a As x", "As o"},
      {false, M::skPrintAlways, "a As x", "As o"}, {true, M::skSkipIfPossible, "a x", "o"},
      {false, M::skSkipIfPossible, "a x", "o"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Item);
    EXPECT_EQ(RenderWith(Item(row.Parsed).get(), row.Mode, M::skDontCare), row.Item);
    EXPECT_EQ(RenderWith(ObjectAlias(row.Parsed).get(), M::skDontCare, row.Mode), row.Object);
  }

  TAsMandatoryProvider mandatory;
  Ctx.SetSyntaxProvider(&mandatory);
  EXPECT_EQ(RenderWith(Item(false).get(), M::skSkipIfPossible, M::skDontCare), "a As x");
  EXPECT_EQ(RenderWith(ObjectAlias(false).get(), M::skDontCare, M::skSkipIfPossible), "As o");
  // mandatory is local to this test and is destroyed before TearDown runs, so the context has to
  // be pointed back at the fixture's provider here.
  Ctx.SetSyntaxProvider(&Provider);
}

TEST_F(SelectListNodes, ItemsAndFlagsSurviveCloning)
{
  auto items = NewNode<TSQLSelectItems>(c);
  items->Add(NewNode<TSQLSelectItemAllColumns>(c));
  auto object = NewNode<TSQLDatabaseObject>(c);
  object->AddName(QStringLiteral("t"), false);
  items->Add(NewNode<TSQLSelectItemAllTableColumns>(c, std::move(object)));
  items->Add(Item(true));
  EXPECT_EQ(Render(items.get()), "*, t.*, a As x");

  auto clone = CloneNode(items.get(), c);
  // The originals go before the clone is written, so the clone cannot lean on their nodes.
  items.reset();
  EXPECT_EQ(Render(clone.get()), "*, t.*, a As x");
  EXPECT_TRUE(static_cast<TSQLAliasExpressionAlias*>(
                  static_cast<TSQLSelectItemExpression*>(clone->GetItems(2))->Alias())
                  ->AsKeyword());
}

TEST_F(SelectListNodes, OrderByKeywordsAndLayout)
{
  auto order = NewNode<TSQLOrderByClause>(c);
  order->SetSiblings(true);
  for (const char* name : {"a", "b"})
    order->Add(NewNode<TSQLOrderByItem>(c, Col(c, QString::fromLatin1(name))));

  TSQLVavezar v(nullptr);
  v.SetNewLineText(QStringLiteral("\n"));
  v.BeginBuild();
  order->BuildOrderByKeywords(&v, v.MainDaderFormat());
  v.Space(3);
  order->BuildOrderByList(&v, v.MainDaderFormat(), v.MainDaderFormat()->OrderByFormat());
  v.EndBuild();
  EXPECT_EQ(v.GetResult(), "Order Siblings By a,\nb");

  // Written on its own it never breaks between items.
  EXPECT_EQ(Render(order.get()), "a, b");
  EXPECT_TRUE(CloneNode(order.get(), c)->Siblings());
}

TEST_F(SelectListNodes, GroupByFollowsItsListFormat)
{
  auto group = NewNode<TSQLGroupByList>(c);
  group->SetGroupByType(TSQLGroupByType::gbtCube);
  group->Add(Col(c, "a"));
  group->Add(Col(c, "b"));
  TSQLVavezar v(nullptr);
  v.SetNewLineText(QStringLiteral("\n"));
  v.MainDaderFormat()->GroupByFormat()->SetNewLineAfterItem(false);
  v.MainDaderFormat()->GroupByFormat()->SetNewLineBeforeComma(true);
  // With the break after an item off and the one before the comma on, the line ends ahead of the
  // comma. The words Group By are not part of this text: BuildGroupByKeywords writes them below,
  // where BeginBuild starts the same writer on a new result.
  EXPECT_EQ(group->SimpleSQL(&v), "Cube(a\n, b)");

  auto clone = CloneNode(group.get(), c);
  EXPECT_EQ(clone->GroupByType(), TSQLGroupByType::gbtCube);
  v.BeginBuild();
  group->BuildGroupByKeywords(&v, v.MainDaderFormat());
  v.EndBuild();
  EXPECT_EQ(v.GetResult(), "Group By");
}

} // namespace
