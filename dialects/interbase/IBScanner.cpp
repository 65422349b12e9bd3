#include "dialects/interbase/IBScanner.h"

namespace vx {

using namespace ib;

namespace {

constexpr TvxScanTable MakeTable()
{
  TvxScanTable t = TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                                TvxCharSet().Add("$_").Add('0', '9').Add('a', 'z'), noSym)
                       .Kinds(_ignor, _NonQuotedIdentifier)
                       .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
                       .NoSyms("#$%&@[\\]^_`\x7f")
                       .Quote({'"', '"', _QuotedIdentifier, false})
                       .Quote({'\'', '\'', _ASCIIStringLiteral, false})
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
                                 {':', Sym(":")},
                                 {'{', Sym("{")},
                                 {'}', Sym("}")}})
                       .Comment({u"--", u"", false, _comment0})
                       .Comment({u"/*", u"*/", true, _comment1})
                       .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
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

void IBScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void IBScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken IBScanner::NextToken()
{
  return Scan<kTable>();
}

} // namespace vx
