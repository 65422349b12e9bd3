// The Netezza provider: its answers, the name lists it shares with PostgreSQL and
// its row limits.

#include "VxTestSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Joins a Netezza provider to a context, so that a test can parse with the context and render the
// tree with the fixture's builder. The builder is private, which leaves Render as the tests' only
// way to it.
class NetezzaProvider : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The expected tails below are written with a bare \n between clauses.
    FVavezar.SetNewLineText(QStringLiteral("\n"));
    context.SetSyntaxProvider(&provider);
  }
  // Detaches the provider while both objects are still alive; the members are destroyed only after
  // this.
  void TearDown() override { context.SetSyntaxProvider(nullptr); }

  QString Render(TastNode* node) { return node->SimpleSQL(&FVavezar); }

  TvxNetezzaSyntaxProvider provider;
  TvxBaseSQLContext context;

private:
  TSQLVavezar FVavezar;
};

// Quotes are dropped but order is kept, so two results are equal only if the same names stand in
// the same order.
QStringList Names(const TSQLQualifiedNamesList& list)
{
  QStringList out;
  for (int i = 0; i < list.Count(); ++i)
    out << list.GetItems(i)->GetQualifiedNameWithoutQuotes();
  return out;
}

TEST_F(NetezzaProvider, AnswersOfTheDialect)
{
  EXPECT_EQ(provider.GetIdentCaseSens(), icsSensitiveLowerCase);
  EXPECT_EQ(provider.ServerName(), "Netezza");
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{7}));
  EXPECT_TRUE(provider.IsAsKeywordInExpressionAliasMandatory());
  EXPECT_TRUE(provider.IsSupportCTE());
  EXPECT_TRUE(provider.IsSupportLimitOffset());
  EXPECT_TRUE(provider.IsSupportLimitCount());
  // Mixed case and a name of two words check that the lookup ignores case and takes the whole
  // name.
  for (const char* name : {"char", "VARBIT", "Bit Varying", "character varying"})
    EXPECT_FALSE(provider.IsFixedSizeType(QString::fromLatin1(name))) << name;
  // A name outside the variable-length types counts as fixed, and so does an empty one. Note that
  // nchar is fixed here while char is not.
  for (const char* name : {"numeric", "nchar", ""})
    EXPECT_TRUE(provider.IsFixedSizeType(QString::fromLatin1(name))) << name;
  QStringList ops;
  provider.GetUnionOperatorsList(ops);
  EXPECT_EQ(ops, (QStringList{"Union", "Union All", "Except", "Except All", "Intersect", "Intersect All"}));
}

// One source for both dialects: every list equals PostgreSQL's, and the
// multi-parameter list keeps what the caller had.
TEST_F(NetezzaProvider, NameListsArePostgreSQLs)
{
  TvxPGSQLSyntaxProvider pg;
  using Getter = void (TvxBaseSyntaxProvider::*)(TSQLQualifiedNamesList&) const;
  // Pointers to members of the base class let one loop call the same getter on both providers.
  for (Getter get :
       {&TvxBaseSyntaxProvider::GetStarAggregateNames, &TvxBaseSyntaxProvider::Get1ParamAggregateNames,
        &TvxBaseSyntaxProvider::GetPrefixed1ParamAggregateNames,
        &TvxBaseSyntaxProvider::GetMultiParamAggregateNames,
        &TvxBaseSyntaxProvider::GetBuiltinFunctionNames}) {
    // Both lists start with the same entry, so a getter that cleared its list for one dialect and
    // appended for the other would break the equality.
    TSQLQualifiedNamesList a(&context), b(&context);
    a.AddIdentifier(QStringLiteral("Mine"), false);
    b.AddIdentifier(QStringLiteral("Mine"), false);
    (provider.*get)(a);
    (pg.*get)(b);
    EXPECT_EQ(Names(a), Names(b));
  }
  TSQLQualifiedNamesList multi(&context), builtins(&context);
  multi.AddIdentifier(QStringLiteral("Mine"), false);
  provider.GetMultiParamAggregateNames(multi);
  // The count includes the caller's own entry, so the getter adds 13 names, and it adds them
  // behind that entry.
  EXPECT_EQ(Names(multi).size(), 14);
  EXPECT_EQ(Names(multi).first(), "Mine");
  provider.GetBuiltinFunctionNames(builtins);
  // This list started empty, so the whole count comes from the getter.
  EXPECT_EQ(Names(builtins).size(), 348);
}

TEST_F(NetezzaProvider, LimitsAreReadAsTexts)
{
  // Filled beforehand to show that a statement without limits overwrites both texts with empty
  // ones. The result is still true: it tells that the limits could be read, not that there are
  // any.
  QString offset = QStringLiteral("x"), count = QStringLiteral("y");
  auto plain = context.ParseSelect(QStringLiteral("SELECT a FROM emp"));
  EXPECT_TRUE(provider.GetDaderLimits(plain.get(), offset, count));
  EXPECT_EQ(offset, QString());
  EXPECT_EQ(count, QString());
  auto limited = context.ParseSelect(QStringLiteral("SELECT a FROM emp ORDER BY a LIMIT 10 OFFSET 5"));
  EXPECT_TRUE(provider.GetDaderLimits(limited.get(), offset, count));
  // The arguments are offset first, then count, the reverse of the order in the statement, so
  // different numbers would expose a swap.
  EXPECT_EQ(offset, u"5");
  EXPECT_EQ(count, u"10");
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
  // The number is kept, not its text.
  auto zeros = context.ParseSelect(QStringLiteral("SELECT a FROM emp LIMIT 007"));
  EXPECT_TRUE(provider.GetDaderLimits(zeros.get(), offset, count));
  EXPECT_EQ(count, u"7");
}

