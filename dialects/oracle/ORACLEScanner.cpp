/*
 * Turns Oracle SQL text into tokens with a scan table built at compile time. InitInternal loads
 * the start table from kTable and NextToken scans with that same table, so both work from one
 * description of the dialect. The hooks set there for '?', ':' and '&' come back to a lambda in
 * NextToken, which picks the parameter kind and lets QuotedOrPlainParameter read the name.
 */
#include "dialects/oracle/ORACLEScanner.h"

namespace vx {

using namespace oracle;

namespace {

// Serves both the scheme's identifiers and the plain parameter names in NextToken, so a change
// here alters both. 126 is '~', and the range runs from there to the end of the 16-bit characters.
constexpr TvxCharSet kIdentCont = TvxCharSet().Add(0).Add("#$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

struct TvxOracleKinds {
  static constexpr int Space = _ignor, Ident = _NonQuotedIdentifier, Integer = _integer, Real = _Real,
                       Hex = _HexLiteral, QuotedIdent = _QuotedIdentifier, String = _ASCIIStringLiteral,
                       Comment0 = _comment0, Comment1 = _comment1, NoSym = noSym;
  static consteval int Sym(std::string_view spelling) { return oracle::Sym(spelling); }
};

constexpr TvxScanTable kTable =
    OracleSchemeTable<TvxOracleKinds>(kIdentCont)
        .NoSyms("#$%\\^_`")
        .Prefix('n', {'\'', '\'', _UnicodeStringLiteral})
        .Hook(':', ORACLEScanner::hColon)
        .Hook('&', ORACLEScanner::hAmpersand)
        .SymbolElse('?', _ParameterQuestion, {{'=', Sym("?=")}}, ORACLEScanner::hQuestion)
        .Singles({{'@', Sym("@")}})
        .Symbol('=', Sym("="), {{'>', Sym("=>")}});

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
    // hQuestion has no test of its own but is what remains, so a new hook would be read as a
    // question-mark parameter until it gets a branch here.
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
    // t was begun at the parameter character and ends after the name, so it spans both; the error
    // flag sits on the inner token and must be carried over.
    if (name.IsError())
      t.SetIsError(true);
  } else {
    // A negative character ends the run before the set is asked. The run may be empty: ':' before
    // a space gives a token of that one character, while ':a$1' is one token.
    while (Ch() >= 0 && nameChars.Items(Ch()))
      NextCh();
  }
  EndToken(t);
  return t;
}

} // namespace vx
