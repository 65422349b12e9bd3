#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/db2/DB2Tokens.h"

namespace vx {

// The scanner of the DB2 dialect. Token kinds are those of db2.tokens (published
// in vx::db2).
//
// Names are quoted with double quotes; a name, plain or quoted, directly followed
// by "/" and a second name is one system-naming token lib/file (four kinds by the
// quoting of the halves). Strings are '..', x'..' (no doubling inside), ux'..',
// n'..', g'..' and gx'..'. '#', '$', '@' and every character from '~' up are
// identifier letters. END-EXEC is one keyword. Line breaks inside literals and
// quoted names leave later tokens on the literal's line.
class DB2Scanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  TvxToken Name();
  TvxToken QuotedName();
  TvxToken EndExec();
  // Goes on with the second half of a system name after the token's first half.
  TvxToken SystemName(TvxToken t, bool quotedLibrary);
  // Reads a double-quoted part from the current quote; false when the text ends in it.
  bool QuotedPart();
  int CharAt(int pos) const { return pos < Size() ? int(ToLower(Chars()[pos])) : -1; }
};

} // namespace vx
