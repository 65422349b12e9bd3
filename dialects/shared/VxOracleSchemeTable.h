#pragma once

#include "core/parse/TvxScanTable.h"

#include <string_view>

namespace vx {

// The start table the scanners of the Oracle scheme share, over a dialect's kind
// table K (a struct naming the kinds: Space, Ident, Integer, Real, Hex,
// QuotedIdent, String, Comment0, Comment1, NoSym, and Sym for symbols): names in
// double quotes, strings in apostrophes, numbers with 0x hex literals, "--" and
// nested "/* */" comments, the one-character symbols ; , ( ) * + - / [ ] { } and
// the pairs <> <= >= != !> !< ||, where a lone "!" or "|" is the unfinished
// operator, marked as an error. A dialect adds what differs.
template <class K> constexpr TvxScanTable OracleSchemeTable(const TvxCharSet& identCont)
{
  return TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), identCont, K::NoSym)
      .Kinds(K::Space, K::Ident)
      .Numbers({K::Integer, K::Real, K::Hex}, K::Sym("."), {{'*', K::Sym(".*")}})
      .Quote({'"', '"', K::QuotedIdent})
      .Quote({'\'', '\'', K::String})
      .Singles({{';', K::Sym(";")},
                {',', K::Sym(",")},
                {'(', K::Sym("(")},
                {')', K::Sym(")")},
                {'*', K::Sym("*")},
                {'+', K::Sym("+")},
                {'-', K::Sym("-")},
                {'/', K::Sym("/")},
                {'[', K::Sym("[")},
                {']', K::Sym("]")},
                {'{', K::Sym("{")},
                {'}', K::Sym("}")}})
      .Comment({u"--", u"", false, K::Comment0})
      .Comment({u"/*", u"*/", true, K::Comment1})
      .Symbol('<', K::Sym("<"), {{'>', K::Sym("<>")}, {'=', K::Sym("<=")}})
      .Symbol('>', K::Sym(">"), {{'=', K::Sym(">=")}})
      .Symbol('!', K::Sym("!="), {{'=', K::Sym("!=")}, {'>', K::Sym("!>")}, {'<', K::Sym("!<")}}, true)
      .Symbol('|', K::Sym("||"), {{'|', K::Sym("||")}}, true);
}

} // namespace vx
