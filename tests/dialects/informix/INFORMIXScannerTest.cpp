/*
 * Checks how the Informix scanner cuts text into tokens. Each case pairs an input with the full
 * expected token list written as one string, and a single parameterized test dumps the input's
 * tokens and compares the two. White space, line breaks and comments are part of the list, so a
 * lost or misplaced character shows up as well.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/informix/INFORMIXScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Writes each token as its kind, a blank and its text, parted by " | ". A blank between words is a
// token too, which is why "_ignor" is followed by three blanks: the separator, the blank itself
// and the one before the bar. A line break is written as \n and the end as "EOF EOF".
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<INFORMIXScanner>(text, informix::KindName);
}

// One input and its expected dump. Flags stand right after the token's text, so a lone "!" is
// dumped as '!=' !!, the second mark being the error flag, and the unclosed 'abc as 'abc! up to
// the end of the input.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase. Without it a failure would print the raw bytes of the struct instead of the case's
// name.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class INFORMIXScan : public ::testing::TestWithParam<ScanCase> {};

// Compares the whole dump, so malformed input must still yield tokens up to EOF: "0x" gives a
// flagged HexLiteral and then the end. Text is split where a token cannot go on: emp#1 becomes the
// name emp, the sign # and the integer 1.
TEST_P(INFORMIXScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// Where the scanner differs from the Oracle scheme's, and the pieces the grammar
// builds on. "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, INFORMIXScan,
    ::testing::Values(
        ScanCase{"KeywordKeepsItsCase", "Select * FROM emp",
                 "SELECT Select | _ignor   | '*' * | _ignor   | FROM FROM | _ignor   | NonQuotedIdentifier "
                 "emp | EOF EOF"},
        ScanCase{
            "IdentifierCharacters", "$x _a a$b col~1 emp#1 %",
            "NonQuotedIdentifier $x | _ignor   | NonQuotedIdentifier _a | _ignor   | NonQuotedIdentifier "
            "a$b | _ignor   | NonQuotedIdentifier col~1 | _ignor   | NonQuotedIdentifier emp | '#' # | "
            "integer 1 | _ignor   | noSym % | EOF EOF"},
        ScanCase{"NoTokenCharacters", "& \\ ^ `",
                 "noSym & | _ignor   | noSym \\ | _ignor   | noSym ^ | _ignor   | noSym ` | EOF EOF"},
        ScanCase{"Variables", "@amount @ x",
                 "Variable @amount | _ignor   | Variable @ | _ignor   | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{
            "KeywordsWithDigitsAndOneLetter", "int8 Serial8 ISO_WEEK current_role default_role t D s tab",
            "INT8 int8 | _ignor   | SERIAL8 Serial8 | _ignor   | ISO_WEEK ISO_WEEK | _ignor   | "
            "CURRENT_ROLE current_role | _ignor   | DEFAULT_ROLE default_role | _ignor   | T t | _ignor   | "
            "D D | _ignor   | S s | _ignor   | NonQuotedIdentifier tab | EOF EOF"},
        ScanCase{
            "CastAndSubstring", "a::int x[1,5]",
            "NonQuotedIdentifier a | '::' :: | INT int | _ignor   | NonQuotedIdentifier x | '[' [ | integer "
            "1 | ',' , | integer 5 | ']' ] | EOF EOF"},
        ScanCase{"MarkersTakeNoName", ":a ? ?= => N'x'",
                 "':' : | NonQuotedIdentifier a | _ignor   | '?' ? | _ignor   | '?=' ?= | _ignor   | '=' = | "
                 "'>' > | _ignor   | N N | ASCIIStringLiteral 'x' | EOF EOF"},
        ScanCase{"StringsAndNames", "'it''s' \"a\"\"b\" 'abc",
                 "ASCIIStringLiteral 'it''s' | _ignor   | QuotedIdentifier \"a\"\"b\" | _ignor   | "
                 "ASCIIStringLiteral 'abc! | EOF EOF"},
        ScanCase{"Numbers", "1 1. 1.5 .5 1e5 1E+5 0x1F 0 1e",
                 "integer 1 | _ignor   | Real 1. | _ignor   | Real 1.5 | _ignor   | Real .5 | _ignor   | "
                 "Real 1e5 | _ignor   | Real 1E+5 | _ignor   | HexLiteral 0x1F | _ignor   | integer 0 | "
                 "_ignor   | Real 1e! | EOF EOF"},
        ScanCase{"HexWithoutDigits", "0x", "HexLiteral 0x! | EOF EOF"},
        ScanCase{"Operators", "|| | !< !> <> != <= >= < > = !",
                 "'||' || | _ignor   | '||' |! | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   | '<>' "
                 "<> | _ignor   | '!=' != | _ignor   | '<=' <= | _ignor   | '>=' >= | _ignor   | '<' < | "
                 "_ignor   | '>' > | _ignor   | '=' = | _ignor   | '!=' !! | EOF EOF"},
        ScanCase{
            "DotStarAndDots", "a.* t.c",
            "NonQuotedIdentifier a | '.*' .* | _ignor   | T t | '.' . | NonQuotedIdentifier c | EOF EOF"},
        ScanCase{"DatetimeBody", "2004-10-12 10:30:59.5",
                 "integer 2004 | '-' - | integer 10 | '-' - | integer 12 | _ignor   | integer 10 | ':' : | "
                 "integer 30 | ':' : | Real 59.5 | EOF EOF"},
        ScanCase{"Comments", "-- c\n/* a /* b */ c */ x",
                 "_comment0 -- c# | _NewLine \\n | _comment1 /* a /* b */ c */# | _ignor   | "
                 "NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"Symbols", "; , ( ) [ ] + - * / { } #",
                 "';' ; | _ignor   | ',' , | _ignor   | '(' ( | _ignor   | ')' ) | _ignor   | '[' [ | _ignor "
                 "  | ']' ] | _ignor   | '+' + | _ignor   | '-' - | _ignor   | '*' * | _ignor   | '/' / | "
                 "_ignor   | '{' { | _ignor   | '}' } | _ignor   | '#' # | EOF EOF"},
        ScanCase{"Empty", "", "EOF EOF"}));

} // namespace
