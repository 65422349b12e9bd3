/*
 * Runs the SQLite scanner over short texts and compares the tokens it yields. The table-driven
 * part turns each text into one line of token dump and compares that line as a whole, so a wrong
 * kind, text, flag or split fails the case. Two plain tests cover what the dump leaves out: the
 * line and column of tokens, and the numbers behind the token kinds.
 */
#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "dialects/sqlite/SQLiteScanner.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

QString Dump(const QString& text)
{
  return dialect_test::DumpTokens<SQLiteScanner>(text, sqlite::KindName);
}

// Input and expected dump of one scanner case, handed to the Tokens test as its parameter.
struct ScanCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // characters GoogleTest allows there: letters, digits and underscores.
  const char* name;
  QString text;
  // One entry for each token, its kind and then its source text, parted by " | ". White space is a
  // token too, of kind _ignor: "a -- x" gives the name a, an _ignor, the comment with its "#" and
  // the closing EOF.
  QString tokens;
};

// GoogleTest finds this through the namespace of ScanCase, so it must stay beside the type.
// Without it a failure would print the bytes of the struct instead of the case's name.
void PrintTo(const ScanCase& c, std::ostream* os)
{
  *os << c.name;
}

class SQLiteScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SQLiteScan, Tokens)
{
  // Bad input still yields tokens up to EOF. "5e+" stays one Real with the error flag, and an
  // unclosed string runs to the end of the text. "00x1" is no hex number, because the x has to
  // follow a single 0: it splits into the integer 00 and the name x1.
  EXPECT_EQ(Dump(GetParam().text), GetParam().tokens);
}

