// The replay passes a chain of precedence levels in one frame where it can
// (grammarc's <top>Chain: a level whose decision takes its passing branch is
// entered without a call, its rest skipped where each option and repetition
// in it is, and each choice takes a first branch of such alone). With a
// trace every level replays as its production, as it does where the chain
// lacks room below the depth cap. Both ways must build the same tree from
// the same decisions: every corpus statement of every dialect is replayed
// both ways (criteria as criteria mode reads them), and the trees' meanings
// and renderings compared.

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
#include <QThread>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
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

// Nesting up to the depth cap, chains at every level of it: where the
// decision phase succeeds, both ways build one tree. (A chain that lacks room
// below the cap for all its levels replays level by level, as with a trace;
// the replay nests no deeper than the decision phase did, so near the cap the
// chains still pass here.) The thread's stack is large enough that the cap,
// not the stack, ends the nesting.
struct Nesting {
  const char* Dialect;
  const char* Core;
  bool Criteria;
};

void PrintTo(const Nesting& n, std::ostream* os)
{
  *os << n.Dialect << " " << n.Core;
}

class ReplayChainNesting : public ::testing::TestWithParam<Nesting> {};

TEST_P(ReplayChainNesting, NearTheDepthCapBuildsOneTree)
{
  const Nesting& c = GetParam();
  const TvxCorpusDialect d = Dialect(c.Dialect);
  auto provider = CreateCorpusProvider(d);
  TvxStatementChecker checker(provider.get());
  auto scanner = provider->CreateScanner();
  const auto nested = [&](int brackets, int minus) {
    return QString(c.Criteria ? "" : "SELECT ") + QString(brackets, '(') + QStringLiteral("- ").repeated(minus) +
           QLatin1String(c.Core) + QString(brackets, ')');
  };
  const auto decides = [&](const QString& text, TvxParseLimit* limit = nullptr) {
    scanner->Init(text);
    auto parser = provider->CreateParser(scanner.get(), &checker.Context());
    parser->SetLeftOperandRequired(!c.Criteria);
    const bool ok = parser->Decide(c.Criteria ? TvxParseEntry::LogicalExpression : TvxParseEntry::Select);
    if (limit)
      *limit = parser->LimitHit();
    return ok;
  };
  std::unique_ptr<QThread> worker(QThread::create([&] {
    // The deepest bracketing that decides; one bracket more meets the cap.
    int deepest = 0;
    for (int step = 4096; step > 0; step /= 2)
      if (decides(nested(deepest + step, 0)))
        deepest += step;
    TvxParseLimit limit = TvxParseLimit::None;
    ASSERT_FALSE(decides(nested(deepest + 1, 0), &limit));
    ASSERT_EQ(limit, TvxParseLimit::Depth) << "the nesting should meet the depth cap";
    // Each prefix minus nests a few levels more inside the deepest brackets.
    for (int minus = 0; minus < (c.Criteria ? 1 : 12); ++minus)
      ExpectSameBothWays(checker, *scanner, nested(deepest, minus),
                         std::string(c.Dialect) + " nesting " + std::to_string(deepest) + ", minus " +
                             std::to_string(minus),
                         c.Criteria);
  }));
  worker->setStackSize(256u * 1024 * 1024);
  worker->start();
  worker->wait();
}

const auto kName = [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); };
INSTANTIATE_TEST_SUITE_P(Corpora, ReplayChain, ::testing::ValuesIn(kDialects), kName);
// Two dialects stand for the rest.
INSTANTIATE_TEST_SUITE_P(Dialects, ReplayChainNesting,
                         ::testing::Values(Nesting{"postgresql", "1 + 2", false}, Nesting{"universal", "1 + 2", false},
                                           Nesting{"postgresql", "ISNULL", true}),
                         [](const ::testing::TestParamInfo<Nesting>& i) {
                           return std::string(i.param.Dialect) + (i.param.Criteria ? "Criteria" : "");
                         });

TEST(ReplayChainTable, NamesEveryDialectWithACorpus)
{
  for (const TvxCorpusDialect& d : CorpusDialects())
    EXPECT_TRUE(std::any_of(std::begin(kDialects), std::end(kDialects),
                            [&](const char* n) { return d.Name == QLatin1String(n); }))
        << d.Name.toStdString();
}

} // namespace
