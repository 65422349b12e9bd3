/*
 * Checks how the InterBase scanner cuts text into tokens, and which line and column it gives them.
 * The table-driven cases turn a token list into one string of kind names and texts, so a case
 * shows kinds, boundaries and flags together. A separate test covers positions, where line breaks
 * in literals and in comments count differently.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/interbase/IBScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<IBScanner>(text, ib::KindName);
}

// The text is a QString, so that a case can hold letters outside ASCII; name becomes part of what
// is printed on failure.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this overload through the type's namespace and prints the name; without it, a
// failing parameter would appear as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class InterbaseScan : public ::testing::TestWithParam<ScanCase> {};

// Malformed input still gives a token, with its error flag set: 1e lacks exponent digits and comes
// out as Real 1e!, and a lone | as the kind '||' with text |!. Where a valid token ends early, the
// rest starts a new one, so 12ab is the integer 12 and the name ab.
TEST_P(InterbaseScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, InterbaseScan,
    ::testing::Values(
        ScanCase{"KeywordsAndNames", "SELECT select Select_1 a$b rdb$db_key",
                 "SELECT SELECT | _ignor   | SELECT select | _ignor   | NonQuotedIdentifier Select_1 | "
                 "_ignor   | NonQuotedIdentifier a$b | _ignor   | RDB$DB_KEY rdb$db_key | EOF EOF"},
        ScanCase{"UnderscoreAndDollarStartNoName", "_a $b",
                 "noSym _ | NonQuotedIdentifier a | _ignor   | noSym $ | NonQuotedIdentifier b | EOF EOF"},
        ScanCase{"OdbcWordsAreKeywords", "t d ts fn call guid true false",
                 "T t | _ignor   | D d | _ignor   | TS ts | _ignor   | FN fn | _ignor   | CALL call | _ignor "
                 "  | GUID guid | _ignor   | TRUE true | _ignor   | FALSE false | EOF EOF"},
        ScanCase{"QuotedNamesAndStrings", "'it''s' \"\" \"a\"\"b\" 'abc",
                 "ASCIIStringLiteral 'it''s' | _ignor   | QuotedIdentifier \"\" | _ignor   | "
                 "QuotedIdentifier \"a\"\"b\" | _ignor   | ASCIIStringLiteral 'abc! | EOF EOF"},
        ScanCase{
            "Numbers", "1.e5 .5 5. 1e 2.5E- 007 12ab",
            "Real 1.e5 | _ignor   | Real .5 | _ignor   | Real 5. | _ignor   | Real 1e! | _ignor   | Real "
            "2.5E-! | _ignor   | integer 007 | _ignor   | integer 12 | NonQuotedIdentifier ab | EOF EOF"},
        ScanCase{"Hex", "0x1F 0x 0xg 00x1",
                 "HexLiteral 0x1F | _ignor   | HexLiteral 0x! | _ignor   | HexLiteral 0x! | "
                 "NonQuotedIdentifier g | _ignor   | integer 00 | NonQuotedIdentifier x1 | EOF EOF"},
        ScanCase{"PointAndStar", "x.* x . y",
                 "NonQuotedIdentifier x | '.*' .* | _ignor   | NonQuotedIdentifier x | _ignor   | '.' . | "
                 "_ignor   | NonQuotedIdentifier y | EOF EOF"},
        ScanCase{"MinusSlashAndComments", "a-b a--b\nc a/b /* x /* y */ z */ w",
                 "NonQuotedIdentifier a | '-' - | NonQuotedIdentifier b | _ignor   | NonQuotedIdentifier a | "
                 "_comment0 --b# | _NewLine \\n | NonQuotedIdentifier c | _ignor   | NonQuotedIdentifier a | "
                 "'/' / | NonQuotedIdentifier b | _ignor   | _comment1 /* x /* y */ z */# | _ignor   | "
                 "NonQuotedIdentifier w | EOF EOF"},
        ScanCase{"Symbols", "?= ? <= <> < >= > !< !> != ! | || ~ ^ %",
                 "'?=' ?= | _ignor   | '?' ? | _ignor   | '<=' <= | _ignor   | '<>' <> | _ignor   | '<' < | "
                 "_ignor   | '>=' >= | _ignor   | '>' > | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   "
                 "| '!=' != | _ignor   | '!<' !! | _ignor   | '||' |! | _ignor   | '||' || | _ignor   | '~' "
                 "~ | _ignor   | noSym ^ | _ignor   | noSym % | EOF EOF"},
        ScanCase{"NonAsciiLettersAreErrors", QStringLiteral("caf\u00e9 \u00e9"),
                 "NonQuotedIdentifier caf | noSym é | _ignor   | noSym é | EOF EOF"},
        ScanCase{"UnclosedBlockComment", "a /* b",
                 "NonQuotedIdentifier a | _ignor   | _comment1 /* b# | EOF EOF"}));

// Line breaks inside a literal leave later tokens on its line; those of a comment count.
TEST(InterbaseScanLines, OnlyLineBreakTokensAndCommentsCountLines)
{
  auto s = TvxBaseScanner::Create<IBScanner>();
  // The literal fills columns 1 to 5 although it holds a line break, so x stands at 1:7. The break
  // inside the comment does count, which puts y at 2:4.
  s->Init(QStringLiteral("'a\nb' x /*\n*/ y\nz /\nq"));
  QStringList positions;
  // The filter drops blanks, line breaks and the end token but keeps comments, and two characters
  // of each text are enough to tell the tokens apart.
  for (const TvxToken& t : s->Tokens())
    if (t.Kind() > _ignor)
      positions << QStringLiteral("%1@%2:%3").arg(t.Text().left(2)).arg(t.Line()).arg(t.Column());
  EXPECT_EQ(positions.join(u' '), QStringLiteral("'a@1:1 x@1:7 /*@1:9 y@2:4 z@3:1 /@3:3 q@4:1"));
}

} // namespace
