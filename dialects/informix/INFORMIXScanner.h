#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/informix/INFORMIXTokens.h"

namespace vx {

// The scanner of the Informix dialect. Token kinds are those of informix.tokens
// (published in vx::informix).
//
// The Oracle scheme's table with these differences: "$" and "_" begin
// identifiers, "#" neither begins nor continues one (it is a symbol); strings in
// apostrophes are the only string kind; "@" with the identifier characters after
// it is a variable; ":" and "?" take no name ("::" and "?=" are symbols); "=" is
// always one character; "%", "&", backslash, "^" and the backquote start no token.
class INFORMIXScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
