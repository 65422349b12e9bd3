/*
 * Feeds short Firebird texts to the scanner and compares a one-line dump of the tokens with the
 * expected one. The cases cover binary strings, the three kinds of parameters, and words that are
 * or are not keywords. The last test leaves scanning aside and pins token numbers.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/firebird/FBScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<FBScanner>(text, fb::KindName);
}

struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// The suite is instantiated without a name generator, so gtest merely numbers the cases; this puts
// the readable name beside the number.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class FirebirdScan : public ::testing::TestWithParam<ScanCase> {};

// A doubled quote belongs to the string, so x'it''s' is one token. A string that reaches the end
// of the text unclosed keeps its kind and gets the flag: X'4 gives "BinaryStringLiteral X'4!".
TEST_P(FirebirdScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// What the Firebird scanner adds to InterBase's: binary strings and the three parameter
// kinds. "!" marks the error flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FirebirdScan,
    ::testing::Values(
        ScanCase{"BinaryStrings", "X'41' x'' x'it''s' X'4",
                 "BinaryStringLiteral X'41' | _ignor   | BinaryStringLiteral x'' | _ignor   | "
                 "BinaryStringLiteral x'it''s' | _ignor   | BinaryStringLiteral X'4! | EOF EOF"},
        ScanCase{"XAloneOrStartingANameIsAName", "x xy x1 x.a",
                 "NonQuotedIdentifier x | _ignor   | NonQuotedIdentifier xy | _ignor   | NonQuotedIdentifier "
                 "x1 | _ignor   | NonQuotedIdentifier x | '.' . | NonQuotedIdentifier a | EOF EOF"},
        ScanCase{
            "QuestionMarkParameters", "? ?1 ?#a$_ ?\"A b\" ?= ?)",
            "ParameterQuestion ? | _ignor   | ParameterQuestion ?1 | _ignor   | ParameterQuestion ?#a$_ | "
            "_ignor   | ParameterQuestion ?\"A b\" | _ignor   | '?=' ?= | _ignor   | ParameterQuestion ? | "
            "')' ) | EOF EOF"},
        ScanCase{"ColonAndAtParameters", ": :p :\"Q\"\"r\" @ @x1 @\"y",
                 "ParameterSemicolon : | _ignor   | ParameterSemicolon :p | _ignor   | ParameterSemicolon "
                 ":\"Q\"\"r\" | _ignor   | ParameterAtSign @ | _ignor   | ParameterAtSign @x1 | _ignor   | "
                 "ParameterAtSign @\"y! | EOF EOF"},
        ScanCase{
            "NewKeywordsAndOldWords", "first skip nulls similar iif percent ties",
            "FIRST first | _ignor   | SKIP skip | _ignor   | NULLS nulls | _ignor   | SIMILAR similar | "
            "_ignor   | IIF iif | _ignor   | NonQuotedIdentifier percent | _ignor   | NonQuotedIdentifier "
            "ties | EOF EOF"},
        ScanCase{"HashAndDollarOpenNoToken", "#a $b",
                 "noSym # | NonQuotedIdentifier a | _ignor   | noSym $ | NonQuotedIdentifier b | EOF EOF"}));

TEST(FirebirdScanKinds, NumbersAreTheTokenTables)
{
  // The pinned numbers are spread from 9 to 356. Where kinds are numbered in sequence, a token
  // added or removed between two of them shifts the later ones, and the first line that fails
  // shows roughly where the table changed.
  EXPECT_EQ(fb::_BinaryStringLiteral, 9);
  EXPECT_EQ(fb::_ParameterAtSign, 12);
  EXPECT_EQ(fb::_CURRENTTRANSACTION, 293);
  EXPECT_EQ(fb::_comment1, 306);
  EXPECT_EQ(fb::_substring, 346);
  EXPECT_EQ(fb::noSym, 356);
}

} // namespace
