#include "dialects/sqlite/SQLiteScanner.h"

namespace vx {

using namespace sqlite;

namespace {

// Start states: only the distinctions matter.
enum : std::uint8_t {
  sNoSym,
  sSpace,
  sIdent,
  sBlob, // x: an identifier that may open a blob literal
  sZero,
  sDigit,
  sDot,
  sBracket,
  sQuote,
  sBackQuote,
  sString,
  sVariable,
  sMinus,
  sSlash,
  sLess,
  sGreat,
  sEquals,
  sBang,
  sBar,
  sQuestion,
  sFixed, // a one-character symbol
};

constexpr TvxCharSet kSpace = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
// Tested on the lower-case character.
constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

constexpr std::array<std::uint8_t, 128> MakeAsciiStates()
{
  std::array<std::uint8_t, 128> a{};
  for (int c = 0; c < 128; ++c)
    a[std::size_t(c)] = sIdent;
  for (int c = 1; c <= 32; ++c)
    a[std::size_t(c)] = sSpace;
  a['\n'] = a['\r'] = sNoSym;
  for (char c : {'#', '\\', ']', '^'})
    a[std::size_t(c)] = sNoSym;
  for (int c = '1'; c <= '9'; ++c)
    a[std::size_t(c)] = sDigit;
  for (char c : {';', ',', '(', ')', '*', '&', '+', '%', ':', '{', '}'})
    a[std::size_t(c)] = sFixed;
  const std::pair<char, std::uint8_t> other[] = {
      {'x', sBlob},    {'0', sZero},     {'.', sDot},   {'[', sBracket}, {'"', sQuote}, {'`', sBackQuote},
      {'\'', sString}, {'@', sVariable}, {'-', sMinus}, {'/', sSlash},   {'<', sLess},  {'>', sGreat},
      {'=', sEquals},  {'!', sBang},     {'|', sBar},   {'?', sQuestion}};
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
  case '*':
    return Sym("*");
  case '&':
    return Sym("&");
  case '+':
    return Sym("+");
  case '%':
    return Sym("%");
  case ':':
    return Sym(":");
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

} // namespace

void SQLiteScanner::InitInternal()
{
  FillAsciiStartTable(kAsciiStates, sIdent);
}

void SQLiteScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

// x'..' is read as a string whose text keeps the x: written back as it came.
TvxToken SQLiteScanner::Blob()
{
  TvxToken t = BeginToken(_ASCIIStringLiteral);
  NextCh();
  NextCh();
  while (Ch() >= 0 && OrigCh() != u'\'')
    NextCh();
  if (Ch() >= 0)
    NextCh();
  else
    t.SetIsError(true);
  EndToken(t);
  return t;
}

TvxToken SQLiteScanner::NextToken()
{
  const int ch = Ch();
  if (ch < 0)
    return EofToken();
  if (ch == '\r' || ch == '\n')
    return *NewLineToken();
  const int state = ch < 128 ? kAsciiStates[std::size_t(ch)] : int(sIdent);
  switch (state) {
  case sSpace:
    return Run(kSpace, _ignor);
  case sIdent:
    return Identifier(kIdentCont, _NonQuotedIdentifier);
  case sBlob:
    if (PeekCh() == '\'')
      return Blob();
    return Identifier(kIdentCont, _NonQuotedIdentifier);
  case sZero:
  case sDigit:
    return Number({_integer, _Real, _HexLiteral});
  case sDot:
    if (IsDigit(PeekCh()))
      return Number({_integer, _Real, -1});
    return SymbolPair(Sym("."), {{'*', Sym(".*")}});
  case sBracket:
    return QuotedLiteral(u']', _QuotedIdentifier1, false);
  case sQuote:
    return QuotedLiteral(u'"', _QuotedIdentifier2, false);
  case sBackQuote:
    return QuotedLiteral(u'`', _QuotedIdentifier3, false);
  case sString:
    return QuotedLiteral(u'\'', _ASCIIStringLiteral, false);
  case sVariable: {
    TvxToken t = BeginToken(_Variable);
    NextCh();
    while (Ch() >= 0 && kIdentCont.Items(Ch()))
      NextCh();
    EndToken(t);
    return t;
  }
  case sMinus:
    if (auto c = LineComment(u"--", _comment0))
      return *c;
    return Single(Sym("-"));
  case sSlash:
    if (auto c = BlockComment(u"/*", u"*/", true, _comment1))
      return *c;
    return Single(Sym("/"));
  case sLess:
    return SymbolPair(_Less, {{'=', _LessEqual}, {'<', Sym("<<")}, {'>', Sym("<>")}});
  case sGreat:
    return SymbolPair(_Great, {{'=', _GreatEqual}, {'>', Sym(">>")}});
  case sEquals:
    return SymbolPair(Sym("="), {{'=', Sym("==")}});
  case sBang:
    return SymbolPair(Sym("!"), {{'=', Sym("!=")}});
  case sBar:
    return SymbolPair(Sym("|"), {{'|', Sym("||")}});
  case sQuestion:
    return SymbolPair(Sym("?"), {{'=', Sym("?=")}});
  case sFixed:
    return Single(FixedKind(ch));
  default:
    return Single(noSym);
  }
}

} // namespace vx
