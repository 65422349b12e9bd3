/*
 * Tests how the Teradata scanner cuts text into tokens. A table of cases pairs an input with the
 * expected list of tokens, written as one string with kinds, texts and flags, and a single
 * parameterised test compares the two. A separate test follows the line numbers, which the dump
 * does not show.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/teradata/TeradataScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Kinds appear by name, followed by the token's text. Blanks are kept in the list, so a single
// blank reads as "_ignor", a separating space and the blank itself, which explains the three
// spaces before the bar.
QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<TeradataScanner>(text, teradata::KindName);
}

// name becomes part of the test's output; tokens is the full expected dump, down to the closing
// EOF.
struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ScanCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

// Has no state of its own; the text and the expected tokens come from the parameter.
class TeradataScan : public ::testing::TestWithParam<ScanCase> {};

// Runs once for each case in the table below, and compares whole dumps, so an extra or missing
// token fails as well as a wrong kind.
TEST_P(TeradataScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TeradataScan,
    ::testing::Values(
        ScanCase{"KeywordsAndTheLetterT", "SELECT a FROM t",
                 "SELECT SELECT | _ignor   | NonQuotedIdentifier a | _ignor   | FROM FROM | _ignor   | T t | "
                 "EOF EOF"},
        // NOT= is one symbol only without a blank; nota and no stay words.
        ScanCase{"NotEquals", "x NOT= 1 not=y NOT = nota no",
                 "X x | _ignor   | 'not=' NOT= | _ignor   | UnsignedInteger 1 | _ignor   | 'not=' not= | "
                 "NonQuotedIdentifier y | _ignor   | NOT NOT | _ignor   | '=' = | _ignor   | "
                 "NonQuotedIdentifier nota | "
                 "_ignor   | NO no | EOF EOF"},
        ScanCase{"DoubledQuotes", "'It''s' \"a\"\"b\"",
                 "CharacterStringLiteral 'It''s' | _ignor   | QuotedIdentifier \"a\"\"b\" | EOF EOF"},
        ScanCase{"UnicodeAndGraphicForms", "U&\"x\" u&'x' G'x' g'x' U&x gx",
                 "UnicodeQuotedIdentifier U&\"x\" | _ignor   | UnicodeStringLiteral u&'x' | _ignor   | "
                 "GraphicsStringLiteral G'x' | _ignor   | GraphicsStringLiteral g'x' | _ignor   | "
                 "UnicodeQuotedIdentifier U&! | X x | _ignor   | NonQuotedIdentifier gx | EOF EOF"},
        ScanCase{"UnclosedLiterals", "U&'ab", "UnicodeStringLiteral U&'ab! | EOF EOF"},
        // Introducers and suffixes are keywords of their own, joined by the grammar.
        ScanCase{"IntroducerAndSuffix", "_Latin'abc' 'FF'XB",
                 "_LATIN _Latin | CharacterStringLiteral 'abc' | _ignor   | CharacterStringLiteral 'FF' | "
                 "XB XB | EOF EOF"},
        ScanCase{"Numbers", "1. .5 1e10 1e 1e+ 1.5E- 1.2.3 12abc 1e5x",
                 "Real 1. | _ignor   | Real .5 | _ignor   | Real 1e10 | _ignor   | Real 1e! | _ignor   | "
                 "Real 1e+! | _ignor   | Real 1.5E-! | _ignor   | Real 1.2 | Real .3 | _ignor   | "
                 "UnsignedInteger 12 | NonQuotedIdentifier abc | _ignor   | Real 1e5 | X x | EOF EOF"},
        ScanCase{"PointStar", "t.* t.", "T t | '.*' .* | _ignor   | T t | '.' . | EOF EOF"},
        ScanCase{"Comments", "a - b -- note\n/* a /* b */ c */d /* **/ /* open",
                 "NonQuotedIdentifier a | _ignor   | '-' - | _ignor   | NonQuotedIdentifier b | _ignor   | "
                 "_comment0 -- note# | _NewLine \\n | _comment1 /* a /* b */ c */# | D d | _ignor   | "
                 "_comment1 /* **/# | _ignor   | _comment1 /* open# | EOF EOF"},
        ScanCase{"NoTokenCharacters", "[x] @ & `",
                 "noSym [ | X x | noSym ] | _ignor   | noSym @ | _ignor   | noSym & | _ignor   | noSym ` | "
                 "EOF EOF"},
        ScanCase{"IdentifierCharacters", "#tmp $a1 a#b$",
                 "NonQuotedIdentifier #tmp | _ignor   | "
                 "NonQuotedIdentifier $a1 | _ignor   | "
                 "NonQuotedIdentifier a#b$ | EOF EOF"},
        ScanCase{"SpelledAsListed", "cacespecfic autorization casespecific",
                 "CACESPECFIC cacespecfic | _ignor   | AUTORIZATION autorization | _ignor   | "
                 "CASESPECIFIC casespecific | EOF EOF"},
        // A lone "|", "!" or "^" is an incomplete symbol of its pair's kind.
        ScanCase{"Symbols", "|| | != ! ^= ^ ** * ?= ? <> <= < >= >",
                 "'||' || | _ignor   | '||' |! | _ignor   | '!=' != | _ignor   | '!=' !! | _ignor   | "
                 "'^=' ^= | _ignor   | '^=' ^! | _ignor   | '**' ** | _ignor   | '*' * | _ignor   | "
                 "'?=' ?= | _ignor   | '?' ? | _ignor   | '<>' <> | _ignor   | '<=' <= | _ignor   | '<' < | "
                 "_ignor   | '>=' >= | _ignor   | '>' > | EOF EOF"},
        ScanCase{"NonAsciiLettersBeginNoToken", QString::fromUtf8("aé"),
                 QString::fromUtf8("NonQuotedIdentifier a | noSym é | EOF EOF")}));

// Only line-break tokens and block comments count lines: a string over two
// lines leaves the next token on its first line.
TEST(TeradataScanLines, LiteralsDoNotCountLines)
{
  auto s = TvxBaseScanner::Create<TeradataScanner>();
  s->Init(QStringLiteral("'a\nb' x\n/\ny /* \n */ z"));
  // Refers to the list held by the scanner, so s has to stay alive while tokens is used.
  const auto& tokens = s->Tokens();
  // Returns the first token with exactly this text. The return type is spelled out because a
  // deduced one would copy the token instead of referring to it.
  auto find = [&](const char* text) -> const TvxToken& {
    for (const TvxToken& t : tokens)
      if (t.Text() == QLatin1String(text))
        return t;
    // There is no token to refer to, so the exception ends the test and carries the text that was
    // looked for.
    throw std::runtime_error(text);
  };
  EXPECT_EQ(find("x").Line(), 1);
  EXPECT_EQ(find("/").Line(), 2);
  // A slash followed by a line break stays a symbol of its own and does not begin a comment.
  EXPECT_EQ(find("/").Kind(), teradata::Sym("/"));
  EXPECT_EQ(find("y").Line(), 3);
  EXPECT_EQ(find("z").Line(), 4);
}

} // namespace
