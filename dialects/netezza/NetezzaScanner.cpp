/*
 * Scans with the shared SQL:2003 rules over one table computed at compile time, which both the
 * start table and NextToken use.
 */
#include "dialects/netezza/NetezzaScanner.h"

#include "dialects/sql2003/SQL2003ScanTable.h"

namespace vx {

namespace {

struct Kinds {
  VX_SQL2003_FAMILY_KINDS(netezza)
  static constexpr int NationalString = -1;
  // A kind of -1 means this dialect has no token of that sort.
  static constexpr int BinaryString = -1;
  static constexpr int EndExec = -1;
  static constexpr int UnicodeHook = -1;
};

constexpr TvxScanTable kTable = SQL2003FamilyScanTable<Kinds>();

} // namespace

void NetezzaScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void NetezzaScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, netezza::KeywordKind(token.TextView()));
}

TvxToken NetezzaScanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
