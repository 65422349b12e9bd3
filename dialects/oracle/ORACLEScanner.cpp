#include "dialects/oracle/ORACLEScanner.h"

namespace vx {

using namespace oracle;

namespace {

constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("#$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kIdentCont, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier)
        .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
        .NoSyms("#$%\\^_`")
        .Quote({'"', '"', _QuotedIdentifier})
        .Quote({'\'', '\'', _ASCIIStringLiteral})
        .Prefix('n', {'\'', '\'', _UnicodeStringLiteral})
        .Hook(':', ORACLEScanner::hColon)
        .Hook('&', ORACLEScanner::hAmpersand)
        .SymbolElse('?', _ParameterQuestion, {{'=', Sym("?=")}}, ORACLEScanner::hQuestion)
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'*', Sym("*")},
                  {'+', Sym("+")},
                  {'-', Sym("-")},
                  {'/', Sym("/")},
                  {'[', Sym("[")},
                  {']', Sym("]")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'@', Sym("@")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment1})
        .Symbol('<', Sym("<"), {{'>', Sym("<>")}, {'=', Sym("<=")}})
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}})
        .Symbol('=', Sym("="), {{'>', Sym("=>")}})
        // A lone "!" or "|" is the unfinished operator, marked as an error.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'>', Sym("!>")}, {'<', Sym("!<")}}, true)
        .Symbol('|', Sym("||"), {{'|', Sym("||")}}, true);

static_assert(kTable.CommentsValid());

} // namespace

void ORACLEScanner::InitInternal()
{
  FillStartTableFrom(kTable);
}

void ORACLEScanner::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

TvxToken ORACLEScanner::NextToken()
{
  return Scan<kTable>([this](int hook) {
    const int kind = hook == hColon       ? _ParameterSemicolon
                     : hook == hAmpersand ? _ParameterAmpersand
                                          : _ParameterQuestion;
    return QuotedOrPlainParameter(kind, kIdentCont);
  });
}

TvxToken ORACLEScanner::QuotedOrPlainParameter(int kind, const TvxCharSet& nameChars)
{
  TvxToken t = BeginToken(kind);
  NextCh();
  if (Ch() == '"') {
    // The quoted name belongs to the parameter: read it as a quoted literal and
    // take its text and error flag.
    TvxToken name = QuotedLiteral('"', kind);
    if (name.IsError())
      t.SetIsError(true);
  } else {
    while (Ch() >= 0 && nameChars.Items(Ch()))
      NextCh();
  }
  EndToken(t);
  return t;
}

} // namespace vx
