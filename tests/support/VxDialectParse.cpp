#include "VxDialectParse.h"

#include <QFile>

#include <functional>

namespace vx::dialect_test {

std::string ChosenWay(const TvxBaseParser& p)
{
  const TvxWayPointsList& w = p.ChosenWay();
  return w.IsEmpty() ? std::string() : TvxBaseParser::UnrollWayStr(w[w.Count() - 1]);
}

int SignificantTokens(const TvxBaseScanner& s)
{
  int n = 0;
  for (const TvxToken& t : s.Tokens())
    n += t.IsSignificant();
  return n;
}

QStringList ReadLines(const QString& path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QStringList lines;
  for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
    if (!l.trimmed().isEmpty())
      lines << l;
  return lines;
}

void AddWayCoverage(const TvxBaseParser& parser, const TvxGrammar& g, const RunOptions& options,
                    const QString& text, Coverage& coverage)
{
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

} // namespace vx::dialect_test
