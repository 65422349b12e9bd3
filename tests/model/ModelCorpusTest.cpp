#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLOrderByClause.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TSQLFromSource.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

using namespace vx;

namespace {

// Statements without joins, criteria or grouping: the model may move conditions into
// ON, swap link columns and write GROUP BY in the order of the grid's rows, so only
// these must keep their meaning through it exactly.
bool WithoutJoinsOrCriteria(const QString& sql)
{
  static const QRegularExpression words(QStringLiteral("\\b(JOIN|ON|WHERE|HAVING|GROUP)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  return !words.match(sql).hasMatch();
}

// An empty select list comes back as *, and a sort key written twice once: the grid
// has one row per expression.
bool NormalisedByTheGrid(const TSQLSelectStatement* statement)
{
  bool found = false;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    if (auto* items = dynamic_cast<TSQLSelectItems*>(node); items && items->GetCount() == 0)
      found = true;
    if (auto* orderBy = dynamic_cast<TSQLOrderByClause*>(node)) {
      QStringList keys;
      for (int i = 0; i < orderBy->GetCount(); ++i)
        keys << orderBy->GetItems(i)->Expression()->SimpleSQL(statement->Context()->SQLVavezarExpression());
      keys.removeDuplicates();
      found = found || keys.size() != orderBy->GetCount();
    }
  });
  return found;
}

// Whether a column is qualified by the name of a table that has an alias: binding
// takes it to that table, which is then written by its alias.
bool QualifiesByAliasedTableName(const TSQLSelectStatement* statement)
{
  QStringList aliasedNames;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* object = dynamic_cast<TSQLFromObject*>(node);
    if (object && object->Alias() && object->ObjectName() && object->ObjectName()->GetCount() > 0)
      aliasedNames << object->ObjectName()->GetItems(0)->Token().toUpper();
  });
  bool found = false;
  statement->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
    auto* column = dynamic_cast<TSQLObjectColumn*>(node);
    if (column && column->GetCount() >= 2 && aliasedNames.contains(column->GetItems(1)->Token().toUpper()))
      found = true;
  });
  return found;
}

TEST(ModelCorpus, StatementsWithoutJoinsOrCriteriaKeepTheirMeaningThroughTheModel)
{
  QFile file(QStringLiteral(VX_UNIVERSAL_CORPUS));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  TvxUniversalSyntaxProvider provider;
  TvxModelChecker model(&provider);
  TvxStatementChecker parser(&provider);
  int checked = 0;
  QStringList failures;
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty() || !WithoutJoinsOrCriteria(line))
      continue;
    std::unique_ptr<TSQLSelectStatement> original = parser.Parse(line);
    if (QualifiesByAliasedTableName(original.get()) || NormalisedByTheGrid(original.get()))
      continue;
    ++checked;
    const QString rendered = model.LoadAndRender(line);
    const QString difference = FirstMeaningDifference(original.get(), parser.Parse(rendered).get());
    if (!difference.isEmpty() && failures.size() < 5)
      failures << line + QStringLiteral(" -> ") + rendered + QStringLiteral(": ") + difference;
  }
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The token check lets the model's own rewrites of sort keys pass (what the model
// writes), and nothing that looks like them. A key that names a column stays that column
// where an item shows it under an alias; only a union sorts by the alias.
TEST(ModelCorpus, TheTokenCheckNamesTheRewritesOfSortKeys)
{
  TvxUniversalSyntaxProvider provider;
  TvxModelChecker model(&provider);
  const struct {
    const char* Text;
    const char* Written;
  } rewrites[] = {
      {"select a as x from t order by a", "Select a As x From t Order By a"},
      {"select q.a x from (select a from t) q order by a desc",
       "Select q.a As x From (Select a From t) q Order By q.a Desc"},
      {"select a as x from t union select b from u order by a",
       "Select a As x From t union Select b From u Order By x"},
  };
  for (const auto& c : rewrites) {
    const TvxModelChecker::Result result = model.RoundTrip(QString::fromUtf8(c.Text));
    EXPECT_EQ(result.Failed, TvxModelChecker::Stage::Passed) << c.Text << ": " << result.Detail.toStdString();
    EXPECT_EQ(result.Rendered.toStdString(), c.Written);
  }
  const struct {
    const char* Text;
    const char* Written;
  } others[] = {
      // A number is a place, an alias never a grouping key, a key that names no output
      // column stays, and an output column's name is that column's, not the aliased one's.
      {"select 1 x from t order by 1", "Select 1 x From t Order By x"},
      {"select a as x from t order by a", "Select a As x From t Order By x"},
      {"select a as x from t group by a", "Select a As x From t Group By x"},
      {"select a as x from t order by b", "Select a As x From t Order By x"},
      {"select b as a, a as x from t order by a", "Select b As a, a As x From t Order By x"},
      {"select t.a, a as x from t union select b, c from u order by a",
       "Select t.a, a As x From t union Select b, c From u Order By x"},
  };
  for (const auto& c : others)
    EXPECT_FALSE(model.TokenDifference(QString::fromUtf8(c.Text), QString::fromUtf8(c.Written)).isEmpty())
        << c.Text << " -> " << c.Written;
}

TEST(ModelCorpus, TheCheckerNamesTheStageThatFailed)
{
  TvxUniversalSyntaxProvider provider;
  TvxModelChecker model(&provider);
  TvxModelChecker::Result r = model.RoundTrip("select a from t union (select b from u) order by 1");
  EXPECT_EQ(r.Failed, TvxModelChecker::Stage::Passed);
  // The engine's SQL: server text on one line.
  EXPECT_EQ(r.Rendered, "Select a From t union (Select b From u) Order By 1");
  r = model.RoundTrip("select from where");
  EXPECT_EQ(r.Failed, TvxModelChecker::Stage::Parse);
  EXPECT_STREQ(TvxModelChecker::StageName(r.Failed), "parse");
  EXPECT_FALSE(r.Detail.contains(QLatin1Char('\n')));
}

// The model's rewrites the token check accepts, and near cases it must not: a union's
// sort key written as its item's alias (not a single SELECT's, nor for another item of
// that expression), the qualifier of t.* and of db..t.c, and ON conditions normalised
// like WHERE.
TEST(ModelCorpus, TokenCheckAcceptsTheModelsOwnRewrites)
{
  TvxUniversalSyntaxProvider provider;
  TvxModelChecker model(&provider);
  const struct {
    const char* text;
    const char* rendered;
    bool agree;
  } cases[] = {
      {"SELECT a x FROM t ORDER BY a", "Select a x From t Order By x", false},
      {"SELECT a, a x FROM t ORDER BY a", "Select a, a x From t Order By x", false},
      // A union's result column is named by its alias: sorting by it is the model's rewrite too.
      {"SELECT a x FROM t UNION SELECT b FROM u ORDER BY a",
       "Select a x From t Union Select b From u Order By x", true},
      {"SELECT t.* FROM t x", "Select x.* From t x", true},
      {"SELECT t.a FROM db..t", "Select db..t.a From db..t", true},
      {"SELECT a FROM t JOIN u ON NOT NOT t.a = u.a", "Select a From t Inner Join u On t.a = u.a", true},
      {"SELECT a FROM t JOIN u ON NOT t.a = u.a", "Select a From t Inner Join u On t.a = u.a", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model.TokenDifference(c.text, c.rendered).isEmpty(), c.agree)
        << c.text << " vs " << c.rendered << ": " << model.TokenDifference(c.text, c.rendered).toStdString();
}

} // namespace
