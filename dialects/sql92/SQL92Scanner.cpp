#include "dialects/sql92/SQL92Scanner.h"

namespace vx {

using namespace sql92;

namespace {

// Start states: only the distinctions matter.
enum : std::uint8_t {
  sNoSym,
  sSpace,
  sIdent,
  sQuote,
  sString,
  sDigit,
  sDot,
  sMinus,
  sSlash,
  sBang,
  sLess,
  sGreater,
  sQuestion,
  sBar,
  sFixed, // a one-character symbol
};

constexpr TvxCharSet kSpace = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
// What continues an identifier (tested on the lower-case character).
constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

// The ASCII start states, indexed by the lower-case character; the rest start identifiers.
constexpr std::array<std::uint8_t, 128> MakeAsciiStates()
{
  std::array<std::uint8_t, 128> a{};
  for (int c = 0; c < 128; ++c)
    a[std::size_t(c)] = sIdent;
  for (int c = 1; c <= 32; ++c)
    a[std::size_t(c)] = sSpace;
  a['\n'] = a['\r'] = sNoSym;
  for (char c : {'#', '&', '@', '[', '\\', ']', '^', '`'})
    a[std::size_t(c)] = sNoSym;
  for (int c = '0'; c <= '9'; ++c)
    a[std::size_t(c)] = sDigit;
  for (char c : {'%', '(', ')', '*', '+', ',', ':', ';', '=', '{', '}'})
    a[std::size_t(c)] = sFixed;
  const std::pair<char, std::uint8_t> other[] = {
      {'"', sQuote}, {'\'', sString}, {'.', sDot},     {'-', sMinus},    {'/', sSlash},
      {'!', sBang},  {'<', sLess},    {'>', sGreater}, {'?', sQuestion}, {'|', sBar}};
  for (const auto& [c, s] : other)
    a[std::size_t(c)] = s;
  return a;
}
constexpr std::array<std::uint8_t, 128> kAsciiStates = MakeAsciiStates();

int FixedKind(int ch)
{
  switch (ch) {
  case ',':
    return _COMMA;
  case '%':
    return Sym("%");
  case '(':
    return Sym("(");
  case ')':
    return Sym(")");
  case '*':
    return Sym("*");
  case '+':
    return Sym("+");
  case ':':
    return Sym(":");
  case ';':
    return Sym(";");
  case '=':
    return Sym("=");
  case '{':
    return Sym("{");
  default:
    return Sym("}");
  }
}

} // namespace

void SQL92Scanner::InitInternal()
{
  FillAsciiStartTable(kAsciiStates, sIdent);
}

void SQL92Scanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken SQL92Scanner::NextToken()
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
    return IdentifierOrEndExec(kIdentCont, _NonQuotedIdentifier, _ENDEXEC);
  case sDigit:
    return Number({_integer, _Real, _HexLiteral});
  case sQuote:
    return QuotedLiteral('"', _QuotedIdentifier);
  case sString:
    return QuotedLiteral('\'', _ASCIIStringLiteral);
  case sFixed:
    return Single(FixedKind(ch));
  case sMinus:
    if (auto c = LineComment(u"--", _comment0))
      return *c;
    return Single(Sym("-"));
  case sSlash:
    if (auto c = BlockComment(u"/*", u"*/", true, _comment1))
      return *c;
    return Single(Sym("/"));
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
