// What the golden files' canonical dumps leave out on purpose: the flags that
// only record how a statement was written, and the errors' kinds.

#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLJoinKind.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "dialects/universal/UNIVERSALGrammar.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Gives each test a context that is ready to parse. Provider is declared before Context so that it
// is built first and destroyed last, as the context refers to it.
class UniversalReplay : public ::testing::Test {
protected:
  UniversalReplay() { Context.SetSyntaxProvider(&Provider); }

  // Gives the first select of a statement, or null when the first item is of another class.
  TSQLSubDaderSelectExpression* First(TSQLSelectStatement* s)
  {
    return dynamic_cast<TSQLSubDaderSelectExpression*>(s->GetItems(0));
  }

  TvxUniversalSyntaxProvider Provider;
  TvxBaseSQLContext Context;
};

TEST_F(UniversalReplay, AliasesRecordWhetherAsWasWritten)
{
  auto s = Context.ParseSelect("SELECT a b, c AS d");
  TSQLSelectItems* items = First(s.get())->SelectItems();
  ASSERT_EQ(items->GetCount(), 2);
  // Yields null when an item has no alias of the expected class; the assertion below checks both
  // before their flags are read.
  auto alias = [&](int i) {
    return dynamic_cast<TSQLAliasExpressionAlias*>(
        static_cast<TSQLSelectItemExpression*>(items->GetItems(i))->Alias());
  };
  ASSERT_TRUE(alias(0) && alias(1));
  EXPECT_FALSE(alias(0)->AsKeyword());
  EXPECT_TRUE(alias(1)->AsKeyword());

  auto f = Context.ParseSelect("SELECT 1 FROM t u, v AS w");
  TSQLFromGroup* from = First(f.get())->FromClause();
  EXPECT_FALSE(from->GetItems(0)->Alias()->AsKeyword());
  EXPECT_TRUE(from->GetItems(1)->Alias()->AsKeyword());
}

