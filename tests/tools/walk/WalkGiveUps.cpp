// Where the deterministic walk leaves statements to the general scheme: per
// corpus file, the share it decides alone and a table of the constructs and
// reasons of its give-ups, most frequent first.
//
//   vx_walk_giveups DIALECT FILE [ROWS] [--pg] [--no-choices] [--time] [--verify] [--show CONSTRUCT]
//
// DIALECT is a registered short name (universal, postgresql, ...), read at the
// settings of its corpus tests; FILE a corpus of one statement a line; --pg
// keeps only the statements pg_query_parse accepts (where the program was
// built with it); --show prints the statements given up at CONSTRUCT
// ("production OptN", or a reason such as "ambiguous" for give-ups no
// construct is named for); --no-choices stops the walk at the first decision its
// look-ahead leaves open (the grammar's own doubts), instead of taking each
// way in turn; --time adds where the decision phase spends its time: on the
// statements walked, ordered and given up, and what the general scheme alone
// takes on the last (wall-clock, the best of five runs each: run it on an
// idle core). Each statement is timed with warm caches, so the sums can
// disagree with AllDialectsBench, which passes over the whole corpus: judge a
// change by the benchmark (or its instruction counts), and use these to see
// where the time goes. --verify also runs the general scheme alone on every
// statement and reports each whose outcome or chosen way differs from the
// walk's (exit status 1 when any does).

#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "model/VxInitialize.h"
#include "tests/support/VxCorpusDialects.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#if VX_HAVE_PG_QUERY
extern "C" {
#include <pg_query.h>
}
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vx;

