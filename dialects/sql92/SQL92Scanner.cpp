/*
 * Splits SQL-92 text into tokens by a table computed at compile time, which InitInternal loads and
 * NextToken scans without hooks; CheckLiteral then turns names that are keywords into their
 * keyword kinds.
 */
#include "dialects/sql92/SQL92Scanner.h"

#include "dialects/shared/VxUniversalFamilyScanTable.h"

namespace vx {

using namespace sql92;

namespace {

struct Kinds {
  VX_UNIVERSAL_FAMILY_KINDS(sql92)
  static constexpr int EndExec = _ENDEXEC;
  // Letters appear in lower case only, and 126 lets a tilde continue a name.
  static constexpr TvxCharSet IdentCont =
      TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);
  static constexpr const char* NoSyms = "#&@[\\]^`";
  static constexpr TvxQuoteForm Quotes[] = {{'"', '"', _QuotedIdentifier}, {'\'', '\'', _ASCIIStringLiteral}};
};

// The universal family's table as it stands: SQL-92 quotes names in "..." only.
constexpr TvxScanTable kTable = UniversalFamilyScanTable<Kinds>();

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
