/*
 * Builds the InterBase scan table at compile time and uses it both to fill the start table and to
 * scan each token, with CheckLiteral setting the keyword kind from the token's text.
 */
#include "dialects/interbase/IBScanner.h"

#include "dialects/interbase/IBScanTable.h"

namespace vx {

using namespace ib;

namespace {

struct Kinds {
  VX_IB_FAMILY_KINDS(ib)
};

constexpr TvxScanTable kTable =
    IBFamilyScanTable<Kinds>().Singles({{':', Sym(":")}}).Symbol('?', Sym("?"), {{'=', Sym("?=")}});

} // namespace

void IBScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void IBScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken IBScanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
