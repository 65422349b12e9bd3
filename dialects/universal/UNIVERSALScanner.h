#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/universal/UNIVERSALTokens.h"

namespace vx {

// The scanner of the universal dialect. Token kinds are those of
// universal.tokens (published in vx::universal); keywords come from the
// generated keyword table.
//
// Line breaks inside strings and quoted identifiers count as lines, so every
// token after a multi-line literal reports its true line and column.
class UNIVERSALScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;
};

} // namespace vx
