#include "dialects/mysql/MYSQLScanner.h"

namespace vx {

using namespace mysql;

namespace {

// Start states: only the distinctions matter.
enum : std::uint8_t {
  sNoSym,
  sSpace,
  sIdent,
  sDigit,
  sDot,
  sApostrophe,
  sDoubleQuote,
  sBackQuote,
  sQuestion,
  sColon,
  sAt,
  sAmpersand,
  sBar,
  sBang,
  sLess,
  sGreater,
  sMinus,
  sSlash,
  sHash,
  sFixed, // a one-character symbol
};

constexpr TvxCharSet kSpace = TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32);
// Name characters, tested on the lower-case character; '#' and '@' are none.
constexpr TvxCharSet kName = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

constexpr std::array<std::uint8_t, 128> MakeAsciiStates()
{
  std::array<std::uint8_t, 128> a{};
  for (int c = 0; c < 128; ++c)
    a[std::size_t(c)] = sIdent;
  for (int c = 1; c <= 32; ++c)
    a[std::size_t(c)] = sSpace;
  a['\n'] = a['\r'] = a['['] = a['\\'] = a[']'] = sNoSym;
  for (int c = '0'; c <= '9'; ++c)
    a[std::size_t(c)] = sDigit;
  for (char c : {';', ',', '(', ')', '=', '*', '+', '%', '^', '{', '}'})
    a[std::size_t(c)] = sFixed;
  const std::pair<char, std::uint8_t> other[] = {
      {'.', sDot},   {'\'', sApostrophe}, {'"', sDoubleQuote}, {'`', sBackQuote}, {'?', sQuestion},
      {':', sColon}, {'@', sAt},          {'&', sAmpersand},   {'|', sBar},       {'!', sBang},
      {'<', sLess},  {'>', sGreater},     {'-', sMinus},       {'/', sSlash},     {'#', sHash}};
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
  case '=':
    return Sym("=");
  case '*':
    return Sym("*");
  case '+':
    return Sym("+");
  case '%':
    return Sym("%");
  case '^':
    return Sym("^");
  case '{':
    return Sym("{");
  default:
    return Sym("}");
  }
}

} // namespace

void MYSQLScannerBase::InitInternal()
{
  FillAsciiStartTable(kAsciiStates, sIdent);
}

void MYSQLScannerBase::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

void MYSQLScanner::CheckLiteral(TvxToken& token)
{
  if (token.TextView().compare(QStringView(QuotedIdentifierText), Qt::CaseInsensitive) == 0)
    token.SetKind(_QuotedIdentifier2);
  else
    MYSQLScannerBase::CheckLiteral(token);
}

TvxToken MYSQLScannerBase::StringLiteral()
{
  enum State { Body, AfterQuote, AfterBackslash, AfterBackslashQuote };
  TvxToken t = BeginToken(_ASCIIStringLiteral);
  const char16_t q = OrigCh();
  NextCh();
  State state = Body;
  for (; Ch() >= 0; NextCh()) {
    const char16_t c = OrigCh();
    if (state == AfterQuote && c != q)
      break;
    if (c == q)
      state = state == Body ? AfterQuote : state == AfterQuote ? Body : AfterBackslashQuote;
    else if (c == u'\\')
      state = AfterBackslash;
    else
      state = Body;
  }
  t.SetIsError(Ch() < 0 && (state == Body || state == AfterBackslash));
  EndToken(t);
  return t;
}

bool MYSQLScannerBase::ReadQuotedName()
{
  const char16_t close = OrigCh();
  NextCh();
  for (;;) {
    if (Ch() < 0)
      return false;
    const bool closer = OrigCh() == close;
    NextCh();
    if (closer) {
      if (Ch() < 0 || OrigCh() != close)
        return true;
      NextCh();
    }
  }
}

TvxToken MYSQLScannerBase::Parameter(int kind)
{
  TvxToken t = BeginToken(kind);
  NextCh();
  if (Ch() >= 0 && kName.Items(Ch())) {
    while (Ch() >= 0 && kName.Items(Ch()))
      NextCh();
  } else if (OrigCh() == u'`' || (FAnsiQuotes && OrigCh() == u'"')) {
    if (Ch() >= 0)
      t.SetIsError(!ReadQuotedName());
  }
  EndToken(t);
  if (kind == _ParameterAmpersand)
    CheckLiteral(t);
  return t;
}

TvxToken MYSQLScannerBase::Less()
{
  TvxToken t = BeginToken(Sym("<"));
  NextCh();
  if (Ch() == '<' || Ch() == '>') {
    t.SetKind(Ch() == '<' ? Sym("<<") : Sym("<>"));
    NextCh();
  } else if (Ch() == '=') {
    t.SetKind(Sym("<="));
    NextCh();
    if (Ch() == '>') {
      t.SetKind(Sym("<=>"));
      NextCh();
    }
  }
  EndToken(t);
  return t;
}

TvxToken MYSQLScannerBase::NextToken()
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
    return Identifier(kName, _NonQuotedIdentifier);
  case sDigit:
    return Number({_integer, _Real, _HexLiteral});
  case sDot:
    if (PeekCh() >= '0' && PeekCh() <= '9')
      return Number({_integer, _Real, _HexLiteral});
    return SymbolPair(Sym("."), {{'*', Sym(".*")}});
  case sApostrophe:
    return StringLiteral();
  case sDoubleQuote:
    if (!FAnsiQuotes)
      return StringLiteral();
    [[fallthrough]];
  case sBackQuote: {
    TvxToken t = BeginToken(ch == '`' ? _QuotedIdentifier1 : _QuotedIdentifier2);
    t.SetIsError(!ReadQuotedName());
    EndToken(t);
    return t;
  }
  case sQuestion:
    if (PeekCh() == '=')
      return SymbolPair(Sym("?="), {{'=', Sym("?=")}});
    return Parameter(_ParameterQuestion);
  case sColon:
    if (PeekCh() == '=')
      return SymbolPair(Sym(":="), {{'=', Sym(":=")}});
    return Parameter(_ParameterSemicolon);
  case sAt:
    return Parameter(_ParameterAtSign);
  case sAmpersand:
    if (PeekCh() == '&')
      return SymbolPair(Sym("&&"), {{'&', Sym("&&")}});
    return Parameter(_ParameterAmpersand);
  case sBar:
    return SymbolPair(Sym("|"), {{'|', Sym("||")}});
  case sBang:
    // Only != !< !> exist; a lone ! is an incomplete !=.
    return SymbolPair(Sym("!="), {{'=', Sym("!=")}, {'<', Sym("!<")}, {'>', Sym("!>")}}, true);
  case sLess:
    return Less();
  case sGreater:
    return SymbolPair(Sym(">"), {{'=', Sym(">=")}, {'>', Sym(">>")}});
  case sMinus:
    if (auto c = LineComment(u"--", _comment0))
      return *c;
    return Single(Sym("-"));
  case sSlash:
    if (auto c = BlockComment(u"/*", u"*/", true, _comment2))
      return *c;
    return Single(Sym("/"));
  case sHash:
    return *LineComment(u"#", _comment1);
  case sFixed:
    return Single(FixedKind(ch));
  default:
    return Single(noSym);
  }
}

} // namespace vx
