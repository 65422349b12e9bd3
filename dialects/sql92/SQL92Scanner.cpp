#include "dialects/sql92/SQL92Scanner.h"

namespace vx {

using namespace sql92;

namespace {

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                 TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535), noSym)
        .Kinds(_ignor, _NonQuotedIdentifier, _ENDEXEC)
        .Numbers({_integer, _Real, _HexLiteral}, _DOT, {{'*', Sym(".*")}})
        .NoSyms("#&@[\\]^`")
        .Quote({'"', '"', _QuotedIdentifier})
        .Quote({'\'', '\'', _ASCIIStringLiteral})
        // N'..', X'..' and B'..' are strings whose text keeps the letter: apart, the
        // letter would be read as a name.
        .Prefix('n', {'\'', '\'', _ASCIIStringLiteral})
        .Prefix('x', {'\'', '\'', _ASCIIStringLiteral})
        .Prefix('b', {'\'', '\'', _ASCIIStringLiteral})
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
        // Only != !> !< exist; a lone ! is an incomplete !=, which no grammar terminal accepts.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'>', Sym("!>")}, {'<', Sym("!<")}}, true)
        .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true);

} // namespace

void SQL92Scanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void SQL92Scanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken SQL92Scanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
