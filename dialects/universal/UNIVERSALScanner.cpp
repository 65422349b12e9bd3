#include "dialects/universal/UNIVERSALScanner.h"

namespace vx {

using namespace universal;

namespace {

// Start states (the automaton's own numbers; only the distinctions matter).
enum : std::uint16_t {
  sNoSym = 0,
  sSpace = 1,
  sIdent = 9,
  sQuote1 = 10,
  sQuote2 = 13,
  sQuote3 = 16,
  sString = 21,
  sComma = 24,
  sDigit = 30,
  sZero = 31,
  sE = 32,
  sSemicolon = 43,
  sLParen = 44,
  sRParen = 45,
  sStar = 46,
  sEq = 47,
  sPlus = 49,
  sMinus = 50,
  sBar = 51,
  sSlash = 53,
  sPercent = 54,
  sColon = 55,
  sAt = 56,
  sLBrace = 57,
  sRBrace = 58,
  sDot = 66,
  sQuestion = 67,
  sLess = 68,
  sBang = 69,
  sGreater = 70,
};

constexpr TvxCharSet kSpace = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
// What continues an identifier (tested on the lower-case character).
constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("#$@_").Add('0', '9').Add('a', 'z').Add(126, 65535);

// The ASCII start states, indexed by the lower-case character.
constexpr std::array<std::uint8_t, 128> MakeAsciiStates()
{
  std::array<std::uint8_t, 128> a{};
  for (int c = 0; c < 128; ++c)
    a[std::size_t(c)] = sIdent;
  for (int c = 1; c <= 32; ++c)
    a[std::size_t(c)] = sSpace;
  a['\n'] = a['\r'] = sNoSym;
  for (char c : {'$', '&', '\\', ']', '^'})
    a[std::size_t(c)] = sNoSym;
  for (int c = '1'; c <= '9'; ++c)
    a[std::size_t(c)] = sDigit;
  const std::pair<char, std::uint8_t> fixed[] = {
      {'!', sBang},     {'"', sQuote2}, {'%', sPercent},   {'\'', sString}, {'(', sLParen}, {')', sRParen},
      {'*', sStar},     {'+', sPlus},   {',', sComma},     {'-', sMinus},   {'.', sDot},    {'/', sSlash},
      {'0', sZero},     {':', sColon},  {';', sSemicolon}, {'<', sLess},    {'=', sEq},     {'>', sGreater},
      {'?', sQuestion}, {'@', sAt},     {'[', sQuote1},    {'`', sQuote3},  {'e', sE},      {'{', sLBrace},
      {'|', sBar},      {'}', sRBrace}};
  for (const auto& [c, s] : fixed)
    a[std::size_t(c)] = s;
  return a;
}
constexpr std::array<std::uint8_t, 128> kAsciiStates = MakeAsciiStates();

} // namespace

void UNIVERSALScanner::InitInternal()
{
  FillAsciiStartTable(kAsciiStates, sIdent);
}

void UNIVERSALScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken UNIVERSALScanner::NextToken()
{
  const int ch = Ch();
  if (ch < 0)
    return EofToken();
  if (ch == '\r' || ch == '\n')
    return *NewLineToken();
  const int state = ch < 128 ? kAsciiStates[std::size_t(ch)] : StartTable().Items(char16_t(ch));
  switch (state) {
  case sSpace:
    return Run(kSpace, _ignor);
  case sIdent:
  case sE:
    return IdentifierOrEndExec(kIdentCont, _NonQuotedIdentifier, _ENDEXEC);
  case sDigit:
  case sZero:
    return Number({_integer, _Real, _HexLiteral});
  case sQuote1:
    return QuotedLiteral(']', _QuotedIdentifier1);
  case sQuote2:
    return QuotedLiteral('"', _QuotedIdentifier2);
  case sQuote3:
    return QuotedLiteral('`', _QuotedIdentifier3);
  case sString:
    return QuotedLiteral('\'', _ASCIIStringLiteral);
  case sComma:
    return Single(_COMMA);
  case sSemicolon:
    return Single(Sym(";"));
  case sLParen:
    return Single(Sym("("));
  case sRParen:
    return Single(Sym(")"));
  case sStar:
    return Single(Sym("*"));
  case sEq:
    return Single(Sym("="));
  case sPlus:
    return Single(Sym("+"));
  case sMinus:
    if (auto c = LineComment(u"--", _comment0))
      return *c;
    return Single(Sym("-"));
  case sSlash:
    if (auto c = BlockComment(u"/*", u"*/", true, _comment1))
      return *c;
    return Single(Sym("/"));
  case sPercent:
    return Single(Sym("%"));
  case sColon:
    return Single(Sym(":"));
  case sAt:
    return Single(Sym("@"));
  case sLBrace:
    return Single(Sym("{"));
  case sRBrace:
    return Single(Sym("}"));
  case sDot:
    if (PeekCh() >= '0' && PeekCh() <= '9')
      return Number({_integer, _Real, _HexLiteral});
    return SymbolPair(_DOT, {{'*', Sym(".*")}});
  case sQuestion:
    return SymbolPair(Sym("?"), {{'=', Sym("?=")}});
  case sGreater:
    return SymbolPair(Sym(">"), {{'=', Sym(">=")}});
  case sLess:
    return SymbolPair(Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}});
  case sBang:
    // Only != !> !< exist; a lone ! is an incomplete !=, which no grammar terminal accepts.
    return SymbolPair(Sym("!="), {{'=', Sym("!=")}, {'>', Sym("!>")}, {'<', Sym("!<")}}, true);
  case sBar:
    return SymbolPair(Sym("||"), {{'|', Sym("||")}}, true);
  default:
    return Single(noSym);
  }
}

} // namespace vx
