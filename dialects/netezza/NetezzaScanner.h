#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/netezza/NetezzaTokens.h"

namespace vx {

// The scanner of the Netezza dialect: the SQL:2003 scanner's rules over the kinds of
// netezza.tokens (published in vx::netezza) with its own keyword list, one string
// kind only (N'x' is the name N and the string 'x') and no END-EXEC.
class NetezzaScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