// No wrap: a union keeps its chain and gets the limits after its ORDER BY.
TEST_F(NetezzaProvider, TransformReplacesTheLimitsOfACopy)
{
  // The source has limits of its own, so each case shows whether they are replaced or survive.
  auto s = context.ParseSelect(
      QStringLiteral("SELECT a FROM emp MINUS SELECT b FROM dept ORDER BY 1 LIMIT 3 OFFSET 4"));
  // An empty text removes that limit: with offset 20 and no count, the old Limit 3 goes and only
  // Offset 20 is left. A zero is a value like any other and is written as Offset 0. The largest
  // count is the top of a signed 32-bit integer.
  const struct {
    const char* offset;
    const char* count;
    const char* tail;
  } cases[] = {
      {"", "", "Except\nSelect b\nFrom dept\nOrder By 1"},
      {"20", "", "Order By 1\nOffset 20"},
      {"", "7", "Order By 1\nLimit 7"},
      {"5", "10", "Order By 1\nLimit 10\nOffset 5"},
      {"0", "2147483647", "Order By 1\nLimit 2147483647\nOffset 0"},
  };
  for (const auto& c : cases) {
    auto t =
        provider.TransformDaderLimits(s.get(), QString::fromLatin1(c.offset), QString::fromLatin1(c.count));
    // The copy is dereferenced by Render, so a null result must end the test here.
    ASSERT_TRUE(t);
    EXPECT_TRUE(Render(t.get()).endsWith(QString::fromLatin1(c.tail))) << Render(t.get()).toStdString();
  }
  // Every case worked on the same source tree, which must still carry its own limits.
  EXPECT_TRUE(Render(s.get()).endsWith(u"Limit 3\nOffset 4"));
  // Each text is tried as count and as offset. 2147483648 is one above the largest number accepted
  // in the cases above, so it must throw and not wrap to a negative value.
  for (const char* bad : {"ten", "1x", "1.5", "2147483648", "-"}) {
    EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString(), QString::fromLatin1(bad)), EConvertError)
        << bad;
    EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString::fromLatin1(bad), QString()), EConvertError)
        << bad;
  }
  // A refused conversion must leave the source as it was, too.
  EXPECT_TRUE(Render(s.get()).endsWith(u"Limit 3\nOffset 4"));
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QString()));
}

// The same tree under other builder options: keyword case and quoting. MINUS is
// written EXCEPT, the empty name part stays empty, and quoting reaches every name.
TEST_F(NetezzaProvider, RerenderedUnderBuilderOptions)
{
  auto s = context.ParseSelect(
      QStringLiteral("select a as b, db..t.c from db..t where a like 'x%' and not c is null "
                     "minus select 1, 2 from u order by 1 limit 3 offset 4"));
  // With icAll the alias and each part of a dotted name get their own quotes, and the empty part
  // between the two dots gets none. With icIfNeed these plain lower-case names stay bare.
  const struct {
    TvxKeywordFormat keywords;
    TvxIdentQuotation quotes;
    const char* expected;
  } cases[] = {
      {TvxKeywordFormat::akfUpperCase, TvxIdentQuotation::icAll,
       "SELECT \"a\" AS \"b\", \"db\"..\"t\".\"c\" FROM \"db\"..\"t\" WHERE \"a\" LIKE 'x%' AND NOT \"c\" "
       "IS NULL EXCEPT SELECT 1, 2 FROM \"u\" ORDER BY 1 LIMIT 3 OFFSET 4"},
      {TvxKeywordFormat::akfLowerCase, TvxIdentQuotation::icIfNeed,
       "select a as b, db..t.c from db..t where a like 'x%' and not c is null except select 1, 2 from u "
       "order by 1 "
       "limit 3 offset 4"},
  };
  for (const auto& c : cases) {
    // A new builder for each case, so no keyword or quoting option carries over.
    TSQLVavezar vavezar;
    vavezar.SetNewLineText(QStringLiteral("\n"));
    vavezar.SetKeywordFormat(c.keywords);
    vavezar.SetQuoteIdentifiers(c.quotes);
    // Line breaks and runs of blanks are collapsed to single blanks, so the expected text is one
    // line and the layout is not compared.
    EXPECT_EQ(s->SimpleSQL(&vavezar).simplified().toStdString(), c.expected);
  }
}

TEST(NetezzaRegistration, RegisteredLast)
{
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  // Guards the index below, which would be -1 for an empty list.
  ASSERT_GT(list.GetCount(), 0);
  // A class has one static meta-object, so comparing addresses identifies the registered class
  // without creating a provider.
  EXPECT_EQ(list.GetItems(list.GetCount() - 1), &TvxNetezzaSyntaxProvider::staticMetaObject);
}

} // namespace
