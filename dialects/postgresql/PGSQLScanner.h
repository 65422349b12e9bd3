#pragma once

#include "core/parse/TvxScannerKit.h"
#include "dialects/postgresql/POSTGRESQLTokens.h"

namespace vx {

// The scanner of the PostgreSQL dialect. Token kinds are those of
// postgresql.tokens (published in vx::postgresql).
//
// Operator characters run together into one token (>=, ~~, @>, +-); the texts
// = > < * + - / % ^ get their own kinds. Plain strings take backslash escapes,
// E'' and U&'' strings do not; in every quoted form a doubled quote stands for
// one quote and the literal goes on. Line breaks inside literals and quoted
// identifiers are plain characters: only line-break tokens and block comments
// advance the line counter.
class PGSQLScanner : public TvxScannerKit {
protected:
  void CheckLiteral(TvxToken& token) override;
  TvxToken NextToken() override;
  void InitInternal() override;

private:
  // The tokens the table leaves to the scanner: prefixed strings, strings and
  // dollar-quoted strings, parameters, 0x'..', ``` and operator runs.
  TvxToken Hook(int hook);
  // A '...' string, or a $tag$...$tag$ string; nothing, with the state
  // restored, when a "$" opens no dollar-quoted string.
  std::optional<TvxToken> GetStringToken();
  // The body of a quoted literal up to its closing quote (consumed); false when
  // the text ends first. backslash: a backslash takes the next character along.
  bool ReadQuoted(char16_t quote, bool backslash);
  // b'..', e'..', n'..', x'..', u&'..' or, failing that, an identifier.
  TvxToken PrefixedString();
  // 0x'..', or a number starting with zero.
  TvxToken ZeroNumber();
  // A run of operator characters.
  TvxToken OperatorRun();

  // Set after a "$" that a digit follows: the digits are a parameter number,
  // so a point after them is no fraction ($1.f). Only a digit meets it set:
  // the tokens Init reads without NextToken (spaces, names, single
  // characters) never need it cleared.
  bool FParameterNumber = false;
};

} // namespace vx
