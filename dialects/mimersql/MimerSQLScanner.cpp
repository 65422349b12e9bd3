/*
 * Scans Mimer SQL by running the SQL:2003 family's table over this dialect's own token kinds. Scan
 * walks the table and passes its hook to the inherited Unicode reader, while CheckLiteral looks
 * words up in the dialect's keyword list.
 */
#include "dialects/mimersql/MimerSQLScanner.h"

#include "dialects/sql2003/SQL2003ScanTable.h"

namespace vx {

namespace {

struct Kinds {
  VX_SQL2003_FAMILY_KINDS(mimersql)
  static constexpr int NationalString = mimersql::_NationalStringLiteral;
  static constexpr int BinaryString = mimersql::_BinaryStringLiteral;
  static constexpr int EndExec = -1;
  static constexpr int UnicodeHook = 0;
};

// The U&'..' reader is the SQL:2003 scanner's, which writes its kinds.
static_assert(mimersql::_UnicodeStringLiteral == sql2003::_UnicodeStringLiteral &&
              mimersql::_NonQuotedIdentifier == sql2003::_NonQuotedIdentifier);

// Scan takes this table as a template argument, so it has to stay a compile-time constant.
constexpr TvxScanTable kTable = SQL2003FamilyScanTable<Kinds>();

} // namespace

void MimerSQLScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void MimerSQLScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, mimersql::KeywordKind(token.TextView()));
}

TvxToken MimerSQLScanner::NextToken()
{
  return Scan<kTable>([this](int) { return UnicodeStringOrIdentifier(); });
}

} // namespace vx
