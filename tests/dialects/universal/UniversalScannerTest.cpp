#include "VxTestSupport.h"

#include "dialects/universal/UNIVERSALScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Every token as KIND TEXT, "!" after an error token, "#" after a comment;
// whitespace and new lines as kinds 2 and 1 with their text escaped.
QString Dump(const QString& text)
{
  auto s = TvxBaseScanner::Create<UNIVERSALScanner>();
  s->Init(text);
  QStringList parts;
  for (const TvxToken& t : s->Tokens()) {
    QString tx = t.Text();
    tx.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    parts << QString::number(t.Kind()) + QLatin1Char(' ') + tx +
                 (t.IsError() ? QStringLiteral("!") : QString()) +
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

class UniversalScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(UniversalScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, UniversalScan,
    ::testing::Values(
        ScanCase{"LineComment", "SELECT -- note\r\n1",
                 "262 SELECT | 2   | 400 -- note# | 1 \\r\\n | 3 1 | 0 EOF"},
        ScanCase{"MinusIsNoComment", "5-3", "3 5 | 409 - | 3 3 | 0 EOF"},
        ScanCase{"DoubleMinusIsAComment", "5--3", "3 5 | 400 --3# | 0 EOF"},
        ScanCase{"NestedBlockComment", "/* a /* b */ c */x", "401 /* a /* b */ c */# | 5 x | 0 EOF"},
        ScanCase{"StarStarSlashCloses", "/**/ /* **/y", "401 /**/# | 2   | 401 /* **/# | 5 y | 0 EOF"},
        ScanCase{"UnterminatedBlockComment", "/* a", "401 /* a# | 0 EOF"},
        ScanCase{"SlashAndIdentifiers", "x/y", "5 x | 411 / | 5 y | 0 EOF"},
        ScanCase{"DoubledQuote", "'it''s'", "10 'it''s' | 0 EOF"},
        ScanCase{"UnterminatedString", "'abc", "10 'abc! | 0 EOF"},
        ScanCase{"BracketIdentifier", "[a]]b]", "6 [a]]b] | 0 EOF"},
        ScanCase{"QuoteIdentifiers", "\"a\"\"b\" `c``d`", "7 \"a\"\"b\" | 2   | 8 `c``d` | 0 EOF"},
        ScanCase{"UnterminatedQuotedIdentifier", "[ab", "6 [ab! | 0 EOF"},
        ScanCase{"Hex", "0x1F 0X1f 0x 007", "9 0x1F | 2   | 9 0X1f | 2   | 9 0x! | 2   | 3 007 | 0 EOF"},
        ScanCase{"Reals", ".5 1. 1.5e3 2E-7", "4 .5 | 2   | 4 1. | 2   | 4 1.5e3 | 2   | 4 2E-7 | 0 EOF"},
        ScanCase{"IncompleteExponents", "1e 1e+", "4 1e! | 2   | 4 1e+! | 0 EOF"},
        ScanCase{"ExponentThenIdentifier", "1e5x", "4 1e5 | 5 x | 0 EOF"},
        ScanCase{"PointAfterReal", "1..", "4 1. | 11 . | 0 EOF"},
        ScanCase{"PointThenExponent", "1.e5", "4 1.e5 | 0 EOF"},
        ScanCase{"EndExec", "END-EXEC end-exec", "110 END-EXEC | 2   | 110 end-exec | 0 EOF"},
        ScanCase{"EndExecMismatch", "end-x", "110 end-! | 5 x | 0 EOF"},
        ScanCase{"EndExecCut", "end-ex ", "110 end-ex! | 2   | 0 EOF"},
        ScanCase{"EndWords", "endx end e en", "5 endx | 2   | 109 end | 2   | 5 e | 2   | 5 en | 0 EOF"},
        ScanCase{"EndBeforeLineComment", "END--x", "109 END | 400 --x# | 0 EOF"},
        ScanCase{"KeywordsInAnyCase", "select SELECT SeLeCt",
                 "262 select | 2   | 262 SELECT | 2   | 262 SeLeCt | 0 EOF"},
        ScanCase{"IdentifierCharacters", "a#b$c@d $a ~ a~",
                 "5 a#b$c@d | 2   | 430 $ | 5 a | 2   | 413 ~ | 2   | 5 a~ | 0 EOF"},
        ScanCase{"NoSymbols", "& \\ ] ^", "430 & | 2   | 430 \\ | 2   | 430 ] | 2   | 430 ^ | 0 EOF"},
        ScanCase{"TwoCharacterSymbols", "?= != !< !> <> <= >= || .*",
                 "421 ?= | 2   | 423 != | 2   | 428 !< | 2   | 425 !> | 2   | 422 <> | 2   | 424 <= | 2   | "
                 "427 >= | 2 "
                 "  | 410 || | 2   | 407 .* | 0 EOF"},
        ScanCase{"SingleSymbols", ";()*=+%:@{},? < >",
                 "402 ; | 403 ( | 404 ) | 405 * | 406 = | 408 + | 412 % | 415 : | "
                 "416 @ | 417 { | 419 } | 12 , | 414 ? | 2   | 426 < | 2   | 429 > | 0 EOF"},
        ScanCase{"IncompleteSymbols", "! |", "423 !! | 2   | 410 |! | 0 EOF"},
        ScanCase{"OdbcBraces", "{d '2020-01-01'}{t x}{guid y}",
                 "417 { | 78 d | 2   | 10 '2020-01-01' | 419 } | 417 { | 418 t | 2   | 5 x | 419 } | 417 { | "
                 "420 guid | "
                 "2   | 5 y | 419 } | 0 EOF"},
        ScanCase{"Unicode", "\u00e9t\u00e9 z\u00df", "5 \u00e9t\u00e9 | 2   | 5 z\u00df | 0 EOF"},
        ScanCase{"ControlCharactersAreBlank", "a\tb\x0b", "5 a | 2 \t | 5 b | 2 \x0b | 0 EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UniversalScanner, PositionsAfterCommentsAndMultiLineLiterals)
{
  auto s = TvxBaseScanner::Create<UNIVERSALScanner>();
  s->Init(QStringLiteral("SELECT -- note\r\n1 /* a\nb */ 'x\r\ny' [p\rq] z"));
  const TvxToken& comment = s->GetToken(2);
  EXPECT_EQ(comment.Column(), 8);
  const TvxToken& one = s->GetToken(4);
  EXPECT_EQ(one.Text(), "1");
  EXPECT_EQ(one.Line(), 2);
  // Line breaks inside comments and literals count, so z is on line 5.
  const TvxToken& z = s->GetToken(s->GetCount() - 2);
  EXPECT_EQ(z.Text(), "z");
  EXPECT_EQ(z.Line(), 5);
  EXPECT_EQ(z.Column(), 4);
  EXPECT_EQ(z.Offset(), 41);
}

TEST(UniversalScanner, KindNumbersAndKeywordTable)
{
  EXPECT_EQ(universal::_SELECT, 262);
  EXPECT_EQ(universal::_ENDTOKEN, 109);
  EXPECT_EQ(universal::_ENDEXEC, 110);
  EXPECT_EQ(universal::_D, 78);
  EXPECT_EQ(universal::_t, 418);
  EXPECT_EQ(universal::_guid, 420);
  EXPECT_EQ(universal::noSym, 430);
  EXPECT_EQ(universal::maxT, 430);
  EXPECT_EQ(universal::KeywordCount, 389);
  EXPECT_EQ(universal::KeywordKind(u"ABSENT"), 13);
  EXPECT_EQ(universal::KeywordKind(u"zone"), 399);
  EXPECT_EQ(universal::KeywordKind(u"Sql_Interval_Day_To_Second"), universal::_SQLINTERVALDAYTOSECOND);
  // The scanner recognises END-EXEC itself; the table does not.
  EXPECT_EQ(universal::KeywordKind(u"end-exec"), -1);
  EXPECT_EQ(universal::KeywordKind(u"selecT\u00e9"), -1);
  EXPECT_EQ(universal::KeywordKind(u"selec"), -1);
}

} // namespace
