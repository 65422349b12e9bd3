#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/sqlite/SQLiteTokens.h"
#include "dialects/sqlite/TSQLtSubSelectStatementExtender.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxServerCatalogues.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

class SQLiteProvider : public ::testing::Test {
protected:
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // The WHERE condition of a statement.
  TSQLExpressionItem* Where(const std::unique_ptr<TSQLSelectStatement>& s)
  {
    // The pointer leads into the tree, so the statement must outlive it. Where(Parse(...)) inside
    // one expression works because the temporary statement lives until the end of that full
    // expression.
    return s->FirstUnionSubDader()->WhereClause();
  }
  TSQLExpressionItem* FirstItem(const std::unique_ptr<TSQLSelectStatement>& s)
  {
    // The cast is unchecked, so the first select item must be an expression item. The result
    // points into the tree, as with Where.
    return static_cast<TSQLSelectItemExpression*>(s->FirstUnionSubDader()->SelectItems()->GetItems(0))
        ->Expression();
  }
  QString Render(const char* text) { return checker.Render(Parse(text).get()).simplified(); }

  // Must stay above the checker, which is given its address: members are destroyed in reverse
  // order, so the provider outlives the checker.
  TvxSQLiteSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

// One LIMIT form with the offset and count expected as text. An empty string means the part is
// absent, and a null limitClass means that the statement has no limit node at all.
struct LimitCase {
  const char* text;
  const char* offset;
  const char* count;
  const char* limitClass;
};

// The three LIMIT forms: read into their nodes and written back as read.
TEST_F(SQLiteProvider, LimitFormsReadAndWriteBack)
{
  const LimitCase cases[] = {{"SELECT 1 LIMIT 10", "", "10", "TSQLLimit"},
                             {"SELECT 1 LIMIT 5, 10", "5", "10", "TSQLOffsetLimit"},
                             {"SELECT 1 LIMIT 10 OFFSET 5", "5", "10", "TSQLLimitOffset"},
                             {"SELECT 1", "", "", nullptr}};
  for (const LimitCase& c : cases) {
    auto s = Parse(c.text);
    // Both start as "x" so that an expected empty string proves the call cleared them. For "SELECT
    // 1 LIMIT 10" the offset must turn from "x" into "".
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    // True is expected even for "SELECT 1": having no limit is an answer, not a failure. Only the
    // null statement below gives false.
    EXPECT_TRUE(provider.GetDaderLimits(s.get(), offset, count));
    EXPECT_EQ(offset, QLatin1String(c.offset)) << c.text;
    EXPECT_EQ(count, QLatin1String(c.count)) << c.text;
    // The extender is there with or without a LIMIT clause; without one its Limit() is null. The
    // assertion stops the test before a null extender is dereferenced.
    auto* x = dynamic_cast<TSQLtSubSelectStatementExtender*>(s->Extender());
    ASSERT_TRUE(x);
    EXPECT_EQ(x->Limit() ? x->Limit()->ClassName() : QString(),
              QLatin1String(c.limitClass ? c.limitClass : ""));
    // Case is ignored because the renderer writes keywords as "Select" and "Limit" while the input
    // has them in capitals. Which of the three forms was used still has to match.
    EXPECT_EQ(checker.Render(s.get()).simplified().compare(QLatin1String(c.text), Qt::CaseInsensitive), 0)
        << checker.Render(s.get()).toStdString();
  }
  QString offset, count;
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

TEST_F(SQLiteProvider, LimitBeyond32BitsIsAnErrorOfTheStatement)
{
  // 2147483648 is 2 to the power of 31, one more than a signed 32-bit integer holds. The error
  // comes from parsing itself, before anyone asks for the limits; the next line checks the count
  // in second place, and the last one the largest value that passes.
  EXPECT_THROW(Parse("SELECT 1 LIMIT 2147483648"), EvxSQLError);
  EXPECT_THROW(Parse("SELECT 1 LIMIT 1, 99999999999"), EvxSQLError);
  EXPECT_NO_THROW(Parse("SELECT 1 LIMIT 2147483647"));
}

// LIMIT count OFFSET offset after the whole chain; an offset alone gets the largest
// count, since SQLite takes OFFSET only after LIMIT.
TEST_F(SQLiteProvider, TransformWritesLimitAfterTheChain)
{
  // Parsed once and transformed four times, so each round relies on the one before having left
  // this tree alone. "LIMIT 3, 4" is an offset of 3 and a count of 4.
  auto s = Parse("SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 LIMIT 3, 4");
  struct {
    const char* offset;
    const char* count;
    const char* tail;
  } cases[] = {{"5", "10", "Order By 1 Limit 10 Offset 5"},
               {"", "10", "Order By 1 Limit 10"},
               {"5", "", "Order By 1 Limit 2147483647 Offset 5"},
               {"", "", "Order By 1"}};
  for (const auto& c : cases) {
    // Returns a separate tree. Two empty strings remove the limit: the text must then end in
    // "Order By 1", with nothing left of "Limit 3, 4".
    auto t = provider.TransformDaderLimits(s.get(), QLatin1String(c.offset), QLatin1String(c.count));
    ASSERT_TRUE(t);
    const QString text = checker.Render(t.get()).simplified();
    EXPECT_TRUE(text.endsWith(QLatin1String(c.tail))) << text.toStdString();
    // Shows that no limit was put inside the first SELECT of the union, which the check of the
    // tail alone would miss.
    EXPECT_TRUE(text.startsWith(QLatin1String("Select a From t Union Select b From u")))
        << text.toStdString();
  }
  // The original keeps its limit.
  EXPECT_TRUE(checker.Render(s.get()).simplified().endsWith(QLatin1String("Limit 3, 4")));
  // Text that is not a number throws, in the count here and in the offset next. A null statement
  // throws nothing and gives a null result.
  EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString(), QStringLiteral("ten")), EConvertError);
  EXPECT_THROW(provider.TransformDaderLimits(s.get(), QStringLiteral("x"), QStringLiteral("1")),
               EConvertError);
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QStringLiteral("1")));
}

