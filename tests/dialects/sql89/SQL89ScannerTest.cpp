/*
 * Pins down how the SQL-89 scanner cuts text into tokens. Each table row goes through Dump(),
 * which turns the token list into one string to compare with the expected one, so kinds,
 * spellings, blanks and error marks are checked together. A second test takes the hyphenated words
 * from the kind names instead of a list of its own, scans each in two letter cases and checks that
 * the keyword table does not hold them.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/sql89/SQL89Scanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

QString Dump(const QString& text)
{
  // Each token is written as its kind and its text, joined by " | " and closed by EOF EOF. A !
  // after the text marks a token flagged as incomplete: table-1 gives TABLE-NAME table-! and then
  // integer 1, and a lone ! gives !!.
  return dialect_test::DumpTokens<SQL89Scanner>(text, sql89::KindName);
}

struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScanCase. It makes a failure show the case's name instead of the struct's raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class SQL89Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SQL89Scan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// The hyphenated words, whole and broken off, and what differs from the SQL-92 scanner.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SQL89Scan,
    ::testing::Values(
        ScanCase{"KeywordsAndNames", "select x from y",
                 "SELECT select | _ignor   | NonQuotedIdentifier x | _ignor   | FROM from | _ignor   | "
                 "NonQuotedIdentifier y | EOF EOF"},
        ScanCase{"TIsAKeyword", "from t", "FROM from | _ignor   | T t | EOF EOF"},
        ScanCase{"HyphenatedWord", "character CHARACTER-SET-NAME Row-Count",
                 "CHARACTER character | _ignor   | CHARACTER-SET-NAME CHARACTER-SET-NAME | _ignor   | "
                 "ROW-COUNT Row-Count | EOF EOF"},
        // A complete word ends there: the next character starts a token of its own.
        ScanCase{"WordThenName", "row-countx", "ROW-COUNT row-count | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"BrokenAfterTheHyphen", "table table-1",
                 "NonQuotedIdentifier table | _ignor   | TABLE-NAME table-! | integer 1 | EOF EOF"},
        ScanCase{"BrokenBeforeABlank", "message- x",
                 "MESSAGE-TEXT message-! | _ignor   | NonQuotedIdentifier x | EOF EOF"},
        // While the text fits several words it takes the usual one's kind; then the one it fits.
        ScanCase{
            "BrokenWhileAmbiguous", "character-set- datetime-interval- returned-",
            "CHARACTER-SET-NAME character-set-! | _ignor   | DATETIME-INTERVAL-CODE datetime-interval-! | "
            "_ignor   | RETURNED-LENGTH returned-! | EOF EOF"},
        ScanCase{
            "BrokenOnceUnambiguous", "character-set-c message-octet-l",
            "CHARACTER-SET-CATALOG character-set-c! | _ignor   | MESSAGE-OCTET-LENGTH message-octet-l! | "
            "EOF EOF"},
        // Underscores make ordinary names; another first part leaves "-" a minus.
        ScanCase{"NotAHyphenatedWord", "row_count rows-1 c-d",
                 "NonQuotedIdentifier row_count | _ignor   | NonQuotedIdentifier rows | '-' - | integer 1 | "
                 "_ignor   | C c | '-' - | D d | EOF EOF"},
        ScanCase{"NoEndExec", "end-exec", "END end | '-' - | NonQuotedIdentifier exec | EOF EOF"},
        ScanCase{"UnderscoredKeywords", "current_timestamp Session_User current_date",
                 "CURRENT_TIMESTAMP current_timestamp | _ignor   | SESSION_USER Session_User | _ignor   | "
                 "NonQuotedIdentifier current_date | EOF EOF"},
        ScanCase{"Tilde", "~ ~x", "'~' ~ | _ignor   | NonQuotedIdentifier ~x | EOF EOF"},
        ScanCase{"Symbols", "!< !> != <> a.* ?=",
                 "'!<' !< | _ignor   | '!>' !> | _ignor   | '!=' != | _ignor   | '<>' <> | _ignor   | "
                 "NonQuotedIdentifier a | '.*' .* | _ignor   | '?=' ?= | EOF EOF"},
        ScanCase{"IncompleteSymbols", "! |", "'!=' !! | _ignor   | '||' |! | EOF EOF"},
        ScanCase{"Comments", "a--b\n/* c /* d */ */x",
                 "NonQuotedIdentifier a | _comment0 --b# | _NewLine \\n | _comment1 /* c /* d */ */# | "
                 "NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"NoSymbols", "#&@[\\]^`",
                 "noSym # | noSym & | noSym @ | noSym [ | noSym \\ | noSym ] | noSym ^ | noSym ` | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every hyphenated word reads as its own kind in any letter case, and the keyword
// table (which the scanner consults for plain words) knows none of them.
TEST(SQL89Scanner, EveryHyphenatedWordIsOneToken)
{
  int words = 0;
  // maxT is the exclusive end of the kinds, so with 150 the loop covers 0 to 149.
  for (int kind = 0; kind < sql89::maxT; ++kind) {
    const QString spelling = QString::fromLatin1(sql89::KindName(kind));
    // Names in single quotes are symbols, such as '-' itself, which contains the hyphen but is no
    // word.
    if (!spelling.contains(QLatin1Char('-')) || spelling.startsWith(QLatin1Char('\'')))
      continue;
    ++words;
    for (const QString& text : {spelling.toLower(), spelling}) {
      auto s = TvxBaseScanner::Create<SQL89Scanner>();
      s->Init(text);
      // The word and EOF; a word cut at its hyphen would give more, as end-exec does with END, -
      // and exec.
      ASSERT_EQ(s->GetCount(), 2) << text.toStdString();
      EXPECT_EQ(s->GetToken(0).Kind(), kind) << text.toStdString();
      EXPECT_FALSE(s->GetToken(0).IsError()) << text.toStdString();
    }
    EXPECT_EQ(sql89::KeywordKind(spelling), -1);
  }
  // Without this count the loop would pass even if it found no hyphenated word at all.
  EXPECT_EQ(words, 30);
  EXPECT_EQ(sql89::maxT, 150);
  EXPECT_EQ(sql89::_ASCIIStringLiteral, 8);
  // The lookup ignores letter case, so the mixed spelling finds the keyword.
  EXPECT_EQ(sql89::KeywordKind(u"Current_User"), sql89::_CURRENTUSER);
  EXPECT_EQ(sql89::KeywordKind(u"join"), -1);
}

} // namespace
