#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/firebird/FBTokens.h"

namespace vx {

// The scanner of the Firebird dialect. Token kinds are those of firebird.tokens
// (published in vx::fb).
//
// As the InterBase scanner, plus X'...' binary strings and the parameters ?, : and @,
// each alone, with a name (#, $, digits, "_" and letters) or with a double-quoted name.
class FBScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  TvxToken Hook(int hook);
  TvxToken Parameter(int kind);
};

} // namespace vx
