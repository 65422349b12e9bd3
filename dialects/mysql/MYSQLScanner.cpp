/*
 * Splits MySQL text into tokens, driven by one compile-time table that serves both quoting modes.
 * The table settles blanks, names, numbers, comments and plain symbols by itself, and passes
 * strings, parameters, prefixed literals and the "<" family to Hook, which picks a reader by
 * number. The quoting mode is fixed at construction and matters only where a double quote opens a
 * token or a parameter name. Words get their keyword kind through the virtual CheckLiteral, which
 * MYSQLScanner extends with one special text.
 */
#include "dialects/mysql/MYSQLScanner.h"

namespace vx {

using namespace mysql;

namespace {

// The tokens the scanner's own readers read.
enum Hook : std::uint8_t { hString, hDoubleQuote, hQuestion, hColon, hAt, hAmpersand, hLess, hPrefix };

// Name characters, tested on the lower-case character; '#' and '@' are none.
constexpr TvxCharSet kName = TvxCharSet().Add(0).Add("$_").Add('0', '9').Add('a', 'z').Add(126, 65535);

constexpr TvxScanTable kTable =
    TvxScanTable(TvxCharSet().Add(1, 9).Add(11, 12).Add(14, 32), kName, noSym)
        .Kinds(_ignor, _NonQuotedIdentifier)
        .Numbers({_integer, _Real, _HexLiteral}, Sym("."), {{'*', Sym(".*")}})
        .NoSyms("[\\]#")
        .Quote({'`', '`', _QuotedIdentifier1, false})
        .Singles({{';', Sym(";")},
                  {',', Sym(",")},
                  {'(', Sym("(")},
                  {')', Sym(")")},
                  {'=', Sym("=")},
                  {'*', Sym("*")},
                  {'+', Sym("+")},
                  {'%', Sym("%")},
                  {'^', Sym("^")},
                  {'{', Sym("{")},
                  {'}', Sym("}")},
                  {'-', Sym("-")},
                  {'/', Sym("/")}})
        .Comment({u"--", u"", false, _comment0})
        .Comment({u"/*", u"*/", true, _comment2})
        .Comment({u"#", u"", false, _comment1})
        .SymbolElse('?', Sym("?="), {{'=', Sym("?=")}}, hQuestion)
        .SymbolElse(':', Sym(":="), {{'=', Sym(":=")}}, hColon)
        .SymbolElse('&', Sym("&&"), {{'&', Sym("&&")}}, hAmpersand)
        .Symbol('|', Sym("|"), {{'|', Sym("||")}})
        // Only != !< !> exist; a lone ! is an incomplete !=.
        .Symbol('!', Sym("!="), {{'=', Sym("!=")}, {'<', Sym("!<")}, {'>', Sym("!>")}}, true)
        .Symbol('>', Sym(">"), {{'=', Sym(">=")}, {'>', Sym(">>")}})
        .Hook('\'', hString)
        .Hook('"', hDoubleQuote)
        .Hook('@', hAt)
        .Hook('<', hLess)
        .Hook('n', hPrefix)
        .Hook('x', hPrefix)
        .Hook('b', hPrefix);

} // namespace

void MYSQLScannerBase::InitInternal()
{
  FillStartTableFrom(kTable);
}

void MYSQLScannerBase::CheckLiteral(TvxToken& token)
{
  SetKeywordKind(token, KeywordKind(token.TextView()));
}

void MYSQLScanner::CheckLiteral(TvxToken& token)
{
  // Every word comes here: the length decides for nearly all without a comparison.
  static constexpr QStringView quotedIdentifier(QuotedIdentifierText);
  // Comparing sizes first keeps the case-insensitive comparison away from words of any other
  // length; everything else falls through to the keyword lookup.
  const QStringView text = token.TextView();
  if (text.size() == quotedIdentifier.size() && text.compare(quotedIdentifier, Qt::CaseInsensitive) == 0)
    token.SetKind(_QuotedIdentifier2);
  else
    MYSQLScannerBase::CheckLiteral(token);
}

// Runs a small state machine in which a quote only closes the string once the next character is
// seen. In 'a''b' the second quote gives AfterQuote and the third returns to Body, so the text
// goes on; after the last quote any other character ends the loop without being consumed.
TvxToken MYSQLScannerBase::StringLiteral()
{
  enum State { Body, AfterQuote, AfterBackslash, AfterBackslashQuote };
  TvxToken t = BeginToken(_ASCIIStringLiteral);
  if (OrigCh() != u'\'' && OrigCh() != u'"')
    NextCh(); // the N of N'...'
  const char16_t q = OrigCh();
  NextCh();
  State state = Body;
  for (; Ch() >= 0; NextCh()) {
    const char16_t c = OrigCh();
    if (state == AfterQuote && c != q)
      break;
    // A quote after a backslash gets its own state, so the character that follows it cannot end
    // the string the way it would after a plain quote.
    if (c == q)
      state = state == Body ? AfterQuote : state == AfterQuote ? Body : AfterBackslashQuote;
    else if (c == u'\\')
      state = AfterBackslash;
    else
      state = Body;
  }
  // Running out of input is an error only inside the text; when the last character read was a
  // quote, even one after a backslash, the token counts as complete.
  t.SetIsError(Ch() < 0 && (state == Body || state == AfterBackslash));
  EndToken(t);
  return t;
}

TvxToken MYSQLScannerBase::PrefixedString()
{
  if (PeekCh() != '\'')
    return Identifier(kName, _NonQuotedIdentifier);
  const char16_t letter = QChar(OrigCh()).toLower().unicode();
  if (letter == u'n')
    return StringLiteral();
  // X'..' and B'..' only when their digits close: anything else is the letter as
  // a name and a string, which the server rejects just as well.
  const auto isDigit = [letter](QChar c) {
    const char16_t d = c.toLower().unicode();
    return letter == u'b' ? d == u'0' || d == u'1' : (d >= u'0' && d <= u'9') || (d >= u'a' && d <= u'f');
  };
  const QString& src = Source();
  // Looks ahead without consuming anything, so that falling back to a name needs no rewinding. For
  // x'1F' at position 0, end starts at 2 and stops at 4, the closing quote, and the loop below
  // consumes all five characters.
  qsizetype end = Pos() + 2;
  while (end < src.size() && isDigit(src[end]))
    ++end;
  if (end >= src.size() || src[end] != u'\'')
    return Identifier(kName, _NonQuotedIdentifier);
  TvxToken t = BeginToken(_HexLiteral);
  while (Pos() <= end)
    NextCh();
  EndToken(t);
  return t;
}

TvxToken MYSQLScannerBase::Parameter(int kind)
{
  // Looks only at the character after the prefix: a quote that delimits names in this mode reads a
  // quoted name, and anything else runs over name characters, possibly none.
  const int next = PeekCh();
  TvxToken t = next == '`' || (FAnsiQuotes && next == '"')
                   ? QuotedLiteral(char16_t(next), kind, false, true, 1)
                   : Run(kName, kind);
  if (kind == _ParameterAmpersand)
    CheckLiteral(t);
  return t;
}

TvxToken MYSQLScannerBase::Less()
{
  TvxToken t = BeginToken(Sym("<"));
  NextCh();
  // Takes the longest operator: "<=" is kept as the kind until a following ">" turns it into
  // "<=>".
  if (Ch() == '<' || Ch() == '>') {
    t.SetKind(Ch() == '<' ? Sym("<<") : Sym("<>"));
    NextCh();
  } else if (Ch() == '=') {
    t.SetKind(Sym("<="));
    NextCh();
    if (Ch() == '>') {
      t.SetKind(Sym("<=>"));
      NextCh();
    }
  }
  EndToken(t);
  return t;
}

TvxToken MYSQLScannerBase::NextToken()
{
  return Scan<kTable>([this](int hook) { return Hook(hook); });
}

TvxToken MYSQLScannerBase::Hook(int hook)
{
  switch (hook) {
  case hString:
    return StringLiteral();
  case hDoubleQuote:
    return FAnsiQuotes ? QuotedLiteral(u'"', _QuotedIdentifier2, false) : StringLiteral();
  case hQuestion:
    return Parameter(_ParameterQuestion);
  case hColon:
    return Parameter(_ParameterSemicolon);
  case hAt:
    return Parameter(_ParameterAtSign);
  case hAmpersand:
    return Parameter(_ParameterAmpersand);
  case hPrefix:
    return PrefixedString();
  // Less also serves as the default, so a new Hook value needs its own case here or it would be
  // read as a "<" operator.
  default:
    return Less();
  }
}

} // namespace vx
