/*
 * Builds the universal dialect's scan table at compile time from the shared family table and gives
 * that one table to both the start-table setup and the scan, so the two agree on which character
 * starts which token.
 */
#include "dialects/universal/UNIVERSALScanner.h"

#include "dialects/shared/VxUniversalFamilyScanTable.h"

namespace vx {

using namespace universal;

namespace {

struct Kinds {
  VX_UNIVERSAL_FAMILY_KINDS(universal)
  static constexpr int EndExec = _ENDEXEC;
  static constexpr TvxCharSet IdentCont =
      TvxCharSet().Add(0).Add("#$@_").Add('0', '9').Add('a', 'z').Add(126, 65535);
  static constexpr const char* NoSyms = "$&\\]^";
  // Opening character, closing character, token kind; the bracket form is the one whose closing
  // character differs from its opening one.
  static constexpr TvxQuoteForm Quotes[] = {{'[', ']', _QuotedIdentifier1},
                                            {'"', '"', _QuotedIdentifier2},
                                            {'`', '`', _QuotedIdentifier3},
                                            {'\'', '\'', _ASCIIStringLiteral}};
};

// The family's table, where @ is a symbol of its own.
constexpr TvxScanTable kTable = UniversalFamilyScanTable<Kinds>().Singles({{'@', Sym("@")}});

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
