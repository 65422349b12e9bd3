#include "dialects/universal/UNIVERSALScanner.h"

namespace vx {

using namespace universal;

namespace {

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                 TvxCharSet().Add(0).Add("#$@_").Add('0', '9').Add('a', 'z').Add(126, 65535), noSym)
        .Kinds(_ignor, _NonQuotedIdentifier, _ENDEXEC)
        .Numbers({_integer, _Real, _HexLiteral}, _DOT, {{'*', Sym(".*")}})
        .NoSyms("$&\\]^")
        .Quote({'[', ']', _QuotedIdentifier1})
        .Quote({'"', '"', _QuotedIdentifier2})
        .Quote({'`', '`', _QuotedIdentifier3})
        .Quote({'\'', '\'', _ASCIIStringLiteral})
        // N'..', X'..' and B'..' are strings whose text keeps the letter: apart, the
        // letter would be read as a name.
        .Prefix('n', {'\'', '\'', _ASCIIStringLiteral})
        .Prefix('x', {'\'', '\'', _ASCIIStringLiteral})
        .Prefix('b', {'\'', '\'', _ASCIIStringLiteral})
        .Singles({{',', _COMMA},
                  {';', Sym(";")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'=', Sym("=")},
                  {'+', Sym("+")},
                  {'-', Sym("-")},
                  {'/', Sym("/")},
                  {'%', Sym("%")},
                  {':', Sym(":")},
                  {'@', Sym("@")},
                  {'{', Sym("{")},
                  {'}', Sym("}")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
        .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}})
        // Only != !> !< exist; a lone ! is an incomplete !=, which no grammar terminal accepts.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'>', Sym("!>")}, {'<', Sym("!<")}}, true)
        .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true);

} // namespace

void UNIVERSALScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void UNIVERSALScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken UNIVERSALScanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
