/*
 * Checks the SQL-89 provider from three sides: its fixed answers about the dialect, its work
 * behind a DaderEngine, and the text its trees render to. The engine tests set the provider first,
 * then give SQL to the dader and look at the links it built from the WHERE clause. The statement
 * checker parses and renders without an engine, which shows that the text written for a drawn link
 * is also valid in the dialect.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(SQL89Provider, AnswersOfTheDialect)
{
  TvxSQL89SyntaxProvider p;
  EXPECT_EQ(p.GetIdentCaseSens(), icsSensitiveUpperCase);
  EXPECT_EQ(p.ServerName(), "ANSI SQL89");
  EXPECT_EQ(p.IsSupportConnectedServer(nullptr, nullptr), scsDontKnow);
  EXPECT_FALSE(p.IsSupportANSIJoins());
  EXPECT_FALSE(p.IsSupportCrossJoin());
  EXPECT_TRUE(p.IsSupportSchemas());
  // The number is a token kind: SQL89ScannerTest pins sql89::_ASCIIStringLiteral to the same 8, so
  // renumbering the grammar's tokens touches both tests.
  EXPECT_EQ(p.GetStringTokenIds(), std::vector<int>{8});
  for (const char* name : {"character varying", "CHARACTER VARYING", "national character", "varbinary"})
    EXPECT_FALSE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;
  for (const char* name : {"integer", "date", "national"})
    EXPECT_TRUE(p.IsFixedSizeType(QString::fromLatin1(name))) << name;

  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  int at = -1;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItems(i) == &TvxSQL89SyntaxProvider::staticMetaObject)
      at = i;
  // Fails both when the provider is not registered (-1) and when it is first (0), because the next
  // line reads the entry before it.
  ASSERT_GT(at, 0);
  EXPECT_EQ(list.GetItems(at - 1)->className(), std::string("vx::TvxSQL2003SyntaxProvider"));
}

// Links and datasources have their dialogs; a union sub-query has none here.
TEST(SQL89Provider, PropertiesDialogKeys)
{
  // Declared before the engine, so it is destroyed after the engine that was given its address.
  TvxSQL89SyntaxProvider p;
  DaderEngine engine;
  engine.SetSyntaxProvider(&p);
  engine.Dader()->SetSql(QStringLiteral("select 1 from A, B where A.x = B.y"));
  TvxUnionSubDader* select = engine.Dader()->FirstSelect();
  std::vector<TvxLink*> links;
  select->FromGroup()->GetLinksRecursive(links);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(p.GetEditPropsFormKey(links.front()), "TvxLinkPropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(select->GetDatasources().front()), "TvxDatasourcePropsForm");
  EXPECT_EQ(p.GetEditPropsFormKey(select), QString());
  EXPECT_EQ(p.GetEditPropsFormKey(nullptr), QString());
}

// A link drawn in the designer is written as listed sources plus a WHERE condition,
// and the text reads back as the same link.
TEST(SQL89Provider, ALinkIsAWhereCondition)
{
  TvxSQL89SyntaxProvider p;
  DaderEngine engine;
  engine.SetSyntaxProvider(&p);
  TvxDader* dader = engine.Dader();
  dader->SetSql(QStringLiteral("select A.a, B.b from A, B where A.a > 1"));
  TvxUnionSubDader* select = dader->FirstSelect();
  TvxLink* link = select->AddLink(select->GetDatasources()[0], "x", select->GetDatasources()[1], "y");
  EXPECT_EQ(link->Place(), lpWhere);
  const QString text = dader->GetSql();
  // The new link's condition goes in front of the one already there, and the FROM list stays as it
  // was.
  EXPECT_EQ(text, "Select A.a, B.b From A, B Where A.x = B.y And A.a > 1");

  dader->SetSql(text);
  std::vector<TvxLink*> links;
  dader->FirstSelect()->FromGroup()->GetLinksRecursive(links);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links.front()->Place(), lpWhere);
  EXPECT_EQ(links.front()->GetLinkExpressionString(), "A.x = B.y");
  // Writing the text a second time must not change it, for instance by adding the link's condition
  // twice.
  EXPECT_EQ(dader->GetSql(), text);
  // The text parses with the dialect itself.
  TvxStatementChecker checker(&p);
  // The checker's rendering breaks lines between items and clauses, while GetSql() above gave the
  // same tokens on one line.
  EXPECT_EQ(checker.Render(checker.Parse(text).get()),
            "Select A.a,\n  B.b\nFrom A,\n  B\nWhere A.x = B.y And A.a > 1");
}

// The same tree written with other keyword case and quoting: a quoted name is written
// as the upper case an unquoted one folds to, a hyphenated word too.
TEST(SQL89Options, RenderingFollowsTheBuilderOptions)
{
  TvxSQL89SyntaxProvider p;
  TvxStatementChecker checker(&p);
  // Parsed once for both cases, so the two texts can differ only through the builder's options.
  // The blank in ~ a matters: the scanner takes ~x as a single name.
  auto statement =
      checker.Parse(QStringLiteral("select row-count, \"my col\" from t, u where t.a = u.b and ~ a > 1"));
  const struct {
    TvxKeywordFormat format;
    TvxIdentQuotation quotes;
    const char* expected;
  } cases[] = {
      {TvxKeywordFormat::akfUpperCase, TvxIdentQuotation::icIfNeed,
       "SELECT row-count, \"my col\" FROM t, u WHERE t.a = u.b AND ~ a > 1"},
      {TvxKeywordFormat::akfLowerCase, TvxIdentQuotation::icAll,
       "select \"ROW-COUNT\", \"my col\" from \"T\", \"U\" where \"T\".\"A\" = \"U\".\"B\" and ~ \"A\" > 1"},
  };
  for (const auto& c : cases) {
    TSQLVavezar vavezar;
    vavezar.SetKeywordFormat(c.format);
    vavezar.SetQuoteIdentifiers(c.quotes);
    // simplified() folds the rendering's line breaks into single blanks, so layout is not compared
    // here.
    EXPECT_EQ(statement->SimpleSQL(&vavezar).simplified().toStdString(), c.expected);
  }
}

} // namespace
