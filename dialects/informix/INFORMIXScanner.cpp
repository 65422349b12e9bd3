/*
 * Splits Informix SQL into tokens with one scan table that is computed at compile time.
 * InitInternal loads the start table from it and NextToken scans by it, so both follow the same
 * rules, while CheckLiteral settles keywords by the token's text.
 */
#include "dialects/informix/INFORMIXScanner.h"

#include "dialects/shared/VxOracleSchemeTable.h"

namespace vx {

using namespace informix;

namespace {

// "#" is left out, so a#b is read as a, "#" and b. Code 126, the tilde, and all later codes
// continue a name.
constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

struct TvxInformixKinds {
  static constexpr int Space = _ignor, Ident = _NonQuotedIdentifier, Integer = _integer, Real = _real,
                       Hex = _HexLiteral, QuotedIdent = _QuotedIdentifier, String = _ASCIIStringLiteral,
                       Comment0 = _comment0, Comment1 = _comment1, NoSym = noSym;
  static consteval int Sym(std::string_view spelling) { return informix::Sym(spelling); }
};

constexpr TvxScanTable kTable = OracleSchemeTable<TvxInformixKinds>(kIdentCont)
                                    .NoSyms("%&\\^`")
                                    .Singles({{'#', Sym("#")}, {'=', Sym("=")}})
                                    .Parameter('@', _Variable)
                                    .Symbol(':', Sym(":"), {{':', Sym("::")}})
                                    .Symbol('?', Sym("?"), {{'=', Sym("?=")}});

// Stops the build when the table's comment rules do not hold together.
static_assert(kTable.CommentsValid());

} // namespace

void INFORMIXScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void INFORMIXScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken INFORMIXScanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
