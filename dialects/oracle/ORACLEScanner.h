#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/oracle/ORACLETokens.h"

namespace vx {

// The scanner of the Oracle dialect. Token kinds are those of oracle.tokens
// (published in vx::oracle).
//
// Names are quoted with double quotes, strings with apostrophes (N'..' is a
// national string), "#", "$" and "~" continue identifiers, 0x starts a hex
// literal. "?", ":" and "&" start a parameter of their own kind: the character
// with the identifier characters or the double-quoted name after it, or alone;
// "?=" is a symbol.
//
// The table and the parameter hook are the scheme the Informix and Sybase
// scanners state their differences from: kOracleScanTable and
// ORACLEScanner::QuotedOrPlainParameter are meant to be reused.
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
