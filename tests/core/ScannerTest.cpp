#include "VxTestSupport.h"

#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBuffer.h"
#include "core/parse/TvxCharSet.h"
#include "fixtures/dialects/FixtureDialects.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

// "kind text offset:line:column", with E for IsError and C for IsComment.
QString Describe(const TvxToken& t)
{
  QString text = t.Text();
  text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  QString s =
      QStringLiteral("%1 %2 %3:%4:%5").arg(t.Kind()).arg(text).arg(t.Offset()).arg(t.Line()).arg(t.Column());
  if (t.IsError())
    s += QLatin1String(" E");
  if (t.IsComment())
    s += QLatin1String(" C");
  return s;
}

QStringList Scan(Dialect d, const QString& text)
{
  auto s = MakeScanner(d);
  s->Init(text);
  QStringList r;
  for (int i = 0; i < s->GetCount(); ++i)
    r << Describe(s->GetToken(i));
  return r;
}

struct ScanCase {
  const char* name;
  Dialect dialect;
  QString text;
  QStringList tokens;
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class ScannerCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScannerCases, Tokens)
{
  const ScanCase& c = GetParam();
  EXPECT_EQ(Scan(c.dialect, c.text), c.tokens);
}

const Dialect A = Dialect::Alpha;
const Dialect B = Dialect::Beta;

