#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/advantage/AdvantageTokens.h"

namespace vx {

// The scanner of the Advantage dialect. Token kinds are those of advantage.tokens
// (published in vx::advantage). Names are quoted in [..] (a doubled ] stands for one)
// or "..", strings in '..'; 0x starts a hexadecimal literal. Comments are --, // and
// nested /* */. The bitwise and shift operators & | ^ << >> are symbols; there is no
// != and no || (a lone ! starts no token, || is two | symbols).
class AdvantageScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  // "/" alone, or the comment it opens.
  TvxToken Slash();
};

} // namespace vx
