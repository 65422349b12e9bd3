/*
 * Tests what the Firebird provider answers and does beyond plain parsing. Statements are parsed
 * into trees, the provider reads row limits from a tree or builds a new tree with other limits,
 * and the result is rendered and compared as text. Further tests cover the answers that depend on
 * the server version, the change notification, copying the version between providers, and the
 * fixed lists. The fixture starts every test at Firebird 2.5, and tests that need another version
 * change it themselves.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/firebird/FBTokens.h"
#include "dialects/firebird/TFirebirdSQLSubDaderSelectExpressionExtender.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A receiver for the provider's change event; it counts the calls and ignores the sender.
struct Counter {
  int Count = 0;
  void Fired(TObject*) { ++Count; }
};

class FirebirdProvider : public ::testing::Test {
protected:
  void SetUp() override { provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5); }
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // simplified() trims the text and turns each run of white space into one blank, so the expected
  // texts do not depend on the renderer's line breaks or indents.
  QString Render(TastNode* node) { return checker.Render(node).simplified(); }

  TvxFirebirdSyntaxProvider provider;
  // Declared after the provider because it takes its address: members are built in this order and
  // destroyed in reverse, so the checker never outlives the provider.
  TvxStatementChecker checker{&provider};
};

TEST_F(FirebirdProvider, FirstAndSkipReadAsCountAndOffset)
{
  struct Case {
    const char* text;
    bool result;
    const char* offset;
    const char* count;
  };
  // Only FIRST and SKIP of a single SELECT count as limits. ROWS is not read, and a union gives
  // false even when its first member has a FIRST of its own.
  const Case cases[] = {
      {"SELECT FIRST 10 SKIP 20 a FROM t", true, "20", "10"},
      {"SELECT FIRST 10 a FROM t", true, "", "10"},
      {"SELECT FIRST :c SKIP (:o + 1) a FROM t", true, "(:o + 1)", ":c"},
      {"SELECT a FROM t ROWS 5", false, "", ""},
      {"SELECT FIRST 1 a FROM t UNION SELECT b FROM u", false, "", ""},
      {"SELECT a FROM t", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = Parse(c.text);
    // Filled with a marker so that the comparison shows both are cleared even when the answer is
    // false.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    EXPECT_EQ(provider.GetDaderLimits(s.get(), offset, count), c.result);
    EXPECT_EQ(offset, QString::fromUtf8(c.offset));
    EXPECT_EQ(count, QString::fromUtf8(c.count));
  }
}

TEST_F(FirebirdProvider, TransformWritesFirstAndSkipAndWrapsAUnion)
{
  struct Case {
    const char* text;
    const char* offset;
    const char* count;
    const char* expected;
  };
  // Empty strings for both remove the clauses that are there. For a union the ORDER BY moves out
  // to the wrapping SELECT, since the limits have to apply to the sorted whole.
  const Case cases[] = {
      {"SELECT a FROM t", "", "10", "Select First 10 a From t"},
      // FIRST and SKIP read one term: an expression is bracketed.
      {"SELECT a FROM t", "20 + 1", ":c * 2", "Select First (:c * 2) Skip (20 + 1) a From t"},
      {"SELECT DISTINCT a FROM t ORDER BY a", "20", "10",
       "Select First 10 Skip 20 Distinct a From t Order By a"},
      {"SELECT FIRST 3 SKIP 4 a FROM t", "", "", "Select a From t"},
      // The grammar reads SKIP only after FIRST: an offset alone reads to the last row.
      {"SELECT a FROM t", "5", "", "Select First 2147483647 Skip 5 a From t"},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "1", "2",
       "Select First 2 Skip 1 * From (Select a From t UNION Select b From u) q Order By 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = Parse(c.text);
    // Rendered before the transformation, to show afterwards that the result is a separate tree.
    const QString before = Render(s.get());
    auto result =
        provider.TransformDaderLimits(s.get(), QString::fromUtf8(c.offset), QString::fromUtf8(c.count));
    ASSERT_TRUE(result);
    EXPECT_EQ(Render(result.get()), QString::fromUtf8(c.expected));
    EXPECT_EQ(Render(s.get()), before) << "the given statement is not changed";
    // What is written parses again and reads back as the limits it was given (an
    // expression in the brackets it was written in).
    auto again = Parse(Render(result.get()).toUtf8().constData());
    QString offset, count;
    // Accepts a limit bare or in brackets: ":c * 2" is written as "(:c * 2)" and is read back with
    // the brackets.
    const auto same = [](const QString& read, const char* given) {
      return read == QString::fromUtf8(given) || read == QStringLiteral("(%1)").arg(QString::fromUtf8(given));
    };
    // Without a count the reading back cannot match: an offset of 5 alone is written with First
    // 2147483647, a count nobody gave, and with both empty there is no limit left to read.
    if (*c.count) {
      EXPECT_TRUE(provider.GetDaderLimits(again.get(), offset, count));
      EXPECT_TRUE(same(offset, c.offset)) << offset.toStdString();
      EXPECT_TRUE(same(count, c.count)) << count.toStdString();
    }
  }
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QStringLiteral("1"), QStringLiteral("1")));
}

TEST_F(FirebirdProvider, AnswersThatChangeWithTheVersion)
{
  // derived drives three of the answers below, while nulls has its own column because it turns
  // true one version earlier, at 1.5. list says whether a sixth aggregate name is expected.
  struct Case {
    TvxFirebirdVersion version;
    int parser;
    bool nulls, derived, list;
  };
  const Case cases[] = {
      {TvxFirebirdSyntaxProvider::svFirebird1, 10, false, false, false},
      {TvxFirebirdSyntaxProvider::svFirebird1_5, 15, true, false, false},
      {TvxFirebirdSyntaxProvider::svFirebird2, 20, true, true, true},
      {TvxFirebirdSyntaxProvider::svFirebird2_5, 25, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parser);
    provider.SetServerVersion(c.version);
    EXPECT_EQ(provider.ParserVersion(), c.parser);
    EXPECT_EQ(provider.IsSupportNullOrdering(), c.nulls);
    EXPECT_EQ(provider.IsSupportDerivedTables(), c.derived);
    EXPECT_EQ(provider.IsSupportSubDaderDerivedTables(), c.derived);
    EXPECT_EQ(provider.IsSupportOrderByAlias(), c.derived);
    // Expected at every version in the table, Firebird 1 included.
    EXPECT_TRUE(provider.IsSupportCTE());
    TSQLQualifiedNamesList names(&checker.Context());
    provider.GetPrefixed1ParamAggregateNames(names);
    EXPECT_EQ(names.Count(), c.list ? 6 : 5);
  }
}

TEST_F(FirebirdProvider, VersionNotifiesOnChangeAndIsCopiedOnlyFromFirebird)
{
  Counter changes;
  provider.OnChanged().AddHandler<&Counter::Fired>(&changes);
  // SetUp already chose this version, so setting it again must not fire the event.
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  EXPECT_EQ(changes.Count, 0);
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird1);
  EXPECT_EQ(changes.Count, 1);
  // The handler holds the address of a local that is destroyed before the fixture's provider, so
  // it has to be taken off within the test.
  provider.OnChanged().RemoveHandler<&Counter::Fired>(&changes);
  TvxFirebirdSyntaxProvider other;
  other.Assign(&provider);
  EXPECT_EQ(other.ServerVersion(), TvxFirebirdSyntaxProvider::svFirebird1);
  TvxIBSyntaxProvider interbase;
  other.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2);
  // A provider of another dialect has no Firebird version to give, so the one set just before must
  // remain.
  other.Assign(&interbase);
  EXPECT_EQ(other.ServerVersion(), TvxFirebirdSyntaxProvider::svFirebird2);
  EXPECT_EQ(TvxFirebirdSyntaxProvider().ServerVersion(), TvxFirebirdSyntaxProvider::svFirebird2);
}

TEST_F(FirebirdProvider, FixedAnswers)
{
  EXPECT_EQ(provider.GetStringTokenIds(),
            (std::vector<int>{fb::_ASCIIStringLiteral, fb::_BinaryStringLiteral}));
  EXPECT_EQ(provider.ServerName(), QStringLiteral("Firebird"));
  QStringList ops;
  provider.GetComparisonOperators(ops);
  // Joined into one text, so the order of the operators is pinned as well as the operators.
  EXPECT_EQ(ops.join(u' '), QStringLiteral("= < > <= >= !< !> <> !="));
  EXPECT_FALSE(provider.IsFixedSizeType(QStringLiteral("National Character")));
  EXPECT_TRUE(provider.IsFixedSizeType(QStringLiteral("Integer")));
}

// Every SELECT carries the Firebird extender, every statement the one that holds ROWS.
TEST_F(FirebirdProvider, ClausesLiveInTheExtendersOfTheirNodes)
{
  // The outer FIRST 1 is looked for at the SELECT and ROWS 4 at the statement, which are two nodes
  // with an extender each.
  auto s = Parse("SELECT FIRST 1 a FROM t WHERE a IN (SELECT FIRST 2 b FROM u ROWS 3) ROWS 4");
  auto* q = dynamic_cast<TFirebirdSQLSubDaderSelectExpressionExtender*>(s->FirstUnionSubDader()->Extender());
  ASSERT_TRUE(q);
  ASSERT_TRUE(q->FirstSkip());
  ASSERT_TRUE(dynamic_cast<TIBSQLSelectStatementExtender*>(s->Extender()));
  EXPECT_TRUE(dynamic_cast<TIBSQLSelectStatementExtender*>(s->Extender())->RowsClause());
  // Equal renderings show that the clone carries the clauses held in the extenders, not just the
  // nodes.
  auto copy = CloneNode(s.get(), s->Context());
  EXPECT_EQ(Render(copy.get()), Render(s.get()));
}

// The provider offers the list its token table's flags give (pinned with the other
// dialects' lists beside the base provider's tests).
TEST(FirebirdKeywords, TheProviderOffersItsOwnList)
{
  const QStringList words = TvxFirebirdSyntaxProvider().GetKeywords();
  ASSERT_EQ(words.size(), 311);
  // Compares the last 11 of the 311 words, in order; the size is asserted first so that these
  // positions are meaningful.
  EXPECT_EQ(words.mid(300), (QStringList{"nulls", "first", "last", "skip", "true", "false", "similar",
                                         "timezone_hour", "timezone_minute", "iif", "substring"}));
  // Its own list, not InterBase's (which has none and falls back to the base list).
  EXPECT_NE(words, TvxIBSyntaxProvider().GetKeywords());
}

} // namespace
