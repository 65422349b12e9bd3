/*
 * Checks what the Advantage syntax provider answers when it is asked directly, and what it does to
 * parsed statements. The plain questions need just a provider object, while the tests on
 * statements and expressions go through a TvxStatementChecker, which parses text with that
 * provider and renders the tree back to text. Row limits are tested in both directions, read out
 * of a statement and written into a new one. The last two tests cover clauses held by the extender
 * of a sub-select, and one tree rendered under different builder options.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/advantage/TAdvantageSubDaderSelectExpressionExtender.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(AdvantageProvider, AnswersOfTheDialect)
{
  TvxAdvantageSyntaxProvider p;
  EXPECT_EQ(p.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_EQ(p.ServerName(), "Advantage Database Server");
  // Kind 9 is the scanner's _ASCIIStringLiteral, which the scanner test pins to the same number,
  // so the two must change together.
  EXPECT_EQ(p.GetStringTokenIds(), std::vector<int>{9});
  EXPECT_TRUE(p.IsSupportDatabases());
  EXPECT_FALSE(p.IsSupportSchemas());
  EXPECT_TRUE(p.IsSupportLimitCount());
  EXPECT_TRUE(p.IsSupportLimitOffset());
  // TOP 0 returns the columns without rows, which is enough to learn the fields of a table; %0:s
  // takes the select list and %1:s the table.
  EXPECT_EQ(p.GetDaderToLoadFieldsTemplate(), "select top 0 %0:s from %1:s a");

  // The list starts with a foreign entry to show that GetComparisonOperators replaces the content
  // instead of appending to it.
  QStringList ops{QStringLiteral("left over")};
  p.GetComparisonOperators(ops);
  EXPECT_EQ(ops, (QStringList{"=", "<", "<=", ">", ">=", "<>"}));

  TvxBaseSQLContext context;
  TSQLQualifiedNamesList names(&context);
  // Captures the list by reference, so every call shows what the latest getter left there. The
  // same list serves three getters in a row, and the exact results show that each getter empties
  // it first.
  const auto texts = [&names] {
    QStringList out;
    for (int i = 0; i < names.Count(); ++i)
      out << names.GetItems(i)->GetQualifiedNameWithoutQuotes();
    return out;
  };
  p.Get1ParamAggregateNames(names);
  EXPECT_EQ(texts(), (QStringList{"Avg", "Max", "Min", "Sum"}));
  p.GetStarAggregateNames(names);
  EXPECT_EQ(texts(), QStringList{"Count"});
  p.GetBuiltinFunctionNames(names);
  const QStringList builtins = texts();
  // The size and both ends pin the table without spelling it out; adding or removing a built-in
  // function means changing this number.
  EXPECT_EQ(builtins.size(), 86);
  EXPECT_EQ(builtins.first(), "CurDate");
  EXPECT_EQ(builtins.last(), "User");

  const QStringList keywords = p.GetKeywords();
  EXPECT_EQ(keywords.size(), 87);
  EXPECT_TRUE(keywords.contains("for"));
  EXPECT_FALSE(keywords.contains("varchar"));

  for (const char* name : {"char", "VARCHAR", "binary", "varbinary"})
    EXPECT_FALSE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
  // These names contain or begin with "char" and still count as fixed, so the match is on the
  // whole name, while "VARCHAR" above shows that letter case is ignored.
  for (const char* name : {"nchar", "integer", "character varying"})
    EXPECT_TRUE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;

  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  // Stays at -1 when the dialect is not registered, and the two assertions below then stop the
  // test before the list is read out of range.
  int at = -1;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItems(i) == &TvxAdvantageSyntaxProvider::staticMetaObject)
      at = i;
  ASSERT_GE(at, 0);
  ASSERT_LT(at + 1, list.GetCount());
  EXPECT_EQ(list.GetItems(at + 1)->className(), std::string("vx::TvxNetezzaSyntaxProvider"));
}

// Writes dates as literals and reads them back. Parts are padded to two digits, so 9:05:07 becomes
// '09:05:07'.
TEST(AdvantageProvider, DatesAreQuotedStrings)
{
  TvxAdvantageSyntaxProvider p;
  EXPECT_EQ(p.GetDateString(QDate(2010, 1, 31)), "'2010-01-31'");
  EXPECT_EQ(p.GetTimeString(QTime(9, 5, 7)), "'09:05:07'");
  EXPECT_EQ(p.GetDateTimeString(QDateTime(QDate(2010, 1, 31), QTime(23, 0, 1))), "'2010-01-31 23:00:01'");
  TvxStatementChecker checker(&p);
  TvxBaseSQLContext& context = checker.Context();
  const struct {
    const char* text;
    const char* value;
  } cases[] = {{"'2010-01-31'", "2010-01-31"}, {"(('it''s'))", "it's"}, {"20100131", ""}, {"d", ""}};
  // Reading strips the outer brackets and undoubles the quotes, so (('it''s')) gives it's. The
  // text is not checked to be a date. A number or a column name is no string literal and gives an
  // empty result.
  for (const auto& c : cases) {
    auto e = context.ParseExpression(QString::fromLatin1(c.text));
    ASSERT_TRUE(e) << c.text;
    EXPECT_EQ(p.GetDate(e.get()), c.value) << c.text;
    EXPECT_EQ(p.GetDateTime(e.get()), c.value) << c.text;
  }
  EXPECT_EQ(p.GetTime(nullptr), "");
}

// Reading the row limit back, then writing a new one: a table of statements.
TEST(AdvantageProvider, RowLimits)
{
  TvxAdvantageSyntaxProvider p;
  TvxStatementChecker checker(&p);
  // PERCENT is not reported, so TOP 10 PERCENT reads as a plain 10. An expression keeps its
  // brackets, and a TOP inside the first branch of a union does not count as a limit of the whole
  // statement.
  struct {
    const char* text;
    bool read;
    const char* offset;
    const char* count;
  } reads[] = {
      {"SELECT TOP 10 START AT 5 a FROM t", true, "5", "10"},
      {"SELECT TOP 10 PERCENT a FROM t", true, "", "10"},
      {"SELECT DISTINCT TOP (2 + 3) a FROM t", true, "", "(2 + 3)"},
      {"SELECT a FROM t", false, "", ""},
      {"SELECT TOP 1 a FROM t UNION SELECT b FROM u", false, "", ""},
  };
  for (const auto& c : reads) {
    auto statement = checker.Parse(QString::fromLatin1(c.text));
    // Both start as "x" so that the rows expecting false also prove that the outputs are cleared,
    // not left untouched.
    QString offset = "x", count = "x";
    EXPECT_EQ(p.GetDaderLimits(statement.get(), offset, count), c.read) << c.text;
    EXPECT_EQ(offset, c.offset) << c.text;
    EXPECT_EQ(count, c.count) << c.text;
  }
  QString offset, count;
  EXPECT_FALSE(p.GetDaderLimits(nullptr, offset, count));

  // The new limits replace the old ones completely: TOP 5 PERCENT with a count of 10 loses its
  // PERCENT, and two empty strings remove TOP together with START AT. The values are passed as
  // text, so a parameter such as :n works as a count.
  struct {
    const char* text;
    const char* offset;
    const char* count;
    const char* result;
  } writes[] = {
      {"SELECT a FROM t", "", "10", "Select Top 10 a From t"},
      {"SELECT a FROM t", "20", "10", "Select Top 10 Start At 20 a From t"},
      {"SELECT TOP 5 PERCENT a FROM t", "", "10", "Select Top 10 a From t"},
      {"SELECT TOP 5 START AT 2 a FROM t", "", "", "Select a From t"},
      // An offset without a count writes no TOP.
      {"SELECT TOP 5 a FROM t", "20", "", "Select a From t"},
      {"SELECT DISTINCT a FROM t ORDER BY a", "1", ":n",
       "Select Distinct Top :n Start At 1 a From t Order By a"},
      // A union goes inside, its columns named; the ORDER BY stays outside.
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "", "3",
       "Select Top 3 * From (Select a a From t UNION Select b From u) q Order By 1"},
  };
  for (const auto& c : writes) {
    auto statement = checker.Parse(QString::fromLatin1(c.text));
    // Rendered before the transformation, so that the last check of the loop can tell whether the
    // source tree was altered.
    const QString before = checker.Render(statement.get());
    auto result =
        p.TransformDaderLimits(statement.get(), QString::fromLatin1(c.offset), QString::fromLatin1(c.count));
    ASSERT_TRUE(result) << c.text;
    // Line breaks and repeated spaces are folded into one space, which lets the table hold each
    // result on one line.
    EXPECT_EQ(checker.Render(result.get()).replace(QStringLiteral("\n"), QStringLiteral(" ")).simplified(),
              c.result)
        << c.text;
    EXPECT_EQ(checker.Render(statement.get()), before) << "the given statement stays as it was";
  }
}

// The INTO target is held by the extender and written after the select list.
TEST(AdvantageProvider, IntoTargetIsWrittenAfterTheSelectList)
{
  TvxAdvantageSyntaxProvider p;
  TvxStatementChecker checker(&p);
  auto statement = checker.Parse(QStringLiteral("SELECT TOP 3 a FROM t"));
  // The cast gives null if the sub-select has no extender or one of another dialect. The pointer
  // is only borrowed, as the extender belongs to the statement.
  auto* x =
      dynamic_cast<TAdvantageSubDaderSelectExpressionExtender*>(statement->FirstUnionSubDader()->Extender());
  ASSERT_TRUE(x);
  ASSERT_TRUE(x->Top());
  EXPECT_FALSE(x->Into());
  // The name is built in the checker's context, the same one the statement was parsed in, and the
  // move below hands its ownership to the extender.
  auto target = std::make_unique<TSQLQualifiedName>(&checker.Context());
  target->AddName(std::make_unique<TastTokenIdentifier>(&checker.Context(), QStringLiteral("archive")));
  x->SetInto(std::move(target));
  EXPECT_EQ(checker.Render(statement.get()), "Select Top 3 a\nInto archive\nFrom t");
  // A clone carries both along.
  auto copy = CloneNode(statement.get(), &checker.Context());
  EXPECT_EQ(checker.Render(copy.get()), "Select Top 3 a\nInto archive\nFrom t");
}

// The same tree written with other keyword case and quoting; built-in names keep their
// spelling.
TEST(AdvantageOptions, RenderingFollowsTheBuilderOptions)
{
  TvxAdvantageSyntaxProvider p;
  TvxStatementChecker checker(&p);
  auto statement = checker.Parse(QStringLiteral(
      "select top 3 start at 2 [my col], iif(a > 1, 1, 2) from t where Contains(*,'x') and b & 1 = 0"));
  // "my col" is quoted in both rows because of its space, while a, b and t get quotes under icAll
  // alone. iif and Contains stay as typed even where the keywords turn to upper case.
  const struct {
    TvxKeywordFormat format;
    TvxIdentQuotation quotes;
    const char* expected;
  } cases[] = {
      {TvxKeywordFormat::akfUpperCase, TvxIdentQuotation::icIfNeed,
       "SELECT TOP 3 START AT 2 \"my col\", iif(a > 1, 1, 2) FROM t WHERE Contains(*,'x') AND b & 1 = 0"},
      {TvxKeywordFormat::akfLowerCase, TvxIdentQuotation::icAll,
       "select top 3 start at 2 \"my col\", iif(\"a\" > 1, 1, 2) from \"t\" where Contains(*,'x') and \"b\" "
       "& 1 = 0"},
  };
  // Each case gets a fresh builder but the same statement, so the options act while writing and
  // leave the tree as it is.
  for (const auto& c : cases) {
    TSQLVavezar vavezar;
    vavezar.SetKeywordFormat(c.format);
    vavezar.SetQuoteIdentifiers(c.quotes);
    EXPECT_EQ(statement->SimpleSQL(&vavezar).simplified().toStdString(), c.expected);
  }
}

} // namespace
