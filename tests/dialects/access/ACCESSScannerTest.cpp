/*
 * Turns text into tokens with the Access scanner and compares kind, text and flags as one string,
 * so a single mismatch shows the whole token sequence. A parameterised test runs the table of edge
 * cases through Dump, and a separate test checks lines and columns, which Dump leaves out.
 */
#include "VxTestSupport.h"

#include "dialects/access/ACCESSScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The tokens but blanks, as "kind text", "!" after the error flag, "#" after the
// comment flag; kinds by number, since the numbers are the dialect's interface.
QString Dump(const QString& text)
{
  auto s = TvxBaseScanner::Create<ACCESSScanner>();
  s->Init(text);
  QStringList parts;
  for (const TvxToken& t : s->Tokens()) {
    // Blanks, line breaks and the end token carry nothing the cases check; comments are kept,
    // since their flag is part of the expected text.
    if (t.Kind() == _ignor || t.Kind() == _NewLine || t.Kind() == _EOF)
      continue;
    // An unclosed back-quoted name `c, for example, is dumped as its kind 8, a blank, its text and
    // "!".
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

// Googletest finds this overload through the namespace of ScanCase and prints the case's name in
// messages instead of the object's raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class ACCESSScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ACCESSScan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ACCESSScan,
    ::testing::Values(
        ScanCase{"KeywordsInAnyCase", "SeLeCt avg zone DISTINCTROW weekday",
                 "246 SeLeCt | 16 avg | 310 zone | 317 DISTINCTROW | 439 weekday"},
        // The closing quote doubled stands for itself.
        ScanCase{"BracketedName", "[Order Details].[Unit]]Price]",
                 "7 [Order Details] | 440 . | 7 [Unit]]Price]"},
        ScanCase{"BackQuotedName", "`a``b` `c", "8 `a``b` | 8 `c!"},
        ScanCase{"Strings", "'it''s' \"a\"\"b\" 'x\"y' \"z",
                 "10 'it''s' | 10 \"a\"\"b\" | 10 'x\"y' | 10 \"z!"},
        ScanCase{"Dates", "#2001-01-31# #a\nb# #2001", "11 #2001-01-31# | 11 #a\nb# | 11 #2001!"},
        // d, f, c and a are hexadecimal digits: an escape needs a blank after its brace.
        ScanCase{"Guids", "{12345678-ABCD-ef00-0000-000000000000} {} {d '1'}",
                 "12 {12345678-ABCD-ef00-0000-000000000000} | 12 {} | 12 {d! | 10 '1' | 338 }"},
        ScanCase{
            "BracesBeforeWords", "{t '1'} { d '1'} {fn x} {?= call p}",
            "334 { | 336 t | 10 '1' | 338 } | 334 { | 335 d | 10 '1' | 338 } | 12 {f! | 5 n | 5 x | 338 } | "
            "334 { | 339 ?= | 340 call | 5 p | 338 }"},
        ScanCase{"SheetNamesAndDollarFunctions", "Sheet1$ Left$ LEFT$ Left left$x end$",
                 "6 Sheet1$ | 391 Left$ | 391 LEFT$ | 176 Left | 391 left$ | 5 x | 6 end$"},
        ScanCase{"Numbers", "1.5 .5 1e10 1.e10 1. 1e 1e+ 0x1F 0x 00x1",
                 "4 1.5 | 4 .5 | 4 1e10 | 4 1.e10 | 4 1.! | 4 1e! | 4 1e+! | 9 0x1F | 9 0x! | 3 00 | 5 x1"},
        ScanCase{"StarAndBang", "a.* a!b", "5 a | 319 .* | 5 a | 441 ! | 5 b"},
        ScanCase{"Parameters", "? ?1 ?[my param] :p @p @[x]]y] ?= ?[open",
                 "13 ? | 13 ?1 | 13 ?[my param] | 14 :p | 15 @p | 15 @[x]]y] | 339 ?= | 13 ?[open!"},
        ScanCase{"EndExec", "end-exec END-EXEC end-x end",
                 "115 end-exec | 115 END-EXEC | 115 end-! | 5 x | 114 end"},
        ScanCase{"Comments", "a -- rest\n/* a /* b */ c */ b",
                 "5 a | 311 -- rest# | 312 /* a /* b */ c */# | 5 b"},
        ScanCase{"Operators", "<> <= >= < > = + - & / \\ ^ mod",
                 "322 <> | 324 <= | 326 >= | 323 < | 325 > | 321 = | 327 + | 328 - | 329 & | 330 / | 331 \\ "
                 "| 332 ^ "
                 "| 333 mod"},
        ScanCase{"NoSymbols", "$ % ] |", "442 $ | 442 % | 442 ] | 442 |"}));

// A "/" before a line break is the division symbol; later lines keep their numbers.
TEST(ACCESSScanner, LinesAfterSlashAndComments)
{
  auto s = TvxBaseScanner::Create<ACCESSScanner>();
  s->Init(QStringLiteral("a /\n/* x\n y */ b\n'c\nd' e"));
  QStringList where;
  for (const TvxToken& t : s->Tokens())
    if (t.Kind() == access::_NonQuotedIdentifier)
      where << t.Text() + u'@' + QString::number(t.Line()) + u':' + QString::number(t.Column());
  // Line breaks inside a string are plain characters.
  EXPECT_EQ(where.join(u' '), QStringLiteral("a@1:1 b@3:7 e@4:7"));
}

} // namespace
