#include "dialects/sql2003/SQL2003Scanner.h"

namespace vx {

using namespace sql2003;

namespace {

constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

enum Hook : std::uint8_t { hUnicode };

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kIdentCont, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier, _ENDEXEC)
        .Numbers({_UnsignedInteger, _Real, -1}, _DOT, {{'*', Sym(".*")}})
        .NoSyms("#&@[\\]^`")
        .Quote({'"', '"', _QuotedIdentifier})
        .Quote({'\'', '\'', _CharacterStringLiteral})
        .Prefix('n', {'\'', '\'', _NationalStringLiteral})
        .Prefix('x', {'\'', '\'', _BinaryStringLiteral})
        .Hook('u', hUnicode)
        .Singles({{',', _COMMA},
                  {'%', Sym("%")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'+', Sym("+")},
                  {':', Sym(":")},
                  {';', Sym(";")},
                  {'=', Sym("=")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'-', Sym("-")},
                  {'/', Sym("/")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
        .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}})
        // A lone ! or | is an incomplete != or ||, which no grammar terminal accepts.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}}, true)
        .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true);

} // namespace

void SQL2003Scanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void SQL2003Scanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken SQL2003Scanner::NextToken()
{
  return Scan<kTable>([this](int) { return UnicodeStringOrIdentifier(); });
}

TvxToken SQL2003Scanner::UnicodeStringOrIdentifier()
{
  if (PeekCh() != '&')
    return Identifier(kIdentCont, _NonQuotedIdentifier);
  if (Pos() + 2 < Size() && Chars()[Pos() + 2] == u'\'')
    return QuotedLiteral(u'\'', _UnicodeStringLiteral, true, true, 2);
  TvxToken t = BeginToken(_UnicodeStringLiteral);
  NextCh();
  NextCh();
  t.SetIsError(true);
  EndToken(t);
  return t;
}

} // namespace vx
