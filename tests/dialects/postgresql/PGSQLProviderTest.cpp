// The PostgreSQL provider: its answers, row limits, INTO, the comparison-operator
// list and the custom aggregates it reads from the catalogue.

#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Each test gets a fresh provider, context and renderer: text goes in through the context, which
// parses by the provider's rules, and the tree comes back as text through the renderer.
class PGSQLProvider : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The expected texts contain bare \n, so the line break is fixed here instead of being left to
    // the renderer's default.
    FVavezar.SetNewLineText(QStringLiteral("\n"));
    context.SetSyntaxProvider(&provider);
  }
  // Detaches the provider while both objects are still alive, so the context holds no pointer to
  // it during destruction.
  void TearDown() override { context.SetSyntaxProvider(nullptr); }

  QString Render(TastNode* node) { return node->SimpleSQL(&FVavezar); }
  // The parsed tree is a temporary that lives until the end of the full expression, so the node
  // pointer stays valid while Render runs.
  QString RoundTrip(const QString& text) { return Render(context.ParseSelect(text).get()); }
  // Casts to a reference, so an extender of another type throws std::bad_cast instead of yielding
  // null; the statement must have an extender, as it is dereferenced first.
  static TPgSQLSubSelectStatementExtender& Limits(TSQLSelectStatement& s)
  {
    return dynamic_cast<TPgSQLSubSelectStatementExtender&>(*s.Extender());
  }

  // Declared before the context, hence destroyed after it.
  TvxPGSQLSyntaxProvider provider;
  TvxBaseSQLContext context;

private:
  TSQLVavezar FVavezar;
};

TEST_F(PGSQLProvider, Answers)
{
  EXPECT_EQ(provider.GetIdentCaseSens(), icsSensitiveLowerCase);
  EXPECT_EQ(provider.ServerName(), u"PostgreSQL");
  QStringList operators;
  provider.GetComparisonOperators(operators);
  ASSERT_EQ(operators.size(), 15);
  // Together with the size, the first and last entries catch a list that was cut short or
  // reordered at its ends.
  EXPECT_EQ(operators.first(), u"=");
  EXPECT_EQ(operators.last(), u"!~*");
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("VARCHAR")));
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("bit varying")));
  EXPECT_TRUE(provider.IsFixedSizeType(QStringLiteral("int4")));
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{7, 8, 9, 10, 11}));

  TvxPGSQLSyntaxProvider other;
  other.SetComparisonOperators({QStringLiteral("=")});
  // The list held 15 operators; afterwards it holds just the one from the other provider, so
  // Assign replaces and does not merge.
  provider.Assign(&other);
  EXPECT_EQ(provider.ComparisonOperators(), QStringList{QStringLiteral("=")});
}

TEST_F(PGSQLProvider, LimitsAreReadAsTexts)
{
  // Filled with junk so that the statement without limits has to clear both texts, not merely
  // leave them alone.
  QString offset = QStringLiteral("x"), count = QStringLiteral("y");
  auto plain = context.ParseSelect(QStringLiteral("SELECT a FROM t"));
  // True means the statement could be read, not that it has limits: here both texts come back
  // empty.
  EXPECT_TRUE(provider.GetDaderLimits(plain.get(), offset, count));
  EXPECT_EQ(offset, QString());
  EXPECT_EQ(count, QString());
  auto limited = context.ParseSelect(QStringLiteral("SELECT a FROM t LIMIT 10 OFFSET 5"));
  EXPECT_TRUE(provider.GetDaderLimits(limited.get(), offset, count));
  EXPECT_EQ(offset, u"5");
  EXPECT_EQ(count, u"10");
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

TEST_F(PGSQLProvider, TransformReplacesTheLimitsOfACopy)
{
  // The limits follow a UNION and its ORDER BY, so the new ones must land at the very end, after
  // the sort order.
  auto s = context.ParseSelect(
      QStringLiteral("SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 LIMIT 3 OFFSET 4"));
  // An empty text removes that limit instead of keeping the old one: offset "" with count "7" ends
  // in Limit 7, and the original's Offset 4 is gone.
  const struct {
    const char* offset;
    const char* count;
    const char* tail;
  } cases[] = {
      {"", "", "Order By 1"},
      {"20", "", "Order By 1\nOffset 20"},
      {"", "7", "Order By 1\nLimit 7"},
      {"5", "10", "Order By 1\nLimit 10\nOffset 5"},
  };
  for (const auto& c : cases) {
    auto t =
        provider.TransformDaderLimits(s.get(), QString::fromLatin1(c.offset), QString::fromLatin1(c.count));
    ASSERT_TRUE(t);
    EXPECT_TRUE(Render(t.get()).endsWith(QString::fromLatin1(c.tail))) << Render(t.get()).toStdString();
    // A shared extender would let a change to the copy's limits show up in the original.
    EXPECT_NE(t->Extender(), s->Extender());
  }
  // The original keeps its own.
  EXPECT_TRUE(Render(s.get()).endsWith(u"Limit 3\nOffset 4"));
  // The whole text has to be a number: "1x" is refused, not read as 1.
  EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString(), QStringLiteral("ten")), EConvertError);
  EXPECT_THROW(provider.TransformDaderLimits(s.get(), QStringLiteral("1x"), QString()), EConvertError);
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QString()));
}

