#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/mysql/MYSQLTokens.h"

namespace vx {

// The scanners of the MySQL dialect. Token kinds are those of mysql.tokens
// (published in vx::mysql), the same in both quoting modes: MYSQLScanner reads
// a double-quoted text as a string (kind 9), MYSQLANSIScanner as a name
// (kind 7). Backquotes delimit names in both.
//
// Line breaks inside strings, quoted names and quoted parameter names belong
// to the token and move no line counter; only line-break tokens and block
// comments do. A "/*! ... */" text is an ordinary block comment.
class MYSQLScannerBase : public TvxScannerKit {
protected:
  explicit MYSQLScannerBase(bool ansiQuotes) : FAnsiQuotes(ansiQuotes) {}

  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  // The tokens the table leaves to the scanner: strings, parameters, "<=>".
  TvxToken Hook(int hook);
  // A string opened by the current character, or by the N of N'...': a doubled
  // quote stands for one, and a quote right after a backslash never closes it.
  TvxToken StringLiteral();
  // N'...' (a national string), X'...' and B'...' (hexadecimal and bit values)
  // are one token each, as the server reads them: a space after the letter
  // would make it a column name. The letter before anything else starts a name.
  TvxToken PrefixedString();
  // '?', ':', '@' or '&', alone or with a name: name characters, a backquoted
  // name or, in the ANSI mode, a double-quoted one.
  TvxToken Parameter(int kind);
  TvxToken Less();

  const bool FAnsiQuotes;
};

// Double quotes delimit strings; the one text of MYSQLScanner::QuotedIdentifierText
// is the only word of kind 7.
class MYSQLScanner : public MYSQLScannerBase {
public:
  MYSQLScanner() : MYSQLScannerBase(false) {}

  // A fixed text of 32 hexadecimal digits that stands for kind 7 in this mode.
  static constexpr const char16_t* QuotedIdentifierText = u"c9f0f895fb98ab9159f51fd0297e236d";

protected:
  void CheckLiteral(TvxToken& token) override;
};

// Double quotes delimit names (the server's ANSI_QUOTES mode).
class MYSQLANSIScanner : public MYSQLScannerBase {
public:
  MYSQLANSIScanner() : MYSQLScannerBase(true) {}
};

} // namespace vx
