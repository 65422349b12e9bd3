/*
 * Scans SQL:2003 text by a start table computed at compile time, which both fills the scanner's
 * table and drives NextToken. The letter u is hooked, because it may open a name or a U&'..'
 * string.
 */
#include "dialects/sql2003/SQL2003Scanner.h"

#include "dialects/sql2003/SQL2003ScanTable.h"

namespace vx {

namespace {

// Must equal the set inside SQL2003FamilyScanTable, or names starting with u would end at other
// characters than the rest.
constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

struct Kinds {
  VX_SQL2003_FAMILY_KINDS(sql2003)
  static constexpr int NationalString = sql2003::_NationalStringLiteral;
  static constexpr int BinaryString = sql2003::_BinaryStringLiteral;
  static constexpr int EndExec = sql2003::_ENDEXEC;
  // Any value from 0 up turns the hook on; as it is the only one, NextToken ignores the number.
  static constexpr int UnicodeHook = 0;
};

constexpr TvxScanTable kTable = SQL2003FamilyScanTable<Kinds>();

} // namespace

void SQL2003Scanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void SQL2003Scanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, sql2003::KeywordKind(token.TextView()));
}

TvxToken SQL2003Scanner::NextToken()
{
  return Scan<kTable>([this](int) { return UnicodeStringOrIdentifier(); });
}

TvxToken SQL2003Scanner::UnicodeStringOrIdentifier()
{
  if (PeekCh() != '&')
    return Identifier(kIdentCont, sql2003::_NonQuotedIdentifier);
  if (Pos() + 2 < Size() && Chars()[Pos() + 2] == u'\'')
    return QuotedLiteral(u'\'', sql2003::_UnicodeStringLiteral, true, true, 2);
  // U& with no apostrophe after it becomes a two-character token marked as an error.
  TvxToken t = BeginToken(sql2003::_UnicodeStringLiteral);
  NextCh();
  NextCh();
  t.SetIsError(true);
  EndToken(t);
  return t;
}

} // namespace vx
