/*
 * Feeds short DB2 texts to the scanner and compares the tokens it returns with a written list.
 * Each text becomes one line of dumped tokens, so a wrong kind, a wrong cut between tokens or a
 * wrong flag shows up in a single string comparison. The table of cases drives one parameterised
 * test. A separate test at the end skips the dump and asks the tokens for their line numbers,
 * which the dump does not show.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/db2/DB2Scanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Each token is written as its kind name, a blank and its text, and " | " stands between tokens. A
// blank token prints its own blank, which is why "_ignor" is followed by three blanks before the
// bar. A line break is written as \n, and the list ends with "EOF EOF".
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<DB2Scanner>(text, db2::KindName);
}

// The name only labels a failure; text goes in and tokens is the exact dump expected, blanks
// included.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ScanCase.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class DB2Scan : public ::testing::TestWithParam<ScanCase> {};

// A token that breaks off keeps its kind and gets the error flag, and scanning goes on behind it:
// "price/2" gives "Db2DelimitedNames1 price/!" and then "integer 2".
TEST_P(DB2Scan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DB2Scan,
    ::testing::Values(
        ScanCase{"SystemNameIsOneToken", "SELECT a/b FROM emp",
                 "SELECT SELECT | _ignor   | Db2DelimitedNames1 a/b | _ignor   | FROM FROM | _ignor   | "
                 "NonQuotedIdentifier emp | EOF EOF"},
        ScanCase{"SlashBetweenBlanksIsASymbol", "a / b",
                 "NonQuotedIdentifier a | _ignor   | '/' / | _ignor   | B b | EOF EOF"},
        ScanCase{"SystemNameCutShort", "price/2 a/b/c select/x",
                 "Db2DelimitedNames1 price/! | integer 2 | _ignor   | Db2DelimitedNames1 a/b | '/' / | "
                 "NonQuotedIdentifier c | _ignor   | Db2DelimitedNames1 select/x | EOF EOF"},
        ScanCase{"QuotedHalves", "lib/\"F\" \"L\"/lib \"L\"/\"F\"\"x\" \"L\"/2",
                 "Db2DelimitedNames2 lib/\"F\" | _ignor   | Db2DelimitedNames3 \"L\"/lib | _ignor   | "
                 "Db2DelimitedNames4 \"L\"/\"F\"\"x\" | _ignor   | Db2DelimitedNames3 \"L\"/! | integer 2 | "
                 "EOF EOF"},
        ScanCase{"QuotedHalfCutOff", "lib/\"F", "Db2DelimitedNames2 lib/\"F! | EOF EOF"},
        ScanCase{
            "PrefixedStrings", "x'ab''cd' ux'a''b' n'a''b' g'a''b' gx'a''b' X'41' xy'a' u'a' x'zz'",
            "HexStringLiteral x'ab' | ASCIIStringLiteral 'cd' | _ignor   | UnicodeStringLiteral ux'a''b' | "
            "_ignor   | GraphicsStringLiteral n'a''b' | _ignor   | GraphicsStringLiteral g'a''b' | _ignor   "
            "| GraphicsStringLiteral gx'a''b' | _ignor   | HexStringLiteral X'41' | _ignor   | "
            "NonQuotedIdentifier xy | ASCIIStringLiteral 'a' | _ignor   | NonQuotedIdentifier u | "
            "ASCIIStringLiteral 'a' | _ignor   | HexStringLiteral x'zz' | EOF EOF"},
        ScanCase{"UnclosedStrings", "'ab", "ASCIIStringLiteral 'ab! | EOF EOF"},
        ScanCase{"EndExec", "end-exec END-EXEC end-x end -1 endx",
                 "END-EXEC end-exec | _ignor   | END-EXEC END-EXEC | _ignor   | END-EXEC end-! | "
                 "NonQuotedIdentifier x | _ignor   | END end | _ignor   | '-' - | integer 1 | _ignor   | "
                 "NonQuotedIdentifier endx | EOF EOF"},
        ScanCase{"IdentifierLetters", "~ ~x @v #t $x 1abc",
                 "~ ~ | _ignor   | NonQuotedIdentifier ~x | _ignor   | NonQuotedIdentifier @v | _ignor   | "
                 "NonQuotedIdentifier #t | _ignor   | NonQuotedIdentifier $x | _ignor   | integer 1 | "
                 "NonQuotedIdentifier abc | EOF EOF"},
        ScanCase{"Numbers", "1. .5 1e5 1.5E-3 1e 1e+ 1.2.3 a.*",
                 "Real 1. | _ignor   | Real .5 | _ignor   | Real 1e5 | _ignor   | Real 1.5E-3 | _ignor   | "
                 "Real 1e! | _ignor   | Real 1e+! | _ignor   | Real 1.2 | Real .3 | _ignor   | "
                 "NonQuotedIdentifier a | '.*' .* | EOF EOF"},
        ScanCase{"KeywordsMatchWholeWords", "t Select \"select\" current_date current date codeunits16",
                 "T t | _ignor   | SELECT Select | _ignor   | QuotedIdentifier \"select\" | _ignor   | "
                 "CURRENT_DATE current_date | _ignor   | CURRENT current | _ignor   | DATE date | _ignor   | "
                 "CODEUNITS16 codeunits16 | EOF EOF"},
        ScanCase{
            "Symbols", "! != !< !> | || <> <= < >= > ?= ? { } ; : %",
            "'!=' !! | _ignor   | '!=' != | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   | '||' |! | "
            "_ignor   | '||' || | _ignor   | '<>' <> | _ignor   | '<=' <= | _ignor   | '<' < | _ignor   | "
            "'>=' >= | _ignor   | '>' > | _ignor   | '?=' ?= | _ignor   | '?' ? | _ignor   | '{' { | _ignor  "
            " | '}' } | _ignor   | ';' ; | _ignor   | ':' : | _ignor   | '%' % | EOF EOF"},
        ScanCase{"NoSymbols", "& [ ] \\ ^ `",
                 "noSym & | _ignor   | noSym [ | _ignor   | noSym ] | _ignor   | noSym \\ | _ignor   | noSym "
                 "^ | _ignor   | noSym ` | EOF EOF"},
        ScanCase{"Comments", "a -- note\n/* a /* b */ c */ b /* open",
                 "NonQuotedIdentifier a | _ignor   | _comment0 -- note# | _NewLine \\n | _comment1 /* a /* b "
                 "*/ c */# | _ignor   | B b | _ignor   | _comment1 /* open# | EOF EOF"}));

