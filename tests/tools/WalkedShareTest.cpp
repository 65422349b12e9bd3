// The share of each dialect's corpus statements that the deterministic walk
// decides alone, without the general scheme (ordering itself, as the general
// scheme would, the ways it found to parse or to meet). The walk is what makes
// a generated parser fast, so a change that hands more statements to the
// general scheme fails here, whatever the timings of the day say.

#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "tests/support/VxCorpusDialects.h"
#include "tests/support/VxDialectParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

using namespace vx;

namespace {

// Every dialect with a corpus, one line each: the share in percent (of its
// accepted.sql) below which its walk has regressed. The target is 95; a
// dialect still below it keeps the figure it has reached, truncated to a
// tenth, until its grammar or the walk gets better (then raise it here).
struct Floor {
  const char* Dialect;
  double Percent;
};
// clang-format off
constexpr Floor kFloors[] = {
    {"access", 95.0},
    {"advantage", 95.0},
    {"db2", 95.0},
    {"firebird", 95.0},
    {"informix", 95.0},
    {"interbase", 95.0},
    {"mimersql", 95.0},
    {"mssql", 95.0},
    {"mysql", 95.0},
    {"netezza", 95.0},
    {"oracle", 95.0},
    {"postgresql", 95.0},
    {"sql2003", 95.0},
    {"sql89", 95.0},
    {"sql92", 95.0},
    {"sqlite", 95.0},
    {"sybase", 95.0},
    {"teradata", 95.0},
    {"universal", 95.0},
};
// clang-format on

void PrintTo(const Floor& f, std::ostream* os)
{
  *os << f.Dialect;
}

class WalkedShare : public ::testing::TestWithParam<Floor> {};

TEST_P(WalkedShare, AtLeastItsFloor)
{
  const Floor floor = GetParam();
  const std::vector<TvxCorpusDialect> dialects = CorpusDialects();
  const auto d = std::find_if(dialects.begin(), dialects.end(), [&](const TvxCorpusDialect& x) {
    return x.Name == QLatin1String(floor.Dialect);
  });
  ASSERT_NE(d, dialects.end()) << floor.Dialect << " has no corpus";
  auto provider = CreateCorpusProvider(*d);
  ASSERT_TRUE(provider);
  int statements = 0, walked = 0, ordered = 0;
  auto scanner = provider->CreateScanner();
  for (const QString& line : dialect_test::ReadLines(CorpusFile(d->Name, QStringLiteral("accepted.sql")))) {
    scanner->Init(line);
    auto parser = provider->CreateParser(scanner.get(), nullptr);
    ++statements;
    const bool ok = parser->Decide(TvxParseEntry::Select);
    walked += ok && parser->FastDecided();
    ordered += ok && parser->FastDecided() && parser->FastOrdered();
    if (ok && (parser->FastOrdered() || parser->FastGuided() || parser->FastRuns() > 1)) {
      // Ordered by the walk or over its ways, or walked by taking each way of
      // an open choice in turn: the way the general scheme keeps among all
      // ways (the oracle test reads only the short statements).
      auto general = provider->CreateParser(scanner.get(), nullptr);
      ASSERT_TRUE(general->Decide([&](TvxWayPointsList& l) { general->EntryWayCalc(TvxParseEntry::Select, l); }))
          << line.toStdString();
      EXPECT_EQ(dialect_test::ChosenWay(*parser), dialect_test::ChosenWay(*general)) << line.toStdString();
    }
  }
  ASSERT_GT(statements, 0);
  const double percent = 100.0 * walked / statements;
  std::printf("%s: the walk decides %d of %d statements alone (%.2f%%, floor %.1f%%), ordering ways in %d\n",
              floor.Dialect, walked, statements, percent, floor.Percent, ordered);
  // The counts are exact; the epsilon only absorbs the division's rounding.
  EXPECT_GE(percent + 1e-9, floor.Percent)
      << floor.Dialect << ": " << walked << " of " << statements
      << " statements walked; vx_walk_giveups tells where the walk gives up";
}

INSTANTIATE_TEST_SUITE_P(Corpora, WalkedShare, ::testing::ValuesIn(kFloors),
                         [](const ::testing::TestParamInfo<Floor>& i) {
                           return std::string(i.param.Dialect);
                         });

// A dialect that gains a corpus gets a line of its own.
TEST(WalkedShareTable, NamesEveryDialectWithACorpus)
{
  for (const TvxCorpusDialect& d : CorpusDialects())
    EXPECT_TRUE(std::any_of(std::begin(kFloors), std::end(kFloors), [&](const Floor& f) {
      return d.Name == QLatin1String(f.Dialect);
    })) << d.Name.toStdString();
}

} // namespace
