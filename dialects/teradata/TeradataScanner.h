#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/teradata/TeradataTokens.h"

namespace vx {

// The scanner of the Teradata dialect. Token kinds are those of teradata.tokens
// (published in vx::teradata).
//
// Names are quoted with double quotes, or U&"..", strings with apostrophes, or
// U&'..' and G'..'. NOT written directly before "=" is one symbol (NOT=). A lone
// "|", "!" or "^" is an incomplete symbol. Introducers and hexadecimal suffixes
// are keywords the grammar joins with their string. Line breaks inside literals
// and quoted names are plain characters: only line-break tokens and block
// comments advance the line counter.
class TeradataScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  TvxToken UnicodeForm();
  TvxToken NotEquals();
  int CharAt(int pos) const { return pos < Size() ? int(ToLower(Chars()[pos])) : -1; }
};

} // namespace vx
