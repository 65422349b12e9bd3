#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/sql89/SQL89Tokens.h"

namespace vx {

// The scanner of the SQL-89 dialect. Token kinds are those of sql89.tokens (published
// in vx::sql89); it reads as the SQL-92 scanner does, with no END-EXEC, and with the
// standard's thirty hyphenated words (row-count, character-set-name ...) read as single
// keywords. A word that breaks off after its first hyphen ends there, flagged as an
// error, with the kind of the word it began ("table-1" is "table-" and the number 1).
class SQL89Scanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  // A name starting with a letter that begins a hyphenated word.
  TvxToken Word();
};

} // namespace vx
