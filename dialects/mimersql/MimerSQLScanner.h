#pragma once

#include "dialects/mimersql/MimerSQLTokens.h"
#include "dialects/sql2003/SQL2003Scanner.h"

namespace vx {

// The scanner of the Mimer SQL dialect: the SQL:2003 scanner's rules over the kinds of
// mimersql.tokens (published in vx::mimersql), its own keyword list, and no END-EXEC
// (end-exec is END, "-" and exec).
class MimerSQLScanner : public SQL2003Scanner {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
