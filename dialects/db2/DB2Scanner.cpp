/*
 * Splits DB2 text into tokens with a table built at compile time, plus two hooks for what the
 * table alone cannot decide. Symbols, numbers, comments and plain strings are described in the
 * table, while a letter leads to Name and a double quote to QuotedName. Name tries prefixed
 * strings and END-EXEC before it reads an identifier, and both hooks hand over to SystemName when
 * a slash follows directly. All of them move one shared read position, so each must be entered on
 * the character where its caller stopped.
 */
#include "dialects/db2/DB2Scanner.h"

namespace vx {

using namespace db2;

namespace {

enum Hook : std::uint8_t { hName, hQuoted };

// Only lower-case letters are listed, so a lookup needs a lower-cased character. Digits are added
// just for the characters after the first: a1 is one name, but 1a cannot start one.
constexpr TvxCharSet IdentLetters()
{
  return TvxCharSet().Add(0).Add("#$@_").Add('a', 'z').Add(0x7E, 0xFFFF);
}

constexpr TvxCharSet kLetters = IdentLetters();

constexpr TvxScanTable MakeTable()
{
  TvxScanTable t = TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32),
                                TvxCharSet(kLetters).Add('0', '9'), noSym)
                       .Kinds(_ignor, _NonQuotedIdentifier)
                       .Numbers({_integer, _Real, -1}, _DOT, {{'*', Sym(".*")}})
                       .NoSyms("&[\\]^`")
                       .Hook('"', hQuoted)
                       .Quote({'\'', '\'', _ASCIIStringLiteral, false})
                       .Singles({{';', Sym(";")},
                                 {',', _COMMA},
                                 {'(', Sym("(")},
                                 {')', Sym(")")},
                                 {'*', Sym("*")},
                                 {'=', Sym("=")},
                                 {'+', Sym("+")},
                                 {'%', Sym("%")},
                                 {':', Sym(":")},
                                 {'{', Sym("{")},
                                 {'}', Sym("}")},
                                 {'-', Sym("-")},
                                 {'/', Sym("/")}})
                       .Comment({u"--", u"", false, _comment0})
                       .Comment({u"/*", u"*/", true, _comment1})
                       .Symbol('?', Sym("?"), {{'=', Sym("?=")}})
                       .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}})
                       .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
                       .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true)
                       .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'<', Sym("!<")}, {'>', Sym("!>")}}, true);
  // Every identifier letter goes through the hook, which also reads prefixed
  // strings, END-EXEC and system names.
  for (int c = 0; c < 128; ++c)
    if (kLetters.Items(c))
      t.Hook(char(c), hName);
  // The loop covers the first 128 codes only; a name starting with a later letter reaches the same
  // hook through this entry.
  t.Other = TvxStartEntry{TvxScanAction::Hook, hName};
  return t;
}

constexpr TvxScanTable kTable = MakeTable();

} // namespace

void DB2Scanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void DB2Scanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken DB2Scanner::NextToken()
{
  return Scan<kTable>([this](int hook) { return hook == hName ? Name() : QuotedName(); });
}

TvxToken DB2Scanner::Name()
{
  const int c = Ch();
  const int next = CharAt(Pos() + 1);
  // The prefix tests must come before Identifier, which would otherwise take the x of x'0F' as a
  // name and leave '0F' as a separate string. The last argument is the prefix length: 1 for x, n
  // and g, 2 for ux and gx.
  if (c == 'x' && next == '\'')
    return QuotedLiteral(u'\'', _HexStringLiteral, false, false, 1);
  if ((c == 'n' || c == 'g') && next == '\'')
    return QuotedLiteral(u'\'', _GraphicsStringLiteral, false, true, 1);
  if ((c == 'u' || c == 'g') && next == 'x' && CharAt(Pos() + 2) == '\'')
    return QuotedLiteral(u'\'', c == 'u' ? _UnicodeStringLiteral : _GraphicsStringLiteral, false, true, 2);
  if (c == 'e' && next == 'n' && CharAt(Pos() + 2) == 'd' && CharAt(Pos() + 3) == '-')
    return EndExec();
  TvxToken t = Identifier(kTable.IdentCont, _NonQuotedIdentifier);
  if (Ch() == '/')
    return SystemName(t, false);
  return t;
}

TvxToken DB2Scanner::QuotedName()
{
  TvxToken t = BeginToken(_QuotedIdentifier);
  if (!QuotedPart()) {
    t.SetIsError(true);
    EndToken(t);
    return t;
  }
  EndToken(t);
  if (Ch() == '/')
    return SystemName(t, true);
  return t;
}

bool DB2Scanner::QuotedPart()
{
  // Entered on the opening quote. A doubled quote belongs to the name, so "a""b" is one part; a
  // single one closes it and is consumed.
  NextCh();
  while (Pos() < Size()) {
    if (Chars()[Pos()] == u'"') {
      NextCh();
      if (Pos() < Size() && Chars()[Pos()] == u'"') {
        NextCh();
        continue;
      }
      return true;
    }
    NextCh();
  }
  return false;
}

// END-EXEC as far as it is written: a departure ends the token with the error flag.
TvxToken DB2Scanner::EndExec()
{
  TvxToken t = BeginToken(_ENDEXEC);
  MoveTo(Pos() + 4);
  // Iterating over the literal also yields its terminating zero, which must not be compared with
  // the text.
  for (char16_t expected : u"exec") {
    if (expected == 0)
      break;
    if (Ch() != expected) {
      t.SetIsError(true);
      break;
    }
    NextCh();
  }
  EndToken(t);
  return t;
}

TvxToken DB2Scanner::SystemName(TvxToken t, bool quotedLibrary)
{
  // The kind records the quoting of both halves: a/b gives 1, a/"b" gives 2, "a"/b gives 3 and
  // "a"/"b" gives 4. The token is ended again below so that it takes in the second half.
  t.SetKind(quotedLibrary ? _Db2DelimitedNames3 : _Db2DelimitedNames1);
  NextCh();
  const int c = Ch();
  if (c == '"') {
    t.SetKind(quotedLibrary ? _Db2DelimitedNames4 : _Db2DelimitedNames2);
    if (!QuotedPart())
      t.SetIsError(true);
  } else if (c >= 0 && kLetters.Items(c)) {
    while (Ch() >= 0 && kTable.IdentCont.Items(Ch()))
      NextCh();
  } else {
    t.SetIsError(true);
  }
  EndToken(t);
  return t;
}

} // namespace vx
