/*
 * Runs short texts through the PostgreSQL scanner and compares everything it produces. Most checks
 * are table rows: a text is scanned, its tokens are written out as one string, and that string
 * must equal the expected one, blanks, comments and the final EOF included. Malformed input is
 * covered too: the scanner flags a broken token and carries on behind it, so later tokens are
 * still listed. Separate tests cover what the string leaves out, namely line, column and offset,
 * and the lookup of keyword texts.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/postgresql/PGSQLScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Each token becomes its kind's name, a space and its text, with " | " between tokens and line
// breaks shown as \n. A blank therefore reads "_ignor   |": the name, the separating space, the
// blank itself and the space before the bar.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<PGSQLScanner>(text, postgresql::KindName);
}

// One row of the table. The name also becomes the last part of the test's name, so it has to be
// unique within the table and made of letters and digits, as GoogleTest requires.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

// Holds no state: each row runs as a test of its own, so one failing row does not hide the others.
class PGSQLScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(PGSQLScan, Tokens)
{
  // Comparing the whole sequence shows where scanning resumes after an error. For 0x1F the
  // expected tokens are a flagged HexString 0x, then integer 1, then identifier F; for b'012' they
  // are a flagged b'01, then integer 2, then a lone quote as a string. Changing how one form is
  // recovered therefore changes the tokens behind it too.
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PGSQLScan,
    ::testing::Values(
        ScanCase{
            "KeywordsAndQuotedWord", "SELECT select \"select\"",
            "SELECT SELECT | _ignor   | SELECT select | _ignor   | QuotedIdentifier \"select\" | EOF EOF"},
        ScanCase{"OperatorRuns", "a>=b a=b a<>b ~~ !~* @> +- =-",
                 "NonQuotedIdentifier a | operatorT >= | NonQuotedIdentifier b | _ignor   | "
                 "NonQuotedIdentifier a | '=' = | NonQuotedIdentifier b | _ignor   | "
                 "NonQuotedIdentifier a | operatorT <> | NonQuotedIdentifier b | _ignor   | operatorT ~~ | "
                 "_ignor   | operatorT !~* | _ignor   | operatorT @> | _ignor   | operatorT +- | _ignor   | "
                 "operatorT =- | EOF EOF"},
        ScanCase{"OperatorTexts", "* + - / % ^ < > ?|",
                 "'*' * | _ignor   | '+' + | _ignor   | '-' - | _ignor   | '/' / | _ignor   | '%' % | "
                 "_ignor   | '^' ^ | _ignor   | '<' < | _ignor   | '>' > | _ignor   | '?' ? | operatorT | | "
                 "EOF EOF"},
        // A comment opener ends an operator run.
        ScanCase{"OperatorBeforeComment", "a=--x\n+/*y*/",
                 "NonQuotedIdentifier a | '=' = | _comment0 --x# | _NewLine \\n | '+' + | _comment1 /*y*/# | "
                 "EOF EOF"},
        ScanCase{"CastStarAndReal", "x::int t.* .5e-3 a.b",
                 "NonQuotedIdentifier x | '::' :: | INT int | _ignor   | T t | '.*' .* | _ignor   | "
                 "Real .5e-3 | _ignor   | NonQuotedIdentifier a | '.' . | NonQuotedIdentifier b | EOF EOF"},
        ScanCase{"Numbers", "1. 12 1e10 1e 1.5e+",
                 "Real 1. | _ignor   | integer 12 | _ignor   | Real 1e10 | _ignor   | Real 1e! | _ignor   | "
                 "Real 1.5e+! | EOF EOF"},
        ScanCase{
            "Symbols", ";,()[]{}: ?= ?",
            "';' ; | ',' , | '(' ( | ')' ) | '[' [ | ']' ] | '{' { | '}' } | ':' : | _ignor   | '?=' ?= | "
            "_ignor   | '?' ? | EOF EOF"},
        // A doubled quote stands for one quote in every quoted form.
        ScanCase{"DoubledQuotes", "'it''s' E'a''b' U&'x''y' \"a\"\"b\"",
                 "ASCIIStringLiteral 'it''s' | _ignor   | EscapedStringLiteral E'a''b' | _ignor   | "
                 "UnicodeStringLiteral U&'x''y' | _ignor   | QuotedIdentifier \"a\"\"b\" | EOF EOF"},
        // As the server reads them: a backslash escapes only in E'' strings.
        ScanCase{"Backslashes", "'a\\' E'a\\'b' e'\\\\'",
                 "ASCIIStringLiteral 'a\\' | _ignor   | EscapedStringLiteral E'a\\'b' | _ignor   | "
                 "EscapedStringLiteral e'\\\\' | EOF EOF"},
        ScanCase{"UnclosedStrings", "'abc", "ASCIIStringLiteral 'abc | EOF EOF"},
        ScanCase{"UnclosedPrefixedStrings", "e'abc", "EscapedStringLiteral e'abc! | EOF EOF"},
        ScanCase{
            "UnicodeWithoutQuote", "u&x u",
            "UnicodeStringLiteral u&! | NonQuotedIdentifier x | _ignor   | NonQuotedIdentifier u | EOF EOF"},
        ScanCase{"DollarQuoted", "$$it's$$ $fn$ x $fn$ $a$b$a$",
                 "ASCIIStringLiteral $$it's$$ | _ignor   | ASCIIStringLiteral $fn$ x $fn$ | _ignor   | "
                 "ASCIIStringLiteral $a$b$a$ | EOF EOF"},
        // The body is not scanned: comment markers and line breaks are text.
        ScanCase{"DollarBody", "$q$--x\n/*$q$a",
                 "ASCIIStringLiteral $q$--x\\n/*$q$ | NonQuotedIdentifier a | EOF EOF"},
        ScanCase{"DollarWithoutClose", "$x $ a$1",
                 "NonQuotedIdentifier $x | _ignor   | '$' $ | _ignor   | NonQuotedIdentifier a$1 | EOF EOF"},
        // Parameters: "$" and the number; the number takes no fraction, and
        // parameters never pair up as dollar quotes.
        ScanCase{"Parameters", "$1, $2, $1, $2 $1.f",
                 "'$' $ | integer 1 | ',' , | _ignor   | '$' $ | integer 2 | ',' , | _ignor   | '$' $ | "
                 "integer 1 | ',' , | _ignor   | '$' $ | integer 2 | _ignor   | '$' $ | integer 1 | '.' . | "
                 "NonQuotedIdentifier f | EOF EOF"},
        ScanCase{"Hex", "0x'1F' 0X'af' 0x1F 0 0.5",
                 "HexString 0x'1F' | _ignor   | HexString 0X'af' | _ignor   | HexString 0x! | integer 1 | "
                 "NonQuotedIdentifier F | _ignor   | integer 0 | _ignor   | Real 0.5 | EOF EOF"},
        // The letter stays glued to its quote, as the server reads N'' and X''.
        ScanCase{
            "NationalAndHexStrings", "N'it''s' x'1F' nx'1'",
            "ASCIIStringLiteral N'it''s' | _ignor   | BitString x'1F' | _ignor   | NonQuotedIdentifier nx | "
            "ASCIIStringLiteral '1' | EOF EOF"},
        ScanCase{
            "BitStrings", "B'0101' b'012'",
            "BitString B'0101' | _ignor   | BitString b'01! | integer 2 | ASCIIStringLiteral ' | EOF EOF"},
        ScanCase{
            "BAndEIdentifiers", "b e bx ex",
            "NonQuotedIdentifier b | _ignor   | NonQuotedIdentifier e | _ignor   | NonQuotedIdentifier bx | "
            "_ignor   | NonQuotedIdentifier ex | EOF EOF"},
        ScanCase{"NestedBlockComment", "/* a /* b */ c */x",
                 "_comment1 /* a /* b */ c */# | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"UnclosedBlockComment", "/* a /* b */", "_comment1 /* a /* b */# | EOF EOF"},
        ScanCase{"LineCommentAtTheEnd", "-- x", "_comment0 -- x# | EOF EOF"},
        ScanCase{
            "BackQuotes", "``` `` x",
            "ASCIIStringLiteral ``` | _ignor   | ASCIIStringLiteral ``! | _ignor   | NonQuotedIdentifier x | "
            "EOF EOF"},
        ScanCase{"Backslash", "\\", "noSym \\ | EOF EOF"},
        ScanCase{"IdentifierCharacters", u"a$1_x \u00e9t\u00e9 a\u0091b"_qs,
                 u"NonQuotedIdentifier a$1_x | _ignor   | NonQuotedIdentifier \u00e9t\u00e9 | _ignor   | "
                 u"NonQuotedIdentifier a | operatorT \u0091 | NonQuotedIdentifier b | EOF EOF"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// Line breaks inside literals are plain characters: only line-break tokens and
// block comments move later tokens down.
TEST(PGSQLScanner, Positions)
{
  auto s = TvxBaseScanner::Create<PGSQLScanner>();
  // Breaks occur in a block comment, a quoted string, a dollar-quoted string and, as \r\n, between
  // tokens. Only the first and the last of these may raise the line number.
  s->Init(QStringLiteral("/* a\nb */ 'x\ny' $$\n$$ z\r\nw"));
  const auto& tokens = s->Tokens();
  // Returns a copy of the first token with exactly this text, so each text searched for must not
  // occur earlier as a token. If none matches, the failure is recorded and a default token
  // returned, which lets the remaining checks run.
  auto find = [&](const char* text) {
    for (const TvxToken& t : tokens)
      if (t.Text() == QLatin1String(text))
        return t;
    ADD_FAILURE() << text;
    return TvxToken();
  };
  const TvxToken z = find("z");
  EXPECT_EQ(z.Line(), 2);
  EXPECT_EQ(z.Offset(), 22);
  EXPECT_EQ(z.Column(), 18);
  const TvxToken w = find("w");
  EXPECT_EQ(w.Line(), 3);
  EXPECT_EQ(w.Column(), 1);
  // The closing EOF token lies just behind the text, at its length: w is at offset 25, so EOF is
  // at 26.
  EXPECT_EQ(tokens.back().Offset(), 26);
}

// The literal texts CheckLiteral knows: 226 keywords and the ten operator and
// identifier texts; the symbols the rules produce themselves are not among them.
TEST(PGSQLScanner, KeywordTable)
{
  EXPECT_EQ(postgresql::KeywordCount, 236);
  // The lookup ignores letter case.
  EXPECT_EQ(postgresql::KeywordKind(u"SeLeCt"), postgresql::_select);
  EXPECT_EQ(postgresql::KeywordKind(u"$"), postgresql::Sym("$"));
  EXPECT_EQ(postgresql::KeywordKind(u"^"), postgresql::Sym("^"));
  // The answer for a text outside the table is -1. That does not make it unscannable: in the cases
  // above x::int yields a '::' token and a>=b an operatorT.
  EXPECT_EQ(postgresql::KeywordKind(u"::"), -1);
  EXPECT_EQ(postgresql::KeywordKind(u">="), -1);
}

} // namespace
