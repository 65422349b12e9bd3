#include "dialects/firebird/FBScanner.h"

#include "dialects/interbase/IBScanTable.h"

namespace vx {

using namespace fb;

namespace {

enum Hook : std::uint8_t { hQuestion, hColon, hAt };

// The characters of a parameter name, tested on the lower-case character.
constexpr TvxCharSet kParameterName = TvxCharSet().Add("#$_").Add('0', '9').Add('a', 'z');

struct Kinds {
  VX_IB_FAMILY_KINDS(fb)
};

// InterBase's table with X'..' binary strings, and parameters that ?, : and @ open
// (?= stays a symbol).
constexpr TvxScanTable kTable = IBFamilyScanTable<Kinds>()
                                    .Prefix('x', {'\'', '\'', _BinaryStringLiteral, false})
                                    .SymbolElse('?', Sym("?="), {{'=', Sym("?=")}}, hQuestion)
                                    .Hook(':', hColon)
                                    .Hook('@', hAt);

} // namespace

void FBScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void FBScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken FBScanner::NextToken()
{
  return Scan<kTable>([this](int hook) { return Hook(hook); });
}

TvxToken FBScanner::Hook(int hook)
{
  switch (hook) {
  case hQuestion:
    return Parameter(_ParameterQuestion);
  case hColon:
    return Parameter(_ParameterSemicolon);
  default:
    return Parameter(_ParameterAtSign);
  }
}

// The prefix alone, with a run of name characters, or with a double-quoted name.
TvxToken FBScanner::Parameter(int kind)
{
  if (PeekCh() == '"')
    return QuotedLiteral(u'"', kind, false, true, 1);
  return Run(kParameterName, kind);
}

} // namespace vx
