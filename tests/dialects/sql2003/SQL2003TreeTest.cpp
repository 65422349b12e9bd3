// The SQL:2003 provider around parsed trees: row limits, which the dialect has
// none of, and renderings under other builder options that read back alike.

#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

class SQL2003Tree : public ::testing::Test {
protected:
  void SetUp() override { context.SetSyntaxProvider(&provider); }
  void TearDown() override { context.SetSyntaxProvider(nullptr); }

  TvxSQL2003SyntaxProvider provider;
  TvxBaseSQLContext context;
};

// No statement of the dialect carries a row limit, and none can be given one.
TEST_F(SQL2003Tree, HasNoRowLimits)
{
  for (const char* text : {"SELECT a FROM t", "SELECT a FROM t ORDER BY a DESC NULLS LAST",
                           "WITH c AS (SELECT 1) SELECT * FROM c UNION SELECT 2"}) {
    auto s = context.ParseSelect(QString::fromLatin1(text));
    QString offset, count;
    EXPECT_FALSE(provider.GetDaderLimits(s.get(), offset, count)) << text;
    EXPECT_TRUE(offset.isEmpty() && count.isEmpty()) << text;
    EXPECT_ANY_THROW(provider.TransformDaderLimits(s.get(), QStringLiteral("5"), QStringLiteral("10")))
        << text;
  }
}

struct OptionCase {
  TvxKeywordFormat keywords;
  TvxIdentQuotation quoting;
  const char* rendered;
};

// Keyword case and identifier quoting change the text, never what it reads back
// as: names that are keywords of the dialect (value, first, zone) stay quoted
// even where quotes are written only if needed.
TEST_F(SQL2003Tree, RendersUnderOtherOptionsAndReadsBackAlike)
{
  const QString text = QStringLiteral("select \"value\", \"first\", count, t.k from \"My T\" t "
                                      "where x = n'a' and \"zone\" is not null order by 1 desc nulls first");
  const OptionCase cases[] = {
      {TvxKeywordFormat::akfUpperCase, TvxIdentQuotation::icIfNeed,
       "SELECT \"value\", \"first\", count, t.k FROM \"My T\" t WHERE x = n'a' AND \"zone\" IS NOT NULL "
       "ORDER BY "
       "1 DESC NULLS FIRST"},
      {TvxKeywordFormat::akfLowerCase, TvxIdentQuotation::icAll,
       "select \"value\", \"first\", \"count\", \"t\".\"k\" from \"My T\" \"t\" where \"x\" = n'a' and "
       "\"zone\" is "
       "not null order by 1 desc nulls first"},
  };
  auto tree = context.ParseSelect(text);
  for (const OptionCase& c : cases) {
    TSQLVavezar vavezar;
    vavezar.SetKeywordFormat(c.keywords);
    vavezar.SetQuoteIdentifiers(c.quoting);
    const QString rendered = tree->SimpleSQL(&vavezar).simplified();
    EXPECT_EQ(rendered, QString::fromLatin1(c.rendered));
    auto again = context.ParseSelect(rendered);
    EXPECT_EQ(again->SimpleSQL(&vavezar).simplified(), rendered);
  }
}

} // namespace
