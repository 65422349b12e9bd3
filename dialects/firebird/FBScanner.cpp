#include "dialects/firebird/FBScanner.h"

namespace vx {

using namespace fb;

namespace {

enum Hook : std::uint8_t { hQuestion, hColon, hAt };

// The characters of a parameter name, tested on the lower-case character.
constexpr TvxCharSet kParameterName = TvxCharSet().Add("#$_").Add('0', '9').Add('a', 'z');

constexpr TvxScanTable MakeTable()
{
  TvxScanTable t = TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                                TvxCharSet().Add("$_").Add('0', '9').Add('a', 'z'), noSym)
                       .Kinds(_ignor, _NonQuotedIdentifier)
                       .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
                       .NoSyms("#$%&[\\]^_`\x7f")
                       .Quote({'"', '"', _QuotedIdentifier, false})
                       .Quote({'\'', '\'', _ASCIIStringLiteral, false})
                       .Prefix('x', {'\'', '\'', _BinaryStringLiteral, false})
                       .Singles({{';', Sym(";")},
                                 {',', Sym(",")},
                                 {'(', Sym("(")},
                                 {')', Sym(")")},
                                 {'=', Sym("=")},
                                 {'+', Sym("+")},
                                 {'-', Sym("-")},
                                 {'*', Sym("*")},
                                 {'/', Sym("/")},
                                 {'~', Sym("~")},
                                 {'{', Sym("{")},
                                 {'}', Sym("}")}})
                       .Comment({u"--", u"", false, _comment0})
                       .Comment({u"/*", u"*/", true, _comment1})
                       .SymbolElse('?', Sym("?="), {{'=', Sym("?=")}}, hQuestion)
                       .Hook(':', hColon)
                       .Hook('@', hAt)
                       .Symbol('<', Sym("<"), {{'=', Sym("<=")}, {'>', Sym("<>")}})
                       .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
                       // A lone "!" or "|" is an incomplete symbol, flagged as an error.
                       .Symbol('!', Sym("!<"), {{'<', Sym("!<")}, {'>', Sym("!>")}, {'=', Sym("!=")}}, true)
                       .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true);
  // Code 0 and every character past the ASCII range open no token.
  t.Ascii[0] = TvxStartEntry{};
  t.Other = TvxStartEntry{};
  return t;
}

constexpr TvxScanTable kTable = MakeTable();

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