TEST_F(PGSQLProvider, CloneCopiesTheExtenderChildren)
{
  auto s = context.ParseSelect(QStringLiteral("SELECT a INTO TEMP x FROM t LIMIT 5 OFFSET 10"));
  auto copy = CloneNode(s.get(), &context);
  ASSERT_NE(Limits(*copy).Limit(), nullptr);
  // Different nodes with the same rendering show a deep copy; a shared Limit node would belong to
  // two trees.
  EXPECT_NE(Limits(*copy).Limit(), Limits(*s).Limit());
  EXPECT_EQ(Limits(*copy).Offset()->LimitOffset(), 10);
  EXPECT_EQ(Render(copy.get()), Render(s.get()));
  EXPECT_EQ(Render(s.get()), u"Select a\nInto Temporary Table x\nFrom t\nLimit 5\nOffset 10");
}

// A number too large for LIMIT, OFFSET or $n is an error of the statement at that
// number, from every entry point; the largest 32-bit one is kept.
TEST_F(PGSQLProvider, NumbersBeyond32BitsAreSQLErrorsAtTheirToken)
{
  struct Case {
    QString text;
    QString token;
    TvxPos pos;
    bool expression = false;
  };
  // 2147483648 is one above the largest signed 32-bit value, and 4294967297 is 2^32 + 1, which
  // would wrap to 1 if merely truncated. After $ the error points at the digits, not at the sign.
  const Case cases[] = {
      {QStringLiteral("SELECT a FROM t LIMIT 2147483648"), QStringLiteral("2147483648"), {22, 23, 1}},
      {QStringLiteral("SELECT a FROM t\nWHERE b IN (SELECT c FROM u OFFSET 99999999999999999999)"),
       QStringLiteral("99999999999999999999"),
       {51, 36, 2}},
      {QStringLiteral("SELECT $2147483648"), QStringLiteral("2147483648"), {8, 9, 1}},
      {QStringLiteral("a + $4294967297"), QStringLiteral("4294967297"), {5, 6, 1}, true},
  };
  for (const Case& c : cases) {
    try {
      if (c.expression)
        static_cast<void>(context.ParseExpression(c.text, nullptr));
      else
        static_cast<void>(context.ParseSelect(c.text));
      // Reached only when parsing succeeds; an exception of another type passes the handler below
      // and fails the test as well.
      ADD_FAILURE() << "no error: " << c.text.toStdString();
    } catch (const EvxSQLError& e) {
      EXPECT_EQ(e.ErrorToken(), c.token) << c.text.toStdString();
      EXPECT_EQ(e.ErrorPos(), c.pos) << c.text.toStdString();
      EXPECT_EQ(e.ErrorKind(), ekInvalidSelectStatement);
    }
  }
  // Offset 0 is still written, so a zero is not taken for a missing clause.
  EXPECT_EQ(RoundTrip(QStringLiteral("SELECT $2147483647 FROM t LIMIT 2147483647 OFFSET 0")),
            u"Select $2147483647\nFrom t\nLimit 2147483647\nOffset 0");
}