namespace {

const char* ReasonName(TvxFastGiveUp r)
{
  switch (r) {
  case TvxFastGiveUp::None:
    return "none";
  case TvxFastGiveUp::Died:
    return "died";
  case TvxFastGiveUp::Option:
    return "option both";
  case TvxFastGiveUp::Round:
    return "round both";
  case TvxFastGiveUp::Branches:
    return "several branches";
  case TvxFastGiveUp::BothLive:
    return "both live to end";
  case TvxFastGiveUp::RoundLive:
    return "round and exit live";
  case TvxFastGiveUp::Beside:
    return "doubt beside a way";
  case TvxFastGiveUp::Meet:
    return "meet at the end";
  case TvxFastGiveUp::Apart:
    return "branches apart";
  case TvxFastGiveUp::Ambiguous:
    return "ambiguous";
  case TvxFastGiveUp::Budget:
    return "budget";
  case TvxFastGiveUp::Depth:
    return "depth";
  }
  return "?";
}

bool PgAccepts(const QString& line)
{
#if VX_HAVE_PG_QUERY
  PgQueryParseResult result = pg_query_parse(line.toUtf8().constData());
  const bool ok = result.error == nullptr;
  pg_query_free_parse_result(result);
  return ok;
#else
  (void)line;
  return true;
#endif
}

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr,
                 "usage: vx_walk_giveups DIALECT FILE [ROWS] [--pg] [--no-choices] [--time] [--verify] "
                 "[--show CONSTRUCT]\n");
    return 2;
  }
  vx::initialize();
  // The dialect at the settings its corpus is read at.
  const std::vector<TvxCorpusDialect> dialects = CorpusDialects();
  const auto dialect = std::find_if(dialects.begin(), dialects.end(),
                                    [&](const TvxCorpusDialect& d) { return d.Name == args[1]; });
  const QMetaObject* meta = FindDialect(args[1]);
  if (!meta) {
    std::fprintf(stderr, "unknown dialect\n");
    return 2;
  }
  QFile f(args[2]);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read the file\n");
    return 2;
  }
  const int rows = args.size() > 3 && !args[3].startsWith(QLatin1String("--")) ? args[3].toInt() : 25;
  const bool pg = args.contains(QStringLiteral("--pg"));
  const bool time = args.contains(QStringLiteral("--time"));
  const bool verify = args.contains(QStringLiteral("--verify"));
  TvxParserOptions options;
  options.WalkChoices = !args.contains(QStringLiteral("--no-choices"));
  const qsizetype showAt = args.indexOf(QStringLiteral("--show"));
  const QString show = showAt > 0 && showAt + 1 < args.size() ? args[showAt + 1] : QString();
  auto provider = dialect != dialects.end() ? CreateCorpusProvider(*dialect) : CreateDialectProvider(meta);
  std::map<std::pair<std::string, TvxFastGiveUp>, int> table;
  std::map<TvxFastGiveUp, int> reasons;
  std::map<TvxFastGiveUp, double> lost;
  int statements = 0, walked = 0, ordered = 0, guided = 0, failed = 0, differ = 0;
  long long runs = 0;
  // Seconds: walked, ordered, given up; the general scheme alone on the
  // ordered and on the given up.
  double spent[5] = {};
  // The best of five decision phases over a new parser each (nothing kept
  // between them but what the scanner holds).
  const auto timed = [&](TvxBaseScanner& scanner, bool general) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
      auto p = provider->CreateParser(&scanner, nullptr);
      p->SetOptions(options);
      const auto start = std::chrono::steady_clock::now();
      if (general)
        p->Decide([&](TvxWayPointsList& l) { p->EntryWayCalc(TvxParseEntry::Select, l); });
      else
        p->Decide(TvxParseEntry::Select);
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  };
  for (QString line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    // A near miss's line leads with where it must fail ("LINE:COLUMN<TAB>").
    static const QRegularExpression nearMiss(QStringLiteral("^\\d+:\\d+\t"));
    if (const QRegularExpressionMatch m = nearMiss.match(line); m.hasMatch())
      line = line.mid(m.capturedLength());
    if (line.isEmpty() || (pg && !PgAccepts(line)))
      continue;
    auto scanner = provider->CreateScanner();
    scanner->Init(line);
    auto parser = provider->CreateParser(scanner.get(), nullptr);
    parser->SetOptions(options);
    ++statements;
    const bool ok = parser->Decide(TvxParseEntry::Select);
    if (!ok)
      ++failed;
    if (verify) {
      auto general = provider->CreateParser(scanner.get(), nullptr);
      general->SetOptions(options);
      const bool generalOk =
          general->Decide([&](TvxWayPointsList& l) { general->EntryWayCalc(TvxParseEntry::Select, l); });
      const auto way = [](const TvxBaseParser& p) {
        const TvxWayPointsList& w = p.ChosenWay();
        return w.IsEmpty() ? std::string() : TvxBaseParser::UnrollWayStr(w[w.Count() - 1]);
      };
      if (ok != generalOk || (ok && way(*parser) != way(*general)) ||
          (!ok && parser->GetBadToken() != general->GetBadToken())) {
        ++differ;
        std::printf("differs (%s): %s\n", parser->FastOrdered() ? "ordered" : "walked", qPrintable(line));
      }
    }
    runs += parser->FastRuns();
    double walkedFor = 0; // what the walk spent before the general scheme took over
    if (time) {
      const int kind = parser->FastDecided() ? 0 : parser->FastGuided() ? 1 : 2;
      const double all = timed(*scanner, false);
      spent[kind] += all;
      if (kind >= 1) {
        const double general = timed(*scanner, true);
        spent[kind + 2] += general;
        walkedFor = all - general;
      }
    }
    if (parser->FastDecided()) {
      ++walked;
      ordered += parser->FastOrdered();
      continue;
    }
    if (parser->FastGuided()) {
      ++guided;
      continue;
    }
    const char* where = parser->FastGiveUpWhere() ? parser->FastConstructName(parser->FastGiveUpWhere()) : nullptr;
    ++table[{where ? where : "-", parser->FastGiveUpWhy()}];
    if (!show.isEmpty() && show == QLatin1String(where ? where : ReasonName(parser->FastGiveUpWhy())))
      std::printf("%s\n", qPrintable(line));
    ++reasons[parser->FastGiveUpWhy()];
    lost[parser->FastGiveUpWhy()] += walkedFor;
  }
  const auto share = [statements](int n) { return statements ? 100.0 * n / statements : 0.0; };
  std::printf("%s %s: %d statements, %d walked (%.1f%%; %d of them ordered by the walk), %d more ordered "
              "over the walk's ways by the general scheme (%.1f%%), %d failed, %lld walks\n",
              qPrintable(args[1]), qPrintable(args[2]), statements, walked, share(walked), ordered, guided,
              share(walked + guided), failed, runs);
  if (verify)
    std::printf("  %d differ from the general scheme alone\n", differ);
  if (time)
    std::printf("  decide ms: walked %.1f, ordered %.1f, given up %.1f; the general scheme alone on the ordered "
                "%.1f, on the given up %.1f\n",
                spent[0] * 1e3, spent[1] * 1e3, spent[2] * 1e3, spent[3] * 1e3, spent[4] * 1e3);
  for (const auto& [r, n] : reasons)
    if (time)
      std::printf("  %-18s %6d  walked before giving up: %.1f ms\n", ReasonName(r), n, lost[r] * 1e3);
    else
      std::printf("  %-18s %6d\n", ReasonName(r), n);
  std::vector<std::pair<int, std::pair<std::string, TvxFastGiveUp>>> sorted;
  for (const auto& [k, n] : table)
    sorted.push_back({n, k});
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (int i = 0; i < rows && i < int(sorted.size()); ++i)
    std::printf("  %6d  %-40s %s\n", sorted[std::size_t(i)].first, sorted[std::size_t(i)].second.first.c_str(),
                ReasonName(sorted[std::size_t(i)].second.second));
  return differ ? 1 : 0;
}
