#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/access/ACCESSTokens.h"

namespace vx {

// The scanner of the MS Access (JET) dialect. Token kinds are those of
// access.tokens (published in vx::access).
//
// Names are quoted [..] or `..`, strings '..' or "..", dates #..#; a GUID in braces
// is one literal; "?", ":" and "@" start parameters, whose name may be bracketed;
// an unquoted name may end in one "$" (Sheet1$, Left$). Line breaks inside
// literals and quoted names are plain characters: only line-break tokens and
// block comments advance the line counter.
class ACCESSScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  TvxToken Parameter(int kind);
  TvxToken GuidOrBrace();
};

} // namespace vx
