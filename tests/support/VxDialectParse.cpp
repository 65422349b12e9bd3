/*
 * Supports the dialect parser tests: reads corpus files, checks error messages against the place a
 * near miss names, and measures which grammar decisions a parse took. For coverage, the way a
 * parser chose is walked over the grammar tree into a map of counts, which is then written out and
 * handed to the grammarc program for its report. A parse must have succeeded before its way is
 * walked.
 */
#include "VxDialectParse.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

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

// An unreadable file gives an empty list, the same as an empty one; kept lines are not trimmed, so
// tabs and columns stay as written.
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

std::vector<NearMiss> ReadNearMisses(const QString& path)
{
  std::vector<NearMiss> out;
  static const QRegularExpression re(QStringLiteral("^(\\d+):(\\d+)\\t(.*)$"));
  for (const QString& l : ReadLines(path)) {
    const QRegularExpressionMatch m = re.match(l);
    // Lines of another form are skipped without a failure.
    if (m.hasMatch())
      out.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
  }
  return out;
}

QString NearMissMessageProblem(const NearMiss& n, const QString& message)
{
  static const QRegularExpression re(QStringLiteral(
      "^Invalid SELECT statement\\.\\s+Unexpected token \"(.*)\" at line (\\d+), pos (\\d+)$"));
  const QRegularExpressionMatch m = re.match(message);
  if (!m.hasMatch())
    return QStringLiteral("not the parser's message: ") + message;
  if (m.captured(2).toInt() != n.Line || m.captured(3).toInt() != n.Column)
    return QStringLiteral("fails elsewhere: ") + message;
  const QString line = n.Text.split(QLatin1Char('\n')).value(n.Line - 1);
  QString token = m.captured(1);
  // A long token is shown cut, with an ellipsis.
  if (token.endsWith(QChar(0x2026)))
    token.chop(1);
  // Columns count from 1. For "SELECT a FROM", 13 characters, EOF must be at column 14. Other
  // tokens are compared as a prefix of the text at that column, which also fits a cut token.
  const bool named = token == u"EOF" ? n.Column == line.size() + 1
                                     : line.mid(n.Column - 1).startsWith(token, Qt::CaseInsensitive);
  return named ? QString() : QStringLiteral("names another token: ") + message;
}

void AddWayCoverage(const TvxBaseParser& parser, const TvxGrammar& g, const RunOptions& options,
                    const QString& text, Coverage& coverage)
{
  const TvxWayPointsList& way = parser.ChosenWay();
  int next = 1; // after the start point
  // Takes the next decision of the way. walk must visit the nodes in the order the parser decided
  // them, or the values land on the wrong constructs.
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
        // One decision per round and one more to stop: two rounds give 1, 1 and then another
        // value, so three counts are added.
        const int v = decision();
        ++coverage["Iter" + std::to_string(n.Number)][v];
        if (v != 1)
          return;
        walk(n.Items.front());
      }
    case K::Alternatives: {
      // The value is the zero-based index of the branch taken.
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
  // A way with points left over means that walk and the parser disagree on the grammar.
  EXPECT_EQ(next, way.Count()) << text.toStdString();
}

QString CoverageReport(const Coverage& coverage, const QString& grammarc, const QString& grammar,
                       const QString& coverageFile)
{
  QFile f(coverageFile);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    ADD_FAILURE() << "cannot write " << coverageFile.toStdString();
    return {};
  }
  for (const auto& [label, values] : coverage)
    for (const auto& [value, count] : values)
      f.write(QStringLiteral("%1 %2 %3\n").arg(QString::fromStdString(label)).arg(value).arg(count).toUtf8());
  // Closed before grammarc starts, so that the buffered lines are in the file when it reads them.
  f.close();
  const QString report = coverageFile + QStringLiteral(".report");
  QProcess gc;
  gc.start(grammarc, {grammar, QStringLiteral("--no-code"), QStringLiteral("--report"), report,
                      QStringLiteral("--coverage"), coverageFile});
  // Under a sanitizer grammarc alone takes half a minute on the larger grammars,
  // and more while other tests load the machine: the limit only guards a hang.
  if (!gc.waitForFinished(10 * 60 * 1000)) {
    gc.kill();
    gc.waitForFinished();
    ADD_FAILURE() << "grammarc did not finish within 10 minutes";
    return {};
  }
  if (gc.exitCode() != 0) {
    ADD_FAILURE() << "grammarc: " << gc.readAllStandardError().toStdString();
    return {};
  }
  QFile r(report);
  return r.open(QIODevice::ReadOnly) ? QString::fromUtf8(r.readAll()) : QString();
}

} // namespace vx::dialect_test
