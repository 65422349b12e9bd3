/*
 * Splits Advantage SQL text into tokens. A table built at compile time lists the characters and
 * symbols, and the shared scan loop runs over it. InitInternal fills the start table from the same
 * data, and a slash leaves the table for Slash, which tells comments from the plain symbol.
 */
#include "dialects/advantage/AdvantageScanner.h"

namespace vx {

using namespace advantage;

namespace {

enum Hook : std::uint8_t { hSlash };

// The range from 126 takes in ~, so a~b is read as one name.
constexpr TvxCharSet kName = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kName, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier)
        .Numbers({_integer, _Real, _HexLiteral}, _DOT, {{'*', Sym(".*")}})
        .NoSyms("!#@\\]`")
        .Quote({'[', ']', _QuotedIdentifier1})
        .Quote({'"', '"', _QuotedIdentifier2})
        .Quote({'\'', '\'', _ASCIIStringLiteral})
        .Singles({{',', _COMMA},
                  {'%', Sym("%")},
                  {'&', Sym("&")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'+', Sym("+")},
                  {':', Sym(":")},
                  {';', Sym(";")},
                  {'=', Sym("=")},
                  {'^', Sym("^")},
                  {'|', Sym("|")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'-', Sym("-")}})
        .Comment({u"--", u"", false, _comment0})
        // Two comment forms begin with "/": the hook tries both.
        .Hook('/', hSlash)
        .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}, {'>', Sym(">>")}})
        .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}, {'<', Sym("<<")}});

} // namespace

void AdvantageScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void AdvantageScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken AdvantageScanner::NextToken()
{
  // hSlash is the table's one hook, so the hook number is ignored; a second hook would need a
  // switch here.
  return Scan<kTable>([this](int) { return Slash(); });
}

TvxToken AdvantageScanner::Slash()
{
  // Both comment forms are tried before the bare symbol, since each begins with one.
  if (auto c = LineComment(u"//", _comment1))
    return *c;
  if (auto c = BlockComment(u"/*", u"*/", true, _comment2))
    return *c;
  return Single(Sym("/"));
}

} // namespace vx