TEST_F(SQLiteProvider, OrderByCollateAndSortOrder)
{
  EXPECT_EQ(Render("SELECT a FROM t ORDER BY a COLLATE nocase DESC"),
            QStringLiteral("Select a From t Order By a Collate nocase Desc"));
  // ASC is the default order, so it is read but not written back. The bracketed collation name
  // keeps its brackets because of the space in it.
  EXPECT_EQ(Render("SELECT a FROM t ORDER BY a ASC, b COLLATE [x y]"),
            QStringLiteral("Select a From t Order By a, b Collate [x y]"));
}

TEST_F(SQLiteProvider, InOverATable)
{
  // IN followed by a bare table name has a node class of its own. Parentheses change the reading:
  // "(t)" is a set of values, and "(SELECT ...)" a subquery.
  auto s = Parse("SELECT a FROM t WHERE a NOT IN main.t2");
  auto* in = dynamic_cast<TSQLiteExpressionInTable*>(Where(s));
  ASSERT_TRUE(in);
  EXPECT_TRUE(in->Negated());
  EXPECT_EQ(checker.Render(in->TableName()), QStringLiteral("main.t2"));
  // A clone keeps the table and the NOT.
  auto clone = CloneNode(s.get(), &checker.Context());
  EXPECT_EQ(checker.Render(clone.get()), checker.Render(s.get()));
  EXPECT_TRUE(checker.Render(s.get()).contains(QLatin1String("a Not In main.t2")));
  EXPECT_TRUE(dynamic_cast<TSQLExpressionInSet*>(Where(Parse("SELECT 1 WHERE a IN (t)"))));
  EXPECT_TRUE(dynamic_cast<TSQLExpressionInSubDader*>(Where(Parse("SELECT 1 WHERE a IN (SELECT b FROM t)"))));
}

struct ShapeCase {
  const char* text;
  const char* itemClass;
};

// What the first select item reads as.
TEST_F(SQLiteProvider, TermsAndPredicates)
{
  // Small differences in the text choose the class. A lone "x" in double quotes is a constant, but
  // a qualified one, or a name in brackets or backticks, is a column. IS NULL has its own node,
  // while the parentheses in IS NOT (NULL) make it a comparison with a value. A star argument
  // makes even foo an aggregate. "NOT a = b" has NOT on top, since it binds looser than "=".
  const ShapeCase cases[] = {
      {"SELECT a IS NULL", "TSQLExpressionIsNull"},
      {"SELECT a IS null", "TSQLExpressionIsNull"},
      {"SELECT a IS NOT (NULL)", "TSQLExpressionIsValue"},
      {"SELECT a IS 1", "TSQLExpressionIsValue"},
      {"SELECT a NOTNULL", "TSQLExpressionNotNull"},
      {"SELECT a ISNULL", "TSQLExpressionIsNullOp"},
      {"SELECT \"x\"", "TSQLExpressionConstant"},
      {"SELECT \"x\".\"y\"", "TSQLExpressionColumn"},
      {"SELECT [x]", "TSQLExpressionColumn"},
      {"SELECT `x`", "TSQLExpressionColumn"},
      {"SELECT rowid", "TSQLExpressionColumn"},
      {"SELECT count(*)", "TSQLExpressionAggregate"},
      {"SELECT foo(*)", "TSQLExpressionAggregate"},
      {"SELECT count(DISTINCT a)", "TSQLExpressionAggregate"},
      {"SELECT Group_Concat(a)", "TSQLExpressionAggregate"},
      {"SELECT abs(a)", "TSQLExpressionFunction"},
      // DISTINCT changes the result, so the call keeps it.
      {"SELECT abs(DISTINCT a)", "TSQLExpressionAggregate"},
      {"SELECT NOT a = b", "TSQLExpressionNot"},
      {"SELECT a = b = c", "TSQLExpressionOperatorBinary"},
      {"SELECT a GLOB 'x*'", "TSQLExpressionLikeTemplate"},
      {"SELECT {d '2020-01-01'}", "TSQLExpressionNodesList"},
      {"SELECT ?3", "TSQLExpressionParameter"},
      {"SELECT $x", "TSQLExpressionParameter"},
      {"SELECT CAST(a AS DATE)", "TSQLExpressionCast"},
  };
  for (const ShapeCase& c : cases)
    EXPECT_EQ(FirstItem(Parse(c.text))->ClassName(), QLatin1String(c.itemClass)) << c.text;
}