TEST_F(UniversalReplay, JoinKindsRecordOuterButNotInner)
{
  struct Case {
    const char* Join;
    const TastNodeClass* Kind;
    bool WithKeyword;
  };
  // For outer joins the flag tells LEFT OUTER JOIN from LEFT JOIN. For inner joins it is true
  // either way, so JOIN and INNER JOIN cannot be told apart by it.
  const Case cases[] = {
      {"LEFT OUTER JOIN", &TSQLJoinKindLeft::StaticClass(), true},
      {"LEFT JOIN", &TSQLJoinKindLeft::StaticClass(), false},
      {"RIGHT JOIN", &TSQLJoinKindRight::StaticClass(), false},
      {"FULL OUTER JOIN", &TSQLJoinKindFull::StaticClass(), true},
      {"JOIN", &TSQLJoinKindInner::StaticClass(), true},
      {"INNER JOIN", &TSQLJoinKindInner::StaticClass(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Join);
    auto s = Context.ParseSelect(QStringLiteral("SELECT 1 FROM a %1 b ON 1 = 1").arg(QLatin1String(c.Join)));
    // The kind sits on the joined source, b, which is item 1; item 0 is a.
    TSQLJoinKind* kind = First(s.get())->FromClause()->GetItems(1)->JoinKind();
    ASSERT_TRUE(kind);
    // Node classes are compared by the address of their static class objects, so a subclass would
    // not pass for the expected kind.
    EXPECT_EQ(kind->NodeClass(), c.Kind);
    // The inner kind has a flag of its own, so it is separated first; the remaining rows are left,
    // right and full joins, which share the outer base class.
    if (auto* inner = dynamic_cast<TSQLJoinKindInner*>(kind))
      EXPECT_EQ(inner->WithKeyword(), c.WithKeyword);
    else
      EXPECT_EQ(static_cast<TSQLJoinKindOuter*>(kind)->WithKeyword(), c.WithKeyword);
  }
}

TEST_F(UniversalReplay, SetOperatorsAsWrittenAndQuotedNamesCaseSensitive)
{
  auto s = Context.ParseSelect("SELECT [Name] FROM t union all SELECT b FROM u");
  ASSERT_EQ(s->GetCount(), 2);
  // The operator keeps the lower case of the text and leaves out ALL, which is recorded by the
  // separate UnionAll flag.
  EXPECT_EQ(s->GetItems(1)->UnionOperator(), "union");
  EXPECT_TRUE(s->GetItems(1)->UnionAll());
  auto* item = static_cast<TSQLSelectItemExpression*>(First(s.get())->SelectItems()->GetItems(0));
  auto* column = dynamic_cast<TSQLExpressionColumn*>(item->Expression());
  ASSERT_TRUE(column);
  auto* id = dynamic_cast<TastTokenIdentifier*>(column->Column()->GetItems(0));
  ASSERT_TRUE(id);
  // The token comes without its brackets; that the name was quoted shows in CaseSensitive.
  EXPECT_EQ(id->Token(), "Name");
  EXPECT_TRUE(id->CaseSensitive());
}

// The parser judges unquoted names itself; it must agree with the context.
TEST_F(UniversalReplay, IdentifiersKnowWhetherTheyNeedQuotes)
{
  // Mixes plain names with quoted ones, some of which would need no quotes ([name], [c]) and some
  // of which do, such as [x y] with its blank and the keyword [from].
  auto s = Context.ParseSelect(
      "SELECT a, t, guid, [name], [x y], \"b\", `1a`, [c] FROM s.t u WHERE fn = d AND [from] > 1");
  TastNodeList nodes;
  s->GetMyChildrenRecursive(nodes);
  int identifiers = 0;
  for (TastNodeBase* node : nodes)
    if (auto* id = dynamic_cast<TastTokenIdentifier*>(node)) {
      ++identifiers;
      EXPECT_EQ(id->ValidIdentifier(), Context.IsValidIdent(id->Token())) << id->Token().toStdString();
    }
  // Eight names in the select list, three in FROM (s, t, u) and three in WHERE (fn, d, from) make
  // 14. Without the count, a traversal that missed nodes would still pass.
  EXPECT_EQ(identifiers, 14);
}

// The golden files give line and column; the offset is checked here.
TEST_F(UniversalReplay, ErrorAtTheEndOfText)
{
  try {
    Context.ParseSelect("SELECT a FROM x WHERE");
    FAIL() << "no exception";
  } catch (const EvxSQLError& e) {
    EXPECT_EQ(e.ErrorPos(), (TvxPos{21, 22, 1}));
    EXPECT_EQ(e.ErrorKind(), ekInvalidSelectStatement);
  }
}

TEST_F(UniversalReplay, UnionSubDaderWantsOneSelect)
{
  try {
    Context.ParseUnionSubDader("SELECT a FROM t UNION SELECT a FROM u");
    FAIL() << "no exception";
  } catch (const EvxSQLError& e) {
    EXPECT_EQ(e.ErrorKind(), ekNotASingleSelectStatement);
  }
  // A trailing ORDER BY belongs to the statement, not to the single select, yet it has to be found
  // on the select that is returned.
  auto select = Context.ParseUnionSubDader("SELECT a FROM t ORDER BY a");
  ASSERT_TRUE(select->OrderBy());
  EXPECT_EQ(select->OrderBy()->GetCount(), 1);
}

// A dialect whose queries end in row limits: here every sub-query gets them.
class TLimitedParser : public UNIVERSALParser {
public:
  using UNIVERSALParser::UNIVERSALParser;
  // Lets the inherited parse build the statement, then attaches empty offset and fetch clauses.
  // The nodes exist whatever the text says, so no grammar for them is needed.
  TSQLSubSelectStatement* ParseSubDader() override
  {
    TSQLSubSelectStatement* statement = UNIVERSALParser::ParseSubDader();
    statement->SetResultOffset(NewNode<TSQLResultOffsetClause>(SQLContext()));
    statement->SetFetchFirst(NewNode<TSQLFetchFirstClause>(SQLContext()));
    return statement;
  }
};

// NewParser is the hook through which a context gets its parser, so overriding it is enough to
// make ordinary context calls use TLimitedParser.
class TLimitedProvider : public TvxUniversalSyntaxProvider {
protected:
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context) const override
  {
    return std::make_unique<TLimitedParser>(scanner, context);
  }
};

TEST(UniversalUnionSubDader, RowLimitsGoWithTheOrderBy)
{
  TLimitedProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  // The text contains no row limits; the two clauses checked below can come only from the
  // overridden ParseSubDader and must be moved to the select together with the order.
  auto select = context.ParseUnionSubDader("SELECT a FROM t ORDER BY a");
  EXPECT_TRUE(select->OrderBy());
  EXPECT_TRUE(select->ResultOffset());
  EXPECT_TRUE(select->FetchFirst());
}

// Unlike ParseSelect, these entries do not throw on bad text: they return null and add one line to
// the error list, which may be left out.
TEST_F(UniversalReplay, ExpressionEntriesReportOneLine)
{
  QStringList errors;
  EXPECT_FALSE(Context.ParseExpression("a + (", &errors));
  EXPECT_EQ(errors.size(), 1);
  EXPECT_FALSE(Context.ParseExpression("a +"));
  // Emptied so that the next count covers the logical expression alone.
  errors.clear();
  EXPECT_FALSE(Context.ParseLogicalExpression("a = ", true, false, &errors));
  EXPECT_EQ(errors.size(), 1);
}

} // namespace
