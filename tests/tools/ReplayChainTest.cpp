// The replay passes a chain of precedence levels in one frame where it can
// (grammarc's <top>Chain: a level whose decision takes its passing branch is
// entered without a call, its rest skipped where each option and repetition
// in it is). With a trace every level replays as its production, as it does
// where the chain lacks room below the depth cap. Both ways must build the
// same tree from the same decisions: every corpus statement of every dialect
// is replayed both ways (criteria as criteria mode reads them), and the
// trees' meanings and renderings compared.

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastMeaning.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "tests/support/VxCorpusDialects.h"
#include "tests/support/VxDialectParse.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

using namespace vx;

namespace {

struct Replayed {
  bool Decided = false;
  std::unique_ptr<TastNode> Tree;
  QString Rendered, Error;
  // Decisions and tokens the replay left unread.
  int DecisionsLeft = 0;
  bool TokensLeft = false;
};

// A statement, or with criteria a criterion whose left operand may be missing.
Replayed Replay(TvxStatementChecker& checker, TvxBaseScanner& scanner, bool criteria, bool traced)
{
  Replayed r;
  auto parser = checker.Context().SyntaxProvider()->CreateParser(&scanner, &checker.Context());
  parser->SetLeftOperandRequired(!criteria);
  r.Decided = parser->Decide(criteria ? TvxParseEntry::LogicalExpression : TvxParseEntry::Select);
  if (!r.Decided)
    return r;
  QString trace;
  if (traced)
    parser->SetReplayTrace(&trace);
  try {
    if (criteria)
      r.Tree.reset(parser->ParseLogicalExpression());
    else
      r.Tree.reset(parser->ParseSelect());
    r.Rendered = checker.Render(r.Tree.get());
    r.DecisionsLeft = parser->ChosenWay().Count() - 1 - parser->WayNodeIndex();
    r.TokensLeft = scanner.GetToken(scanner.NextSignificant(parser->ReplayIndex() + 1)).Kind() != _EOF;
  } catch (const EvxSQLError& e) {
    r.Error = QStringLiteral("%1:%2 %3").arg(e.ErrorPos().Line).arg(e.ErrorPos().Column).arg(e.Message());
  }
  return r;
}

void ExpectSameBothWays(TvxStatementChecker& checker, TvxBaseScanner& scanner, const QString& text,
                        const std::string& where, bool criteria = false)
{
  scanner.Init(text);
  const Replayed chained = Replay(checker, scanner, criteria, false);
  const Replayed levelled = Replay(checker, scanner, criteria, true);
  ASSERT_EQ(chained.Decided, levelled.Decided) << where;
  EXPECT_EQ(chained.Error.toStdString(), levelled.Error.toStdString()) << where;
  ASSERT_EQ(bool(chained.Tree), bool(levelled.Tree)) << where;
  if (chained.Tree) {
    EXPECT_EQ(FirstMeaningDifference(chained.Tree.get(), levelled.Tree.get()).toStdString(), "") << where;
  }
  EXPECT_EQ(chained.Rendered.toStdString(), levelled.Rendered.toStdString()) << where;
  EXPECT_EQ(chained.DecisionsLeft, 0) << where;
  EXPECT_FALSE(chained.TokensLeft) << where;
}

// Every dialect with a corpus (a dialect that gains one gets a line here).
constexpr const char* kDialects[] = {"access",   "advantage", "db2",     "firebird", "informix",
                                     "interbase", "mimersql", "mssql",   "mysql",    "netezza",
                                     "oracle",   "postgresql", "sql2003", "sql89",    "sql92",
                                     "sqlite",   "sybase",    "teradata", "universal"};

TvxCorpusDialect Dialect(const char* name)
{
  for (const TvxCorpusDialect& d : CorpusDialects())
    if (d.Name == QLatin1String(name))
      return d;
  return {};
}

class ReplayChain : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayChain, BuildsWhatReplayingEachLevelBuilds)
{
  const TvxCorpusDialect d = Dialect(GetParam());
  ASSERT_TRUE(d.Provider) << GetParam() << " has no corpus";
  auto provider = CreateCorpusProvider(d);
  ASSERT_TRUE(provider);
  TvxStatementChecker checker(provider.get());
  auto scanner = provider->CreateScanner();
  // A near miss's place goes before its text; criteria are read as criteria mode
  // reads them, their left operand possibly missing.
  static const QRegularExpression place(QStringLiteral("^[0-9]+:[0-9]+\\s+"));
  int replayed = 0;
  for (const char* file :
       {"accepted.sql", "examples.sql", "engine.sql", "grammar-only.sql", "near-misses.sql", "criteria.sql"}) {
    const QString path = CorpusFile(d.Name, QLatin1String(file));
    if (!QFile::exists(path))
      continue;
    const bool criteria = std::string(file) == "criteria.sql";
    int line = 0;
    for (QString text : dialect_test::ReadLines(path)) {
      ++line;
      text.remove(place);
      ExpectSameBothWays(checker, *scanner, text, d.Name.toStdString() + "/" + file + ":" + std::to_string(line),
                         criteria);
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0);
}

// Nesting near the depth cap: the chains deepest in lack room for their levels
// and replay level by level, the ones above pass; where the decision phase
// still succeeds, both ways build one tree.
class ReplayChainNesting : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayChainNesting, NearTheDepthCapBuildsOneTree)
{
  const TvxCorpusDialect d = Dialect(GetParam());
  auto provider = CreateCorpusProvider(d);
  TvxStatementChecker checker(provider.get());
  auto scanner = provider->CreateScanner();
  // Each bracket nests the expression's levels once more; each prefix minus
  // inside the deepest that decides nests a few levels more, so that the
  // innermost chains meet the cap at every offset from it.
  int deepest = 0;
  for (int step = 4096; step > 0; step /= 2) {
    const int n = deepest + step;
    scanner->Init(QStringLiteral("SELECT ") + QString(n, '(') + "1" + QString(n, ')'));
    if (provider->CreateParser(scanner.get(), &checker.Context())->Decide(TvxParseEntry::Select))
      deepest = n;
  }
  ASSERT_GT(deepest, 10);
  ASSERT_LT(deepest, 8191) << "the nesting should meet the depth cap";
  for (int minus = 0; minus < 12; ++minus)
    ExpectSameBothWays(checker, *scanner,
                       QStringLiteral("SELECT ") + QString(deepest, '(') + QStringLiteral("- ").repeated(minus) +
                           "1 + 2" + QString(deepest, ')'),
                       d.Name.toStdString() + " nesting " + std::to_string(deepest) + ", minus " +
                           std::to_string(minus));
}

const auto kName = [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); };
INSTANTIATE_TEST_SUITE_P(Corpora, ReplayChain, ::testing::ValuesIn(kDialects), kName);
// Two dialects stand for the rest.
INSTANTIATE_TEST_SUITE_P(Dialects, ReplayChainNesting, ::testing::Values("postgresql", "universal"), kName);

TEST(ReplayChainTable, NamesEveryDialectWithACorpus)
{
  for (const TvxCorpusDialect& d : CorpusDialects())
    EXPECT_TRUE(std::any_of(std::begin(kDialects), std::end(kDialects),
                            [&](const char* n) { return d.Name == QLatin1String(n); }))
        << d.Name.toStdString();
}

} // namespace
