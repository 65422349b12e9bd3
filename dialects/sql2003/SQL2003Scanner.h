#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/sql2003/SQL2003Tokens.h"

namespace vx {

// The scanner of the SQL:2003 dialect. Token kinds are those of sql2003.tokens
// (published in vx::sql2003); keywords come from the generated keyword table.
// The Mimer SQL and Netezza scanners start from its table.
//
// Strings come in four kinds that keep their prefix in the text: '..', N'..',
// U&'..' and X'..' (any characters inside, not only hexadecimal digits). Line
// breaks inside literals count as lines, so later tokens report their true line.
class SQL2003Scanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

  // U&'..', or "u&" alone (flagged), or an identifier starting with u. The Mimer SQL
  // scanner shares it: its identifier and Unicode-literal kinds are these.
  TvxToken UnicodeStringOrIdentifier();
};

} // namespace vx
