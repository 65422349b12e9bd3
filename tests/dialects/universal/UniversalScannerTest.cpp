/*
 * Pins how the universal scanner cuts text into tokens. Most checks are rows of a table: a text is
 * scanned, its tokens are dumped as one string and compared with the expected dump, so blanks,
 * comments and the end token are covered too. Separate tests cover what the dump does not show,
 * namely token positions and direct lookups in the keyword table.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/universal/UNIVERSALScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Writes each token as its kind and its text, with a bar between tokens. In the expected strings a
// # follows a comment and a ! follows a token that was cut short, so 0x without digits gives
// HexLiteral 0x!.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<UNIVERSALScanner>(text, universal::KindName);
}

// A text with zero code units in it.
template <std::size_t N> QString WithZeros(const char16_t (&s)[N])
{
  // N counts the literal's terminator, hence N - 1. The length has to be passed, because without
  // it the conversion would stop at the first zero.
  return QString::fromUtf16(s, qsizetype(N - 1));
}

// The name also becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits without blanks.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// Found by GoogleTest through the argument's type; failures then show the case's name instead of
// the raw bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class UniversalScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(UniversalScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// Several rows pin where the scanner stops. After END, a minus commits it to END-EXEC unless a
// second minus follows: end-x gives the broken token end-! and then x, while END--x gives END and
// a comment. A real takes one point, so 1.. is 1. followed by a point. A string prefix is a single
// letter: N'it''s' is one token, but nx'a' is a name and a string. The $ may stand inside a name
// but cannot start one.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, UniversalScan,
    ::testing::Values(
        ScanCase{"LineComment", "SELECT -- note\r\n1",
                 "SELECT SELECT | _ignor   | _comment0 -- note# | _NewLine \\r\\n | integer 1 | EOF EOF"},
        // A prefix letter stays glued to its quote; before anything else it starts a name.
        ScanCase{"PrefixedStrings", "N'it''s' x'1F' b'01' nx'a'",
                 "ASCIIStringLiteral N'it''s' | _ignor   | ASCIIStringLiteral x'1F' | _ignor   | "
                 "ASCIIStringLiteral b'01' | _ignor   | NonQuotedIdentifier nx | ASCIIStringLiteral 'a' | EOF EOF"},
        ScanCase{"MinusIsNoComment", "5-3", "integer 5 | '-' - | integer 3 | EOF EOF"},
        ScanCase{"DoubleMinusIsAComment", "5--3", "integer 5 | _comment0 --3# | EOF EOF"},
        ScanCase{"NestedBlockComment", "/* a /* b */ c */x",
                 "_comment1 /* a /* b */ c */# | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"StarStarSlashCloses", "/**/ /* **/y",
                 "_comment1 /**/# | _ignor   | _comment1 /* **/# | NonQuotedIdentifier y | EOF EOF"},
        ScanCase{"UnterminatedBlockComment", "/* a", "_comment1 /* a# | EOF EOF"},
        ScanCase{"SlashAndIdentifiers", "x/y",
                 "NonQuotedIdentifier x | '/' / | NonQuotedIdentifier y | EOF EOF"},
        ScanCase{"DoubledQuote", "'it''s'", "ASCIIStringLiteral 'it''s' | EOF EOF"},
        ScanCase{"UnterminatedString", "'abc", "ASCIIStringLiteral 'abc! | EOF EOF"},
        ScanCase{"BracketIdentifier", "[a]]b]", "QuotedIdentifier1 [a]]b] | EOF EOF"},
        ScanCase{"QuoteIdentifiers", "\"a\"\"b\" `c``d`",
                 "QuotedIdentifier2 \"a\"\"b\" | _ignor   | QuotedIdentifier3 `c``d` | EOF EOF"},
        ScanCase{"UnterminatedQuotedIdentifier", "[ab", "QuotedIdentifier1 [ab! | EOF EOF"},
        ScanCase{"Hex", "0x1F 0X1f 0x 007",
                 "HexLiteral 0x1F | _ignor   | HexLiteral 0X1f | _ignor   | HexLiteral 0x! | _ignor   | "
                 "integer 007 | EOF EOF"},
        ScanCase{"Reals", ".5 1. 1.5e3 2E-7",
                 "Real .5 | _ignor   | Real 1. | _ignor   | Real 1.5e3 | _ignor   | Real 2E-7 | EOF EOF"},
        ScanCase{"IncompleteExponents", "1e 1e+", "Real 1e! | _ignor   | Real 1e+! | EOF EOF"},
        ScanCase{"ExponentThenIdentifier", "1e5x", "Real 1e5 | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"PointAfterReal", "1..", "Real 1. | '.' . | EOF EOF"},
        ScanCase{"PointThenExponent", "1.e5", "Real 1.e5 | EOF EOF"},
        ScanCase{"EndExec", "END-EXEC end-exec",
                 "END-EXEC END-EXEC | _ignor   | END-EXEC end-exec | EOF EOF"},
        ScanCase{"EndExecMismatch", "end-x", "END-EXEC end-! | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"EndExecCut", "end-ex ", "END-EXEC end-ex! | _ignor   | EOF EOF"},
        ScanCase{"EndWords", "endx end e en",
                 "NonQuotedIdentifier endx | _ignor   | END end | _ignor   | NonQuotedIdentifier e | _ignor  "
                 " | NonQuotedIdentifier en | EOF EOF"},
        ScanCase{"EndBeforeLineComment", "END--x", "END END | _comment0 --x# | EOF EOF"},
        ScanCase{"KeywordsInAnyCase", "select SELECT SeLeCt",
                 "SELECT select | _ignor   | SELECT SELECT | _ignor   | SELECT SeLeCt | EOF EOF"},
        ScanCase{"IdentifierCharacters", "a#b$c@d $a ~ a~",
                 "NonQuotedIdentifier a#b$c@d | _ignor   | noSym $ | NonQuotedIdentifier a | _ignor   | '~' "
                 "~ | _ignor   | NonQuotedIdentifier a~ | EOF EOF"},
        ScanCase{"NoSymbols", "& \\ ] ^",
                 "noSym & | _ignor   | noSym \\ | _ignor   | noSym ] | _ignor   | noSym ^ | EOF EOF"},
        ScanCase{"TwoCharacterSymbols", "?= != !< !> <> <= >= || .*",
                 "'?=' ?= | _ignor   | '!=' != | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   | '<>' "
                 "<> | _ignor   | '<=' <= | _ignor   | "
                 "'>=' >= | _ignor   | '||' || | _ignor   | '.*' .* | EOF EOF"},
        ScanCase{"SingleSymbols", ";()*=+%:@{},? < >",
                 "';' ; | '(' ( | ')' ) | '*' * | '=' = | '+' + | '%' % | ':' : | "
                 "'@' @ | '{' { | '}' } | ',' , | '?' ? | _ignor   | '<' < | _ignor   | '>' > | EOF EOF"},
        ScanCase{"IncompleteSymbols", "! |", "'!=' !! | _ignor   | '||' |! | EOF EOF"},
        ScanCase{"OdbcBraces", "{d '2020-01-01'}{t x}{guid y}",
                 "'{' { | D d | _ignor   | ASCIIStringLiteral '2020-01-01' | '}' } | '{' { | T t | _ignor   "
                 "| NonQuotedIdentifier x | '}' } | '{' { | "
                 "GUID guid | "
                 "_ignor   | NonQuotedIdentifier y | '}' } | EOF EOF"},
        ScanCase{"Unicode", "\u00e9t\u00e9 z\u00df",
                 "NonQuotedIdentifier \u00e9t\u00e9 | _ignor   | NonQuotedIdentifier z\u00df | EOF EOF"},
        ScanCase{"ControlCharactersAreBlank", "a\tb\x0b",
                 "NonQuotedIdentifier a | _ignor \t | NonQuotedIdentifier b | _ignor \x0b | EOF EOF"},
        // A zero code unit is an identifier character, inside a word and as the
        // text's last: only the string's own terminator ends a run.
        ScanCase{"ZeroCodeUnits", WithZeros(u"a\0b \0"),
                 WithZeros(u"NonQuotedIdentifier a\0b | _ignor   | NonQuotedIdentifier \0 | EOF EOF")},
        ScanCase{"EndDashAtTheEnd", "x END-", "NonQuotedIdentifier x | _ignor   | END-EXEC END-! | EOF EOF"},
        ScanCase{"KeywordThenSymbol", "select*from", "SELECT select | '*' * | FROM from | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UniversalScanner, PositionsAfterCommentsAndMultiLineLiterals)
{
  auto s = TvxBaseScanner::Create<UNIVERSALScanner>();
  // The text holds a CRLF, a lone LF, another CRLF and a lone CR. Each counts as one line break,
  // which takes the line from 1 to 5.
  s->Init(QStringLiteral("SELECT -- note\r\n1 /* a\nb */ 'x\r\ny' [p\rq] z"));
  // Blanks and line breaks are tokens as well: SELECT is 0, the blank 1, the comment 2, the line
  // break 3 and the number 4.
  const TvxToken& comment = s->GetToken(2);
  // Columns count from one, and the seven characters of SELECT and its blank come first.
  EXPECT_EQ(comment.Column(), 8);
  const TvxToken& one = s->GetToken(4);
  EXPECT_EQ(one.Text(), "1");
  EXPECT_EQ(one.Line(), 2);
  // Line breaks inside comments and literals count, so z is on line 5.
  const TvxToken& z = s->GetToken(s->GetCount() - 2);
  // The last token is the end of text, so z is the one before it.
  EXPECT_EQ(z.Text(), "z");
  EXPECT_EQ(z.Line(), 5);
  // The column restarts after the lone CR inside the brackets: q, the closing bracket and a blank
  // come before z.
  EXPECT_EQ(z.Column(), 4);
  // The offset counts code units from zero over the whole text, with both characters of each CRLF
  // included.
  EXPECT_EQ(z.Offset(), 41);
}

// KeywordKind looks a word up in any letter case and answers -1 for a word that is not in the
// table.
TEST(UniversalScanner, KeywordTable)
{
  EXPECT_EQ(universal::KeywordCount, 389);
  EXPECT_EQ(universal::KeywordKind(u"ABSENT"), universal::_ABSENT);
  EXPECT_EQ(universal::KeywordKind(u"zone"), universal::_ZONE);
  // The constant's name drops the underscores, but the word itself is found only with them.
  EXPECT_EQ(universal::KeywordKind(u"Sql_Interval_Day_To_Second"), universal::_SQLINTERVALDAYTOSECOND);
  EXPECT_EQ(universal::KeywordKind(u"select"), universal::_SELECT);
  // The scanner recognises END-EXEC itself; the table does not.
  EXPECT_EQ(universal::KeywordKind(u"end-exec"), -1);
  // The whole word has to match: neither a keyword with a letter added, here one outside ASCII,
  // nor a keyword cut short is found.
  EXPECT_EQ(universal::KeywordKind(u"selecT\u00e9"), -1);
  EXPECT_EQ(universal::KeywordKind(u"selec"), -1);
}

} // namespace
