// The share of each dialect's corpus statements that the deterministic walk
// decides alone, without the general scheme, and with those where the walk
// found several ways that parse and the general scheme ordered just those.
// The walk is what makes a generated parser fast, so a change that hands more
// statements to the general scheme fails here, whatever the timings of the
// day say.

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

// Every dialect with a corpus, one line each: the shares in percent (of its
// accepted.sql) below which its walk has regressed, alone and with the
// statements it orders. The target is 95; a dialect still below it keeps the
// figure it has reached, truncated to a tenth, until its grammar or the walk
// gets better (then raise it here). The share with ordered statements counts
// only ways that part for good: ways that meet the walk leaves to the general
// scheme at once, as it costs less than walking them to the end.
struct Floor {
  const char* Dialect;
  double Percent;
  double WithOrdered;
};
// clang-format off
constexpr Floor kFloors[] = {
    {"access", 93.4, 94.3},
    {"advantage", 91.8, 96.4},
    {"db2", 78.4, 83.4},
    {"firebird", 95.0, 95.0},
    {"informix", 95.0, 95.0},
    {"interbase", 95.0, 95.0},
    {"mimersql", 95.0, 95.0},
    {"mssql", 95.0, 95.0},
    {"mysql", 75.5, 98.7},
    {"netezza", 95.0, 95.0},
    {"oracle", 94.3, 94.4},
    {"postgresql", 91.5, 91.5},
    {"sql2003", 95.0, 95.0},
    {"sql89", 95.0, 95.0},
    {"sql92", 95.0, 95.0},
    {"sqlite", 95.0, 95.0},
    {"sybase", 89.7, 99.0},
    {"teradata", 41.5, 52.5},
    {"universal", 95.0, 95.0},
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
    ordered += ok && parser->FastGuided();
    if (ok && (parser->FastGuided() || parser->FastRuns() > 1)) {
      // Ordered over the walk's ways, or walked by taking each way of an open
      // choice in turn: the way the general scheme keeps among all ways (the
      // oracle test reads only the short statements).
      auto general = provider->CreateParser(scanner.get(), nullptr);
      ASSERT_TRUE(general->Decide([&](TvxWayPointsList& l) { general->EntryWayCalc(TvxParseEntry::Select, l); }))
          << line.toStdString();
      EXPECT_EQ(dialect_test::ChosenWay(*parser), dialect_test::ChosenWay(*general)) << line.toStdString();
    }
  }
  ASSERT_GT(statements, 0);
  const double percent = 100.0 * walked / statements;
  const double withOrdered = 100.0 * (walked + ordered) / statements;
  std::printf("%s: the walk decides %d of %d statements alone (%.2f%%, floor %.1f%%), and orders %d more "
              "(%.2f%%, floor %.1f%%)\n",
              floor.Dialect, walked, statements, percent, floor.Percent, ordered, withOrdered, floor.WithOrdered);
  // The counts are exact; the epsilon only absorbs the division's rounding.
  EXPECT_GE(percent + 1e-9, floor.Percent)
      << floor.Dialect << ": " << walked << " of " << statements
      << " statements walked; vx_walk_giveups tells where the walk gives up";
  EXPECT_GE(withOrdered + 1e-9, floor.WithOrdered)
      << floor.Dialect << ": " << walked + ordered << " of " << statements
      << " statements walked or ordered over the walk's ways; vx_walk_giveups tells where the walk gives up";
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
