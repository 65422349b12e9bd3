/*
 * Splits PostgreSQL text into tokens. A table built at compile time covers blanks, names, numbers,
 * comments and single symbols; characters that need more lookahead are marked with a hook.
 * NextToken runs the table, which calls Hook, which picks the reader for strings, prefixed
 * strings, dollar quotes, zero numbers or operator runs. The one piece of state carried between
 * tokens is the parameter flag, set after a "$" and consumed by the next NextToken call.
 */
#include "dialects/postgresql/PGSQLScanner.h"

namespace vx {

using namespace postgresql;

namespace {

// The tokens the scanner's own readers read.
enum Hook : std::uint8_t { hOperator, hPrefix, hString, hDollar, hZero, hBackQuote };

// Tested on the lower-case character; code point 145 is an operator character.
constexpr TvxCharSet kIdentCont =
    TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(127, 144).Add(146, 65535);
// Code point 145 is left out of the identifier set above, so a name ends where this character
// begins.
constexpr TvxCharSet kOperator = TvxCharSet().Add("!#%&*+-/<=>?@^|~").Add(145);

constexpr TvxScanTable MakeTable()
{
  // The blanks leave out 10 and 13, so line feed and carriage return are not skipped as plain
  // space.
  TvxScanTable t(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kIdentCont, noSym);
  t.Kinds(_ignor, _NonQuotedIdentifier)
      .Numbers({_integer, _Real, -1}, Sym("."), {{'*', Sym(".*")}})
      .NoSyms("\\")
      .Quote({'"', '"', _QuotedIdentifier, false})
      .Singles({{';', Sym(";")},
                {',', Sym(",")},
                {'(', Sym("(")},
                {')', Sym(")")},
                {'[', Sym("[")},
                {']', Sym("]")},
                {'{', Sym("{")},
                {'}', Sym("}")}})
      .Symbol(':', Sym(":"), {{':', Sym("::")}})
      .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
      .Comment({u"--", u"", false, _comment0})
      .Comment({u"/*", u"*/", true, _comment1})
      .Hook('0', hZero)
      .Hook('\'', hString)
      .Hook('$', hDollar)
      .Hook('`', hBackQuote)
      .HookOther(char16_t(145), hOperator);
  for (char c : {'b', 'e', 'n', 'u', 'x'})
    t.Hook(c, hPrefix);
  // The question mark has no hook although it is in kOperator: it can continue a run, as in @?,
  // but does not start one.
  for (char c : {'!', '#', '%', '&', '*', '+', '<', '=', '>', '@', '^', '~', '|', '-', '/'})
    t.Hook(c, hOperator);
  return t;
}
constexpr TvxScanTable kTable = MakeTable();

bool IsDigit(int c)
{
  return c >= '0' && c <= '9';
}

// What a dollar-quote tag may hold: an identifier without "$", so that
// positional parameters ($1, $2) never open one.
bool IsTagStart(QChar c)
{
  return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c.unicode() >= 128;
}
// Digits are allowed from the second character on, so $a1$ is a tag opener and $1$ is not.
bool IsTagPart(QChar c)
{
  return IsTagStart(c) || (c >= u'0' && c <= u'9');
}

} // namespace

void PGSQLScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void PGSQLScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

bool PGSQLScanner::ReadQuoted(char16_t quote, bool backslash)
{
  for (;;) {
    // A negative character means the end of the text.
    if (Ch() < 0)
      return false;
    if (backslash && OrigCh() == u'\\') {
      // The character after the backslash is taken unseen, so \' does not close the literal. The
      // check guards a backslash that is the last character.
      NextCh();
      if (Ch() >= 0)
        NextCh();
      continue;
    }
    if (OrigCh() == quote) {
      NextCh();
      // Of two quotes in a row the first does not close: in 'it''s' the pair is consumed and
      // reading goes on to the last quote.
      if (Ch() >= 0 && OrigCh() == quote) {
        NextCh();
        continue;
      }
      return true;
    }
    NextCh();
  }
}

std::optional<TvxToken> PGSQLScanner::GetStringToken()
{
  TvxToken t = BeginToken(_ASCIIStringLiteral);
  if (Ch() == '\'') {
    NextCh();
    // As the server reads it (standard-conforming strings): a backslash is a plain
    // character here, and an unclosed string ends with the text, unflagged.
    ReadQuoted(u'\'', false);
    EndToken(t);
    return t;
  }
  // "$" tag "$" body "$" tag "$"; the body is not scanned.
  const QString& src = Source();
  const qsizetype open = Pos();
  // The search runs on the source by index and consumes nothing, so returning nothing leaves the
  // scanner still standing on the "$".
  qsizetype i = open + 1;
  if (i < src.size() && IsTagStart(src[i]))
    while (i < src.size() && IsTagPart(src[i]))
      ++i;
  if (i >= src.size() || src[i] != u'$')
    return std::nullopt;
  // The delimiter includes both dollar signs: for $fn$ at 0, i is 3 and the length 4. An empty tag
  // gives $$. The closing one must match exactly, including case.
  const QStringView delimiter = QStringView(src).mid(open, i - open + 1);
  const qsizetype close = src.indexOf(delimiter, i + 1);
  if (close < 0)
    return std::nullopt;
  // Advances one character at a time through NextCh, so the scanner's own state moves along with
  // the position.
  while (Pos() < close + delimiter.size())
    NextCh();
  EndToken(t);
  return t;
}

TvxToken PGSQLScanner::PrefixedString()
{
  const int first = Ch();
  const int second = PeekCh();
  // The letter u is excluded because its string form needs an ampersand first; u followed directly
  // by a quote is read as an identifier.
  if (second == '\'' && first != 'u') {
    // N'' is a plain string to the server, X'' a bit string written in hexadecimal.
    TvxToken t = BeginToken(first == 'b' || first == 'x' ? _BitString
                            : first == 'e'               ? _EscapedStringLiteral
                                                         : _ASCIIStringLiteral);
    NextCh();
    NextCh();
    if (first == 'b' || first == 'x') {
      const auto isDigit = [first](int c) {
        return first == 'b' ? c == '0' || c == '1' : IsDigit(c) || (c >= 'a' && c <= 'f');
      };
      // Stops at the first character that is no digit of the base. For b'102' the token ends
      // before the 2 and is flagged, and scanning resumes there; b'' is accepted.
      while (isDigit(Ch()))
        NextCh();
      if (Ch() == '\'')
        NextCh();
      else
        t.SetIsError(true);
    } else if (!ReadQuoted(u'\'', first == 'e')) {
      // Only E'' strings take backslash escapes, as the server reads them.
      t.SetIsError(true);
    }
    EndToken(t);
    return t;
  }
  if (first == 'u' && second == '&') {
    TvxToken t = BeginToken(_UnicodeStringLiteral);
    NextCh();
    NextCh();
    // Without a quote the token is just the two characters u&, flagged as an error.
    if (Ch() != '\'') {
      t.SetIsError(true);
    } else {
      NextCh();
      t.SetIsError(!ReadQuoted(u'\'', false));
    }
    EndToken(t);
    return t;
  }
  // Reached for ordinary names that merely begin with one of the prefix letters, such as name or
  // big.
  return Identifier(kIdentCont, _NonQuotedIdentifier);
}

TvxToken PGSQLScanner::ZeroNumber()
{
  if (PeekCh() != 'x' && PeekCh() != 'X')
    return Number({_integer, _Real, -1});
  TvxToken t = BeginToken(_HexString);
  NextCh();
  NextCh();
  // A bare 0x becomes a flagged token of two characters, and whatever follows is scanned
  // separately.
  if (Ch() != '\'') {
    t.SetIsError(true);
  } else {
    NextCh();
    while (IsDigit(Ch()) || (Ch() >= 'a' && Ch() <= 'f'))
      NextCh();
    if (Ch() == '\'')
      NextCh();
    else
      t.SetIsError(true);
  }
  EndToken(t);
  return t;
}

TvxToken PGSQLScanner::OperatorRun()
{
  TvxToken t = BeginToken(_operatorT);
  NextCh();
  // A comment opener ends the run: a=--note is = and a comment.
  const QString& src = Source();
  auto commentAhead = [&] {
    const QChar next = Pos() + 1 < src.size() ? src[Pos() + 1] : QChar();
    return (Ch() == '-' && next == u'-') || (Ch() == '/' && next == u'*');
  };
  while (Ch() >= 0 && kOperator.Items(Ch()) && !commentAhead())
    NextCh();
  EndToken(t);
  // Looked up once the run is complete, since the kind depends on the whole text and not on its
  // first character.
  CheckLiteral(t);
  return t;
}

TvxToken PGSQLScanner::NextToken()
{
  // The exchange comes first in the test so the flag is cleared whatever follows. After "$", the
  // text 1.5 gives the integer 1 and leaves .5 for the next call.
  if (std::exchange(FParameterNumber, false) && IsDigit(Ch())) {
    TvxToken t = BeginToken(_integer);
    while (IsDigit(Ch()))
      NextCh();
    EndToken(t);
    return t;
  }
  return Scan<kTable>([this](int hook) { return Hook(hook); });
}

TvxToken PGSQLScanner::Hook(int hook)
{
  switch (hook) {
  case hPrefix:
    return PrefixedString();
  case hString:
    // The dereference relies on the quote branch of GetStringToken, which returns a token even for
    // an unclosed string.
    return *GetStringToken();
  case hDollar:
    // The order matters: a dollar-quoted string is tried first, then a parameter, then a name. So
    // $$a$$ is a string, $1 gives "$" and a number, and $foo alone is an identifier.
    if (auto s = GetStringToken())
      return *s;
    if (IsDigit(PeekCh())) {
      FParameterNumber = true;
      return Single(Sym("$"));
    }
    return Identifier(kIdentCont, _NonQuotedIdentifier);
  case hZero:
    return ZeroNumber();
  case hBackQuote: {
    TvxToken t = BeginToken(_ASCIIStringLiteral);
    int n = 0;
    // Takes at most three back quotes as one token; one or two are flagged, and a fourth starts
    // the next token.
    while (n < 3 && OrigCh() == u'`') {
      NextCh();
      ++n;
    }
    t.SetIsError(n != 3);
    EndToken(t);
    return t;
  }
  default:
    return OperatorRun();
  }
}

} // namespace vx
