/*
 * Runs the scanners of two fixture dialects over short texts and compares the whole token stream,
 * then checks the character buffers, start table and character set on their own. In the
 * table-driven part MakeScanner gives a scanner, Init reads the text and Scan turns the tokens
 * into strings through Describe, so a wrong kind, position or flag shows up as a changed string.
 * The single tests cover what such a string cannot show, such as which token object is returned,
 * the look-ahead table and the lifetime of the text.
 */
#include "VxTestSupport.h"

#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxBuffer.h"
#include "core/parse/TvxCharSet.h"
#include "fixtures/dialects/FixtureDialects.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

// "kind text offset:line:column" (the kind by name), with E for IsError and C for IsComment.
QString Describe(Dialect d, const TvxToken& t)
{
  QString text = t.Text();
  // Only the printed copy is escaped; the positions come from the token. CR LF therefore prints as
  // four characters, while the next token's offset grows by two.
  text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  QString s =
      QStringLiteral("%1 %2 %3:%4:%5").arg(KindName(d, t.Kind())).arg(text).arg(t.Offset()).arg(t.Line()).arg(t.Column());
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
  // Goes through to the end token, whose text is the word EOF; an empty text thus gives EOF EOF
  // 0:1:1. Offsets count from 0, lines and columns from 1.
  for (int i = 0; i < s->GetCount(); ++i)
    r << Describe(d, s->GetToken(i));
  return r;
}

