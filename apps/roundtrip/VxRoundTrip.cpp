#include "apps/roundtrip/VxRoundTrip.h"

#include "apps/roundtrip/VxCanon.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"

namespace vx {

namespace {

// Where two texts first differ, for a one-line report.
QString FirstDifference(const QString& a, const QString& b)
{
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i])
    ++i;
  const qsizetype from = std::max<qsizetype>(0, i - 20);
  return QStringLiteral("at %1: \"%2\" vs \"%3\"")
      .arg(i)
      .arg(OneLine(a.mid(from, 50)), OneLine(b.mid(from, 50)));
}

} // namespace

QString OneLine(const QString& message)
{
  QString r = message;
  r.replace(QLatin1String("\r\n"), QLatin1String(" "));
  r.replace(QLatin1Char('\r'), QLatin1Char(' '));
  r.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return r;
}

TvxStatementChecker::TvxStatementChecker(TvxBaseSyntaxProvider* provider)
    : FContext(std::make_unique<TvxBaseSQLContext>()), FVavezar(std::make_unique<TSQLVavezar>())
{
  FContext->SetSyntaxProvider(provider);
  FVavezar->SetNewLineText(QStringLiteral("\n"));
}

TvxStatementChecker::~TvxStatementChecker() = default;

std::unique_ptr<TSQLSelectStatement> TvxStatementChecker::Parse(const QString& text)
{
  return FContext->ParseSelect(text);
}

QString TvxStatementChecker::Render(TastNode* node)
{
  return node->SimpleSQL(FVavezar.get());
}

TvxStatementChecker::Result TvxStatementChecker::RoundTrip(const QString& text)
{
  Result result;
  std::unique_ptr<TSQLSelectStatement> t0;
  try {
    t0 = Parse(text);
  } catch (const Exception& e) {
    result.Failed = Stage::Parse;
    result.Detail = OneLine(e.Message());
    return result;
  }
  result.Rendered = Render(t0.get());
  std::unique_ptr<TSQLSelectStatement> t1;
  try {
    t1 = Parse(result.Rendered);
  } catch (const Exception& e) {
    result.Failed = Stage::Reparse;
    result.Detail = OneLine(e.Message()) + QStringLiteral(" in: ") + OneLine(result.Rendered);
    return result;
  }
  const QString r2 = Render(t1.get());
  if (r2 != result.Rendered) {
    result.Failed = Stage::Fixpoint;
    result.Detail = FirstDifference(result.Rendered, r2);
    return result;
  }
  const QString c0 = Canon(t0.get());
  const QString c1 = Canon(t1.get());
  if (c0 != c1) {
    result.Failed = Stage::Meaning;
    result.Detail = FirstDifference(c0, c1);
  }
  return result;
}

const char* TvxStatementChecker::StageName(Stage stage)
{
  switch (stage) {
  case Stage::Parse:
    return "parse";
  case Stage::Reparse:
    return "reparse";
  case Stage::Fixpoint:
    return "fixpoint";
  case Stage::Meaning:
    return "meaning";
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
