#pragma once

#include "core/parse/TvxScanTable.h"

#include <string_view>

namespace vx {

// The start table of the InterBase and Firebird scanners, over the kinds of either (K: the
// constants of VX_IB_FAMILY_KINDS); each states what it adds after (":" and "?" are
// symbols of InterBase and open parameters in Firebird).
template <class K> constexpr TvxScanTable IBFamilyScanTable()
{
  TvxScanTable t =
      TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                   TvxCharSet().Add("$_").Add('0', '9').Add('a', 'z'), K::noSym)
          .Kinds(K::_ignor, K::_NonQuotedIdentifier)
          .Numbers({K::_integer, K::_Real, K::_HexLiteral}, K::Sym("."), {{'*', K::Sym(".*")}})
          .NoSyms("#$%&@[\\]^_`\x7f")
          .Quote({'"', '"', K::_QuotedIdentifier, false})
          .Quote({'\'', '\'', K::_ASCIIStringLiteral, false})
          .Singles({{';', K::Sym(";")},
                    {',', K::Sym(",")},
                    {'(', K::Sym("(")},
                    {')', K::Sym(")")},
                    {'=', K::Sym("=")},
                    {'+', K::Sym("+")},
                    {'-', K::Sym("-")},
                    {'*', K::Sym("*")},
                    {'/', K::Sym("/")},
                    {'~', K::Sym("~")},
                    {'{', K::Sym("{")},
                    {'}', K::Sym("}")}})
          .Comment({u"--", u"", false, K::_comment0})
          .Comment({u"/*", u"*/", true, K::_comment1})
          .Symbol('<', K::Sym("<"), {{'=', K::Sym("<=")}, {'>', K::Sym("<>")}})
          .Symbol('>', K::Sym(">"), {{'=', K::Sym(">=")}})
          // A lone "!" or "|" is an incomplete symbol, flagged as an error.
          .Symbol('!', K::Sym("!<"), {{'<', K::Sym("!<")}, {'>', K::Sym("!>")}, {'=', K::Sym("!=")}}, true)
          .Symbol('|', K::Sym("||"), {{'|', K::Sym("||")}}, true);
  // Code 0 and every character past the ASCII range open no token.
  t.Ascii[0] = TvxStartEntry{};
  t.Other = TvxStartEntry{};
  return t;
}

// The constants of a dialect's kind namespace NS that IBFamilyScanTable reads.
#define VX_IB_FAMILY_KINDS(NS)                                                                               \
  static constexpr int noSym = NS::noSym, _ignor = vx::_ignor,                                               \
                       _NonQuotedIdentifier = NS::_NonQuotedIdentifier, _integer = NS::_integer,             \
                       _Real = NS::_Real, _HexLiteral = NS::_HexLiteral,                                     \
                       _QuotedIdentifier = NS::_QuotedIdentifier,                                            \
                       _ASCIIStringLiteral = NS::_ASCIIStringLiteral, _comment0 = NS::_comment0,             \
                       _comment1 = NS::_comment1;                                                            \
  static consteval int Sym(std::string_view spelling)                                                        \
  {                                                                                                          \
    return NS::Sym(spelling);                                                                                \
  }

} // namespace vx
