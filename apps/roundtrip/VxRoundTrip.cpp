/*
 * Checks that a statement survives being parsed and rendered again, and reports the first stage
 * that fails. The text is parsed and rendered, the rendering is parsed and rendered again, then
 * the two renderings, the two trees and finally the token lists are compared. For the token check
 * both texts go through the same normalisation, first token by token and then over the whole list
 * with the dialect's rewrites, so a permitted rewrite looks alike on both sides. The parses share
 * one context and the token lists share one scanner, which is initialised anew for each text.
 */
#include "apps/roundtrip/VxRoundTrip.h"

#include "core/ast/TastMeaning.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <QScopeGuard>

#include <algorithm>

#include <vector>

namespace vx {

namespace {

// A significant token as the token check compares it.
struct ComparedToken {
  // Upper case except inside a string literal; a quoted name is held without its quotes.
  QString Text;
  // Keeps a quoted name from being dropped or reordered as if it were a keyword. TokenDifference
  // does not compare it, so "a" and A agree.
  bool Quoted = false;
  // A parameter whose quoted name the renderer may write bare: that form.
  QString Bare;
  // Written right after a name, without a space (the dot of a qualifier: t.c).
  bool AfterName = false;
};

// "?`f`" -> "?F" when the name needs no quotes to read back as one parameter.
QString BareParameter(QStringView text, const TvxRenderRewrites& rewrites)
{
  // Four characters are the least that can hold a prefix, two quotes and a one-letter name.
  if (text.size() < 4 || !rewrites.ParameterPrefixes.contains(text.front()) ||
      !rewrites.ParameterQuotes.contains(text[1]) || text.back() != text[1])
    return {};
  const QStringView body = text.mid(2, text.size() - 3);
  bool digitsOnly = true;
  for (const QChar c : body) {
    if (!c.isLetterOrNumber() && c != u'_' && c != u'$')
      return {};
    digitsOnly = digitsOnly && c.isDigit();
  }
  // A name of digits only gets no bare form, so ?`1` and ?1 stay different.
  return digitsOnly ? QString() : text.front() + body.toString().toUpper();
}

// The dialect's own rewrites that change the token sequence rather than one
// token: a word added before another or dropped after one, option words put in
// one order.
void ApplyDialectRewrites(std::vector<ComparedToken>& tokens, const TvxRenderRewrites& rewrites)
{
  // Everything from the first such word to the end is cut. The search starts at the second token,
  // so the list never becomes empty here.
  for (std::size_t i = 1; i < tokens.size(); ++i)
    if (!tokens[i].Quoted && rewrites.DroppedTails.contains(tokens[i].Text)) {
      tokens.resize(i);
      break;
    }
  if (!rewrites.DroppedWords.isEmpty()) {
    std::vector<ComparedToken> kept;
    bool afterDropped = false;
    // The first token is never dropped, even when its text is in the list.
    const auto dropped = [&](std::size_t i) {
      return i > 0 && i < tokens.size() && !tokens[i].Quoted &&
             rewrites.DroppedWords.contains(tokens[i].Text);
    };
    // With H1 and H2 as dropped words, X H1 , H2 Y becomes X Y: the comma goes because it follows
    // a dropped token and precedes another. The tests look only at the current and the next token,
    // so tokens already moved into kept are not read again.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      // A comma between two hints, or a trailing one before the next separator.
      const bool drop = dropped(i) || (afterDropped && tokens[i].Text == u"," && i + 1 < tokens.size() &&
                                       (dropped(i + 1) || tokens[i + 1].Text == u","));
      if (!drop)
        kept.push_back(std::move(tokens[i]));
      afterDropped = drop;
    }
    tokens = std::move(kept);
  }
  // The pairs are matched after the word drops above, so neighbours here are the tokens that
  // remain, not those that stood side by side in the text.
  for (const auto& [added, before] : rewrites.AddedBefore)
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
      if (!tokens[i].Quoted && tokens[i].Text == added && tokens[i + 1].Text == before)
        tokens.erase(tokens.begin() + std::ptrdiff_t(i));
  for (const auto& [dropped, after] : rewrites.DroppedAfter)
    for (std::size_t i = 1; i < tokens.size(); ++i)
      if (!tokens[i].Quoted && tokens[i].Text == dropped && !tokens[i - 1].Quoted &&
          tokens[i - 1].Text == after)
        tokens.erase(tokens.begin() + std::ptrdiff_t(i));
  // Numbers after one of these words lose their leading zeros, through a whole comma-separated
  // list: 007, 08 becomes 7, 8.
  if (!rewrites.NumbersAfter.isEmpty()) {
    bool after = false;
    for (ComparedToken& t : tokens) {
      const bool digits =
          !t.Text.isEmpty() && std::all_of(t.Text.begin(), t.Text.end(), [](QChar c) { return c.isDigit(); });
      if (after && !t.Quoted && digits) {
        qsizetype zeros = 0;
        // The last digit is always kept, so 000 becomes 0 and not an empty text.
        while (zeros + 1 < t.Text.size() && t.Text[zeros] == u'0')
          ++zeros;
        t.Text.remove(0, zeros);
      } else if (!(after && t.Text == u",")) {
        // A number or a comma leaves the flag set; another token ends the list unless it is itself
        // one of the words.
        after = !t.Quoted && rewrites.NumbersAfter.contains(t.Text);
      }
    }
  }
  if (rewrites.OrderedOptions.isEmpty())
    return;
  // The rank of an option in the renderer's order, or -1 for a token that ends the run of options.
  const auto option = [&](const ComparedToken& t) {
    return t.Quoted ? -1 : int(rewrites.OrderedOptions.indexOf(t.Text));
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].Quoted || !rewrites.OptionsAfter.contains(tokens[i].Text))
      continue;
    std::size_t end = i + 1;
    while (end < tokens.size() && option(tokens[end]) >= 0)
      ++end;
    // Each option once, in the order the renderer writes them.
    std::stable_sort(tokens.begin() + std::ptrdiff_t(i + 1), tokens.begin() + std::ptrdiff_t(end),
                     [&](const ComparedToken& a, const ComparedToken& b) { return option(a) < option(b); });
    // Removing duplicates relies on the sort having made equal options neighbours: with the order
    // A, B the run B A B is sorted to A B B and shortened to A B.
    const auto last =
        std::unique(tokens.begin() + std::ptrdiff_t(i + 1), tokens.begin() + std::ptrdiff_t(end),
                    [](const ComparedToken& a, const ComparedToken& b) { return a.Text == b.Text; });
    tokens.erase(last, tokens.begin() + std::ptrdiff_t(end));
  }
}

