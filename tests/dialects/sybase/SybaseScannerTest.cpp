#include "VxTestSupport.h"

#include "dialects/sybase/SybaseScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The tokens but blanks, as "kind text", "!" after the error flag, "#" after the
// comment flag; kinds by number, since the numbers are the dialect's interface.
QString Dump(const QString& text)
{
  auto s = TvxBaseScanner::Create<SybaseScanner>();
  s->Init(text);
  QStringList parts;
  for (const TvxToken& t : s->Tokens()) {
    if (t.Kind() == _ignor || t.Kind() == _NewLine)
      continue;
    parts << QString::number(t.Kind()) + u' ' + t.Text() + (t.IsError() ? QStringLiteral("!") : QString()) +
                 (t.IsComment() ? QStringLiteral("#") : QString());
  }
  return parts.join(QLatin1String(" | "));
}

struct ScanCase {
  const char* name;
  QString text;
  QString tokens;
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class SybaseScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SybaseScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SybaseScan,
    ::testing::Values(
        // "t" is the keyword of the ODBC time escape, which the grammar also reads as a name.
        ScanCase{"BracketedKeywordIsAName", "Select [order] FROM t x",
                 "39 Select | 6 [order] | 142 FROM | 100 t | 5 x | 0 EOF"},
        ScanCase{"QuotedNamesAndStrings", "[a]]b] \"x\"\"y\" 'it''s'",
                 "6 [a]]b] | 7 \"x\"\"y\" | 9 'it''s' | 0 EOF"},
        ScanCase{"UnterminatedBracket", "[abc", "6 [abc! | 0 EOF"},
        ScanCase{"UnterminatedQuote", "\"abc", "7 \"abc! | 0 EOF"},
        ScanCase{"UnterminatedString", "'abc", "9 'abc! | 0 EOF"},
        ScanCase{"IdentifierCharacters", "#tmp _x a@b x$ col~2 ~x",
                 "5 #tmp | 5 _x | 5 a@b | 5 x$ | 5 col~2 | 5 ~x | 0 EOF"},
        ScanCase{"NoSymbols", "$ ] \\ `", "223 $ | 223 ] | 223 \\ | 223 ` | 0 EOF"},
        // Server variables are '@@' and a name; the f_ words are keywords of their own.
        ScanCase{"AtSigns", "@@rowcount @p f_rowcount F_Version",
                 "94 @@ | 5 rowcount | 97 @ | 5 p | 197 f_rowcount | 207 F_Version | 0 EOF"},
        ScanCase{"TildeAloneIsTheComplement", "~ 1 ~(x)", "93 ~ | 3 1 | 93 ~ | 27 ( | 5 x | 28 ) | 0 EOF"},
        ScanCase{
            "Numbers", "1 1. 1.5 .5 1e5 1E+5 1.e5 1e 1.5e- 0x1F 0x 0 12abc",
            "3 1 | 4 1. | 4 1.5 | 4 .5 | 4 1e5 | 4 1E+5 | 4 1.e5 | 4 1e! | 4 1.5e-! | 8 0x1F | 8 0x! | 3 0 | "
            "3 12 | 5 abc | 0 EOF"},
        ScanCase{"DotsAndStars", "x.* a.b", "5 x | 141 .* | 5 a | 172 . | 5 b | 0 EOF"},
        ScanCase{
            "Operators", "|| | ! !< !> <> != <= >= < > ?= ? : % ^ & { }",
            "89 || | 88 | | 216 !! | 221 !< | 218 !> | 215 <> | 216 != | 217 <= | 220 >= | 219 < | 222 > | "
            "104 ?= | 95 ? | 96 : | 92 % | 87 ^ | 86 & | 98 { | 102 } | 0 EOF"},
        // The outer-join comparisons are two tokens.
        ScanCase{"OuterJoinComparisons", "a *= b =* c",
                 "5 a | 90 * | 74 = | 5 b | 74 = | 90 * | 5 c | 0 EOF"},
        ScanCase{"Comments", "-- note\n/* a /* b */ c */ x /* open",
                 "21 -- note# | 22 /* a /* b */ c */# | 5 x | 22 /* open# | 0 EOF"},
        ScanCase{"KeywordsInAnyCase", "count_big SQL_Variant readcommited COUNT D guid",
                 "13 count_big | 123 SQL_Variant | 155 readcommited | 12 COUNT | 99 D | 103 guid | 0 EOF"},
        ScanCase{"EmptyText", "", "0 EOF"}));

// Line breaks inside strings and quoted names leave later tokens on their line;
// block comments count theirs.
TEST(SybaseScanner, LinesAfterLiteralsAndComments)
{
  auto s = TvxBaseScanner::Create<SybaseScanner>();
  s->Init(QStringLiteral("a '\n' [x\n] b /* \n */ c"));
  QStringList where;
  for (const TvxToken& t : s->Tokens())
    if (t.Kind() == sybase::_NonQuotedIdentifier)
      where << t.Text() + u'@' + QString::number(t.Line());
  EXPECT_EQ(where.join(u' '), QStringLiteral("a@1 b@1 c@2"));
}

} // namespace
