/*
 * Checks how the SQL:2003 scanner cuts text into tokens, where it places them, and which number
 * each kind has. The scan cases turn a text into one line that lists every token with its kind,
 * blanks and comments included, and compare it with the expected line. Positions are checked on
 * the tokens themselves, because the line does not show them. The last test fixes kind numbers and
 * keyword lookups as plain constants.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/sql2003/SQL2003Scanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Tokens are joined by " | ", each as its kind, a space and its text. A blank therefore shows as
// _ignor followed by several spaces. An exclamation mark after the text is the error flag: an
// incomplete "1e" gives "Real 1e!", and a lone "!" gives "!!".
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<SQL2003Scanner>(text, sql2003::KindName);
}

// One text and the dump it must give; the tokens are compared as a whole, so spaces count.
struct ScanCase {
  // Also the suffix of the test's name, so it must be unique within the table and hold only
  // letters and digits.
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case; without it the
// parameter would be shown as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class SQL2003Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SQL2003Scan, Tokens)
{
  // The scanner takes the longest token it can and goes on from there. "1.2.3" gives Real 1.2 and
  // Real .3, and "12ab" gives the integer 12 and the name ab. "ending" is one name, while "end-1"
  // becomes an incomplete END-EXEC and the integer 1.
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// The four string kinds, END-EXEC, nested comments, the word tokens, the
// characters that start no token and the incomplete forms that carry the error flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SQL2003Scan,
    ::testing::Values(
        ScanCase{
            "WordTokenT", "select a.b from t",
            "SELECT select | _ignor   | NonQuotedIdentifier a | '.' . | NonQuotedIdentifier b | _ignor   | "
            "FROM from | _ignor   | T t | EOF EOF"},
        ScanCase{"KeywordCase", "SeLeCt select1 _select",
                 "SELECT SeLeCt | _ignor   | NonQuotedIdentifier select1 | _ignor   | NonQuotedIdentifier "
                 "_select | "
                 "EOF EOF"},
        ScanCase{"Numbers", "1.5e3 1. .5 1.2.3 12ab",
                 "Real 1.5e3 | _ignor   | Real 1. | _ignor   | Real .5 | _ignor   | Real 1.2 | Real .3 | "
                 "_ignor   | "
                 "UnsignedInteger 12 | NonQuotedIdentifier ab | EOF EOF"},
        ScanCase{"IncompleteExponents", "1e 1.5e+", "Real 1e! | _ignor   | Real 1.5e+! | EOF EOF"},
        ScanCase{"Strings", "'it''s' '' 'abc",
                 "CharacterStringLiteral 'it''s' | _ignor   | CharacterStringLiteral '' | _ignor   | "
                 "CharacterStringLiteral 'abc! | EOF EOF"},
        ScanCase{"PrefixedStrings", "N'x' n'x' U&'x' u&'a''b' X'zz'",
                 "NationalStringLiteral N'x' | _ignor   | NationalStringLiteral n'x' | _ignor   | "
                 "UnicodeStringLiteral U&'x' | _ignor   | UnicodeStringLiteral u&'a''b' | _ignor   | "
                 "BinaryStringLiteral X'zz' | EOF EOF"},
        // Only the first letter decides; u& without a quote is an incomplete literal.
        ScanCase{"PrefixLettersElsewhere", "an'x' nn'x' U&x ux",
                 "NonQuotedIdentifier an | CharacterStringLiteral 'x' | _ignor   | NonQuotedIdentifier nn | "
                 "CharacterStringLiteral 'x' | _ignor   | UnicodeStringLiteral U&! | NonQuotedIdentifier x | "
                 "_ignor   | NonQuotedIdentifier ux | EOF EOF"},
        ScanCase{"UnterminatedPrefixed", "X'ab", "BinaryStringLiteral X'ab! | EOF EOF"},
        ScanCase{"QuotedIdentifier", "\"a\"\"b\"", "QuotedIdentifier \"a\"\"b\" | EOF EOF"},
        ScanCase{"EndExec", "END-EXEC end-1 ending end",
                 "END-EXEC END-EXEC | _ignor   | END-EXEC end-! | UnsignedInteger 1 | _ignor   | "
                 "NonQuotedIdentifier ending | _ignor   | END end | EOF EOF"},
        ScanCase{
            "Symbols", "<> <= >= != || ?= t.*",
            "'<>' <> | _ignor   | '<=' <= | _ignor   | '>=' >= | _ignor   | '!=' != | _ignor   | '||' || | "
            "_ignor   | '?=' ?= | _ignor   | T t | '.*' .* | EOF EOF"},
        ScanCase{"IncompleteSymbols", "! |", "'!=' !! | _ignor   | '||' |! | EOF EOF"},
        // SQL-92's !< and !> are no symbols here.
        ScanCase{"NoBangLess", "!<", "'!=' !! | '<' < | EOF EOF"},
        ScanCase{
            "TildeAndNoSymbols", "~ ~a #@[",
            "'~' ~ | _ignor   | NonQuotedIdentifier ~a | _ignor   | noSym # | noSym @ | noSym [ | EOF EOF"},
        ScanCase{
            "WordTokens", "asc DESC nulls First last object k M g characters octets zone d ts guid fn",
            "ASC asc | _ignor   | DESC DESC | _ignor   | NULLS nulls | _ignor   | FIRST First | _ignor   | "
            "LAST last | _ignor   | OBJECT object | _ignor   | K k | _ignor   | M M | _ignor   | G g | "
            "_ignor   | CHARACTERS characters | _ignor   | OCTETS octets | _ignor   | ZONE zone | _ignor   | "
            "D d | _ignor   | TS ts | _ignor   | GUID guid | _ignor   | FN fn | EOF EOF"},
        ScanCase{"Comments", "-- note\na - b / c /* a /* b */ c */ x /* open",
                 "_comment0 -- note# | _NewLine \\n | NonQuotedIdentifier a | _ignor   | '-' - | _ignor   | "
                 "NonQuotedIdentifier b | _ignor   | '/' / | _ignor   | NonQuotedIdentifier c | _ignor   | "
                 "_comment1 /* a /* b */ c */# | _ignor   | NonQuotedIdentifier x | _ignor   | "
                 "_comment1 /* open# | EOF EOF"},
        ScanCase{"OneBlankRun", " \t ", "_ignor  \t  | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SQL2003Scanner, LinesAfterBreaksCommentsAndLiterals)
{
  auto s = TvxBaseScanner::Create<SQL2003Scanner>();
  s->Init(QStringLiteral("a\r\nb"));
  ASSERT_EQ(s->GetCount(), 4);
  EXPECT_EQ(s->GetToken(2).Line(), 2);
  EXPECT_EQ(s->GetToken(2).Column(), 1);
  // Line breaks inside comments and literals count, so z is on line 4.
  s->Init(QStringLiteral("/* a\nb */ N'x\r\ny' -\r\nz"));
  const TvxToken& z = s->GetToken(s->GetCount() - 2);
  EXPECT_EQ(z.Text(), "z");
  EXPECT_EQ(z.Line(), 4);
  EXPECT_EQ(z.Column(), 1);
}

// A kind inserted in the middle shifts all later numbers, so a failure here tells that code
// relying on them must be looked at too.
TEST(SQL2003Scanner, KindsAndKeywordTable)
{
  using namespace sql2003;
  // The kinds other dialects and the provider rely on.
  EXPECT_EQ(_UnsignedInteger, 3);
  EXPECT_EQ(_CharacterStringLiteral, 7);
  EXPECT_EQ(_BinaryStringLiteral, 10);
  // _ABS to _YEAR spans 13 to 300, which is 288 kinds: the 287 keywords of the table and END-EXEC
  // at 101.
  EXPECT_EQ(_ABS, 13);
  EXPECT_EQ(_ENDTOKEN, 100);
  EXPECT_EQ(_ENDEXEC, 101);
  EXPECT_EQ(_ESCAPE, 102);
  EXPECT_EQ(_YEAR, 300);
  EXPECT_EQ(_comment1, 302);
  EXPECT_EQ(_asc, 306);
  // The tilde lies between the words _asc (306) and _zone (336), so that range does not hold words
  // alone.
  EXPECT_EQ(Sym("~"), 319);
  EXPECT_EQ(_zone, 336);
  EXPECT_EQ(Sym("<>"), 338);
  EXPECT_EQ(Sym(">"), 343);
  // The kind for characters that start no token is the highest one, which maxT repeats.
  EXPECT_EQ(noSym, 344);
  EXPECT_EQ(maxT, noSym);
  // The 287 keywords (END-EXEC is the automaton's), then the 18 words and symbols the table also yields.
  EXPECT_EQ(KeywordCount, 305);
  // The lookup ignores case, and the constant's name drops the underscores of the word.
  EXPECT_EQ(KeywordKind(u"Current_Transform_Group_For_Type"), _CURRENTTRANSFORMGROUPFORTYPE);
  EXPECT_EQ(KeywordKind(u"new"), _NEWTOKEN);
  // END-EXEC has a kind but no table entry, so a lookup by text does not find it.
  EXPECT_EQ(KeywordKind(u"end-exec"), -1);
}

} // namespace
