#include "UniversalParse.h"

#include "tests/support/oracle/TvxGrammarInterpreter.h"
#include "dialects/universal/UNIVERSALParser.h"
#include "dialects/universal/UNIVERSALScanner.h"

#include <QFile>

#include <functional>

namespace vx::universal_test {

namespace {

std::string ChosenWay(const TvxBaseParser& p)
{
  const TvxWayPointsList& w = p.ChosenWay();
  return w.IsEmpty() ? std::string() : TvxBaseParser::UnrollWayStr(w[w.Count() - 1]);
}

int Significant(const TvxBaseScanner& s)
{
  int n = 0;
  for (const TvxToken& t : s.Tokens())
    n += t.IsSignificant();
  return n;
}

} // namespace

Outcome RunGenerated(const QString& text, const RunOptions& options)
{
  auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
  scanner->Init(text);
  UNIVERSALParser parser(scanner.get());
  parser.SetOptions(options.Parser);
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  Outcome r;
  r.Tokens = Significant(*scanner);
  r.Ok = options.Entry ? parser.Decide(*options.Entry)
                       : parser.Decide([&](TvxWayPointsList& l) { parser.StartWayCalc(l); });
  r.PeakWays = parser.PeakWays();
  r.Work = parser.Work();
  r.Limit = parser.LimitHit() != TvxParseLimit::None;
  if (!r.Ok) {
    r.BadToken = parser.GetBadToken();
    return r;
  }
  r.Way = ChosenWay(parser);
  if (options.Replay) {
    parser.SetReplayTrace(&r.Tree);
    if (options.Entry)
      parser.Replay(*options.Entry);
    else
      parser.ReplayStart();
    // The replay must use up every decision and every token.
    EXPECT_EQ(parser.WayNodeIndex(), parser.ChosenWay().Count() - 1) << text.toStdString();
    EXPECT_EQ(scanner->GetToken(scanner->NextSignificant(parser.ReplayIndex() + 1)).Kind(), _EOF)
        << text.toStdString();
  }
  return r;
}

Outcome RunOracle(const QString& text, const RunOptions& options)
{
  auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
  scanner->Init(text);
  TvxGrammar& g = UNIVERSALParser::Grammar();
  TvxGrammarInterpreter parser(scanner.get(), g, TvxGrammarInterpreter::TMode::Literal);
  parser.SetOptions(TvxParserOptions::Strict());
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  const int production = options.Entry ? g.Entry(*options.Entry) : 0;
  Outcome r;
  r.Tokens = Significant(*scanner);
  r.Ok = parser.DecideProduction(production);
  r.PeakWays = parser.PeakWays();
  r.Work = parser.Work();
  r.Limit = parser.LimitHit() != TvxParseLimit::None;
  if (!r.Ok) {
    r.BadToken = parser.GetBadToken();
    return r;
  }
  r.Way = ChosenWay(parser);
  if (options.Replay)
    r.Tree = parser.Replay(production);
  return r;
}

QStringList ReadCorpus(const char* file)
{
  QFile f(QStringLiteral(VX_CORPUS_DIR "/") + QLatin1String(file));
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QStringList lines;
  for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
    if (!l.trimmed().isEmpty())
      lines << l;
  return lines;
}

void AddCoverage(const QString& text, const RunOptions& options, Coverage& coverage)
{
  auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
  scanner->Init(text);
  UNIVERSALParser parser(scanner.get());
  parser.SetLeftOperandRequired(options.LeftOperandRequired);
  const bool ok = options.Entry ? parser.Decide(*options.Entry)
                                : parser.Decide([&](TvxWayPointsList& l) { parser.StartWayCalc(l); });
  if (!ok)
    return;
  const TvxGrammar& g = UNIVERSALParser::Grammar();
  const TvxWayPointsList& way = parser.ChosenWay();
  int next = 1; // after the start point
  auto decision = [&] { return way[next++]->Value; };
  using K = TvxGrammarNodeKind;
  std::function<void(const TvxGrammarNode&)> walk = [&](const TvxGrammarNode& n) {
    switch (n.Kind) {
    case K::Production:
      walk(g.Production(n.Symbol).Body);
      return;
    case K::Sequence:
      for (const TvxGrammarNode& c : n.Items)
        walk(c);
      return;
    case K::Option: {
      const int v = decision();
      ++coverage["Opt" + std::to_string(n.Number)][v];
      if (v == 1)
        walk(n.Items.front());
      return;
    }
    case K::Repetition:
      for (;;) {
        const int v = decision();
        ++coverage["Iter" + std::to_string(n.Number)][v];
        if (v != 1)
          return;
        walk(n.Items.front());
      }
    case K::Alternatives: {
      const int v = decision();
      ++coverage["Alt" + std::to_string(n.Number)][v];
      walk(n.Items[std::size_t(v)]);
      return;
    }
    default:
      return;
    }
  };
  walk(g.Production(options.Entry ? g.Entry(*options.Entry) : 0).Body);
  EXPECT_EQ(next, way.Count()) << text.toStdString();
}

} // namespace vx::universal_test