// Only line-break tokens and block comments count lines: a string over two lines
// leaves the next token on its first line; "-" or "/" before a line break change
// nothing.
TEST(DB2ScanLines, LiteralsDoNotCountLines)
{
  auto s = TvxBaseScanner::Create<DB2Scanner>();
  s->Init(QStringLiteral("'a\nb' x\n/\ny /* \n\n */ z -\nw"));
  const auto& tokens = s->Tokens();
  // Gives the first token whose whole text matches, so "x" cannot hit a longer token that contains
  // it. The reference points into tokens, which outlives every use below. A text that is not found
  // throws, which gtest reports as a failure of the test.
  auto find = [&](const char* text) -> const TvxToken& {
    for (const TvxToken& t : tokens)
      if (t.Text() == QLatin1String(text))
        return t;
    throw std::runtime_error(text);
  };
  EXPECT_EQ(find("x").Line(), 1);
  EXPECT_EQ(find("/").Line(), 2);
  // With a line break behind it the slash remains a plain symbol and does not become half of a
  // system name.
  EXPECT_EQ(find("/").Kind(), db2::Sym("/"));
  EXPECT_EQ(find("y").Line(), 3);
  EXPECT_EQ(find("z").Line(), 5);
  EXPECT_EQ(find("w").Line(), 6);
}

} // namespace
