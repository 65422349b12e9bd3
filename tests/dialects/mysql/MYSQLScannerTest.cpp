/*
 * Pins down how the two MySQL scanners split text into tokens. Dump turns a token list into one
 * readable line, and the table compares that line with the expected one for the default scanner
 * and for the ANSI-quotes scanner. They differ in what double quotes mean and in one fixed word.
 * The last test checks lines, columns and offsets, which the dump leaves out.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/mysql/MYSQLScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The tokens of text, whitespace left out. "!" marks the error flag, "#" the
// comment flag.
template <class S> QString Dump(const QString& text)
{
  // The scanner class is the template argument, so the same code serves both modes. Init does the
  // scanning, and Tokens must be read after it.
  auto s = TvxBaseScanner::Create<S>();
  s->Init(text);
  QStringList parts;
  for (const TvxToken& t : s->Tokens()) {
    // Line breaks are tokens of another kind and stay in the dump, as do comments.
    if (t.Kind() == _ignor)
      continue;
    QString tx = t.Text();
    // Keeps a dump on one line: a CR LF pair shows as the four characters \r\n.
    tx.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // The flags follow the text directly, so an exponent without digits, 1e, reads "Real 1e!". The
    // end token has the text EOF and gives "EOF EOF", with which each dump ends.
    parts << QLatin1String(mysql::KindName(t.Kind())) + QLatin1Char(' ') + tx +
                 (t.IsError() ? QStringLiteral("!") : QString()) +
                 (t.IsComment() ? QStringLiteral("#") : QString());
  }
  return parts.join(QLatin1String(" | "));
}

// One text through both scanners; ansi is empty where both read it alike.
struct ScanCase {
  // Also becomes the last part of the test's name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  // A QString and not a char pointer, because one case has a zero character in the middle of a
  // name, which would end a C string early.
  QString text;
  QString tokens;
  // Filled in only where the modes differ. An empty text can stand for "the same" because no dump
  // is empty.
  QString ansi = {};
};

// GoogleTest finds this by its parameter type and uses it in messages; otherwise it would print
// the bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

// Needs no setup, as Dump creates a new scanner for each text.
class MYSQLScan : public ::testing::TestWithParam<ScanCase> {};

// Both modes run for every case, so a change meant for one scanner that also alters the other is
// caught.
TEST_P(MYSQLScan, BothModes)
{
  const ScanCase& c = GetParam();
  EXPECT_EQ(Dump<MYSQLScanner>(c.text), c.tokens);
  EXPECT_EQ(Dump<MYSQLANSIScanner>(c.text), c.ansi.isEmpty() ? c.tokens : c.ansi);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MYSQLScan,
    ::testing::Values(
        ScanCase{"DoubleQuotes", "\"x\" `x` \"a\"\"b\" `c``d`",
                 "ASCIIStringLiteral \"x\" | QuotedIdentifier1 `x` | ASCIIStringLiteral \"a\"\"b\" | "
                 "QuotedIdentifier1 `c``d` | EOF EOF",
                 "QuotedIdentifier2 \"x\" | QuotedIdentifier1 `x` | QuotedIdentifier2 \"a\"\"b\" | "
                 "QuotedIdentifier1 `c``d` | EOF EOF"},
        // A backslash has no meaning in names, only in strings.
        ScanCase{"BackslashInNames", "`a\\` \"b\\\"",
                 "QuotedIdentifier1 `a\\` | ASCIIStringLiteral \"b\\\" | EOF EOF",
                 "QuotedIdentifier1 `a\\` | QuotedIdentifier2 \"b\\\" | EOF EOF"},
        ScanCase{"UnclosedNames", "`a", "QuotedIdentifier1 `a! | EOF EOF"},
        ScanCase{"Strings", "'it''s' 'a\\'b' ''",
                 "ASCIIStringLiteral 'it''s' | ASCIIStringLiteral 'a\\'b' | ASCIIStringLiteral '' | EOF EOF"},
        // A quote right after a backslash never closes, even after \\.
        ScanCase{"BackslashDoesNotProtectBackslash", "'a\\\\', 'b'",
                 "ASCIIStringLiteral 'a\\\\', ' | NonQuotedIdentifier b | ASCIIStringLiteral '! | EOF EOF"},
        // N'', X'' and B'' are one token each; X'' and B'' only when their digits close.
        ScanCase{"PrefixedStrings", "N'a\\'b' X'4f' x'' B'01' b'2' nx'1'",
                 "ASCIIStringLiteral N'a\\'b' | HexLiteral X'4f' | HexLiteral x'' | "
                 "HexLiteral B'01' | NonQuotedIdentifier b | ASCIIStringLiteral '2' | "
                 "NonQuotedIdentifier nx | ASCIIStringLiteral '1' | EOF EOF"},
        ScanCase{"StringEndingAfterBackslashQuote", "'abc\\'", "ASCIIStringLiteral 'abc\\' | EOF EOF"},
        ScanCase{"UnclosedStrings", "'abc", "ASCIIStringLiteral 'abc! | EOF EOF"},
        ScanCase{"UnclosedAfterBackslash", "'abc\\", "ASCIIStringLiteral 'abc\\! | EOF EOF"},
        ScanCase{"DoubleQuotedStringRules", "\"a\\\"b\" \"c",
                 "ASCIIStringLiteral \"a\\\"b\" | ASCIIStringLiteral \"c! | EOF EOF",
                 "QuotedIdentifier2 \"a\\\" | NonQuotedIdentifier b | QuotedIdentifier2 \" \" | "
                 "NonQuotedIdentifier c | EOF EOF"},
        ScanCase{
            "AmpersandAndTilde", "& && &x ~ ~x $x &&&",
            "& & | '&&' && | ParameterAmpersand &x | ~ ~ | NonQuotedIdentifier ~x | NonQuotedIdentifier $x | "
            "'&&' && | & & | EOF EOF"},
        ScanCase{"Parameters", "? ?a1 :b @v ?`a b` ?\"x\"",
                 "ParameterQuestion ? | ParameterQuestion ?a1 | ParameterSemicolon :b | ParameterAtSign @v | "
                 "ParameterQuestion ?`a b` | ParameterQuestion ? | ASCIIStringLiteral \"x\" | EOF EOF",
                 "ParameterQuestion ? | ParameterQuestion ?a1 | ParameterSemicolon :b | ParameterAtSign @v | "
                 "ParameterQuestion ?`a b` | ParameterQuestion ?\"x\" | EOF EOF"},
        ScanCase{"UnclosedParameterName", "@`ab", "ParameterAtSign @`ab! | EOF EOF"},
        ScanCase{"SystemVariableIsTwoParameters", "@@version",
                 "ParameterAtSign @ | ParameterAtSign @version | EOF EOF"},
        ScanCase{"Symbols", "?= := <=> << >> || | <> != <= !> < >= !< > .* . ^ % {}",
                 "'?=' ?= | ':=' := | '<=>' <=> | '<<' << | '>>' >> | '||' || | '|' | | '<>' <> | '!=' != | "
                 "'<=' <= | '!>' !> | '<' < | '>=' >= | '!<' !< | '>' > | '.*' .* | '.' . | '^' ^ | '%' % | "
                 "'{' { | '}' } | EOF EOF"},
        ScanCase{"LoneBang", "!a", "'!=' !! | NonQuotedIdentifier a | EOF EOF"},
        ScanCase{"NoTokenCharacters", "[\\]", "noSym [ | noSym \\ | noSym ] | EOF EOF"},
        ScanCase{
            "Numbers", "1. 1.5 1e5 1.e3 .5 1e 1e+ 0x1F 0X 1..2 12abc",
            "Real 1. | Real 1.5 | Real 1e5 | Real 1.e3 | Real .5 | Real 1e! | Real 1e+! | HexLiteral 0x1F | "
            "HexLiteral 0X! | Real 1. | Real .2 | integer 12 | NonQuotedIdentifier abc | EOF EOF"},
        ScanCase{
            "LineComments", "# x\n--y\n1-1 a--b",
            "_comment1 # x# | _NewLine \\n | _comment0 --y# | _NewLine \\n | integer 1 | '-' - | integer 1 | "
            "NonQuotedIdentifier a | _comment0 --b# | EOF EOF"},
        ScanCase{"HashEndsAName", "a#b", "NonQuotedIdentifier a | _comment1 #b# | EOF EOF"},
        ScanCase{"NestedBlockComment", "/* a /* b */ c */x /**/",
                 "_comment2 /* a /* b */ c */# | NonQuotedIdentifier x | _comment2 /**/# | EOF EOF"},
        // The server's executable comments are comments here.
        ScanCase{"VersionedComment", "SELECT /*!50000 STRAIGHT_JOIN */ a",
                 "SELECT SELECT | _comment2 /*!50000 STRAIGHT_JOIN */# | NonQuotedIdentifier a | EOF EOF"},
        ScanCase{"UnclosedBlockComment", "/* a /* b */", "_comment2 /* a /* b */# | EOF EOF"},
        ScanCase{"SlashBeforeLineBreak", "/\r\nx",
                 "'/' / | _NewLine \\r\\n | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"Keywords", "SeLeCt offset sql_no_cache d ts guid f_version current_date",
                 "SELECT SeLeCt | OFFSET offset | SQL_NO_CACHE sql_no_cache | D d | TS ts | GUID guid | "
                 "F_VERSION f_version | CURRENT_DATE current_date | EOF EOF"},
        // Kind 7 in the default mode: one fixed 32-digit word, in any case.
        ScanCase{"QuotedIdentifierWord", "C9F0F895FB98AB9159F51FD0297E236D c9f0f895fb98ab9159f51fd0297e236",
                 "QuotedIdentifier2 C9F0F895FB98AB9159F51FD0297E236D | "
                 "NonQuotedIdentifier c9f0f895fb98ab9159f51fd0297e236 | EOF EOF",
                 "NonQuotedIdentifier C9F0F895FB98AB9159F51FD0297E236D | "
                 "NonQuotedIdentifier c9f0f895fb98ab9159f51fd0297e236 | EOF EOF"},
        ScanCase{
            "NameCharacters", u"\u00e9t\u00e9 a\u0000b _1 \u007f"_qs,
            u"NonQuotedIdentifier \u00e9t\u00e9 | NonQuotedIdentifier a\u0000b | NonQuotedIdentifier _1 | "
            u"NonQuotedIdentifier \u007f | EOF EOF"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

// Line breaks inside strings, names and quoted parameter names move no line;
// block comments and line-break tokens do.
TEST(MYSQLScanner, Positions)
{
  // The text has no double quotes, so both scanners must report the same positions.
  for (bool ansi : {false, true}) {
    // Held through the base class because the two scanners are different types and the checks
    // below are shared.
    std::unique_ptr<TvxBaseScanner> s;
    if (ansi)
      s = TvxBaseScanner::Create<MYSQLANSIScanner>();
    else
      s = TvxBaseScanner::Create<MYSQLScanner>();
    s->Init(QStringLiteral("'x\ny' `a\nb` @`c\nd` /* e\nf */ z\r\n/\nw"));
    // A reference into the scanner, valid as long as s is.
    const auto& tokens = s->Tokens();
    // Looks for a token whose whole text matches, so "/" finds the operator and not the comment
    // that begins with it. If nothing matches, the failure is recorded and an empty token
    // returned, so the remaining checks still run.
    auto find = [&](const char* text) {
      for (const TvxToken& t : tokens)
        if (t.Text() == QLatin1String(text))
          return t;
      ADD_FAILURE() << text;
      return TvxToken();
    };
    const TvxToken z = find("z");
    EXPECT_EQ(z.Line(), 2);
    // Offsets count every character from zero, breaks included: the string takes 0 to 4, the name
    // 6 to 10, the parameter 12 to 17 and the comment 19 to 27, with a blank after each.
    EXPECT_EQ(z.Offset(), 29);
    EXPECT_EQ(z.Column(), 6);
    EXPECT_EQ(find("/").Line(), 3);
    const TvxToken w = find("w");
    EXPECT_EQ(w.Line(), 4);
    EXPECT_EQ(w.Column(), 1);
  }
}

} // namespace
