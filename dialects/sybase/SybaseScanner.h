#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/sybase/SybaseTokens.h"

namespace vx {

// The scanner of the Sybase dialect (ASA and ASE). Token kinds are those of
// sybase.tokens (published in vx::sybase).
//
// Names are quoted [..] or "..", strings '..' (the only string kind); "#", "$",
// "@" and "~" continue identifiers, and "~" alone is the complement keyword. "?",
// ":", "@" and "@@" are plain symbols: the grammar builds parameters and server
// variables from them. Line breaks inside literals and quoted names leave later
// tokens on the literal's line; block comments count theirs.
class SybaseScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