// Alpha: 3 integer, 4 real, 5 hex, 6 ident, 7 "quoted", 8 'string', 9-19
// keywords (17 select, 14 from), 20 -- comment, 21 /* comment */, 22-35
// symbols (33 -, 34 ||, 35 !=), 36 noSym. Beta: 4 ident, 5 [quoted], 7 select,
// 18 limit, 19 name, 20 # comment, 21 /* comment */, 34 noSym.
INSTANTIATE_TEST_SUITE_P(
    Frame, ScannerCases,
    ::testing::Values(
        ScanCase{"Empty", A, "", {"0 EOF 0:1:1"}},
        ScanCase{"OneIdentifier", A, "a", {"6 a 0:1:1", "0 EOF 1:1:2"}},
        ScanCase{"CrLf", A, "x\r\ny", {"6 x 0:1:1", "1 \\r\\n 1:1:2", "6 y 3:2:1", "0 EOF 4:2:2"}},
        ScanCase{"LoneCr", A, "x\ry", {"6 x 0:1:1", "1 \\r 1:1:2", "6 y 2:2:1", "0 EOF 3:2:2"}},
        ScanCase{"LoneLfKeepsItsText", A, "x\ny", {"6 x 0:1:1", "1 \\n 1:1:2", "6 y 2:2:1", "0 EOF 3:2:2"}},
        ScanCase{"CrCrLf", A, "\r\r\n", {"1 \\r 0:1:1", "1 \\r\\n 1:2:1", "0 EOF 3:3:1"}},
        ScanCase{
            "KeywordsKeepSpelling",
            A,
            "SeLeCt x FROM",
            {"17 SeLeCt 0:1:1", "2   6:1:7", "6 x 7:1:8", "2   8:1:9", "14 FROM 9:1:10", "0 EOF 13:1:14"}},
        ScanCase{"NonAsciiIdentifierIsNoKeyword",
                 A,
                 QString::fromUtf8("sélect"),
                 {QString::fromUtf8("6 sélect 0:1:1"), "0 EOF 6:1:7"}},
        ScanCase{"UnrecognisedCharacter", A, "$a", {"36 $ 0:1:1", "6 a 1:1:2", "0 EOF 2:1:3"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Kit, ScannerCases,
    ::testing::Values(
        ScanCase{"LineCommentStopsBeforeBreak",
                 A,
                 "x -- note\r\n1",
                 {"6 x 0:1:1", "2   1:1:2", "20 -- note 2:1:3 C", "1 \\r\\n 9:1:10", "3 1 11:2:1",
                  "0 EOF 12:2:2"}},
        ScanCase{"MinusIsNoComment", A, "5-3", {"3 5 0:1:1", "33 - 1:1:2", "3 3 2:1:3", "0 EOF 3:1:4"}},
        ScanCase{"MinusMinusIsComment", A, "5--3", {"3 5 0:1:1", "20 --3 1:1:2 C", "0 EOF 4:1:5"}},
        ScanCase{"NestedBlockComment",
                 A,
                 "/* a /* b */ c */x",
                 {"21 /* a /* b */ c */ 0:1:1 C", "6 x 17:1:18", "0 EOF 18:1:19"}},
        ScanCase{"FlatBlockComment",
                 B,
                 "/* a /* b */x",
                 {"21 /* a /* b */ 0:1:1 C", "4 x 12:1:13", "0 EOF 13:1:14"}},
        ScanCase{"UnterminatedBlockComment", A, "/* a", {"21 /* a 0:1:1 C", "0 EOF 4:1:5"}},
        ScanCase{"BlockCommentCountsLines",
                 A,
                 "/* a\r\n b */ x",
                 {"21 /* a\\r\\n b */ 0:1:1 C", "2   11:2:6", "6 x 12:2:7", "0 EOF 13:2:8"}},
        ScanCase{"FailedCommentRestores", A, "a/b", {"6 a 0:1:1", "36 / 1:1:2", "6 b 2:1:3", "0 EOF 3:1:4"}},
        ScanCase{
            "SlashBeforeBreak", A, "/\r\nx", {"36 / 0:1:1", "1 \\r\\n 1:1:2", "6 x 3:2:1", "0 EOF 4:2:2"}},
        ScanCase{"HashComment", B, "a#b # c", {"4 a#b 0:1:1", "2   3:1:4", "20 # c 4:1:5 C", "0 EOF 7:1:8"}},
        ScanCase{"DoubledQuotes", A, "'it''s'", {"8 'it''s' 0:1:1", "0 EOF 7:1:8"}},
        ScanCase{"UnterminatedString", A, "'abc", {"8 'abc 0:1:1 E", "0 EOF 4:1:5"}},
        ScanCase{"BracketIdentifier", B, "[a]]b]", {"5 [a]]b] 0:1:1", "0 EOF 6:1:7"}},
        ScanCase{"QuotedIdentifier", A, "\"a\"\"b\"", {"7 \"a\"\"b\" 0:1:1", "0 EOF 6:1:7"}},
        ScanCase{"LiteralLineBreaksCount",
                 A,
                 "'a\r\nb' x",
                 {"8 'a\\r\\nb' 0:1:1", "2   6:2:3", "6 x 7:2:4", "0 EOF 8:2:5"}},
        // The old rule, still available to a dialect: later tokens stay on the
        // literal's line.
        ScanCase{"LiteralLineBreaksKeepTheLine",
                 B,
                 "[a\r\nb] x",
                 {"5 [a\\r\\nb] 0:1:1", "2   6:1:7", "4 x 7:1:8", "0 EOF 8:1:9"}},
        ScanCase{"Hex", A, "0x1F 0X1f", {"5 0x1F 0:1:1", "2   4:1:5", "5 0X1f 5:1:6", "0 EOF 9:1:10"}},
        ScanCase{"HexWithoutDigits", A, "0x", {"5 0x 0:1:1 E", "0 EOF 2:1:3"}},
        ScanCase{"LeadingZeros", A, "007", {"3 007 0:1:1", "0 EOF 3:1:4"}},
        ScanCase{"Reals",
                 A,
                 ".5 1. 1.5e3 2E-7",
                 {"4 .5 0:1:1", "2   2:1:3", "4 1. 3:1:4", "2   5:1:6", "4 1.5e3 6:1:7", "2   11:1:12",
                  "4 2E-7 12:1:13", "0 EOF 16:1:17"}},
        ScanCase{"IncompleteExponents",
                 A,
                 "1e 1e+",
                 {"4 1e 0:1:1 E", "2   2:1:3", "4 1e+ 3:1:4 E", "0 EOF 6:1:7"}},
        ScanCase{"ExponentThenIdentifier", A, "1e5x", {"4 1e5 0:1:1", "6 x 3:1:4", "0 EOF 4:1:5"}},
        ScanCase{"PointAfterReal", A, "1..", {"4 1. 0:1:1", "27 . 2:1:3", "0 EOF 3:1:4"}},
        ScanCase{"IntegersOnly", B, "1.5", {"3 1 0:1:1", "27 . 1:1:2", "3 5 2:1:3", "0 EOF 3:1:4"}},
        ScanCase{"Symbols",
                 A,
                 "<>!=||<",
                 {"29 <> 0:1:1", "35 != 2:1:3", "34 || 4:1:5", "30 < 6:1:7", "0 EOF 7:1:8"}},
        ScanCase{"IncompleteSymbols", A, "! |", {"35 ! 0:1:1 E", "2   1:1:2", "34 | 2:1:3 E", "0 EOF 3:1:4"}},
        ScanCase{"KeywordTablesDiffer",
                 B,
                 "name LIMIT select",
                 {"19 name 0:1:1", "2   4:1:5", "18 LIMIT 5:1:6", "2   10:1:11", "7 select 11:1:12",
                  "0 EOF 17:1:18"}},
        ScanCase{"AlphaHasNoSuchKeywords",
                 A,
                 "name limit",
                 {"6 name 0:1:1", "2   4:1:5", "6 limit 5:1:6", "0 EOF 10:1:11"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scanner, GetTokenOutOfRangeGivesEndOfText)
{
  auto s = MakeScanner(A);
  s->Init("a b");
  const TvxToken* eof = &s->GetToken(s->GetCount() - 1);
  EXPECT_EQ(eof->Kind(), _EOF);
  EXPECT_EQ(&s->GetToken(-1), eof);
  EXPECT_EQ(&s->GetToken(s->GetCount()), eof);
  EXPECT_EQ(&s->GetToken(1000000), eof);
}

TEST(Scanner, SecondInitReplacesTokens)
{
  auto s = MakeScanner(A);
  s->Init("select a, b from t");
  s->Init("x");
  ASSERT_EQ(s->GetCount(), 2);
  EXPECT_EQ(s->GetToken(0).Text(), "x");
  EXPECT_EQ(s->GetToken(1).Text(), "EOF");
  EXPECT_EQ(s->GetToken(1).Offset(), 1);
}

TEST(Scanner, TokenTextSurvivesTheCallersString)
{
  auto s = MakeScanner(A);
  {
    QString text = QStringLiteral("select abc");
    s->Init(text);
    text[7] = QLatin1Char('z');
  }
  EXPECT_EQ(s->GetToken(2).Text(), "abc");
}

TEST(Scanner, SkipFlagsStartOn)
{
  auto s = MakeScanner(B);
  EXPECT_TRUE(s->SkipComments());
  EXPECT_TRUE(s->SkipSpaces());
  EXPECT_TRUE(s->IgnoreSet().Items(' '));
  EXPECT_FALSE(s->IgnoreSet().Items('\t'));
}

TEST(Scanner, LongTextIsScannedLinearly)
{
  // A million tokens; the scanner must not rescan or copy per token.
  QString text;
  for (int i = 0; i < 250000; ++i)
    text += QStringLiteral("a1, ");
  auto s = MakeScanner(A);
  s->Init(text);
  EXPECT_EQ(s->GetCount(), 750001);
  EXPECT_EQ(s->GetToken(s->GetCount() - 1).Offset(), text.size());
}

TEST(CharBuffers, SimpleCharBufferDoublesFrom64)
{
  TvxSimpleCharBuffer b;
  EXPECT_EQ(b.Capacity(), 64);
  QString expected;
  for (int i = 0; i < 65; ++i) {
    const QChar c(u'a' + i % 26);
    b.Append(c);
    expected += c;
  }
  EXPECT_EQ(b.Capacity(), 128);
  EXPECT_EQ(b.Count(), 65);
  EXPECT_EQ(b.ToWideString(), expected);
  b.Clear();
  EXPECT_EQ(b.Capacity(), 64);
  EXPECT_EQ(b.ToWideString(), QString());
}

TEST(CharBuffers, BufferReadsPeeksAndClampsRewinds)
{
  TvxBuffer b;
  b.Fill(QStringLiteral("ab"));
  EXPECT_EQ(b.Peek(), 'a');
  EXPECT_EQ(b.Read(), 'a');
  EXPECT_EQ(b.Read(), 'b');
  EXPECT_EQ(b.Read(), -1);
  EXPECT_EQ(b.Pos(), 2);
  b.SetPos(99);
  EXPECT_EQ(b.Pos(), 2);
  b.SetPos(1);
  EXPECT_EQ(b.Read(), 'b');
  b.Fill(QStringLiteral("abcdef"));
  EXPECT_EQ(b.GetString(1, 4), "bc"); // B - A - 1 characters from A
  EXPECT_EQ(b.GetString(5, 100), "f");
}

TEST(CharBuffers, StartTable)
{
  TvxStartTable t;
  EXPECT_EQ(t.Default(), 0);
  EXPECT_EQ(t.Items(u'x'), 0);
  t.SetDefault(9);
  EXPECT_EQ(t.Items(u'x'), 9);
  EXPECT_EQ(t.Items(u'\u00e9'), 9);
  t.SetItems(u'x', 3);
  t.SetItems(u'x', 4);
  t.SetItems(u'\u00e9', 5);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Items(u'x'), 4);
  EXPECT_EQ(t.Items(u'\u00e9'), 5);
  EXPECT_EQ(t.FindEntry(u'y'), -1);
  for (int i = 0; i < 31; ++i)
    t.AddEntry(char16_t(0x100 + i), 1);
  EXPECT_EQ(t.Capacity(), 64);
  // A duplicate added directly: the first entry wins.
  t.AddEntry(u'x', 7);
  EXPECT_EQ(t.Items(u'x'), 4);
}

TEST(CharBuffers, CharSetCoversEveryCodeUnit)
{
  TvxCharSet s;
  EXPECT_FALSE(s.Items(0));
  s.SetItems(0xFFFF, true);
  s.SetItems(0, true);
  EXPECT_TRUE(s.Items(0xFFFF));
  EXPECT_TRUE(s.Items(0));
  EXPECT_FALSE(s.Items(-1));
  EXPECT_FALSE(s.Items(65536));
  s.SetItems(0, false);
  EXPECT_FALSE(s.Items(0));
}

} // namespace
