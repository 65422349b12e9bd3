/*
 * Runs texts through the SQL Server scanner and compares the tokens, written as one string, with
 * the expected ones. The cases cover the edges of the token forms: unclosed quotes, incomplete
 * numbers, nested comments and characters that start no token. A last test reads the token list
 * directly, because the written form does not show line numbers.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/mssql/MSSQLScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Gives one entry per token, blanks and comments included, so nothing the scanner produced is
// hidden: "--x", a line break and "z" give four entries with EOF.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<MSSQLScanner>(text, mssql::KindName);
}

// The expected tokens are compared as a whole string, so spacing and the flags count too.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// Makes GoogleTest show the case's name for the parameter instead of its bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class MSSQLScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(MSSQLScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MSSQLScan,
    ::testing::Values(
        ScanCase{"Empty", "", "EOF EOF"},
        ScanCase{"BracketsDoubleTheirCloser", "[a]]b] \"c\"\"d\"",
                 "QuotedIdentifier1 [a]]b] | _ignor   | QuotedIdentifier2 \"c\"\"d\" | EOF EOF"},
        ScanCase{"UnclosedBracket", "[abc", "QuotedIdentifier1 [abc! | EOF EOF"},
        ScanCase{
            "UnicodeStrings", "N'x' n'x' n nx 'a''b'",
            "UnicodeStringLiteral N'x' | _ignor   | UnicodeStringLiteral n'x' | _ignor   | N n | _ignor   | "
            "NonQuotedIdentifier nx | _ignor   | ASCIIStringLiteral 'a''b' | EOF EOF"},
        ScanCase{"Hex", "0x 0x1G 0xff",
                 "HexLiteral 0x! | _ignor   | HexLiteral 0x1 | NonQuotedIdentifier G | _ignor   | "
                 "HexLiteral 0xff | EOF EOF"},
        ScanCase{
            "Numbers", "1e 1. .5 1.2.3 1a",
            "Real 1e! | _ignor   | Real 1. | _ignor   | Real .5 | _ignor   | Real 1.2 | Real .3 | _ignor   | "
            "integer 1 | NonQuotedIdentifier a | EOF EOF"},
        // @@ names: fifteen are keywords, the others parameters; f_ names stand for the rest.
        ScanCase{
            "SystemVariables", "@@VERSION @@rowcount @@ @ f_connections",
            "@@VERSION @@VERSION | _ignor   | ParameterAtSign @@rowcount | _ignor   | @@ @@ | _ignor   | "
            "ParameterAtSign @ | _ignor   | F_CONNECTIONS f_connections | EOF EOF"},
        ScanCase{
            "Parameters", "? ?a ?[x y] :b @\"c\" ?= :: @[open",
            "ParameterQuestion ? | _ignor   | ParameterQuestion ?a | _ignor   | ParameterQuestion ?[x y] | "
            "_ignor   | ParameterSemicolon :b | _ignor   | ParameterAtSign @\"c\" | _ignor   | '?=' ?= | "
            "_ignor   | '::' :: | _ignor   | ParameterAtSign @[open! | EOF EOF"},
        ScanCase{"StarAfterName", "x.* t.*",
                 "NonQuotedIdentifier x | '.*' .* | _ignor   | T t | '.*' .* | EOF EOF"},
        ScanCase{"NameCharacters", "#tmp a$b $a",
                 "NonQuotedIdentifier #tmp | _ignor   | NonQuotedIdentifier a$b | _ignor   | noSym $ | "
                 "NonQuotedIdentifier a | EOF EOF"},
        ScanCase{
            "Comparisons", "! != !< !> <> <= < >= >",
            "'!=' !! | _ignor   | '!=' != | _ignor   | '!<' !< | _ignor   | '!>' !> | _ignor   | '<>' <> | "
            "_ignor   | '<=' <= | _ignor   | '<' < | _ignor   | '>=' >= | _ignor   | '>' > | EOF EOF"},
        ScanCase{"LineComment", "--x\r\nz",
                 "_comment0 --x# | _NewLine \\r\\n | NonQuotedIdentifier z | EOF EOF"},
        ScanCase{
            "NestedBlockComment", "/* a /* b */ c */a/b",
            "_comment1 /* a /* b */ c */# | NonQuotedIdentifier a | '/' / | NonQuotedIdentifier b | EOF EOF"},
        ScanCase{"OpenBlockComment", "/* open", "_comment1 /* open# | EOF EOF"},
        ScanCase{"NoTokenCharacters", QStringLiteral(u"\u00a3\u00e2\u00a0x"),
                 QStringLiteral(u"noSym \u00a3 | noSym \u00e2 | NonQuotedIdentifier \u00a0x | EOF EOF")}));

// Line breaks inside a string leave the tokens after it on the string's first line.
TEST(MSSQLScanLines, LiteralsKeepTheirLine)
{
  auto s = TvxBaseScanner::Create<MSSQLScanner>();
  // The tokens are 0 the string, 1 a blank, 2 x, 3 a line break, 4 the slash, 5 a line break, 6 y
  // and 7 EOF.
  s->Init(QStringLiteral("'a\nb' x\n/\r\ny"));
  const auto& tokens = s->Tokens();
  // Stops the test before the fixed positions below are read from too short a list; the eight
  // include blanks, line breaks and EOF.
  ASSERT_GE(tokens.size(), 8u);
  EXPECT_EQ(tokens[2].Text(), QStringLiteral("x"));
  EXPECT_EQ(tokens[2].Line(), 1);
  EXPECT_EQ(tokens[4].Kind(), mssql::Sym("/"));
  EXPECT_EQ(tokens[6].Text(), QStringLiteral("y"));
  // Two breaks are counted before y, the one after x and the "\r\n", which counts once; with the
  // one in the string it would be 4.
  EXPECT_EQ(tokens[6].Line(), 3);
}

} // namespace
