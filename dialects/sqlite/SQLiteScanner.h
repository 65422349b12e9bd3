#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/sqlite/SQLiteTokens.h"

namespace vx {

// The scanner of the SQLite dialect. Token kinds are those of sqlite.tokens
// (published in vx::sqlite).
//
// Names are quoted three ways ([..], "..", `..`), strings take no backslash
// escapes, "$" and "~" continue identifiers, and x'..' is a blob literal of the
// string kind. A "$" or ":" that starts a token starts a parameter: the
// character with its name, "::" parts and a bracketed suffix ($a::b(c), :name)
// is one token of the "$" or ":" kind, as the engine binds it; either without a
// name is no token. Line breaks inside literals and quoted names are
// plain characters: only line-break tokens and block comments advance the line counter.
class SQLiteScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  TvxToken NamedParameter(int kind);
};

} // namespace vx
