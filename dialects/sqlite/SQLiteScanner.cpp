#include "dialects/sqlite/SQLiteScanner.h"

namespace vx {

using namespace sqlite;

namespace {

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
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'&', Sym("&")},
                  {'+', Sym("+")},
                  {'%', Sym("%")},
                  {':', Sym(":")},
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
  return Scan<kTable>();
}

} // namespace vx
