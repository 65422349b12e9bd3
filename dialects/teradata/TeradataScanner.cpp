/*
 * Splits Teradata SQL into tokens, driven by one table built at compile time. NextToken scans with
 * that table, which covers blanks, numbers, quotes, comments and symbols, and passes words
 * starting with u or n to two hooks. UnicodeForm and NotEquals look ahead without consuming
 * anything and fall back to an ordinary identifier when their special form is not there.
 */
#include "dialects/teradata/TeradataScanner.h"

namespace vx {

using namespace teradata;

namespace {

// NextToken sends every hook other than hUnicode to NotEquals, so a further value here needs its
// own branch there.
enum Hook : std::uint8_t { hUnicode, hNot };

constexpr TvxScanTable MakeTable()
{
  // The blanks leave out codes 10 and 13, the line breaks, which must not be skipped like spaces
  // because they advance the line counter. For the vertical bar, exclamation mark and caret, the
  // lone character has the same kind as the full symbol.
  TvxScanTable t = TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                                TvxCharSet().Add("#$_").Add('0', '9').Add('a', 'z'), noSym)
                       .Kinds(_ignor, _NonQuotedIdentifier)
                       .Numbers({_UnsignedInteger, _Real, -1}, _DOT, {{'*', Sym(".*")}})
                       .NoSyms("&@[\\]`")
                       .Quote({'"', '"', _QuotedIdentifier, false})
                       .Quote({'\'', '\'', _CharacterStringLiteral, false})
                       .Prefix('g', {'\'', '\'', _GraphicsStringLiteral, false})
                       .Hook('u', hUnicode)
                       .Hook('n', hNot)
                       .Singles({{';', Sym(";")},
                                 {',', _COMMA},
                                 {'(', Sym("(")},
                                 {')', Sym(")")},
                                 {'=', Sym("=")},
                                 {'+', Sym("+")},
                                 {'%', Sym("%")},
                                 {'~', Sym("~")},
                                 {':', Sym(":")},
                                 {'{', Sym("{")},
                                 {'}', Sym("}")},
                                 {'-', Sym("-")},
                                 {'/', Sym("/")}})
                       .Comment({u"--", u"", false, _comment0})
                       .Comment({u"/*", u"*/", true, _comment1})
                       .Symbol('*', Sym("*"), {{'*', Sym("**")}})
                       .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
                       .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}})
                       .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
                       .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true)
                       .Symbol('!', Sym("!="), {{'=', Sym("!=")}}, true)
                       .Symbol('^', Sym("^="), {{'=', Sym("^=")}}, true);
  // Codes 0 and 127 get the same empty start entry as the characters outside ASCII, so neither
  // begins a token.
  t.Ascii[0] = TvxStartEntry{};
  t.Ascii[127] = TvxStartEntry{};
  // Letters outside ASCII begin no token.
  t.Other = TvxStartEntry{};
  return t;
}

constexpr TvxScanTable kTable = MakeTable();

} // namespace

void TeradataScanner::InitInternal()
{
  // The start table is filled from the same kTable that NextToken scans with, so a change in
  // MakeTable reaches both.
  FillStartTableFrom(kTable);
}

void TeradataScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken TeradataScanner::NextToken()
{
  return Scan<kTable>([this](int hook) { return hook == hUnicode ? UnicodeForm() : NotEquals(); });
}

// U&"..", U&'..', or U& alone as an incomplete name; else an identifier.
TvxToken TeradataScanner::UnicodeForm()
{
  // Any word starting with u comes here, so a name such as user leaves at this test.
  if (PeekCh() != '&')
    return Identifier(kTable.IdentCont, _NonQuotedIdentifier);
  // U is at Pos() and & at Pos() + 1, so the quote can only be at Pos() + 2. Past the end of the
  // text CharAt gives -1, which matches neither quote.
  const int quote = CharAt(Pos() + 2);
  if (quote == '"')
    return QuotedLiteral(u'"', _UnicodeQuotedIdentifier, false, true, 2);
  if (quote == '\'')
    return QuotedLiteral(u'\'', _UnicodeStringLiteral, false, true, 2);
  // Both characters of U& are consumed before the token is marked as an error, so scanning goes on
  // after them.
  TvxToken t = BeginToken(_UnicodeQuotedIdentifier);
  NextCh();
  NextCh();
  t.SetIsError(true);
  EndToken(t);
  return t;
}

// NOT directly followed by "=" is one symbol; any other word is an identifier.
TvxToken TeradataScanner::NotEquals()
{
  // CharAt folds to lower case, so NOT= and Not= both match. NOT = with a space fails at the
  // fourth character and stays a word, as does a longer name such as note.
  if (CharAt(Pos() + 1) != 'o' || CharAt(Pos() + 2) != 't' || CharAt(Pos() + 3) != '=')
    return Identifier(kTable.IdentCont, _NonQuotedIdentifier);
  TvxToken t = BeginToken(Sym("not="));
  MoveTo(Pos() + 4);
  EndToken(t);
  return t;
}

} // namespace vx
