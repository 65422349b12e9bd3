#pragma once

#include "core/parse/TvxScanTable.h"
#include "dialects/shared/VxUniversalFamilyScanTable.h"

#include <string_view>

namespace vx {

// The start table shared by the SQL:2003, Mimer SQL and Netezza scanners, over the kinds
// of one of them. K gathers that dialect's constants: the kinds of the table below,
// Sym(spelling), NationalString and BinaryString (-1 where the dialect has no N'..' or
// X'..' literal), EndExec (-1 without END-EXEC) and UnicodeHook (-1 without U&'..').
template <class K> constexpr TvxScanTable SQL2003FamilyScanTable()
{
  constexpr TvxCharSet identCont = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);
  TvxScanTable t(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), identCont, K::noSym);
  t.Kinds(K::_ignor, K::_NonQuotedIdentifier, K::EndExec)
      .Numbers({K::_UnsignedInteger, K::_Real, -1}, K::_DOT, {{'*', K::Sym(".*")}})
      .NoSyms("#&@[\\]^`")
      .Quote({'"', '"', K::_QuotedIdentifier})
      .Quote({'\'', '\'', K::_CharacterStringLiteral});
  if (K::NationalString >= 0)
    t.Prefix('n', {'\'', '\'', K::NationalString});
  if (K::BinaryString >= 0)
    t.Prefix('x', {'\'', '\'', K::BinaryString});
  if (K::UnicodeHook >= 0)
    t.Hook('u', K::UnicodeHook);
  SQLFamilySymbols<K>(t);
  // A lone ! is an incomplete !=, which no grammar terminal accepts.
  t.Symbol('!', K::Sym("!="), {{'=', K::Sym("!=")}}, true);
  return t;
}

// The constants of a dialect's kind namespace NS that SQL2003FamilyScanTable reads.
#define VX_SQL2003_FAMILY_KINDS(NS)                                                                          \
  static constexpr int noSym = NS::noSym, _ignor = vx::_ignor,                                               \
                       _NonQuotedIdentifier = NS::_NonQuotedIdentifier,                                      \
                       _UnsignedInteger = NS::_UnsignedInteger, _Real = NS::_Real, _DOT = NS::_DOT,          \
                       _QuotedIdentifier = NS::_QuotedIdentifier,                                            \
                       _CharacterStringLiteral = NS::_CharacterStringLiteral, _comment0 = NS::_comment0,     \
                       _comment1 = NS::_comment1;                                                            \
  static consteval int Sym(std::string_view spelling)                                                        \
  {                                                                                                          \
    return NS::Sym(spelling);                                                                                \
  }

} // namespace vx
