#include "dialects/postgresql/PGSQLScanner.h"

namespace vx {

using namespace postgresql;

namespace {

// Start states: only the distinctions matter.
enum : std::uint8_t {
  sNoSym,
  sSpace,
  sIdent,
  sPrefix, // b, e, u: an identifier that may open a prefixed string
  sQuote,
  sString,
  sDollar,
  sZero,
  sDigit,
  sDot,
  sColon,
  sQuestion,
  sMinus,
  sSlash,
  sOperator,
  sBackQuote,
  sFixed, // a one-character symbol
};

constexpr TvxCharSet kSpace = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
// Tested on the lower-case character; code point 145 is an operator character.
constexpr TvxCharSet kIdentCont =
    TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(127, 144).Add(146, 65535);
constexpr TvxCharSet kOperator = TvxCharSet().Add("!#%&*+-/<=>?@^|~").Add(145);

constexpr std::array<std::uint8_t, 128> MakeAsciiStates()
{
  std::array<std::uint8_t, 128> a{};
  for (int c = 0; c < 128; ++c)
    a[std::size_t(c)] = sIdent;
  for (int c = 1; c <= 32; ++c)
    a[std::size_t(c)] = sSpace;
  a['\n'] = a['\r'] = a['\\'] = sNoSym;
  for (char c : {'!', '#', '%', '&', '*', '+', '<', '=', '>', '@', '^', '~', '|'})
    a[std::size_t(c)] = sOperator;
  for (int c = '1'; c <= '9'; ++c)
    a[std::size_t(c)] = sDigit;
  for (char c : {';', ',', '(', ')', '[', ']', '{', '}'})
    a[std::size_t(c)] = sFixed;
  const std::pair<char, std::uint8_t> other[] = {
      {'"', sQuote},  {'\'', sString},  {'$', sDollar}, {'0', sZero},  {'.', sDot},
      {':', sColon},  {'?', sQuestion}, {'-', sMinus},  {'/', sSlash}, {'`', sBackQuote},
      {'b', sPrefix}, {'e', sPrefix},   {'u', sPrefix}};
  for (const auto& [c, s] : other)
    a[std::size_t(c)] = s;
  return a;
}
constexpr std::array<std::uint8_t, 128> kAsciiStates = MakeAsciiStates();

int FixedKind(int ch)
{
  switch (ch) {
  case ';':
    return Sym(";");
  case ',':
    return Sym(",");
  case '(':
    return Sym("(");
  case ')':
    return Sym(")");
  case '[':
    return Sym("[");
  case ']':
    return Sym("]");
  case '{':
    return Sym("{");
  default:
    return Sym("}");
  }
}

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
bool IsTagPart(QChar c)
{
  return IsTagStart(c) || (c >= u'0' && c <= u'9');
}

} // namespace

void PGSQLScanner::InitInternal()
{
  FillAsciiStartTable(kAsciiStates, sIdent);
  StartTable().SetItems(char16_t(145), sOperator);
}

void PGSQLScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

bool PGSQLScanner::ReadQuoted(char16_t quote, bool backslash)
{
  for (;;) {
    if (Ch() < 0)
      return false;
    if (backslash && OrigCh() == u'\\') {
      NextCh();
      if (Ch() >= 0)
        NextCh();
      continue;
    }
    if (OrigCh() == quote) {
      NextCh();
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
  qsizetype i = open + 1;
  if (i < src.size() && IsTagStart(src[i]))
    while (i < src.size() && IsTagPart(src[i]))
      ++i;
  if (i >= src.size() || src[i] != u'$')
    return std::nullopt;
  const QStringView delimiter = QStringView(src).mid(open, i - open + 1);
  const qsizetype close = src.indexOf(delimiter, i + 1);
  if (close < 0)
    return std::nullopt;
  while (Pos() < close + delimiter.size())
    NextCh();
  EndToken(t);
  return t;
}

TvxToken PGSQLScanner::PrefixedString()
{
  const int first = Ch();
  const int second = PeekCh();
  if (second == '\'' && first != 'u') {
    TvxToken t = BeginToken(first == 'b' ? _BitString : _EscapedStringLiteral);
    NextCh();
    NextCh();
    if (first == 'b') {
      while (Ch() == '0' || Ch() == '1')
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
    if (Ch() != '\'') {
      t.SetIsError(true);
    } else {
      NextCh();
      t.SetIsError(!ReadQuoted(u'\'', false));
    }
    EndToken(t);
    return t;
  }
  return Identifier(kIdentCont, _NonQuotedIdentifier);
}

TvxToken PGSQLScanner::ZeroNumber()
{
  if (PeekCh() != 'x' && PeekCh() != 'X')
    return Number({_integer, _Real, -1});
  TvxToken t = BeginToken(_HexString);
  NextCh();
  NextCh();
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
  CheckLiteral(t);
  return t;
}

TvxToken PGSQLScanner::NextToken()
{
  const int ch = Ch();
  if (ch < 0)
    return EofToken();
  if (ch == '\r' || ch == '\n')
    return *NewLineToken();
  if (std::exchange(FParameterNumber, false) && IsDigit(ch)) {
    TvxToken t = BeginToken(_integer);
    while (IsDigit(Ch()))
      NextCh();
    EndToken(t);
    return t;
  }
  const int state = ch < 128 ? kAsciiStates[std::size_t(ch)] : StartTable().Items(char16_t(ch));
  switch (state) {
  case sSpace:
    return Run(kSpace, _ignor);
  case sIdent:
    return Identifier(kIdentCont, _NonQuotedIdentifier);
  case sPrefix:
    return PrefixedString();
  case sString:
    return *GetStringToken();
  case sDollar:
    if (auto s = GetStringToken())
      return *s;
    if (IsDigit(PeekCh())) {
      FParameterNumber = true;
      return Single(Sym("$"));
    }
    return Identifier(kIdentCont, _NonQuotedIdentifier);
  case sQuote:
    return QuotedLiteral(u'"', _QuotedIdentifier, false);
  case sZero:
    return ZeroNumber();
  case sDigit:
    return Number({_integer, _Real, -1});
  case sDot:
    if (IsDigit(PeekCh()))
      return Number({_integer, _Real, -1});
    return SymbolPair(Sym("."), {{'*', Sym(".*")}});
  case sColon:
    return SymbolPair(Sym(":"), {{':', Sym("::")}});
  case sQuestion:
    return SymbolPair(Sym("?"), {{'=', Sym("?=")}});
  case sMinus:
    if (auto c = LineComment(u"--", _comment0))
      return *c;
    return OperatorRun();
  case sSlash:
    if (auto c = BlockComment(u"/*", u"*/", true, _comment1))
      return *c;
    return OperatorRun();
  case sOperator:
    return OperatorRun();
  case sBackQuote: {
    TvxToken t = BeginToken(_ASCIIStringLiteral);
    int n = 0;
    while (n < 3 && OrigCh() == u'`') {
      NextCh();
      ++n;
    }
    t.SetIsError(n != 3);
    EndToken(t);
    return t;
  }
  case sFixed:
    return Single(FixedKind(ch));
  default:
    return Single(noSym);
  }
}

} // namespace vx
