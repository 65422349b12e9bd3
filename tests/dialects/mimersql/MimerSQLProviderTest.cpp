/*
 * Checks what the Mimer SQL provider answers about its dialect, where it stands in the global
 * provider list, and how statements read through it are written back. Each test makes its own
 * provider. The parsing tests hand its address to a TvxStatementChecker declared after it, so the
 * checker is destroyed first. A parsed tree is turned back into text either by that checker or by
 * a TSQLVavezar with its own options.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Turns a list into strings in list order, so that comparing two results checks order and
// duplicates as well as content.
QStringList Names(const TSQLQualifiedNamesList& list)
{
  QStringList out;
  for (int i = 0; i < list.Count(); ++i)
    out << list.GetItems(i)->GetQualifiedNameWithoutQuotes();
  return out;
}

TEST(MimerSQLProvider, AnswersOfTheDialect)
{
  TvxMimerSQLSyntaxProvider p;
  EXPECT_EQ(p.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_EQ(p.ServerName(), "Mimer SQL");
  EXPECT_TRUE(p.IsSupportSchemas());
  EXPECT_FALSE(p.IsSupportCTE());
  EXPECT_FALSE(p.IsSupportNullOrdering());
  // These are token kinds of the scanner; its own test pins _BinaryStringLiteral at 10, so
  // renumbering the grammar's tokens has to be followed here.
  EXPECT_EQ(p.GetStringTokenIds(), (std::vector<int>{7, 8, 9, 10}));

  // The built-in names are SQL:2003's, from the same list.
  TvxBaseSQLContext context;
  // Both lists take the context's address, so the context is declared before them and outlives
  // them.
  TSQLQualifiedNamesList mimer(&context), standard(&context);
  p.GetBuiltinFunctionNames(mimer);
  TvxSQL2003SyntaxProvider().GetBuiltinFunctionNames(standard);
  EXPECT_EQ(Names(mimer), Names(standard));
  // The fixed count keeps the comparison above from passing on two empty lists.
  EXPECT_EQ(Names(mimer).size(), 31);

  // No keyword list of its own: the base provider's.
  EXPECT_EQ(p.GetKeywords(), TvxBaseSyntaxProvider().GetKeywords());

  // Nobody is asked for a default database.
  EXPECT_EQ(p.GetDefaultDatabaseName(nullptr, nullptr), nullptr);
}

TEST(MimerSQLProvider, SizedTypes)
{
  TvxMimerSQLSyntaxProvider p;
  // Names match in any letter case and also as several words.
  for (const char* name : {"national character", "BLOB", "Clob", "char varying", "nchar large object",
                           "binary varying", "VARBINARY", "nvarchar"})
    EXPECT_FALSE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
  // "national" is just the start of a sized name and the empty text is no name; both count as
  // fixed size.
  for (const char* name : {"integer", "decimal", "varbit", "national", ""})
    EXPECT_TRUE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
}

// These types have no members, so the key can depend on nothing but the type: TvxLink is expected
// to give TvxLinkPropsForm.
struct TvxLink : TObject {};
struct TvxDatasource : TObject {};
struct TvxUnionSubDader : TObject {};

TEST(MimerSQLProvider, NoQueryPropertiesDialog)
{
  TvxMimerSQLSyntaxProvider p;
  TvxLink link;
  TvxDatasource datasource;
  TvxUnionSubDader unionSubDader;
  EXPECT_EQ(p.GetEditPropsFormKey(&link), "TvxLinkPropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(&datasource), "TvxDatasourcePropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(&unionSubDader), QString());
}

TEST(MimerSQLProvider, RegisteredBetweenMySQLAndTeradata)
{
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  int at = 0;
  // The bound is tested before the item is read; if the provider is not registered, the loop ends
  // with at equal to the count.
  while (at < list.GetCount() && list.GetItems(at) != &TvxMimerSQLSyntaxProvider::staticMetaObject)
    ++at;
  // Both neighbours are read next, so the test must stop here if either is missing; an
  // unregistered provider fails here too.
  ASSERT_TRUE(at > 0 && at + 1 < list.GetCount());
  EXPECT_EQ(TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(at - 1)), "TvxMYSQLSyntaxProvider");
  EXPECT_EQ(TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(at + 1)), "TvxTeradataSyntaxProvider");
}

TEST(MimerSQLProvider, ParsesThroughTheContext)
{
  TvxMimerSQLSyntaxProvider p;
  TvxStatementChecker checker(&p);
  EXPECT_EQ(
      checker.Render(checker
                         .Parse(QStringLiteral(
                             "select a from f(1) x where (a = 1 or b = 2) union distinct select b from u"))
                         .get()),
      "Select a\nFrom f(1) x\nWhere (a = 1 Or b = 2)\nunion\nSelect b\nFrom u");
}

// The same tree under other builder options: keyword case and quoting; the bare table
// function keeps its form and DISTINCT after UNION is not written.
TEST(MimerSQLProvider, RerenderedUnderBuilderOptions)
{
  TvxMimerSQLSyntaxProvider p;
  TvxStatementChecker checker(&p);
  // The tree is parsed once and rendered for each case, so the second case also shows that
  // rendering left it usable.
  auto s = checker.Parse(
      QStringLiteral("select s.t.a, count(*) as n from s.t, f(1) x where a like 'x%' group by s.t.a "
                     "union distinct select b, 1 from u order by 1 desc"));
  // With icAll each part of s.t.a is quoted by itself, as are the aliases and f, but count stays
  // bare.
  const struct {
    TvxKeywordFormat keywords;
    TvxIdentQuotation quotes;
    const char* expected;
  } cases[] = {
      {TvxKeywordFormat::akfUpperCase, TvxIdentQuotation::icAll,
       "SELECT \"s\".\"t\".\"a\", count(*) AS \"n\" FROM \"s\".\"t\", \"f\"(1) \"x\" WHERE \"a\" LIKE 'x%' "
       "GROUP BY "
       "\"s\".\"t\".\"a\" UNION SELECT \"b\", 1 FROM \"u\" ORDER BY 1 DESC"},
      {TvxKeywordFormat::akfLowerCase, TvxIdentQuotation::icIfNeed,
       "select s.t.a, count(*) as n from s.t, f(1) x where a like 'x%' group by s.t.a union select b, 1 from "
       "u "
       "order by 1 desc"},
  };
  for (const auto& c : cases) {
    TSQLVavezar vavezar;
    vavezar.SetNewLineText(QStringLiteral("\n"));
    vavezar.SetKeywordFormat(c.keywords);
    vavezar.SetQuoteIdentifiers(c.quotes);
    // simplified() folds the builder's line breaks into single spaces, so the expected texts need
    // no layout.
    EXPECT_EQ(s->SimpleSQL(&vavezar).simplified().toStdString(), c.expected);
  }
}

} // namespace
