#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/interbase/IBTokens.h"

namespace vx {

// The scanner of the InterBase dialect. Token kinds are those of
// interbase.tokens (published in vx::ib).
//
// Names are quoted in double quotes, strings in single quotes, with no escapes
// but the doubled quote; 0x starts a hexadecimal literal. Unquoted names are
// ASCII: a letter, then letters, digits, "_" and "$". Every other character
// that opens no token is an error token of its own.
class IBScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