struct ScanCase {
  const char* name;
  Dialect dialect;
  QString text;
  QStringList tokens;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ScanCase. Without it a failing case would be printed as raw bytes.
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

// Alpha: -- comment0, /* comment1 */, "quoted", 'string', reals and hex; Beta:
// # comment0, /* comment1 */, [quoted], integers only, LIMIT and NAME.
INSTANTIATE_TEST_SUITE_P(
    Frame, ScannerCases,
    ::testing::Values(
        ScanCase{"Empty", A, "", {"EOF EOF 0:1:1"}},
        ScanCase{"OneIdentifier", A, "a", {"ident a 0:1:1", "EOF EOF 1:1:2"}},
        ScanCase{"CrLf", A, "x\r\ny", {"ident x 0:1:1", "newline \\r\\n 1:1:2", "ident y 3:2:1", "EOF EOF 4:2:2"}},
        ScanCase{"LoneCr", A, "x\ry", {"ident x 0:1:1", "newline \\r 1:1:2", "ident y 2:2:1", "EOF EOF 3:2:2"}},
        ScanCase{"LoneLfKeepsItsText", A, "x\ny", {"ident x 0:1:1", "newline \\n 1:1:2", "ident y 2:2:1", "EOF EOF 3:2:2"}},
        ScanCase{"CrCrLf", A, "\r\r\n", {"newline \\r 0:1:1", "newline \\r\\n 1:2:1", "EOF EOF 3:3:1"}},
        ScanCase{
            "KeywordsKeepSpelling",
            A,
            "SeLeCt x FROM",
            {"SELECT SeLeCt 0:1:1", "space   6:1:7", "ident x 7:1:8", "space   8:1:9", "FROM FROM 9:1:10", "EOF EOF 13:1:14"}},
        ScanCase{"NonAsciiIdentifierIsNoKeyword",
                 A,
                 QString::fromUtf8("sélect"),
                 {QString::fromUtf8("ident sélect 0:1:1"), "EOF EOF 6:1:7"}},
        ScanCase{"UnrecognisedCharacter", A, "$a", {"noSym $ 0:1:1", "ident a 1:1:2", "EOF EOF 2:1:3"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Kit, ScannerCases,
    ::testing::Values(
        ScanCase{"LineCommentStopsBeforeBreak",
                 A,
                 "x -- note\r\n1",
                 {"ident x 0:1:1", "space   1:1:2", "comment0 -- note 2:1:3 C", "newline \\r\\n 9:1:10", "integer 1 11:2:1",
                  "EOF EOF 12:2:2"}},
        ScanCase{"MinusIsNoComment", A, "5-3", {"integer 5 0:1:1", "'-' - 1:1:2", "integer 3 2:1:3", "EOF EOF 3:1:4"}},
        ScanCase{"MinusMinusIsComment", A, "5--3", {"integer 5 0:1:1", "comment0 --3 1:1:2 C", "EOF EOF 4:1:5"}},
        ScanCase{"NestedBlockComment",
                 A,
                 "/* a /* b */ c */x",
                 {"comment1 /* a /* b */ c */ 0:1:1 C", "ident x 17:1:18", "EOF EOF 18:1:19"}},
        ScanCase{"FlatBlockComment",
                 B,
                 "/* a /* b */x",
                 {"comment1 /* a /* b */ 0:1:1 C", "ident x 12:1:13", "EOF EOF 13:1:14"}},
        ScanCase{"UnterminatedBlockComment", A, "/* a", {"comment1 /* a 0:1:1 C", "EOF EOF 4:1:5"}},
        ScanCase{"BlockCommentCountsLines",
                 A,
                 "/* a\r\n b */ x",
                 {"comment1 /* a\\r\\n b */ 0:1:1 C", "space   11:2:6", "ident x 12:2:7", "EOF EOF 13:2:8"}},
        ScanCase{"FailedCommentRestores", A, "a/b", {"ident a 0:1:1", "noSym / 1:1:2", "ident b 2:1:3", "EOF EOF 3:1:4"}},
        ScanCase{
            "SlashBeforeBreak", A, "/\r\nx", {"noSym / 0:1:1", "newline \\r\\n 1:1:2", "ident x 3:2:1", "EOF EOF 4:2:2"}},
        ScanCase{"HashComment", B, "a#b # c", {"ident a#b 0:1:1", "space   3:1:4", "comment0 # c 4:1:5 C", "EOF EOF 7:1:8"}},
        ScanCase{"DoubledQuotes", A, "'it''s'", {"string 'it''s' 0:1:1", "EOF EOF 7:1:8"}},
        ScanCase{"UnterminatedString", A, "'abc", {"string 'abc 0:1:1 E", "EOF EOF 4:1:5"}},
        ScanCase{"BracketIdentifier", B, "[a]]b]", {"quoted [a]]b] 0:1:1", "EOF EOF 6:1:7"}},
        ScanCase{"QuotedIdentifier", A, "\"a\"\"b\"", {"quoted \"a\"\"b\" 0:1:1", "EOF EOF 6:1:7"}},
        ScanCase{"LiteralLineBreaksCount",
                 A,
                 "'a\r\nb' x",
                 {"string 'a\\r\\nb' 0:1:1", "space   6:2:3", "ident x 7:2:4", "EOF EOF 8:2:5"}},
        // The old rule, still available to a dialect: later tokens stay on the
        // literal's line.
        ScanCase{"LiteralLineBreaksKeepTheLine",
                 B,
                 "[a\r\nb] x",
                 {"quoted [a\\r\\nb] 0:1:1", "space   6:1:7", "ident x 7:1:8", "EOF EOF 8:1:9"}},
        ScanCase{"Hex", A, "0x1F 0X1f", {"hex 0x1F 0:1:1", "space   4:1:5", "hex 0X1f 5:1:6", "EOF EOF 9:1:10"}},
        ScanCase{"HexWithoutDigits", A, "0x", {"hex 0x 0:1:1 E", "EOF EOF 2:1:3"}},
        ScanCase{"LeadingZeros", A, "007", {"integer 007 0:1:1", "EOF EOF 3:1:4"}},
        ScanCase{"Reals",
                 A,
                 ".5 1. 1.5e3 2E-7",
                 {"real .5 0:1:1", "space   2:1:3", "real 1. 3:1:4", "space   5:1:6", "real 1.5e3 6:1:7", "space   11:1:12",
                  "real 2E-7 12:1:13", "EOF EOF 16:1:17"}},
        ScanCase{"IncompleteExponents",
                 A,
                 "1e 1e+",
                 {"real 1e 0:1:1 E", "space   2:1:3", "real 1e+ 3:1:4 E", "EOF EOF 6:1:7"}},
        ScanCase{"ExponentThenIdentifier", A, "1e5x", {"real 1e5 0:1:1", "ident x 3:1:4", "EOF EOF 4:1:5"}},
        ScanCase{"PointAfterReal", A, "1..", {"real 1. 0:1:1", "'.' . 2:1:3", "EOF EOF 3:1:4"}},
        ScanCase{"IntegersOnly", B, "1.5", {"integer 1 0:1:1", "'.' . 1:1:2", "integer 5 2:1:3", "EOF EOF 3:1:4"}},
        ScanCase{"Symbols",
                 A,
                 "<>!=||<",
                 {"'<>' <> 0:1:1", "'!=' != 2:1:3", "'||' || 4:1:5", "'<' < 6:1:7", "EOF EOF 7:1:8"}},
        ScanCase{"IncompleteSymbols", A, "! |", {"'!=' ! 0:1:1 E", "space   1:1:2", "'||' | 2:1:3 E", "EOF EOF 3:1:4"}},
        ScanCase{"KeywordTablesDiffer",
                 B,
                 "name LIMIT select",
                 {"NAME name 0:1:1", "space   4:1:5", "LIMIT LIMIT 5:1:6", "space   10:1:11", "SELECT select 11:1:12",
                  "EOF EOF 17:1:18"}},
        ScanCase{"AlphaHasNoSuchKeywords",
                 A,
                 "name limit",
                 {"ident name 0:1:1", "space   4:1:5", "ident limit 5:1:6", "EOF EOF 10:1:11"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scanner, GetTokenOutOfRangeGivesEndOfText)
{
  auto s = MakeScanner(A);
  s->Init("a b");
  // Addresses are compared, not values: an index below 0 or from the count upwards has to give the
  // end token itself, so a caller can look past the end without a check.
  const TvxToken* eof = &s->GetToken(s->GetCount() - 1);
  EXPECT_EQ(eof->Kind(), _EOF);
  EXPECT_EQ(&s->GetToken(-1), eof);
  EXPECT_EQ(&s->GetToken(s->GetCount()), eof);
  EXPECT_EQ(&s->GetToken(1000000), eof);
}

// The parser's look-ahead: per index, and one past the last token, the next
// significant token and the kind a terminal matches there.
TEST(Scanner, NextSignificantTableSkipsInsignificantTokensAndHidesErrorKinds)
{
  auto s = MakeScanner(A);
  s->Init("x -- c\r\n'abc");
  // x, space, comment, new line, unterminated string, EOF
  ASSERT_EQ(s->GetCount(), 6);
  ASSERT_TRUE(s->GetToken(4).IsError());
  const TvxBaseScanner::TvxNextSignificant* t = s->NextSignificantTable();
  // Seven entries for six tokens, the last for index 6, one past the end. Entries 1 to 3 stand on
  // the space, comment and new line and point ahead to token 4. That unterminated string is
  // significant, so it is not skipped, but it shows -1 in place of its kind so that no terminal
  // matches it.
  const std::vector<std::pair<int, int>> expected{{0, s->GetToken(0).Kind()}, {4, -1}, {4, -1}, {4, -1},
                                                  {4, -1}, {5, _EOF}, {5, _EOF}};
  for (int i = 0; i <= s->GetCount(); ++i) {
    EXPECT_EQ(t[i].Index, expected[std::size_t(i)].first) << i;
    EXPECT_EQ(t[i].Kind, expected[std::size_t(i)].second) << i;
    EXPECT_EQ(t[i].Index, s->NextSignificant(i)) << i;
  }
}

TEST(Scanner, SecondInitReplacesTokens)
{
  auto s = MakeScanner(A);
  s->Init("select a, b from t");
  s->Init("x");
  // The first text has more tokens than the second, so leftovers would show in the count. The end
  // token's offset 1 shows that positions start again from 0.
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
    // Position 7 is the a of abc. The caller's string is changed and then destroyed before token 2
    // (after select and the space) is read, so its text has to come from what the scanner keeps.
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
  // Four characters give three tokens (a1, comma, space), so the rounds make 750000 tokens and the
  // end token one more, at offset 1000000.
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
  // The 65th character is the first that does not fit in 64, so the capacity doubles and the
  // earlier characters must be carried over. Clear goes back to 64 and does not keep the larger
  // buffer.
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
  // The end reads as -1, which no UTF-16 unit can be, and reading there leaves the position at 2.
  // A position beyond the end is cut to the length as well: 99 becomes 2.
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
  // Items takes an int, so values outside a code unit can be asked for. They must give false and
  // not wrap round: -1 would become 0xFFFF and 65536 would become 0, and both of those are set at
  // this point.
  EXPECT_FALSE(s.Items(-1));
  EXPECT_FALSE(s.Items(65536));
  s.SetItems(0, false);
  EXPECT_FALSE(s.Items(0));
}

} // namespace