// Names quoted in any of these pairs compare by their body; a doubled closing
// quote inside stands for one.
ComparedToken Unquoted(QStringView text)
{
  static const struct {
    char16_t Begin, End;
  } pairs[] = {{u'"', u'"'}, {u'[', u']'}, {u'`', u'`'}};
  // Only the closing quote is undoubled: "a""b" gives A"B and [a]]b] gives A]B. Callers must test
  // Quoted rather than Text, since an empty quoted name has an empty body.
  for (const auto& pair : pairs)
    if (text.size() >= 2 && text.front() == pair.Begin && text.back() == pair.End) {
      QString body = text.mid(1, text.size() - 2).toString();
      body.replace(QString(2, QChar(pair.End)), QString(QChar(pair.End)));
      return {body.toUpper(), true, {}};
    }
  return {};
}

// The rewrites the renderer may make (tests/README.md, "The round trip"): letter
// case outside string literals, quotes around names, brackets and the closing
// semicolon, these words added or dropped, ALL dropped at the start of a
// call's arguments, and TABLE after INTO [TEMPORARY].
bool Droppable(const QString& upper, bool afterOpeningBracket, const std::vector<ComparedToken>& before)
{
  // Brackets vanish from both lists, so (a + b) * c and a + b * c look the same to the token
  // check; RoundTrip compares the trees before it gets here.
  static const QStringList words = {"AS", "INNER", "OUTER", "ASC", "(", ")", ";"};
  // Looks back over the tokens already kept, where TEMP has been stored as TEMPORARY, so INTO TEMP
  // TABLE matches as well.
  const auto back = [&](std::size_t n) {
    return before.size() >= n ? before[before.size() - n].Text : QString();
  };
  return words.contains(upper) || (afterOpeningBracket && upper == u"ALL") ||
         (upper == u"TABLE" && (back(1) == u"INTO" || (back(1) == u"TEMPORARY" && back(2) == u"INTO")));
}

// The parts of a name read as one token with separator between them (lib/file,
// "lib"/"file"); empty when the text is no such name.
std::vector<QStringView> SeparatedName(QStringView text, const QString& separator)
{
  std::vector<QStringView> parts;
  // A text with an apostrophe is left whole, so a string literal is not split at a separator
  // inside it.
  if (separator.isEmpty() || text.size() <= separator.size() || text.contains(u'\''))
    return parts;
  bool quoted = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A separator between double quotes belongs to the name: with / as separator, "a/b"/c gives
    // the parts "a/b" and c.
    if (text[i] == u'"')
      quoted = !quoted;
    else if (!quoted && text.mid(i).startsWith(separator)) {
      parts.push_back(text.mid(start, i - start));
      start = i + separator.size();
    }
  }
  if (parts.empty())
    return parts;
  parts.push_back(text.mid(start));
  // A leading, trailing or doubled separator leaves an empty part, and then the token is treated
  // as no name at all.
  if (std::any_of(parts.begin(), parts.end(), [](QStringView part) { return part.isEmpty(); }))
    parts.clear();
  return parts;
}

