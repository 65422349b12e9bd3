#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/mssql/MSSQLTokens.h"

namespace vx {

// The scanner of the SQL Server dialects. Token kinds are those of mssql.tokens
// (published in vx::mssql).
//
// Names are quoted as [..] or "..", strings as '..' or N'..'; '#', '$' and '@'
// continue names, so #tmp, a$b and @@version are single tokens. ?, : and @ start
// parameters, named by name characters or by a bracketed or double-quoted name;
// an @ token that is complete goes through the keyword table, which knows "@@"
// and fifteen @@ system variables. Line breaks inside literals and quoted names
// leave the following tokens on the literal's line.
class MSSQLScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  TvxToken Hook(int hook);
  TvxToken Parameter(int kind);
};

} // namespace vx
