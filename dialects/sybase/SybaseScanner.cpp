/*
 * Turns Sybase text into tokens from one table built at compile time. InitInternal fills the start
 * table from it and NextToken scans with the same table, so a change to the table reaches both.
 * CheckLiteral then gives a name its keyword kind where its text calls for one.
 */
#include "dialects/sybase/SybaseScanner.h"

namespace vx {

using namespace sybase;

namespace {

// Name characters, tested on the lower-case character.
constexpr TvxCharSet kName = TvxCharSet().Add(0).Add("#$@_").Add('0', '9').Add('a', 'z').Add(126, 65535);

// The first set leaves out 10 and 13, the line-break characters. For symbols, the first entry is
// the kind of the lone character and the list holds its two-character forms: "<" alone stays "<",
// while "<=" and "<>" are single tokens.
constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kName, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier)
        .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
        .NoSyms("$\\]`")
        .Quote({'[', ']', _QuotedIdentifier1, false})
        .Quote({'"', '"', _QuotedIdentifier2, false})
        .Quote({'\'', '\'', _ASCIIStringLiteral, false})
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'=', Sym("=")},
                  {'*', Sym("*")},
                  {'^', Sym("^")},
                  {'+', Sym("+")},
                  {'&', Sym("&")},
                  {'%', Sym("%")},
                  {':', Sym(":")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'-', Sym("-")},
                  {'/', Sym("/")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
        .Symbol('@', Sym("@"), {{'@', Sym("@@")}})
        .Symbol('|', Sym("|"), {{'|', Sym("||")}})
        // Only != !< !> exist; a lone ! is an incomplete !=.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'<', Sym("!<")}, {'>', Sym("!>")}}, true)
        .Symbol('<', Sym("<"), {{'=', Sym("<=")}, {'>', Sym("<>")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}});

// Checked while compiling, so a comment entry that fails the check stops the build.
static_assert(kTable.CommentsValid());

} // namespace

void SybaseScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void SybaseScanner::CheckLiteral(TvxToken& token)
{
  // The lookup uses the token's text.
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken SybaseScanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