// Precedence as rendered with brackets where the tree nests.
TEST_F(SQLiteProvider, WrittenForms)
{
  // Known words get a fixed spelling, such as RowId or TimeStamp, whatever case they came in.
  // Quotes go where the name can stand without them, so "e" becomes e, but [a]]b] and [c d] keep
  // theirs.
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT t.rowid, oid, _rowid_ FROM t", "Select t.RowId, OId, _RowId_ From t"},
      {"SELECT char(65), x'41', 0x1F", "Select Char(65), x'41', 0x1F"},
      // ~a is one name; the operator is written apart, so that it stays one.
      {"SELECT ~a, ~ b, -c", "Select ~a, ~ b, -c"},
      // A "$" parameter is written as it came, glued to its name.
      {"SELECT $x, $a::b(c) z", "Select $x, $a::b(c) z"},
      {"SELECT a FROM t WHERE a NOT LIKE 'x%' ESCAPE '\\'",
       "Select a From t Where a Not Like 'x%' Escape '\\'"},
      {"SELECT CAST(a AS double precision), CAST(a AS timestamp(3) without time zone)",
       "Select Cast(a As Double Precision), Cast(a As TimeStamp(3) Without Time Zone)"},
      {"SELECT [a]]b] AS [c d] FROM \"e\"", "Select [a]]b] As [c d] From e"},
  };
  for (const auto& [text, rendered] : cases)
    EXPECT_EQ(Render(text), QLatin1String(rendered)) << text;
}

TEST_F(SQLiteProvider, PragmaTextQuotesTheName)
{
  TvxMetadataContainer container(&checker.Context());
  // The last argument supplies the "main." prefix; the second table passes an empty one and gets
  // none. The table name goes in as a string literal, so its quote is doubled: O'Brien becomes
  // 'O''Brien'.
  auto* t = container.AddTable(QString(), QStringLiteral("O'Brien"), false, QStringLiteral("main"));
  EXPECT_EQ(SQLitePragmaSQL(QStringLiteral("table_info"), t),
            QStringLiteral("pragma main.table_info('O''Brien');"));
  auto* u = container.AddTable(QString(), QStringLiteral("t"), false, QString());
  EXPECT_EQ(SQLitePragmaSQL(QStringLiteral("foreign_key_list"), u),
            QStringLiteral("pragma foreign_key_list('t');"));
}

TEST_F(SQLiteProvider, SettingsAndLists)
{
  EXPECT_EQ(provider.GetDefaultDatabaseName(&checker.Context(), nullptr)->GetQualifiedNameWithoutQuotes(),
            QStringLiteral("main"));
  // The size and both ends are pinned, so a word added, dropped or moved to an end shows up here.
  const QStringList keywords = provider.GetKeywords();
  EXPECT_EQ(keywords.size(), 106);
  EXPECT_EQ(keywords.first(), QStringLiteral("avg"));
  EXPECT_EQ(keywords.last(), QStringLiteral("oid"));
  // Names in double quotes are not in this list, although a lone one reads as a constant: the
  // scanner gives them a kind of their own.
  EXPECT_EQ(provider.GetStringTokenIds(), std::vector<int>{sqlite::_ASCIIStringLiteral});
  EXPECT_FALSE(provider.IsSupportRightANSIJoin());
  EXPECT_FALSE(provider.IsSupportSchemas());
  EXPECT_TRUE(provider.IsSupportSubDaderCTE());
  EXPECT_EQ(provider.ServerName(), QStringLiteral("SQLite"));
}

} // namespace
