#include "apps/roundtrip/VxRoundTrip.h"

#include "core/ast/TastMeaning.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <vector>

namespace vx {

namespace {

// A significant token as the token check compares it.
struct ComparedToken {
  QString Text;
  bool Quoted = false;
};

// Names quoted in any of these pairs compare by their body; a doubled closing
// quote inside stands for one.
ComparedToken Unquoted(QStringView text)
{
  static const struct {
    char16_t Begin, End;
  } pairs[] = {{u'"', u'"'}, {u'[', u']'}, {u'`', u'`'}};
  for (const auto& pair : pairs)
    if (text.size() >= 2 && text.front() == pair.Begin && text.back() == pair.End) {
      QString body = text.mid(1, text.size() - 2).toString();
      body.replace(QString(2, QChar(pair.End)), QString(QChar(pair.End)));
      return {body.toUpper(), true};
    }
  return {};
}

// The rewrites the renderer may make (tests/README.md, "The round trip"): letter
// case outside string literals, quotes around names, brackets and the closing
// semicolon, these words added or dropped, ALL dropped at the start of a
// call's arguments, and TABLE after INTO [TEMPORARY].
bool Droppable(const QString& upper, bool afterOpeningBracket, const std::vector<ComparedToken>& before)
{
  static const QStringList words = {"AS", "INNER", "OUTER", "ASC", "(", ")", ";"};
  const auto back = [&](std::size_t n) { return before.size() >= n ? before[before.size() - n].Text : QString(); };
  return words.contains(upper) || (afterOpeningBracket && upper == u"ALL") ||
         (upper == u"TABLE" && (back(1) == u"INTO" || (back(1) == u"TEMPORARY" && back(2) == u"INTO")));
}

std::vector<ComparedToken> ComparedTokens(TvxBaseScanner& scanner, const QString& text)
{
  std::vector<ComparedToken> result;
  scanner.Init(text);
  bool afterOpeningBracket = false;
  // SUBSTRING(s, 2, 3) may be written SUBSTRING(s FROM 2 FOR 3): at the depth of
  // its brackets FROM and FOR compare as commas.
  int depth = 0;
  std::vector<int> substrings;
  bool afterSubstring = false;
  for (const TvxToken& token : scanner.Tokens()) {
    if (!token.IsSignificant() || token.Kind() == _EOF)
      continue;
    const QStringView t = token.TextView();
    const bool opening = t == u"(";
    if (opening && afterSubstring)
      substrings.push_back(depth + 1);
    afterSubstring = t.compare(u"SUBSTRING", Qt::CaseInsensitive) == 0;
    depth += opening ? 1 : t == u")" ? -1 : 0;
    if (!substrings.empty() && depth < substrings.back())
      substrings.pop_back();
    const bool inSubstring = !substrings.empty() && depth == substrings.back();
    if (inSubstring && (t.compare(u"FROM", Qt::CaseInsensitive) == 0 || t.compare(u"FOR", Qt::CaseInsensitive) == 0))
      result.push_back({QStringLiteral(","), false});
    else if (ComparedToken name = Unquoted(t); name.Quoted)
      result.push_back(std::move(name));
    else if (const qsizetype quote = t.indexOf(u'\''); quote >= 0)
      // A string literal keeps its text; a prefix (N'', X'') only its letters' case.
      result.push_back({t.left(quote).toString().toUpper() + t.mid(quote).toString(), false});
    else if (QString upper = t.toString().toUpper(); !Droppable(upper, afterOpeningBracket, result))
      // TEMP is the short form of TEMPORARY.
      result.push_back({upper == u"TEMP" ? QStringLiteral("TEMPORARY") : std::move(upper), false});
    afterOpeningBracket = opening;
  }
  return result;
}

QString Shown(const std::vector<ComparedToken>& tokens, std::size_t at)
{
  if (at >= tokens.size())
    return QStringLiteral("(end)");
  return QLatin1Char('"') + tokens[at].Text + QLatin1Char('"');
}

} // namespace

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
  if (provider)
    FScanner = provider->CreateScanner();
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
  const QString difference = FirstMeaningDifference(t0.get(), t1.get());
  if (!difference.isEmpty()) {
    result.Failed = Stage::Meaning;
    result.Detail = difference;
    return result;
  }
  const QString tokens = TokenDifference(text, result.Rendered);
  if (!tokens.isEmpty()) {
    result.Failed = Stage::Tokens;
    result.Detail = tokens;
  }
  return result;
}

QString TvxStatementChecker::TokenDifference(const QString& text, const QString& rendered)
{
  if (!FScanner)
    return {};
  const std::vector<ComparedToken> a = ComparedTokens(*FScanner, text);
  const std::vector<ComparedToken> b = ComparedTokens(*FScanner, rendered);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i].Text == b[i].Text)
    ++i;
  if (i == a.size() && i == b.size())
    return {};
  return QStringLiteral("token %1: %2 vs %3 in: %4")
      .arg(i + 1)
      .arg(Shown(a, i), Shown(b, i), OneLine(rendered));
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
  case Stage::Tokens:
    return "tokens";
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
