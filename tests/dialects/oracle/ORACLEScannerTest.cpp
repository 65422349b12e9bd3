/*
 * Runs the Oracle scanner over short texts and compares its whole token stream with an expected
 * line of text. Each case carries a name, the input and the expected dump, and one parameterised
 * test handles them all. White space, line breaks, comments and the final EOF are part of the
 * dump, so a token that is lost, added or split differently changes the result.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/oracle/ORACLEScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Writes each token as its kind, a blank and its text, with " | " between tokens. A single blank
// therefore appears as "_ignor" followed by three blanks: the separator, the token itself and the
// one before the bar. Line breaks in a token's text are shown as \n.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<ORACLEScanner>(text, oracle::KindName);
}

// One input with its expected dump. Because the flags are appended to the text, a lone ! is
// expected as "!!": the character and then the error mark.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase. The suite is instantiated without a name generator, so tests are numbered, and this
// name is what tells a reader which case failed.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class ORACLEScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ORACLEScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ORACLEScan,
    ::testing::Values(
        ScanCase{"KeywordKeepsItsCase", "Select * FROM emp",
                 "SELECT Select | _ignor   | '*' * | _ignor   | FROM FROM | _ignor   | NonQuotedIdentifier "
                 "emp | EOF EOF"},
        ScanCase{"QuotedKeywordIsAName", "\"Select\" \"a\"\"b\" \"c",
                 "QuotedIdentifier \"Select\" | _ignor   | QuotedIdentifier \"a\"\"b\" | _ignor   | "
                 "QuotedIdentifier \"c! | EOF EOF"},
        ScanCase{
            "NationalStrings", "N'abc' n 'abc' NAME n",
            "UnicodeStringLiteral N'abc' | _ignor   | NonQuotedIdentifier n | _ignor   | ASCIIStringLiteral "
            "'abc' | _ignor   | NonQuotedIdentifier NAME | _ignor   | NonQuotedIdentifier n | EOF EOF"},
        ScanCase{"IdentifierCharacters", "emp#1 x$ a_b col~2 _a #",
                 "NonQuotedIdentifier emp#1 | _ignor   | NonQuotedIdentifier x$ | _ignor   | "
                 "NonQuotedIdentifier a_b | _ignor   | NonQuotedIdentifier col~2 | _ignor   | noSym _ | "
                 "NonQuotedIdentifier a | _ignor   | noSym # | EOF EOF"},
        ScanCase{"Strings", "'it''s' 'abc",
                 "ASCIIStringLiteral 'it''s' | _ignor   | ASCIIStringLiteral 'abc! | EOF EOF"},
        ScanCase{"Numbers", "1 1. 1.5 .5 1e5 1E+5 1.e5 0x1F 0X1f 0 1x",
                 "integer 1 | _ignor   | Real 1. | _ignor   | Real 1.5 | _ignor   | Real .5 | _ignor   | "
                 "Real 1e5 | _ignor   | Real 1E+5 | _ignor   | Real 1.e5 | _ignor   | HexLiteral 0x1F | "
                 "_ignor   | HexLiteral 0X1f | _ignor   | integer 0 | _ignor   | integer 1 | "
                 "NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"NumbersBrokenOff", "1e+", "Real 1e+! | EOF EOF"},
        ScanCase{"HexWithoutDigits", "0x", "HexLiteral 0x! | EOF EOF"},
        ScanCase{"Parameters", ":a :1 &x ?p ? : ?= :\"q r\" :\"open",
                 "ParameterSemicolon :a | _ignor   | ParameterSemicolon :1 | _ignor   | ParameterAmpersand "
                 "&x | _ignor   | ParameterQuestion ?p | _ignor   | ParameterQuestion ? | _ignor   | "
                 "ParameterSemicolon : | _ignor   | '?=' ?= | _ignor   | ParameterSemicolon :\"q r\" | "
                 "_ignor   | ParameterSemicolon :\"open! | EOF EOF"},
        ScanCase{
            "DotStarAndDots", "a.* t.c",
            "NonQuotedIdentifier a | '.*' .* | _ignor   | T t | '.' . | NonQuotedIdentifier c | EOF EOF"},
        ScanCase{"Operators", "|| | !< !> <> => != <= >= < > = !",
                 "'||' || | _ignor   | '||' |! | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   | '<>' "
                 "<> | _ignor   | '=>' => | _ignor   | '!=' != | _ignor   | '<=' <= | _ignor   | '>=' >= | "
                 "_ignor   | '<' < | _ignor   | '>' > | _ignor   | '=' = | _ignor   | '!=' !! | EOF EOF"},
        ScanCase{"Comments", "-- c\n-1 /* a /* b */ c */ x /* open",
                 "_comment0 -- c# | _NewLine \\n | '-' - | integer 1 | _ignor   | _comment1 /* a /* b */ c "
                 "*/# | _ignor   | NonQuotedIdentifier x | _ignor   | _comment1 /* open# | EOF EOF"},
        ScanCase{"LinesAfterABlockComment", "/* a\nb */ x\n/\ny",
                 "_comment1 /* a\\nb */# | _ignor   | NonQuotedIdentifier x | _NewLine \\n | '/' / | _NewLine "
                 "\\n | NonQuotedIdentifier y | EOF EOF"},
        ScanCase{"Symbols", "; , ( ) [ ] + * { } @ /",
                 "';' ; | _ignor   | ',' , | _ignor   | '(' ( | _ignor   | ')' ) | _ignor   | '[' [ | _ignor "
                 "  | ']' ] | _ignor   | '+' + | _ignor   | '*' * | _ignor   | '{' { | _ignor   | '}' } | "
                 "_ignor   | '@' @ | _ignor   | '/' / | EOF EOF"},
        ScanCase{"Empty", "", "EOF EOF"}));

} // namespace
