/*
 * Pins how the Advantage scanner cuts text into tokens and which number each token kind has. Each
 * case holds a source text and the expected dump of its tokens, and one parameterised test scans
 * the text and compares the two strings. A separate test fixes chosen kind numbers, the keyword
 * lookup and the positions after a line break.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/advantage/AdvantageScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Writes each token as its kind name, a space and its text, joined by " | ". A blank therefore
// shows as _ignor followed by three spaces: the separator, the blank itself and the space before
// the bar. In the expected strings a "!" follows an unfinished token such as [a b or 0x, and a "#"
// follows a comment.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<AdvantageScanner>(text, advantage::KindName);
}

// The name becomes the last part of the test name, so it must be unique and made of letters,
// digits or underscores, as GoogleTest demands.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this through the namespace of ScanCase, so it must stay beside the type.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class AdvantageScan : public ::testing::TestWithParam<ScanCase> {};

// In [a]]b] the doubled bracket belongs to the name and the single one ends it. The text 00x1
// gives the integer 00 and the name x1, since the hex prefix counts only at the start of a token.
TEST_P(AdvantageScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// The quoting forms, the three comments, the operators and what the dialect lacks.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AdvantageScan,
    ::testing::Values(
        ScanCase{"BracketNames", "[a]]b] [] ]",
                 "QuotedIdentifier1 [a]]b] | _ignor   | QuotedIdentifier1 [] | _ignor   | noSym ] | EOF EOF"},
        ScanCase{"UnclosedBracketName", "[a b", "QuotedIdentifier1 [a b! | EOF EOF"},
        ScanCase{"QuotedName", "\"a\"\"b\"", "QuotedIdentifier2 \"a\"\"b\" | EOF EOF"},
        ScanCase{"Hex", "0x1F 0X1f 0x 00x1 1e5",
                 "HexLiteral 0x1F | _ignor   | HexLiteral 0X1f | _ignor   | HexLiteral 0x! | _ignor   | "
                 "integer 00 | NonQuotedIdentifier x1 | _ignor   | Real 1e5 | EOF EOF"},
        ScanCase{"NoPrefixedStrings", "N'x'", "NonQuotedIdentifier N | ASCIIStringLiteral 'x' | EOF EOF"},
        ScanCase{"NoEndExec", "end-exec", "END end | '-' - | NonQuotedIdentifier exec | EOF EOF"},
        ScanCase{
            "Shifts", "a<<b>>c",
            "NonQuotedIdentifier a | '<<' << | NonQuotedIdentifier b | '>>' >> | NonQuotedIdentifier c | "
            "EOF EOF"},
        ScanCase{"NoConcatenation", "a||b",
                 "NonQuotedIdentifier a | '|' | | '|' | | NonQuotedIdentifier b | EOF EOF"},
        ScanCase{"NoBangEquals", "a!=b",
                 "NonQuotedIdentifier a | noSym ! | '=' = | NonQuotedIdentifier b | EOF EOF"},
        ScanCase{"BitwiseSymbols", "& ^ ~ ~a",
                 "'&' & | _ignor   | '^' ^ | _ignor   | '~' ~ | _ignor   | NonQuotedIdentifier ~a | EOF EOF"},
        ScanCase{"ThreeComments", "a -- b\n// c\n/* /* */ */x",
                 "NonQuotedIdentifier a | _ignor   | _comment0 -- b# | _NewLine \\n | _comment1 // c# | "
                 "_NewLine \\n | _comment2 /* /* */ */# | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"SlashAlone", "a / b",
                 "NonQuotedIdentifier a | _ignor   | '/' / | _ignor   | NonQuotedIdentifier b | "
                 "EOF EOF"},
        ScanCase{"SlashBeforeLineBreak", "/\nx", "'/' / | _NewLine \\n | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"WordTokens", "TOP iif for with percent start",
                 "TOP TOP | _ignor   | IIF iif | _ignor   | FOR for | _ignor   | WITH with | _ignor   | "
                 "PERCENT percent | _ignor   | START start | EOF EOF"},
        ScanCase{"NoSymbols", "#@\\`", "noSym # | noSym @ | noSym \\ | noSym ` | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers are written out on purpose: a token inserted or moved in the grammar shifts the
// kinds after it and shows up here.
TEST(AdvantageScanner, KindsOfTheDialect)
{
  EXPECT_EQ(advantage::maxT, 197);
  EXPECT_EQ(advantage::_ASCIIStringLiteral, 9);
  EXPECT_EQ(advantage::_WORK, 106);
  EXPECT_EQ(advantage::_top, 113);
  EXPECT_EQ(advantage::_iif, 144);
  EXPECT_EQ(advantage::_for, 175);
  EXPECT_EQ(advantage::_with, 171);
  EXPECT_EQ(advantage::Sym("~"), 131);
  // The lookup covers symbols as well as words and must agree with Sym. It ignores letter case,
  // and -1 means the text is no keyword of this dialect.
  EXPECT_EQ(advantage::KeywordKind(u"~"), 131);
  EXPECT_EQ(advantage::KeywordKind(u"System_User"), 191);
  EXPECT_EQ(advantage::KeywordKind(u"except"), -1);
  // The line-break position after a slash: both comment tries leave the scanner as it was.
  auto s = TvxBaseScanner::Create<AdvantageScanner>();
  s->Init(QStringLiteral("/\r\nx"));
  ASSERT_EQ(s->GetCount(), 4);
  EXPECT_EQ(s->GetToken(2).Line(), 2);
  EXPECT_EQ(s->GetToken(2).Column(), 1);
}

} // namespace
