#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/interbase/IBTokens.h"
#include "dialects/interbase/TIBSQLSelectStatementExtender.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

class InterbaseProvider : public ::testing::Test {
protected:
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text) { return checker.Parse(QString::fromUtf8(text)); }
  QString Render(TastNode* node) { return checker.Render(node).simplified(); }

  TvxIBSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

struct ReadCase {
  const char* text;
  bool result;
  const char* offset;
  const char* count;
};

// ROWS a TO b returns rows a through b, counted from 1.
TEST_F(InterbaseProvider, RowsReadAsOffsetAndCount)
{
  const ReadCase cases[] = {
      {"SELECT a FROM t ROWS 10", true, "", "10"},
      {"SELECT a FROM t ROWS 1 TO 10", true, "0", "10"},
      {"SELECT a FROM t ROWS 6 TO 10 WITH TIES", true, "5", "5"},
      {"SELECT a FROM t ROWS 2 BY 3", true, "1", "2"},
      {"SELECT a FROM t ROWS 20 + 1 TO 20 + 10", true, "20", "10"},
      {"SELECT a FROM t ROWS :o + 1 TO :o + :c", true, ":o", ":c"},
      {"SELECT a FROM t ROWS :a TO :b", true, "(:a) - 1", "(:b) - (:a) + 1"},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 ROWS 3 TO 4", true, "2", "2"},
      {"SELECT a FROM t ROWS 10 PERCENT", false, "", ""},
      {"SELECT a FROM t FOR UPDATE", false, "", ""},
      {"SELECT a FROM t", false, "", ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = Parse(c.text);
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(s.get(), offset, count), c.result);
    EXPECT_EQ(offset, QString::fromUtf8(c.offset));
    EXPECT_EQ(count, QString::fromUtf8(c.count));
  }
  QString offset, count;
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

struct TransformCase {
  const char* text;
  const char* offset;
  const char* count;
  const char* expected;
};

TEST_F(InterbaseProvider, TransformWritesRowsAfterOrderByAndBeforeForUpdate)
{
  const TransformCase cases[] = {
      {"SELECT a FROM t ORDER BY a", "20", "10", "Select a From t Order By a Rows 20 + 1 To 20 + 10"},
      {"SELECT a FROM t ROWS 5 FOR UPDATE", "0", "3", "Select a From t Rows 0 + 1 To 0 + 3 FOR UPDATE"},
      {"SELECT a FROM t ROWS 5", "", "3", "Select a From t Rows 3"},
      {"SELECT a FROM t", "7", "", "Select a From t Rows 7 + 1 To 9223372036854775807"},
      {"SELECT a FROM t ROWS 5 TO 6", "", "", "Select a From t"},
      // A union keeps its members: ROWS stands after the whole statement.
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "2", "2",
       "Select a From t UNION Select b From u Order By 1 Rows 2 + 1 To 2 + 2"},
  };
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = Parse(c.text);
    const QString before = Render(s.get());
    auto result = provider.TransformDaderLimits(s.get(), QString::fromUtf8(c.offset), QString::fromUtf8(c.count));
    ASSERT_TRUE(result);
    EXPECT_EQ(Render(result.get()), QString::fromUtf8(c.expected));
    EXPECT_EQ(Render(s.get()), before) << "the given statement is not changed";
    // What is written reads back as the limits it was given.
    QString offset, count;
    const bool limited = provider.GetDaderLimits(result.get(), offset, count);
    if (*c.count && *c.offset) {
      EXPECT_TRUE(limited);
      EXPECT_EQ(offset, QString::fromUtf8(c.offset));
      EXPECT_EQ(count, QString::fromUtf8(c.count));
    }
  }
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QStringLiteral("1"), QStringLiteral("1")));
}

TEST_F(InterbaseProvider, ClausesLiveInTheExtendersOfTheirNodes)
{
  auto s = Parse("SELECT TRANSACTION tr a FROM t WHERE b IN (SELECT c FROM u PLAN (U NATURAL)) "
                 "PLAN (T NATURAL) ROWS 2 FOR UPDATE OF a");
  auto* x = dynamic_cast<TIBSQLSelectStatementExtender*>(s->Extender());
  ASSERT_TRUE(x);
  EXPECT_TRUE(x->RowsClause());
  ASSERT_TRUE(x->ForUpdate());
  EXPECT_EQ(x->ForUpdate()->GetCount(), 1);
  auto* q = dynamic_cast<TIBSQLSubDaderSelectExpressionExtender*>(s->FirstUnionSubDader()->Extender());
  ASSERT_TRUE(q);
  ASSERT_TRUE(q->TransactionName());
  EXPECT_EQ(q->TransactionName()->Token(), QStringLiteral("tr"));
  ASSERT_TRUE(q->Plan());
  EXPECT_EQ(q->Plan()->PlanType(), TIBPlanType::ptNone);
  // A copy keeps every clause.
  auto copy = CloneNode(s.get(), s->Context());
  EXPECT_EQ(Render(copy.get()), Render(s.get()));
}

TEST_F(InterbaseProvider, Answers)
{
  EXPECT_EQ(provider.GetStringTokenIds(), std::vector<int>{ib::_ASCIIStringLiteral});
  EXPECT_EQ(ib::_ASCIIStringLiteral, 8);
  EXPECT_EQ(ib::noSym, 327);
  QStringList ops;
  provider.GetComparisonOperators(ops);
  EXPECT_EQ(ops.join(u' '), QStringLiteral("= < > <= >= !< !> <> !="));
  for (const char* sized : {"VARCHAR", "char", "Character Varying", "national char"})
    EXPECT_FALSE(provider.IsFixedSizeType(QString::fromLatin1(sized))) << sized;
  for (const char* fixed : {"integer", "blob", ""})
    EXPECT_TRUE(provider.IsFixedSizeType(QString::fromLatin1(fixed))) << fixed;
  EXPECT_EQ(provider.ServerName(), QStringLiteral("Interbase"));
  EXPECT_FALSE(provider.IsSupportDerivedTables());
  EXPECT_FALSE(provider.IsSupportSchemas());
}

} // namespace
