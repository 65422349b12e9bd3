#include "dialects/sqlite/SQLiteScanner.h"

namespace vx {

using namespace sqlite;

namespace {

enum Hook : std::uint8_t { hDollar, hColon };

// The characters of a parameter name after "$" or ":", as the engine reads them (the
// current character is lower-cased). A test rather than a 64K-bit constant set: GCC's
// optimiser spent over an hour and 8 GB on this file with the set in it.
constexpr bool IsParameterNameChar(int c)
{
  return c >= 128 ? c <= 0xFFFF : c == '$' || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                 TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535), noSym)
        .Kinds(_ignor, _NonQuotedIdentifier)
        .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
        .NoSyms("#\\]^")
        .Quote({'[', ']', _QuotedIdentifier1, false})
        .Quote({'"', '"', _QuotedIdentifier2, false})
        .Quote({'`', '`', _QuotedIdentifier3, false})
        .Quote({'\'', '\'', _ASCIIStringLiteral, false})
        // x'..' is a blob read as a string whose text keeps the x; a quote inside ends it.
        .Prefix('x', {'\'', '\'', _ASCIIStringLiteral, false, false})
        .Parameter('@', _Variable)
        .Hook('$', hDollar)
        .Hook(':', hColon)
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'&', Sym("&")},
                  {'+', Sym("+")},
                  {'%', Sym("%")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'-', Sym("-")},
                  {'/', Sym("/")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .Symbol('<', _Less, {{'=', _LessEqual}, {'<', Sym("<<")}, {'>', Sym("<>")}})
        .Symbol('>', _Great, {{'=', _GreatEqual}, {'>', Sym(">>")}})
        .Symbol('=', Sym("="), {{'=', Sym("==")}})
        .Symbol('!', Sym("!"), {{'=', Sym("!=")}})
        .Symbol('|', Sym("|"), {{'|', Sym("||")}})
        .Symbol('?', Sym("?"), {{'=', Sym("?=")}});

} // namespace

void SQLiteScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void SQLiteScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken SQLiteScanner::NextToken()
{
  return Scan<kTable>([this](int hook) { return NamedParameter(hook == hDollar ? Sym("$") : Sym(":")); });
}

TvxToken SQLiteScanner::NamedParameter(int kind)
{
  TvxToken t = BeginToken(kind);
  NextCh();
  int nameChars = 0;
  for (;;) {
    if (IsParameterNameChar(Ch())) {
      ++nameChars;
      NextCh();
    } else if (Ch() == ':' && PeekCh() == ':') {
      NextCh();
      NextCh();
    } else if (Ch() == '(' && nameChars > 0) {
      // A suffix in brackets: anything up to the closing bracket but a blank.
      const auto blank = [](int c) { return c == ' ' || (c >= 9 && c <= 13); };
      while (Ch() >= 0 && !blank(Ch()) && Ch() != ')')
        NextCh();
      if (Ch() == ')')
        NextCh();
      else
        t.SetKind(noSym);
      break;
    } else {
      break;
    }
  }
  // The engine takes no "$" or ":" without a name.
  if (nameChars == 0)
    t.SetKind(noSym);
  EndToken(t);
  return t;
}

} // namespace vx