// Where the significant tokens end once the words the renderer drops at the end
// of a statement are left out.
std::size_t StatementEnd(const std::vector<QStringView>& tokens, const TvxRenderRewrites& rewrites)
{
  std::size_t end = tokens.size();
  // Each pair works on the end left by the pairs before it, so their order matters. A whole run of
  // the word is cut, but only if a token remains before it and, where one is required, that token
  // is the right one.
  for (const auto& [word, after] : rewrites.DroppedAtEnd) {
    std::size_t j = end;
    while (j > 0 && tokens[j - 1].compare(word, Qt::CaseInsensitive) == 0)
      --j;
    if (j < end && j > 0 && (after.isEmpty() || tokens[j - 1].compare(after, Qt::CaseInsensitive) == 0))
      end = j;
  }
  return end;
}

// Turns a text into the list that both sides of the token check compare. The result owns its
// strings, so the scanner can be given the next text while an earlier list is still in use.
std::vector<ComparedToken> ComparedTokens(TvxBaseScanner& scanner, const QString& text,
                                          const TvxRenderRewrites& rewrites)
{
  std::vector<ComparedToken> result;
  scanner.Init(text);
  std::vector<QStringView> significant;
  std::vector<bool> afterName;
  int previousEnd = -1;
  for (const TvxToken& token : scanner.Tokens())
    if (token.IsSignificant() && token.Kind() != _EOF) {
      const QStringView last = significant.empty() ? QStringView() : significant.back();
      const QChar end = last.isEmpty() ? QChar() : last.back();
      // In t.c the dot starts at offset 1, where t ended, so it counts as written after a name; in
      // t .c it does not. This list runs parallel to significant, one entry for each token.
      afterName.push_back(token.Offset() == previousEnd &&
                          (end.isLetterOrNumber() || end == u'_' || end == u'$' || end == u'"' ||
                           end == u'`' || end == u']'));
      significant.push_back(token.TextView());
      previousEnd = token.Offset() + int(token.TextView().size());
    }
  const std::size_t end = StatementEnd(significant, rewrites);
  bool afterOpeningBracket = false;
  // SUBSTRING(s, 2, 3) may be written SUBSTRING(s FROM 2 FOR 3): at the depth of
  // its brackets FROM and FOR compare as commas.
  int depth = 0;
  // A stack of the bracket depths directly inside open SUBSTRING calls, so that calls can nest.
  std::vector<int> substrings;
  bool afterSubstring = false;
  for (std::size_t at = 0; at < end; ++at) {
    const QStringView t = significant[at];
    const std::size_t pushed = result.size();
    // Runs at the end of each pass, also on continue, and marks the first token the pass added. A
    // pass that added nothing leaves the list alone.
    auto mark = qScopeGuard([&] {
      if (result.size() > pushed)
        result[pushed].AfterName = afterName[at];
    });
    // COUNT() may be written COUNT(*).
    if (rewrites.StarInEmptyCall && t == u"*" && at >= 2 && significant[at - 1] == u"(" && at + 1 < end &&
        significant[at + 1] == u")" && significant[at - 2].front().isLetterOrNumber()) {
      afterOpeningBracket = false;
      continue;
    }
    // Split into parts and dots, so lib/file compares equal to lib.file. The inner dots are marked
    // as written after a name.
    if (const std::vector<QStringView> parts = SeparatedName(t, rewrites.NameSeparator); !parts.empty()) {
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
          result.push_back({QStringLiteral("."), false, {}, true});
        ComparedToken part = Unquoted(parts[i]);
        result.push_back(part.Quoted ? std::move(part)
                                     : ComparedToken{parts[i].toString().toUpper(), false, {}});
      }
      afterOpeningBracket = afterSubstring = false;
      continue;
    }
    const bool opening = t == u"(";
    // The depth is pushed before the bracket is counted, hence the + 1. In SUBSTRING((SELECT a
    // FROM t) FROM 2) the inner FROM stands at depth 2 and stays, while the outer one at depth 1
    // becomes a comma.
    if (opening && afterSubstring)
      substrings.push_back(depth + 1);
    afterSubstring = t.compare(u"SUBSTRING", Qt::CaseInsensitive) == 0;
    depth += opening ? 1 : t == u")" ? -1 : 0;
    if (!substrings.empty() && depth < substrings.back())
      substrings.pop_back();
    const bool inSubstring = !substrings.empty() && depth == substrings.back();
    if (inSubstring &&
        (t.compare(u"FROM", Qt::CaseInsensitive) == 0 || t.compare(u"FOR", Qt::CaseInsensitive) == 0))
      result.push_back({QStringLiteral(","), false, {}});
    else if (ComparedToken name = Unquoted(t); name.Quoted)
      result.push_back(std::move(name));
    else if (const qsizetype quote = t.indexOf(u'\''); quote >= 0)
      // A string literal keeps its text; a prefix (N'', X'') only its letters' case.
      result.push_back({t.left(quote).toString().toUpper() + t.mid(quote).toString(), false, {}});
    else if (QString upper = t.toString().toUpper(); !Droppable(upper, afterOpeningBracket, result)) {
      // TEMP is the short form of TEMPORARY.
      if (upper == u"TEMP")
        upper = QStringLiteral("TEMPORARY");
      // There is no break, so a replaced word can be replaced again by a later pair.
      for (const auto& [written, rendered] : rewrites.Synonyms)
        if (upper == written)
          upper = rendered;
      result.push_back({std::move(upper), false, BareParameter(t, rewrites)});
    }
    afterOpeningBracket = opening;
  }
  // Must come last, because these rewrites look at neighbouring tokens and expect upper case, with
  // brackets and other droppable words already gone.
  ApplyDialectRewrites(result, rewrites);
  return result;
}

