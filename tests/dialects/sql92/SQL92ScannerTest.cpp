/*
 * Checks how the SQL-92 scanner cuts text into tokens. The parameterised cases turn a text into
 * one string of token kinds and texts and compare it with the expected string, so kinds, blanks,
 * comments and error flags are all checked at once. Offsets, lines and columns do not appear in
 * that string and have a test of their own. The last test looks words up in the keyword table
 * directly, without scanning.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/sql92/SQL92Scanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Lists each token as its kind and then its text, separated by " | " and ending with "EOF EOF". A
// "!" after the text marks the error flag and a "#" follows a comment. A lone "!" therefore comes
// out as "'!=' !!": the kind '!=', the text "!", then the flag.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<SQL92Scanner>(text, sql92::KindName);
}

// One row of the table below: the text to scan and the dump it must give.
struct ScanCase {
  // Also becomes the test's name suffix, so it has to be unique in the suite and made of letters,
  // digits and underscores.
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ScanCase. Without it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class SQL92Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SQL92Scan, Tokens)
{
  // The whole strings are compared, so an additional blank token or a missing end token fails a
  // case as surely as a wrong kind.
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// The scanner's edge cases: END-EXEC, nested comments, the ODBC words, the
// characters that start no token, and the incomplete forms that carry the error flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SQL92Scan,
    ::testing::Values(
        ScanCase{"Empty", "", "EOF EOF"},
        ScanCase{"KeywordAndIdentifier", "SELECT Select_1",
                 "SELECT SELECT | _ignor   | NonQuotedIdentifier Select_1 | EOF EOF"},
        // A prefix letter stays glued to its quote; before anything else it starts a name.
        ScanCase{"PrefixedStrings", "N'it''s' x'1F' b'01' nx'a'",
                 "ASCIIStringLiteral N'it''s' | _ignor   | ASCIIStringLiteral x'1F' | _ignor   | "
                 "ASCIIStringLiteral b'01' | _ignor   | NonQuotedIdentifier nx | ASCIIStringLiteral 'a' | EOF EOF"},
        ScanCase{"DoubledQuote", "'it''s'", "ASCIIStringLiteral 'it''s' | EOF EOF"},
        ScanCase{"UnterminatedString", "'abc", "ASCIIStringLiteral 'abc! | EOF EOF"},
        ScanCase{"QuotedIdentifier", "\"a\"\"b\"", "QuotedIdentifier \"a\"\"b\" | EOF EOF"},
        ScanCase{"UnterminatedQuotedIdentifier", "\"ab", "QuotedIdentifier \"ab! | EOF EOF"},
        ScanCase{"Reals", "1. .5 1e10 1.5e-3",
                 "Real 1. | _ignor   | Real .5 | _ignor   | Real 1e10 | _ignor   | Real 1.5e-3 | EOF EOF"},
        ScanCase{"IncompleteExponents", "1e 1e+ .5e-",
                 "Real 1e! | _ignor   | Real 1e+! | _ignor   | Real .5e-! | EOF EOF"},
        ScanCase{
            "Hex", "0x1F 0x 00x1",
            "HexLiteral 0x1F | _ignor   | HexLiteral 0x! | _ignor   | integer 00 | NonQuotedIdentifier x1 | "
            "EOF EOF"},
        ScanCase{"Stars", "x.* a.b t.*",
                 "NonQuotedIdentifier x | '.*' .* | _ignor   | NonQuotedIdentifier a | '.' . | "
                 "NonQuotedIdentifier b | _ignor   | T t | '.*' .* | EOF EOF"},
        ScanCase{"EndExec", "end-exec END-EXEC",
                 "END-EXEC end-exec | _ignor   | END-EXEC END-EXEC | EOF EOF"},
        ScanCase{"BrokenEndExec", "end-1", "END-EXEC end-! | integer 1 | EOF EOF"},
        ScanCase{"EndExecCut", "end-exe ", "END-EXEC end-exe! | _ignor   | EOF EOF"},
        ScanCase{
            "EndWords", "e en end endx",
            "NonQuotedIdentifier e | _ignor   | NonQuotedIdentifier en | _ignor   | END end | _ignor   | "
            "NonQuotedIdentifier endx | EOF EOF"},
        // A line comment right after END is a comment, not a broken END-EXEC.
        ScanCase{"EndBeforeLineComment", "END--x", "END END | _comment0 --x# | EOF EOF"},
        ScanCase{"NestedBlockComment", "/* a /* b */ c */x",
                 "_comment1 /* a /* b */ c */# | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"UnclosedBlockComment", "/* a /* b */", "_comment1 /* a /* b */# | EOF EOF"},
        ScanCase{"SlashAndMinus", "a/b-c",
                 "NonQuotedIdentifier a | '/' / | NonQuotedIdentifier b | '-' - | NonQuotedIdentifier c | "
                 "EOF EOF"},
        ScanCase{"LineCommentAtTheEnd", "a -- b",
                 "NonQuotedIdentifier a | _ignor   | _comment0 -- b# | EOF EOF"},
        ScanCase{"NoSymbols", "#&@[\\]^`",
                 "noSym # | noSym & | noSym @ | noSym [ | noSym \\ | noSym ] | noSym ^ | noSym ` | EOF EOF"},
        ScanCase{"IdentifierCharacters", "$a _b a$1 ~ ~x \u00e9t\u00e9",
                 "NonQuotedIdentifier $a | _ignor   | NonQuotedIdentifier _b | _ignor   | "
                 "NonQuotedIdentifier a$1 | "
                 "_ignor   | '~' ~ | _ignor   | NonQuotedIdentifier ~x | _ignor   | NonQuotedIdentifier "
                 "\u00e9t\u00e9 | "
                 "EOF EOF"},
        ScanCase{
            "OdbcWords", "{d t ts guid call fn}",
            "'{' { | D d | _ignor   | T t | _ignor   | TS ts | _ignor   | GUID guid | _ignor   | CALL call | "
            "_ignor   | FN fn | '}' } | EOF EOF"},
        ScanCase{
            "TwoCharacterSymbols", "?= != !< !> <> <= >= ||",
            "'?=' ?= | _ignor   | '!=' != | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   | '<>' <> | "
            "_ignor   | '<=' <= | _ignor   | '>=' >= | _ignor   | '||' || | EOF EOF"},
        ScanCase{
            "SingleSymbols", ";()*=+%:{},? < >",
            "';' ; | '(' ( | ')' ) | '*' * | '=' = | '+' + | '%' % | ':' : | '{' { | '}' } | ',' , | '?' ? | "
            "_ignor   | '<' < | _ignor   | '>' > | EOF EOF"},
        ScanCase{"IncompleteSymbols", "! |", "'!=' !! | _ignor   | '||' |! | EOF EOF"},
        ScanCase{"ControlCharactersAreBlank", "a\tb\x0b",
                 "NonQuotedIdentifier a | _ignor \t | NonQuotedIdentifier b | "
                 "_ignor \x0b | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SQL92Scanner, PositionsAcrossLines)
{
  auto s = TvxBaseScanner::Create<SQL92Scanner>();
  s->Init(QStringLiteral("a\r\nb"));
  // The tokens are a, the line break, b and the end: "\r\n" makes a single token.
  ASSERT_EQ(s->GetCount(), 4);
  EXPECT_EQ(s->GetToken(1).Text(), "\r\n");
  const TvxToken& b = s->GetToken(2);
  // Offsets count characters from 0, while lines and columns count from 1. With a at 0, \r at 1
  // and \n at 2, b is at 3; the pair takes two offsets but adds only one line.
  EXPECT_EQ(b.Offset(), 3);
  EXPECT_EQ(b.Line(), 2);
  EXPECT_EQ(b.Column(), 1);
  EXPECT_EQ(s->GetToken(3).Kind(), _EOF);
  // The end token sits just past the last character, so its offset equals the length of the text.
  EXPECT_EQ(s->GetToken(3).Offset(), 4);

  // Line breaks inside comments and literals count, so z is on line 4; a slash
  // before a line break leaves the next token on the next line.
  s->Init(QStringLiteral("/* a\nb */ 'x\r\ny' /\r\nz"));
  const TvxToken& z = s->GetToken(s->GetCount() - 2);
  EXPECT_EQ(z.Text(), "z");
  EXPECT_EQ(z.Line(), 4);
  EXPECT_EQ(z.Column(), 1);
  s->Init(QString());
  ASSERT_EQ(s->GetCount(), 1);
  EXPECT_EQ(s->GetToken(0).Line(), 1);
  EXPECT_EQ(s->GetToken(0).Column(), 1);
}

TEST(SQL92Scanner, KeywordTable)
{
  // 226 keywords without END-EXEC, then ~ and the six ODBC words.
  EXPECT_EQ(sql92::KeywordCount, 233);
  // The lookup ignores case, as the mixed spelling here and the upper-case GUID below show.
  EXPECT_EQ(sql92::KeywordKind(u"Current_Timestamp"), sql92::_CURRENTTIMESTAMP);
  // A lone ~ is a word of the table with the kind of the symbol, whereas ~x in the cases above is
  // one identifier.
  EXPECT_EQ(sql92::KeywordKind(u"~"), sql92::Sym("~"));
  EXPECT_EQ(sql92::KeywordKind(u"GUID"), sql92::_guid);
  // The scanner recognises END-EXEC itself; the table does not.
  EXPECT_EQ(sql92::KeywordKind(u"end-exec"), -1);
  // A keyword with a further letter is no keyword. The letter lies outside ASCII, so the lookup
  // must neither drop it nor stop in front of it.
  EXPECT_EQ(sql92::KeywordKind(u"selecT\u00e9"), -1);
}

} // namespace
