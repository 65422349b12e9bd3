#include "dialects/access/ACCESSScanner.h"

namespace vx {

using namespace access;

namespace {

enum Hook : std::uint8_t { hQuestion, hColon, hAt, hBrace };

constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add('_').Add('0', '9').Add('a', 'z').Add(126, 65535);
constexpr TvxCharSet kHex = TvxCharSet().Add('0', '9').Add('a', 'f');

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kIdentCont, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier, _ENDEXEC)
        .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
        .NoSyms("$%]|")
        .Quote({'[', ']', _QuotedIdentifier, false})
        .Quote({'`', '`', _QuotedIdentifier3, false})
        .Quote({'\'', '\'', _ASCIIStringLiteral, false})
        .Quote({'"', '"', _ASCIIStringLiteral, false})
        // A date has no escape: the next "#" closes it.
        .Quote({'#', '#', _DateLiteral, false, false})
        .Hook('?', hQuestion)
        .Hook(':', hColon)
        .Hook('@', hAt)
        .Hook('{', hBrace)
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'=', Sym("=")},
                  {'+', Sym("+")},
                  {'&', Sym("&")},
                  {'\\', Sym("\\")},
                  {'^', Sym("^")},
                  {'}', Sym("}")},
                  {'!', Sym("!")},
                  {'-', Sym("-")},
                  {'/', Sym("/")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}});

} // namespace

void ACCESSScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

// A name directly followed by "$" takes it (Sheet1$, Left$), then the keyword check.
void ACCESSScanner::CheckLiteral(TvxToken& token)
{
  if (Ch() == '$') {
    NextCh();
    EndToken(token);
    token.SetKind(_ExcelSheetName);
  }
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken ACCESSScanner::NextToken()
{
  TvxToken t = Scan<kTable>([this](int hook) {
    switch (hook) {
    case hQuestion:
      return Parameter(_ParameterQuestion);
    case hColon:
      return Parameter(_ParameterSemicolon);
    case hAt:
      return Parameter(_ParameterAtSign);
    default:
      return GuidOrBrace();
    }
  });
  // A fraction needs a digit or an exponent after its point: "1." is malformed.
  if (t.Kind() == _Real && t.TextView().endsWith(u'.'))
    t.SetIsError(true);
  return t;
}

// ?, ?name, ?[name], ?= and the same with ":" and "@" (but for ?=).
TvxToken ACCESSScanner::Parameter(int kind)
{
  TvxToken t = BeginToken(kind);
  const bool question = Ch() == '?';
  NextCh();
  if (Ch() >= 0 && kIdentCont.Items(Ch())) {
    while (Ch() >= 0 && kIdentCont.Items(Ch()))
      NextCh();
  } else if (Ch() == '[') {
    NextCh();
    for (;;) {
      if (Ch() < 0) {
        t.SetIsError(true);
        break;
      }
      const bool close = Ch() == ']';
      NextCh();
      if (close) {
        if (Ch() != ']')
          break;
        NextCh();
      }
    }
  } else if (question && Ch() == '=') {
    t.SetKind(Sym("?="));
    NextCh();
  }
  EndToken(t);
  return t;
}

// {hex-digits-and-hyphens} is a GUID literal, {} too; "{" before anything else is the symbol.
TvxToken ACCESSScanner::GuidOrBrace()
{
  TvxToken t = BeginToken(Sym("{"));
  NextCh();
  if (Ch() == '}' || Ch() == '-' || (Ch() >= 0 && kHex.Items(Ch()))) {
    t.SetKind(_GuidLiteral);
    while (Ch() == '-' || (Ch() >= 0 && kHex.Items(Ch())))
      NextCh();
    if (Ch() == '}')
      NextCh();
    else
      t.SetIsError(true);
  }
  EndToken(t);
  return t;
}

} // namespace vx
