#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/sql92/SQL92Tokens.h"

namespace vx {

// The scanner of the SQL-92 dialect. Token kinds are those of sql92.tokens
// (published in vx::sql92); keywords come from the generated keyword table.
// Dialects of the SQL-92 family derive their scanners from this one.
//
// Line breaks inside strings and quoted identifiers count as lines, so every
// token after a multi-line literal reports its true line and column.
class SQL92Scanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
