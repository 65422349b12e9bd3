/*
 * Checks the Netezza scanner at two levels. Each text of the parameterised cases is scanned and
 * written out as one string of kind names and token texts, which is compared whole, so a token
 * split, merged or given another kind shows in the difference. The plain test pins the numbers
 * behind the kinds and the size of the keyword table.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/netezza/NetezzaScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Blanks are tokens too, shown as _ignor, so `db..t` gives db, two '.' tokens and T t with none
// between.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<NetezzaScanner>(text, netezza::KindName);
}

struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a case by its name.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class NetezzaScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(NetezzaScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// Where the Netezza scanner parts from the SQL:2003 one: no prefixed literals, no
// END-EXEC, its own keywords and word tokens.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NetezzaScan,
    ::testing::Values(
        ScanCase{"NoPrefixedStrings", "N'x' U&'x' X'1'",
                 "NonQuotedIdentifier N | CharacterStringLiteral 'x' | _ignor   | NonQuotedIdentifier U | "
                 "noSym & | "
                 "CharacterStringLiteral 'x' | _ignor   | NonQuotedIdentifier X | CharacterStringLiteral '1' "
                 "| EOF EOF"},
        ScanCase{"NoEndExec", "end-exec", "END end | '-' - | NonQuotedIdentifier exec | EOF EOF"},
        ScanCase{
            "OwnKeywordsAndWords", "limit OFFSET nvl2 by system_user asc first rank",
            "LIMIT limit | _ignor   | OFFSET OFFSET | _ignor   | NVL2 nvl2 | _ignor   | BY by | _ignor   | "
            "SYSTEM_USER system_user | _ignor   | ASC asc | _ignor   | FIRST first | _ignor   | "
            "NonQuotedIdentifier rank | EOF EOF"},
        ScanCase{"TildeAndNoToken", "~ # db..t",
                 "'~' ~ | _ignor   | noSym # | _ignor   | NonQuotedIdentifier db | '.' . | '.' . | T t | EOF "
                 "EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers are written out as literals, so a shift in the numbering fails at the samples it
// reaches.
TEST(NetezzaScanner, KindsAndKeywordTable)
{
  using namespace netezza;
  EXPECT_EQ(_COMMA, 9);
  EXPECT_EQ(_ABORT, 10);
  EXPECT_EQ(_ASC, 21);
  EXPECT_EQ(_CURRENTDATE, 41);
  EXPECT_EQ(_FIRST, 71);
  EXPECT_EQ(_IDENTIFIERCASE, 83);
  EXPECT_EQ(_LIMIT, 97);
  EXPECT_EQ(_NVL2, 115);
  EXPECT_EQ(_OFFSET, 117);
  EXPECT_EQ(_WRITE, 175);
  EXPECT_EQ(_by, 181);
  EXPECT_EQ(Sym("~"), 194);
  EXPECT_EQ(KeywordKind(u"system_user"), 271);
  EXPECT_EQ(_value, 272);
  EXPECT_EQ(noSym, 279);
  EXPECT_EQ(KeywordCount, 245);
}

} // namespace
