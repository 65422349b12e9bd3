#pragma once

#include "core/parse/TvxScanTable.h"

#include <string_view>

namespace vx {

// The one-character symbols, comments and operators the universal, SQL-92, SQL-89 and
// SQL:2003 tables share ("!" aside, whose pairs differ), over the kinds K.
template <class K> constexpr void SQLFamilySymbols(TvxScanTable& t)
{
  t.Singles({{',', K::Sym(",")},
             {'%', K::Sym("%")},
             {'(', K::Sym("(")},
             {')', K::Sym(")")},
             {'*', K::Sym("*")},
             {'+', K::Sym("+")},
             {':', K::Sym(":")},
             {';', K::Sym(";")},
             {'=', K::Sym("=")},
             {'{', K::Sym("{")},
             {'}', K::Sym("}")},
             {'-', K::Sym("-")},
             {'/', K::Sym("/")}})
      .Comment({u"--", u"", false, K::_comment0})
      .Comment({u"/*", u"*/", true, K::_comment1})
      .Symbol('?', K::Sym("?"), {{'=', K::Sym("?=")}})
      .Symbol('>', K::Sym(">"), {{'=', K::Sym(">=")}})
      .Symbol('<', K::Sym("<"), {{'>', K::Sym("<>")}, {'=', K::Sym("<=")}})
      // A lone | is an incomplete ||, which no grammar terminal accepts.
      .Symbol('|', K::Sym("||"), {{'|', K::Sym("||")}}, true);
}

// The start table shared by the universal, SQL-92 and SQL-89 scanners, over the kinds of
// one of them. K gathers that dialect's constants: the kinds of the table below,
// Sym(spelling), EndExec (-1 without END-EXEC), IdentCont (the characters that go on a
// name), NoSyms (the characters that open no token) and Quotes (the quoted forms, in the
// order they are tried). Each scanner states what it adds after.
template <class K> constexpr TvxScanTable UniversalFamilyScanTable()
{
  TvxScanTable t(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), K::IdentCont, K::noSym);
  t.Kinds(K::_ignor, K::_NonQuotedIdentifier, K::EndExec)
      .Numbers({K::_integer, K::_Real, K::_HexLiteral}, K::Sym("."), {{'*', K::Sym(".*")}})
      .NoSyms(K::NoSyms);
  for (const TvxQuoteForm& quote : K::Quotes)
    t.Quote(quote);
  // N'..', X'..' and B'..' are strings whose text keeps the letter: apart, the
  // letter would be read as a name.
  t.Prefix('n', {'\'', '\'', K::_ASCIIStringLiteral})
      .Prefix('x', {'\'', '\'', K::_ASCIIStringLiteral})
      .Prefix('b', {'\'', '\'', K::_ASCIIStringLiteral});
  SQLFamilySymbols<K>(t);
  // Only != !> !< exist; a lone ! is an incomplete !=, which no grammar terminal accepts.
  t.Symbol('!', K::Sym("!="), {{'=', K::Sym("!=")}, {'>', K::Sym("!>")}, {'<', K::Sym("!<")}}, true);
  return t;
}

// The constants of a dialect's kind namespace NS that UniversalFamilyScanTable reads.
#define VX_UNIVERSAL_FAMILY_KINDS(NS)                                                                        \
  static constexpr int noSym = NS::noSym, _ignor = vx::_ignor,                                               \
                       _NonQuotedIdentifier = NS::_NonQuotedIdentifier, _integer = NS::_integer,             \
                       _Real = NS::_Real, _HexLiteral = NS::_HexLiteral,                                     \
                       _ASCIIStringLiteral = NS::_ASCIIStringLiteral, _comment0 = NS::_comment0,             \
                       _comment1 = NS::_comment1;                                                            \
  static consteval int Sym(std::string_view spelling)                                                        \
  {                                                                                                          \
    return NS::Sym(spelling);                                                                                \
  }

} // namespace vx