TEST_F(PGSQLProvider, IntoClause)
{
  EXPECT_TRUE(provider.IsDaderWithIntoClause(
      context.ParseSelect(QStringLiteral("SELECT a INTO TEMP TABLE t FROM b")).get()));
  // An INTO in the second branch of a UNION does not count.
  EXPECT_FALSE(provider.IsDaderWithIntoClause(
      context.ParseSelect(QStringLiteral("SELECT a FROM b UNION SELECT c INTO t FROM d")).get()));
  EXPECT_FALSE(provider.IsDaderWithIntoClause(nullptr));
  provider.SetDenyIntoClause(true);
  try {
    context.ParseSelect(QStringLiteral("SELECT a INTO t FROM b"));
    ADD_FAILURE() << "INTO accepted";
  } catch (const EvxSQLError& e) {
    // The position is that of the INTO keyword: "SELECT a " takes nine characters, so it starts at
    // 10.
    EXPECT_TRUE(e.Message().contains(u"\"INTO\" at line 1, pos 10")) << e.Message().toStdString();
  }
}

// Without ~~ among the comparison operators an operand may begin with it.
TEST_F(PGSQLProvider, ComparisonOperatorListChangesTheReading)
{
  const QString text = QStringLiteral("SELECT ~~ 5");
  EXPECT_THROW(context.ParseSelect(text), EvxSQLError);
  // The setter takes a complete list, so the current one is fetched, shortened and handed back.
  QStringList operators = provider.ComparisonOperators();
  operators.removeAll(QStringLiteral("~~"));
  provider.SetComparisonOperators(operators);
  EXPECT_EQ(RoundTrip(text), u"Select ~~5");
}

TEST_F(PGSQLProvider, CustomAggregatesAreStoredBare)
{
  // Owner of the connection and the metadata provider, neither of which the test deletes itself.
  // Being declared first, it outlives the container.
  QObject owner;
  auto script = std::make_shared<TSqlScript>();
  // Below the column name come four rows, of which two names survive: public.myagg loses its
  // default schema and is stored once although listed twice, sum is left out, and other.agg2 keeps
  // its schema.
  script->Expect(TvxPGSQLSyntaxProvider::CustomAggregatesSQL())
      .Returns(u"aggfnoid\npublic.myagg\nsum\nother.agg2\npublic.myagg");
  auto* connection = new TScriptedConnection(script, &owner);
  auto* metadata = new TvxBaseMetadataProvider(&owner);
  metadata->SetConnection(connection);
  context.SetMetadataProvider(metadata);
  TvxMetadataContainer container(&context);
  context.SetMetadataContainer(&container);
  // Has to precede the load, which relies on it to store public.myagg as plain myagg.
  container.SetDefaultSchemaNamesStr(QStringLiteral("public"));

  provider.LoadMetadataCustomAggregateNames(&context, connection, &container, nullptr);
  EXPECT_EQ(script->Failure(), QString());
  const TSQLQualifiedNamesList& names = container.CustomAggregateFunctions()->List();
  QStringList got;
  for (int i = 0; i < names.Count(); ++i)
    got << names.GetItems(i)->GetNonQualifiedNameNames();
  EXPECT_EQ(got, (QStringList{QStringLiteral("myagg"), QStringLiteral("other.agg2")}));
  // Parses calls under both stored names, one of them with DISTINCT among its arguments.
  auto s = context.ParseSelect(QStringLiteral("SELECT myagg(DISTINCT x), other.agg2(y) FROM t"));
  EXPECT_TRUE(Render(s.get()).startsWith(u"Select myagg(Distinct x),\n  other.agg2(y)"))
      << Render(s.get()).toStdString();
  // The container is a local and dies before the fixture's context, so the context must let go of
  // it first.
  context.SetMetadataContainer(nullptr);
  context.SetMetadataProvider(nullptr);
}

} // namespace
