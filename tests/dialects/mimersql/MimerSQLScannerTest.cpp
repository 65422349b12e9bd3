/*
 * Runs texts through the Mimer SQL scanner and compares the whole token stream, written as one
 * string, with the expected one. A second test pins token numbers and the keyword lookup, which
 * other code may hold as plain numbers.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/mimersql/MimerSQLScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Writes each token as its kind's name and its text, joined by " | ". Blanks appear as _ignor and
// the end as EOF; "1.5e" gives "Real 1.5e! | EOF EOF", where "!" marks an error.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<MimerSQLScanner>(text, mimersql::KindName);
}

// The name becomes part of the test's name, so it must be unique and hold nothing but letters,
// digits and underscores.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside ScanCase.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class MimerSQLScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(MimerSQLScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// Where the Mimer scanner parts from the SQL:2003 one: no END-EXEC, its own keywords
// and word tokens; the four string kinds stay.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MimerSQLScan,
    ::testing::Values(
        ScanCase{
            "NoEndExec", "end-exec END-1",
            "END end | '-' - | NonQuotedIdentifier exec | _ignor   | END END | '-' - | UnsignedInteger 1 | "
            "EOF EOF"},
        ScanCase{"PrefixedStrings", "N'x' U&'x' X'1' u&x",
                 "NationalStringLiteral N'x' | _ignor   | UnicodeStringLiteral U&'x' | _ignor   | "
                 "BinaryStringLiteral X'1' | _ignor   | UnicodeStringLiteral u&! | NonQuotedIdentifier x | "
                 "EOF EOF"},
        // SQL:2003's keywords RANK and NULLS are names here.
        ScanCase{"WordTokensAndOwnKeywords", "char_length outer integer if without elseif rank nulls",
                 "CHAR_LENGTH char_length | _ignor   | OUTER outer | _ignor   | INTEGER integer | _ignor   | "
                 "IF if | _ignor   | WITHOUT without | _ignor   | ELSEIF elseif | _ignor   | "
                 "NonQuotedIdentifier rank | _ignor   | NonQuotedIdentifier nulls | EOF EOF"},
        ScanCase{"SymbolsAndNoToken", "t.* ~ # <> !=",
                 "T t | '.*' .* | _ignor   | '~' ~ | _ignor   | noSym # | _ignor   | '<>' <> | _ignor   | "
                 "'!=' != | EOF EOF"},
        ScanCase{"IncompleteExponent", "1.5e", "Real 1.5e! | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MimerSQLScanner, KindsAndKeywordTable)
{
  using namespace mimersql;
  // The numbers follow the order of the grammar's tokens, so adding or removing one shifts those
  // after it and shows up here.
  EXPECT_EQ(_BinaryStringLiteral, 10);
  EXPECT_EQ(_AVG, 13);
  EXPECT_EQ(_IFTOKEN, 87);
  EXPECT_EQ(_WITHOUT, 184);
  EXPECT_EQ(_YEAR, 185);
  EXPECT_EQ(_comment1, 187);
  EXPECT_EQ(_outer, 196);
  EXPECT_EQ(Sym("~"), 202);
  EXPECT_EQ(_integer, 226);
  EXPECT_EQ(KeywordKind(u"char_length"), 244);
  EXPECT_EQ(Sym(">"), 275);
  EXPECT_EQ(noSym, 276);
  // The 238 words of the list, every one of which the table yields.
  EXPECT_EQ(KeywordCount, 238);
  // A word outside the table gives -1; the mixed-case word below is still found, so the lookup
  // ignores case.
  EXPECT_EQ(KeywordKind(u"end-exec"), -1);
  EXPECT_EQ(KeywordKind(u"Current_Transform_Group_For_Type"), 269);
}

} // namespace
