// The streams a PLAN names are the sources of its own SELECT: the Firebird server finds
// neither those of an enclosing query, nor those of another union member, nor those inside
// a derived table by their own names. The binding and the model's rendering follow it.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/interbase/TIBSQLPlanExpression.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// What each stream of the statement's plans is bound to, in walking order: the alias or
// name of its source, "-" when it is bound to none.
QString PlanBindings(TastNodeBase* root)
{
  QStringList out;
  root->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* item = dynamic_cast<TIBSQLPlanItem*>(node);
    if (!item || !item->StreamName())
      return;
    const TSQLFromSource* source = item->StreamName()->Datasource();
    if (!source)
      out << QStringLiteral("-");
    else if (source->Alias() && source->Alias()->Identifier())
      out << source->Alias()->Identifier()->Token();
    else
      out << static_cast<const TastToken*>(source->SourceName()->GetItems(0))->Token();
  });
  return out.join(QStringLiteral(", "));
}

struct ScopeCase {
  const char* Sql;
  const char* Bindings;
};

const ScopeCase kScopes[] = {
    // Its own block: by alias, by the name of a table without one, and the name of an
    // aliased table, the last of that name, as the model writes a column's qualifier.
    {"SELECT 1 FROM t x, u PLAN JOIN (X NATURAL, U NATURAL)", "x, u"},
    {"SELECT 1 FROM t x, t y PLAN (T NATURAL)", "y"},
    {"SELECT 1 FROM t x JOIN (u y, v) ON 1 = 1 PLAN JOIN (X NATURAL, Y NATURAL, V NATURAL)", "x, y, v"},
    // The same name inside a sub-query binds there, not outside (the outer plan is
    // walked first).
    {"SELECT 1 FROM t x WHERE EXISTS (SELECT 1 FROM t y PLAN (T NATURAL)) PLAN (T NATURAL)", "x, y"},
    // An enclosing block's sources are not streams of the sub-query's plan, wherever the
    // sub-query stands (WHERE, select list, a derived table after the source).
    {"SELECT 1 FROM t x WHERE EXISTS (SELECT 1 FROM u PLAN (X NATURAL, T NATURAL))", "-, -"},
    {"SELECT (SELECT 1 FROM u PLAN (X NATURAL)) FROM t x", "-"},
    {"SELECT 1 FROM t x JOIN (SELECT 1 FROM u PLAN (X NATURAL)) d ON 1 = 1", "-"},
    // A derived table is a stream by its alias; the sources of its query are not.
    {"SELECT 1 FROM (SELECT a FROM t y) d PLAN (D NATURAL)", "d"},
    {"SELECT 1 FROM (SELECT a FROM t y) d PLAN (Y NATURAL)", "-"},
    {"SELECT 1 FROM (SELECT a FROM t) d PLAN (T NATURAL)", "-"},
    // Union members do not see each other's sources, before or after them.
    {"SELECT 1 FROM t x UNION SELECT 1 FROM u PLAN (X NATURAL)", "-"},
    {"SELECT 1 FROM u PLAN (X NATURAL) UNION SELECT 1 FROM t x", "-"},
    {"SELECT 1 FROM u UNION SELECT 1 FROM t x PLAN (X NATURAL)", "x"},
};

TEST(PlanStreamScope, AStreamBindsToASourceOfItsOwnBlockOnly)
{
  TvxFirebirdSyntaxProvider provider;
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (const ScopeCase& c : kScopes) {
    SCOPED_TRACE(c.Sql);
    std::unique_ptr<TSQLSelectStatement> statement = context.ParseSelect(QString::fromUtf8(c.Sql));
    statement->PrepareAndFixupRecursive(nullptr);
    EXPECT_EQ(PlanBindings(statement.get()), QString::fromLatin1(c.Bindings));
  }
  // A column of the sub-query still sees the enclosing block's sources.
  std::unique_ptr<TSQLSelectStatement> correlated =
      context.ParseSelect(QStringLiteral("SELECT 1 FROM t x WHERE EXISTS (SELECT 1 FROM u WHERE x.a = 1)"));
  correlated->PrepareAndFixupRecursive(nullptr);
  bool bound = false;
  correlated->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* column = dynamic_cast<TSQLObjectColumn*>(node))
      bound = column->Datasource() != nullptr;
  });
  EXPECT_TRUE(bound);
  context.SetSyntaxProvider(nullptr);
}

// Through the model, in both dialects that write a PLAN: a stream bound in its block is
// written as its source, one that binds nowhere as it was written, and the round trip
// passes.
TEST(PlanStreamScope, TheModelWritesAnUnboundStreamAsWritten)
{
  struct Case {
    const char* Sql;
    const char* Rendered;
  };
  const Case cases[] = {
      {"SELECT 1 FROM v z WHERE EXISTS (SELECT 1 FROM t PLAN (V ORDER I3))",
       "Select 1 From v z Where Exists(Select 1 From t Plan (V Order I3))"},
      {"SELECT 1 FROM v z WHERE EXISTS (SELECT 1 FROM v y PLAN (V ORDER I3))",
       "Select 1 From v z Where Exists(Select 1 From v y Plan (y Order I3))"},
      {"SELECT 1 FROM t UNION SELECT 1 FROM v z PLAN (V NATURAL)",
       "Select 1 From t UNION Select 1 From v z Plan (z Natural)"},
      {"SELECT 1 FROM v z UNION SELECT 1 FROM t PLAN (V NATURAL)",
       "Select 1 From v z UNION Select 1 From t Plan (V Natural)"},
  };
  TvxFirebirdSyntaxProvider firebird;
  firebird.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  TvxIBSyntaxProvider interbase;
  for (TvxBaseSyntaxProvider* provider :
       std::initializer_list<TvxBaseSyntaxProvider*>{&firebird, &interbase}) {
    TvxModelChecker checker(provider);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Sql);
      const TvxModelChecker::Result result = checker.RoundTrip(QString::fromUtf8(c.Sql));
      EXPECT_STREQ(TvxModelChecker::StageName(result.Failed), "passed") << result.Detail.toStdString();
      EXPECT_EQ(result.Rendered, QString::fromUtf8(c.Rendered));
    }
  }
}

} // namespace
