#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/db2/DB2Scanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<DB2Scanner>(text, db2::KindName);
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

class DB2Scan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(DB2Scan, Tokens)
{
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DB2Scan,
    ::testing::Values(
        ScanCase{"SystemNameIsOneToken", "SELECT a/b FROM emp", ""},
        ScanCase{"SlashBetweenBlanksIsASymbol", "a / b", ""},
        ScanCase{"SystemNameCutShort", "price/2 a/b/c select/x", ""},
        ScanCase{"QuotedHalves", "lib/\"F\" \"L\"/lib \"L\"/\"F\"\"x\" \"L\"/2", ""},
        ScanCase{"QuotedHalfCutOff", "lib/\"F", ""},
        ScanCase{"PrefixedStrings", "x'ab''cd' ux'a''b' n'a''b' g'a''b' gx'a''b' X'41' xy'a' u'a' x'zz'", ""},
        ScanCase{"UnclosedStrings", "'ab", ""},
        ScanCase{"EndExec", "end-exec END-EXEC end-x end -1 endx", ""},
        ScanCase{"IdentifierLetters", "~ ~x @v #t $x 1abc", ""},
        ScanCase{"Numbers", "1. .5 1e5 1.5E-3 1e 1e+ 1.2.3 a.*", ""},
        ScanCase{"KeywordsMatchWholeWords", "t Select \"select\" current_date current date codeunits16", ""},
        ScanCase{"Symbols", "! != !< !> | || <> <= < >= > ?= ? { } ; : %", ""},
        ScanCase{"NoSymbols", "& [ ] \\ ^ `", ""},
        ScanCase{"Comments", "a -- note\n/* a /* b */ c */ b /* open", ""}));

// Only line-break tokens and block comments count lines: a string over two lines
// leaves the next token on its first line; "-" or "/" before a line break change
// nothing.
TEST(DB2ScanLines, LiteralsDoNotCountLines)
{
  auto s = TvxBaseScanner::Create<DB2Scanner>();
  s->Init(QStringLiteral("'a\nb' x\n/\ny /* \n\n */ z -\nw"));
  const auto& tokens = s->Tokens();
  auto find = [&](const char* text) -> const TvxToken& {
    for (const TvxToken& t : tokens)
      if (t.Text() == QLatin1String(text))
        return t;
    throw std::runtime_error(text);
  };
  EXPECT_EQ(find("x").Line(), 1);
  EXPECT_EQ(find("/").Line(), 2);
  EXPECT_EQ(find("/").Kind(), db2::Sym("/"));
  EXPECT_EQ(find("y").Line(), 3);
  EXPECT_EQ(find("z").Line(), 5);
  EXPECT_EQ(find("w").Line(), 6);
}

} // namespace