QString Shown(const std::vector<ComparedToken>& tokens, std::size_t at)
{
  // One list may be a prefix of the other, and then the shorter has no token at this position.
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
  // Shows up to 20 characters before the difference: for a difference at 30 both excerpts start at
  // 10. The two excerpts go in with one arg call, so a %2 or %3 inside the SQL is not taken for a
  // placeholder.
  const qsizetype from = std::max<qsizetype>(0, i - 20);
  return QStringLiteral("at %1: \"%2\" vs \"%3\"")
      .arg(i)
      .arg(OneLine(a.mid(from, 50)), OneLine(b.mid(from, 50)));
}

QString OneLine(const QString& message)
{
  QString r = message;
  // Windows line breaks go first, otherwise each would leave two spaces.
  r.replace(QLatin1String("\r\n"), QLatin1String(" "));
  r.replace(QLatin1Char('\r'), QLatin1Char(' '));
  r.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return r;
}

TvxStatementChecker::TvxStatementChecker(TvxBaseSyntaxProvider* provider)
    : FContext(std::make_unique<TvxBaseSQLContext>()), FVavezar(std::make_unique<TSQLVavezar>())
{
  // The context keeps using the provider, so it must outlive the checker. Without a provider there
  // is no scanner, and the token check then reports no difference.
  FContext->SetSyntaxProvider(provider);
  FVavezar->SetNewLineText(QStringLiteral("\n"));
  if (provider)
    FScanner = provider->CreateScanner();
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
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
  // Only the parses are guarded; an exception raised while rendering reaches the caller.
  try {
    t0 = Parse(text);
  } catch (const Exception& e) {
    result.Failed = Stage::Parse;
    result.Detail = OneLine(e.Message());
    return result;
  }
  // Set before the later stages, so a failure in one of them still carries the first rendering.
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
  // Needs both trees, so t0 is kept alive until here.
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
  const TvxRenderRewrites& rewrites = FContext->SyntaxProvider()->RenderRewrites();
  const std::vector<ComparedToken> a = ComparedTokens(*FScanner, text, rewrites);
  const std::vector<ComparedToken> b = ComparedTokens(*FScanner, rendered, rewrites);
  // Quotes of a parameter's name may be dropped, never added.
  const auto same = [](const ComparedToken& x, const ComparedToken& y) {
    return x.Text == y.Text || (!x.Bare.isEmpty() && x.Bare == y.Text);
  };
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && same(a[i], b[i]))
    ++i;
  if (i == a.size() && i == b.size())
    return {};
  // The number counts from 1 in the normalised list, so it can differ from the token's place in
  // the text.
  return QStringLiteral("token %1: %2 vs %3 in: %4")
      .arg(i + 1)
      .arg(Shown(a, i), Shown(b, i), OneLine(rendered));
}

QStringList TvxStatementChecker::ComparedTokenTexts(const QString& text, std::vector<bool>* afterName)
{
  QStringList result;
  if (!FScanner)
    return result;
  for (const ComparedToken& t :
       ComparedTokens(*FScanner, text, FContext->SyntaxProvider()->RenderRewrites())) {
    // Prefers the bare form, so ?`f` is listed as ?F.
    result << (t.Bare.isEmpty() ? t.Text : t.Bare);
    if (afterName)
      afterName->push_back(t.AfterName);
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
  case Stage::Tokens:
    return "tokens";
  case Stage::Passed:
    break;
  }
  return "passed";
}

} // namespace vx
