#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/oracle/ORACLETokens.h"
#include "dialects/shared/VxOracleSchemeTable.h"

namespace vx {

// The scanner of the Oracle dialect. Token kinds are those of oracle.tokens
// (published in vx::oracle).
//
// On the scheme's table: "#", "$" and "~" continue identifiers, N'..' is a
// national string, "=>" a symbol. "?", ":" and "&" start a parameter of their
// own kind: the character with the identifier characters or the double-quoted
// name after it, or alone; "?=" is a symbol.
class ORACLEScanner : public TvxScannerKit {
public:
  // What an Oracle-scheme scanner hands to a parameter hook.
  enum Hook : std::uint8_t { hQuestion, hColon, hAmpersand };

protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

  // The parameter character, then a double-quoted name (an error token when
  // unterminated) or a run of identifier characters, or nothing.
  TvxToken QuotedOrPlainParameter(int kind, const TvxCharSet& nameChars);
};

} // namespace vx
