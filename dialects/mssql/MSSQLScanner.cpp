/*
 * Splits SQL Server text into tokens with a table built at compile time. Scan handles blanks,
 * names, numbers, quoted text, comments and symbols from the table, and calls Hook where a
 * character needs code, chiefly for parameters. CheckLiteral then gives keywords and system
 * variables their own kinds.
 */
#include "dialects/mssql/MSSQLScanner.h"

namespace vx {

using namespace mssql;

namespace {

// The table stores these values and Scan hands them back to the member function Hook, so each
// needs a case there or falls to its default.
enum Hook : std::uint8_t { hQuestion, hColon, hAt, hNoSym };

// Name characters, tested on the lower-case character: every code from 127 on
// but 163 and 226, which start no token either.
constexpr TvxCharSet kName =
    TvxCharSet().Add(0).Add("#$@_").Add('0', '9').Add('a', 'z').Add(127, 162).Add(164, 225).Add(227, 65535);

// SymbolElse tries the two-character symbol before the hook: "::" is a symbol, while ":id" goes on
// to hColon as a parameter. Likewise "?=" wins over a parameter that starts with "?".
constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kName, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier)
        .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
        .NoSyms("$\\]`")
        .Quote({'[', ']', _QuotedIdentifier1, false})
        .Quote({'"', '"', _QuotedIdentifier2, false})
        .Quote({'\'', '\'', _ASCIIStringLiteral, false})
        .Prefix('n', {'\'', '\'', _UnicodeStringLiteral, false})
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'=', Sym("=")},
                  {'*', Sym("*")},
                  {'^', Sym("^")},
                  {'|', Sym("|")},
                  {'+', Sym("+")},
                  {'&', Sym("&")},
                  {'%', Sym("%")},
                  {'~', Sym("~")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'-', Sym("-")},
                  {'/', Sym("/")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .SymbolElse('?', Sym("?="), {{'=', Sym("?=")}}, hQuestion)
        .SymbolElse(':', Sym("::"), {{':', Sym("::")}}, hColon)
        // Only != !< !> exist; a lone ! is an incomplete !=.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'<', Sym("!<")}, {'>', Sym("!>")}}, true)
        .Symbol('<', Sym("<"), {{'=', Sym("<=")}, {'>', Sym("<>")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
        .Hook('@', hAt)
        .HookOther(163, hNoSym)
        .HookOther(226, hNoSym);

} // namespace

void MSSQLScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void MSSQLScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken MSSQLScanner::NextToken()
{
  return Scan<kTable>([this](int hook) { return Hook(hook); });
}

TvxToken MSSQLScanner::Hook(int hook)
{
  switch (hook) {
  case hQuestion:
    return Parameter(_ParameterQuestion);
  case hColon:
    return Parameter(_ParameterSemicolon);
  case hAt: {
    // For @@version the first "@" is the prefix and "@version" the name, since "@" is a name
    // character. The keyword lookup can then turn the whole token into a system variable; a failed
    // token keeps its error.
    TvxToken t = Parameter(_ParameterAtSign);
    if (!t.IsError())
      CheckLiteral(t);
    return t;
  }
  default:
    // Characters 163 and 226 arrive here as hNoSym and become one-character tokens of no known
    // symbol.
    return Single(noSym);
  }
}

// The prefix character and its name: name characters, or a quoted name.
TvxToken MSSQLScanner::Parameter(int kind)
{
  // The character after the prefix decides: @[my name] runs to the closing bracket, blank
  // included, while @a-b stops before "-", which is not in kName.
  const int next = PeekCh();
  if (next == '[')
    return QuotedLiteral(u']', kind, false, true, 1);
  if (next == '"')
    return QuotedLiteral(u'"', kind, false, true, 1);
  return Run(kName, kind);
}

} // namespace vx