// "!" marks the error flag, "#" the comment flag.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SQLiteScan,
    ::testing::Values(
        ScanCase{
            "KeywordsInAnyCase", "SELECT select Select2",
            "SELECT SELECT | _ignor   | SELECT select | _ignor   | NonQuotedIdentifier Select2 | EOF EOF"},
        // Three quotings; the closing quote doubled stands for itself.
        ScanCase{"QuotedIdentifiers", "[a]]b] \"c\"\"d\" `e``f`",
                 "QuotedIdentifier1 [a]]b] | _ignor   | QuotedIdentifier2 \"c\"\"d\" | _ignor   | "
                 "QuotedIdentifier3 `e``f` | EOF EOF"},
        ScanCase{"BracketClosesEarly", "[a]b]",
                 "QuotedIdentifier1 [a] | NonQuotedIdentifier b | noSym ] | EOF EOF"},
        ScanCase{"UnclosedQuotes", "[a \"b", "QuotedIdentifier1 [a \"b! | EOF EOF"},
        ScanCase{"Strings", "'it''s' '' 'a\\'",
                 "ASCIIStringLiteral 'it''s' | _ignor   | ASCIIStringLiteral '' | _ignor   | "
                 "ASCIIStringLiteral 'a\\' | EOF EOF"},
        ScanCase{"UnclosedString", "'abc", "ASCIIStringLiteral 'abc! | EOF EOF"},
        // Blobs are strings that keep their x; an x without a quote is a name.
        ScanCase{"Blobs", "x'0A' X'' xy 'q'",
                 "ASCIIStringLiteral x'0A' | _ignor   | ASCIIStringLiteral X'' | _ignor   | "
                 "NonQuotedIdentifier xy | "
                 "_ignor   | ASCIIStringLiteral 'q' | EOF EOF"},
        ScanCase{"UnclosedBlob", "x'0A", "ASCIIStringLiteral x'0A! | EOF EOF"},
        ScanCase{"Numbers", ".5 5. 5e3 5E+3 1.e5 5e 5e+ 12",
                 "Real .5 | _ignor   | Real 5. | _ignor   | Real 5e3 | _ignor   | Real 5E+3 | _ignor   | "
                 "Real 1.e5 | _ignor   | Real 5e! | _ignor   | Real 5e+! | _ignor   | integer 12 | EOF EOF"},
        ScanCase{"Hex", "0x1F 0X1f 0x 00x1",
                 "HexLiteral 0x1F | _ignor   | HexLiteral 0X1f | _ignor   | HexLiteral 0x! | _ignor   | "
                 "integer 00 | NonQuotedIdentifier x1 | EOF EOF"},
        ScanCase{"PointAndStar", "x.* x. *",
                 "NonQuotedIdentifier x | '.*' .* | _ignor   | NonQuotedIdentifier x | '.' . | _ignor   | "
                 "'*' * | EOF EOF"},
        ScanCase{
            "TwoCharacterOperators", "a<>b a!=b a==b a||b a<<2 a>>2",
            "NonQuotedIdentifier a | '<>' <> | NonQuotedIdentifier b | _ignor   | NonQuotedIdentifier a | "
            "'!=' != | NonQuotedIdentifier b | _ignor   | NonQuotedIdentifier a | '==' == | "
            "NonQuotedIdentifier b | _ignor   | NonQuotedIdentifier a | '||' || | NonQuotedIdentifier b | "
            "_ignor   | NonQuotedIdentifier a | '<<' << | integer 2 | _ignor   | NonQuotedIdentifier a | "
            "'>>' >> | integer 2 | EOF EOF"},
        ScanCase{"OneCharacterOperators", "< > = ! | ? <= >= ?=",
                 "'<' < | _ignor   | '>' > | _ignor   | '=' = | _ignor   | '!' ! | _ignor   | '|' | | "
                 "_ignor   | '?' ? | _ignor   | '<=' <= | _ignor   | '>=' >= | _ignor   | '?=' ?= | EOF EOF"},
        // "$" and ":" start a parameter, name and all, as the engine reads it;
        // without a name they start no token. "$" and "~" continue names; a lone "~" is a symbol.
        ScanCase{"Parameters", "@p1 @ ? :n $x $ x ~ ~x a$b",
                 "Variable @p1 | _ignor   | Variable @ | _ignor   | '?' ? | _ignor   | ':' :n | "
                 "_ignor   | '$' $x | _ignor   | noSym $ | _ignor   | "
                 "NonQuotedIdentifier x | _ignor   | '~' ~ | _ignor   | NonQuotedIdentifier ~x | _ignor   | "
                 "NonQuotedIdentifier a$b | EOF EOF"},
        ScanCase{"DollarParameterForms", "$a::b::c(x,y)+$::a $b(c d) $b(c$e:",
                 "'$' $a::b::c(x,y) | '+' + | '$' $::a | _ignor   | noSym $b(c | _ignor   | "
                 "D d | ')' ) | _ignor   | noSym $b(c$e: | EOF EOF"},
        ScanCase{
            "DollarParameterEnds", "$a:b $a.b $(a) $x$y",
            "'$' $a | ':' :b | _ignor   | '$' $a | '.' . | NonQuotedIdentifier b | "
            "_ignor   | noSym $ | '(' ( | NonQuotedIdentifier a | ')' ) | _ignor   | '$' $x$y | EOF EOF"},
        ScanCase{"LineCommentAtTheEnd", "a -- x",
                 "NonQuotedIdentifier a | _ignor   | _comment0 -- x# | EOF EOF"},
        ScanCase{"NestedBlockComment", "/* a /* b */ c */x",
                 "_comment1 /* a /* b */ c */# | NonQuotedIdentifier x | EOF EOF"},
        ScanCase{"UnclosedBlockComment", "/* a /* b */", "_comment1 /* a /* b */# | EOF EOF"},
        ScanCase{"SlashAndMinus", "a/b-c",
                 "NonQuotedIdentifier a | '/' / | NonQuotedIdentifier b | '-' - | "
                 "NonQuotedIdentifier c | EOF EOF"},
        ScanCase{"Unrecognised", "# \\ ^", "noSym # | _ignor   | noSym \\ | _ignor   | noSym ^ | EOF EOF"},
        ScanCase{
            "OdbcWords", "{d t ts guid call fn}",
            "'{' { | D d | _ignor   | T t | _ignor   | TS ts | _ignor   | GUID guid | _ignor   | CALL call | "
            "_ignor   | FN fn | '}' } | EOF EOF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Line breaks inside literals and names are plain characters; line-break tokens
// and block comments move later tokens down, and a "/" or "-" that opens no
// comment leaves the count alone.
TEST(SQLiteScanner, Positions)
{
  auto s = TvxBaseScanner::Create<SQLiteScanner>();
  s->Init(QStringLiteral("/* a\nb */ 'x\ny' [p\nq] -\n/\r\nz"));
  const auto& tokens = s->Tokens();
  // The last token is EOF, so the one before it is the last real token.
  const TvxToken& z = tokens[tokens.size() - 2];
  ASSERT_EQ(z.Text(), QStringLiteral("z"));
  EXPECT_EQ(z.Line(), 4);
  // Columns start at 1, and the "\r\n" before z must not shift it.
  EXPECT_EQ(z.Column(), 1);
  for (const TvxToken& t : tokens) {
    if (t.Text() == QLatin1String("-")) {
      EXPECT_EQ(t.Line(), 2);
    } else if (t.Text() == QLatin1String("/")) {
      EXPECT_EQ(t.Line(), 3);
    }
  }
}

// The kind numbers are part of the interface: the provider hands out the string
// kind by number.
TEST(SQLiteScanner, KindTable)
{
  // maxT and noSym share one number, just above "!=" at 161. A token added to the grammar moves
  // them, and can move the numbers pinned below as well.
  EXPECT_EQ(sqlite::maxT, 162);
  EXPECT_EQ(sqlite::noSym, 162);
  // The number behind GetStringTokenIds. Blobs such as x'41' are scanned as this kind too.
  EXPECT_EQ(sqlite::_ASCIIStringLiteral, 10);
  EXPECT_EQ(sqlite::_Variable, 11);
  EXPECT_EQ(sqlite::_comment1, 27);
  EXPECT_EQ(sqlite::_select, 48);
  EXPECT_EQ(sqlite::_null, 157);
  EXPECT_EQ(sqlite::Sym("!="), 161);
  EXPECT_EQ(sqlite::Sym("~"), 82);
  // Counts the scanner's own keyword table, which is not the list the provider gives out: that one
  // has 106 entries.
  EXPECT_EQ(sqlite::KeywordCount, 118);
  // The lookup ignores case: the mixed spelling finds the same entry as _rowid_.
  EXPECT_EQ(sqlite::KeywordKind(u"_RowId_"), 153);
  // "$" can be looked up as a keyword and gives its symbol's number. "==" cannot: it has a kind as
  // a symbol, but here the answer is -1, meaning not found.
  EXPECT_EQ(sqlite::KeywordKind(u"$"), sqlite::Sym("$"));
  EXPECT_EQ(sqlite::KeywordKind(u"=="), -1);
}

} // namespace
